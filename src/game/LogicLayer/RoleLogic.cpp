/*
 * Runs a role on the logic clock: each step passes through the base actor and then into the update
 * picked by the current behaviour, where the idle behaviour chooses what comes next. Stats flow
 * from the shared record into the actor through ApplyRolePro, at construction and again after a
 * change. Roles in a fight queue each other's views, so a death on the island must also take this
 * role out of the queues of those it fought. Delayed work holds weak or checked handles and looks
 * the role and its view up again when it fires.
 */
#include "game/LogicLayer/RoleLogic.h"

#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Building/BuildInfo.h"
#include "game/DataMgr/DataMgr.h"
#include "game/MapScripts/MapManager.h"
#include "game/MapScripts/ResRender.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
std::string NameOf(const game::RoleRender* view) {
  // A missing view, logic object or record gives an empty name, so log lines can be built in the
  // middle of a teardown.
  if (!view) return {};
  auto role = view->RoleLogic();
  return role && role->RoleData() ? role->RoleData()->roleName : std::string();
}
}  // namespace

RoleLogic::RoleLogic(std::shared_ptr<game::RoleData> data, game::RoleTeam team) : roleData_(std::move(data)) {
  roleTeam = team;
  if (roleData_) {
    occupation = roleData_->occupation;
    for (const auto& [kind, pro] : roleData_->dicRolePro) ApplyRolePro(pro);
    // An empty list in the record leaves the actor's own list as it was.
    if (!roleData_->normalSkillsId.empty()) mNormalSkillidArr = roleData_->normalSkillsId;
    if (!roleData_->skillsId.empty()) mSkillidArr = roleData_->skillsId;
  }
  // Runs last because it loads the skills from the lists filled above. No shared_ptr owns the
  // object yet, so weak_from_this() is still empty during this call.
  OnCreate();
}

game::RoleRender* RoleLogic::RoleRender() const { return roleRender_.GetOrNull(); }

void RoleLogic::SetRoleRender(game::RoleRender& view) {
  SetRenderObject(view);
  roleRender_ = engine::Ref<game::RoleRender>(view);
  viewObject = engine::Ref<engine::SceneObject>(view.Object());
}

void RoleLogic::UpdateProDic() {
  if (!roleData_) return;
  // Written before the loop, so the stats applied back to the actor come from a record that
  // already has the current HP.
  roleData_->SetCurrentHp(hp.RawInt());
  for (const auto& [kind, pro] : roleData_->dicRolePro) ApplyRolePro(pro);
}

void RoleLogic::BuffValueChange(RoleProEnum proEnum, double value) {
  if (!roleData_) return;
  // Applies just the one stat that changed; the others on the actor are not touched.
  if (RolePro* changed = roleData_->BuffValueChange(proEnum, value)) ApplyRolePro(*changed);
}

void RoleLogic::OnLogicFrameUpdate() {
  LogicActor::OnLogicFrameUpdate();
  // Tested after the base step, so a death during that step already stops the behaviour. A dead
  // role still gets the base step.
  if (!isDie) StateUpdate();
}

void RoleLogic::ChangeState(RoleBehavior state) {
  // A collector called away before its swing lets the resource go for another.
  if (state != RoleBehavior::采集状态 && curBehavior == RoleBehavior::悠闲状态 && !mOnCollect && !mOnHandling)
    if (engine::SceneObject* res = mCollectObjData.second.GetOrNull()) {
      // The flag is cleared while the handle still leads to the resource; once the handle is
      // reset, this role can no longer reach it.
      if (auto* r = res->Get<ResRender>()) r->onCollect = false;
      mCollectObjData.second.Reset();
    }
  // Comes last because the test above needs the behaviour being left, not the new one.
  LogicActor::ChangeState(state);
}

void RoleLogic::StateUpdate() {
  // The behaviour is read once per step: a change made inside a case gets its own update from the
  // next step on.
  switch (curBehavior) {
    case RoleBehavior::悠闲状态: {
      MapManager* map = MapManager::This;
      bool hotel = false, enemies = false;
      if (map) {
        for (const auto& info : map->buildList) hotel = hotel || (info && info->tileType == TileType::Hotel);
        for (const auto& e : map->enemys) enemies = enemies || static_cast<bool>(e);
      }
      // A 研究所 worker with something to resolve in the bag stays at work instead of going out to
      // fight.
      const bool analyse = job == Job::研究所 && DataMgr::playerBag && DataMgr::playerBag->HasResolvent();
      // Rest is tested before fighting: at 40 of 100 HP, with a hotel and enemies on the map, an
      // idle role rests, but with IsWorking set it goes after the enemies. The Enemy team never
      // takes the seeking branch.
      if (hp < maxHp && hotel && !IsWorking) {
        ChangeState(RoleBehavior::休息状态);
      } else if (enemies && !analyse && roleTeam != game::RoleTeam::Enemy) {
        ChangeState(RoleBehavior::地图寻敌状态);
      } else {
        IdleUpdate();
      }
      break;
    }
    case RoleBehavior::解析状态:
      AnalyzeUpdate();
      break;
    case RoleBehavior::烹饪状态:
      CookUpdate();
      break;
    case RoleBehavior::休息状态:
      RestUpdate();
      break;
    case RoleBehavior::采集状态:
      CollectResUpdate();
      break;
    case RoleBehavior::地图寻敌状态:
      FindTargetUpdate();
      break;
    case RoleBehavior::地图战斗状态:
      MapFightUpdate();
      break;
    case RoleBehavior::巡逻状态:
      PatrolUpdate();
      break;
    default:
      break;
  }
}

