// The island steps of an actor: work in buildings, collecting, wandering, patrolling and the island
// fight. Each is one logic step; walks and clips go through the actor's view.
#include "framework/Tool/DebuggerXQ.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
std::string NameOf(const RoleRender* view) {
  if (!view) return {};
  auto role = view->RoleLogic();
  return role && role->RoleData() ? role->RoleData()->roleName : std::string();
}
}  // namespace

bool LogicActor::ViewFree(bool evenWorking) const {
  RoleRender* view = View();
  if (!view || view->OnMove()) return false;
  return evenWorking || !IsWorking;
}

void LogicActor::BackToIdle() {
  ChangeState(roleTeam == game::RoleTeam::Enemy ? RoleBehavior::巡逻状态 : RoleBehavior::悠闲状态);
}

void LogicActor::IdleUpdate() {}
void LogicActor::FindTargetUpdate() {}
void LogicActor::AnalyzeUpdate() {}
void LogicActor::CookUpdate() {}
void LogicActor::CollectResUpdate() {}
void LogicActor::RestUpdate() {}
void LogicActor::PatrolUpdate() {}
void LogicActor::FinishCollect() {}

void LogicActor::SetFightEndState() {
  ChangeState(RoleBehavior::地图寻敌状态);
  mCurAtkTarget.Reset();
  mAtkTargets.clear();
}

void LogicActor::AddAtkTarget(RoleRender& role) {
  auto defender = role.RoleLogic();
  RoleRender* own = View();
  if (!defender || !own) return;
  const std::string myName = NameOf(own);
  if (!defender->mCurAtkTarget) {
    Green(this, "当前角色没有攻击目标," + role.Object().Name() + " 增加攻击目标" + myName);
    defender->mAtkTargets.emplace_back(*own);
    defender->mCurAtkTarget = engine::Ref<RoleRender>(*own);
  } else {
    Green(this, "当前角色有攻击目标," + role.Object().Name() + " 缓存攻击目标" + myName);
    defender->mAtkTargets.emplace_back(*own);
  }
  defender->ChangeState(RoleBehavior::地图战斗状态);
  ChangeState(RoleBehavior::地图战斗状态);
}

void LogicActor::MapFightUpdate() {
  RoleRender* target = mCurAtkTarget.GetOrNull();
  if (!target) {
    // A fight without a target is over.
    BackToIdle();
    return;
  }
  if (isAtking || isDie || isHurting || isControl) return;
  auto foe = target->RoleLogic();
  if (!foe || foe->isDie) {
    mCurAtkTarget.Reset();
    Green(this, "当前攻击目标已被击杀");
    return;
  }
  atkTimer += kLogicStep;
  if (atkCD <= atkTimer) {
    atkTimer = 0;
    MapAtkAction();
  }
}

void LogicActor::MapAtkAction() {
  RoleRender* target = mCurAtkTarget.GetOrNull();
  if (!target) {
    Green(this, "当前没有攻击目标");
    return;
  }
  auto foe = target->RoleLogic();
  if (!foe || foe->isDie) {
    Green(this, "当前攻击目标已被击杀");
    mCurAtkTarget.Reset();
    return;
  }
  if (!isDie) AttackOnce(foe, Direction::Right);
}

}  // namespace game