void RoleLogic::RemoveAtkTarget(game::RoleRender& role) {
  const std::string me = roleData_ ? roleData_->roleName : std::string();
  if (game::RoleRender* cur = mCurAtkTarget.GetOrNull()) Green(this, "当前攻击对象" + NameOf(cur));
  Green(this, me + " 攻击列表移除角色 " + NameOf(&role));
  const bool wasTarget = mCurAtkTarget.GetOrNull() == &role;
  // Also sweeps out empty handles, so the queue can shrink by more than one. With A, B, C queued
  // and A the target, removing A makes B the target, while removing C leaves A in place.
  std::erase_if(mAtkTargets, [&](const auto& r) { return r.GetOrNull() == &role || !r; });
  if (mAtkTargets.empty()) {
    mCurAtkTarget.Reset();
    Green(this, "完成攻击");
  } else if (wasTarget) {
    mCurAtkTarget = mAtkTargets.front();
    Green(this, "改变攻击对象为" + NameOf(mCurAtkTarget.GetOrNull()));
  } else {
    Green(this, "当前攻击队列大于0但是没有选择新目标");
  }
}

void RoleLogic::Die() {
  LogicActor::Die();
  ClearBuff();
  game::RoleRender* view = RoleRender();
  if (view) view->PlayDie();
  // An adventurer ends here: the island queues, the coins and the registry are not touched.
  if (inAdv) {
    if (view) {
      if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(false);
      const engine::SceneObject* parent = view->Object().Parent();
      BezierDie(view->Object().LocalPosition(), parent ? parent->LocalPosition().x : 0, 0.75f, [] {});
    }
    return;
  }
  // Everyone fighting this one lets it go; it lets go of its own fight.
  const auto fighters = mAtkTargets;
  // Tells each queued role whose view still exists to drop `own`. Views are compared by address,
  // so without an own view there is nothing to remove.
  auto dropEverywhere = [this, &fighters](game::RoleRender* own) {
    if (!own) return;
    for (const auto& f : fighters)
      if (game::RoleRender* fv = f.GetOrNull())
        if (auto fighter = fv->RoleLogic(); fighter && fighter.get() != this) fighter->RemoveAtkTarget(*own);
  };
  if (roleTeam == game::RoleTeam::Self) {
    if (view) view->PlayAnimator(AnName::死亡, Direction::None);
    Green(this, "角色死亡======" + (roleData_ ? roleData_->roleName : std::string()) +
                    "死亡的角色的攻击队列个数" + std::to_string(mAtkTargets.size()));
    dropEverywhere(view);
    mCurAtkTarget.Reset();
    mAtkTargets.clear();
    isAtking = false;
    isHurting = false;
    if (view) view->PopupInfoText("救救我！", view->Object().Position(), 3, 10);
    // The timer does not keep the role alive; if it has gone within the 10 s, the callback does
    // nothing.
    std::weak_ptr<LogicActor> self = weak_from_this();
    framework::XQ_Tool::DelayTime(10, [self] {
      auto me = std::dynamic_pointer_cast<RoleLogic>(self.lock());
      if (!me) return;
      me->hp = VInt(me->roleData_ ? me->roleData_->MaxHp() / 2 : 0);
      // Lets OnLogicFrameUpdate run the behaviour step again; the role stayed registered all
      // along.
      me->isDie = false;
    });
    return;
  }
  dropEverywhere(view);
  mCurAtkTarget.Reset();
  mAtkTargets.clear();
  DataMgr::CoinChange(20);
  // With no view there is no clip to wait for, so the role leaves the registry at once.
  if (!view) {
    DataMgr::DelRoleToRoleDic(*this);
    return;
  }
  view->PopupInfoText("20", view->Object().Position(), 2, 1);
  // It leaves the island's enemies and its cell at once, and the registry when its death clip ends.
  if (MapManager* map = MapManager::This) {
    // Idle villagers look for enemies in this list, so they stop counting this one while its clip
    // still plays.
    std::erase_if(map->enemys, [view](const auto& e) { return !e || e.GetOrNull() == view; });
    map->RemoveRoleInfo(view->Cell());
  }
  std::weak_ptr<LogicActor> self = weak_from_this();
  engine::Ref<game::RoleRender> ref(*view);
  // Shared by the clip's callback and the timer, so leaving happens once. If the clip ends after
  // 1.2 s the role goes then, and the timer at 3 s finds the flag set.
  auto gone = std::make_shared<bool>(false);
  auto leave = [self, ref, gone] {
    if (*gone) return;
    *gone = true;
    // The locked pointer keeps the role alive through its own removal from the registry. The view
    // is looked up separately, as either can go first.
    if (auto me = std::dynamic_pointer_cast<RoleLogic>(self.lock())) DataMgr::DelRoleToRoleDic(*me);
    if (game::RoleRender* v = ref.GetOrNull()) v->OnRelease();
  };
  view->PlayAnimator(AnName::死亡, Direction::None, leave);
  // A set without a death clip (or one that is not stepped) still lets it go.
  framework::XQ_Tool::DelayTime(kDeathClipLimit, leave);
}

void RoleLogic::StartAdvFight(std::vector<std::shared_ptr<RoleLogic>> enemys, Direction direction, int advID,
                              int index, int mazeID) {
  LogicActor::StartAdvFight(std::move(enemys), direction, advID, index, mazeID);
}

void RoleLogic::EndAdvFight() { LogicActor::EndAdvFight(); }

}  // namespace game
