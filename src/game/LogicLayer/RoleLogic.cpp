#include "game/LogicLayer/RoleLogic.h"

#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/DataMgr/DataMgr.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
std::string NameOf(const game::RoleRender* view) {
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
    if (!roleData_->normalSkillsId.empty()) mNormalSkillidArr = roleData_->normalSkillsId;
    if (!roleData_->skillsId.empty()) mSkillidArr = roleData_->skillsId;
  }
  OnCreate();
}

game::RoleRender* RoleLogic::RoleRender() const { return roleRender_.GetOrNull(); }

void RoleLogic::SetRoleRender(game::RoleRender& view) {
  SetRenderObject(view);
  roleRender_ = engine::Ref<game::RoleRender>(view);
}

void RoleLogic::UpdateProDic() {
  if (!roleData_) return;
  roleData_->SetCurrentHp(hp.RawInt());
  for (const auto& [kind, pro] : roleData_->dicRolePro) ApplyRolePro(pro);
}

void RoleLogic::BuffValueChange(RoleProEnum proEnum, double value) {
  if (!roleData_) return;
  if (RolePro* changed = roleData_->BuffValueChange(proEnum, value)) ApplyRolePro(*changed);
}

void RoleLogic::OnLogicFrameUpdate() {
  LogicActor::OnLogicFrameUpdate();
  if (!isDie) StateUpdate();
}

void RoleLogic::ChangeState(RoleBehavior state) { LogicActor::ChangeState(state); }

void RoleLogic::StateUpdate() {}

void RoleLogic::RemoveAtkTarget(game::RoleRender& role) {
  const std::string me = roleData_ ? roleData_->roleName : std::string();
  if (game::RoleRender* cur = mCurAtkTarget.GetOrNull()) Green(this, "当前攻击对象" + NameOf(cur));
  Green(this, me + " 攻击列表移除角色 " + NameOf(&role));
  const bool wasTarget = mCurAtkTarget.GetOrNull() == &role;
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

void RoleLogic::Die() { LogicActor::Die(); }

void RoleLogic::StartAdvFight(std::vector<std::shared_ptr<RoleLogic>> enemys, Direction direction, int advID,
                              int index, int mazeID) {
  LogicActor::StartAdvFight(std::move(enemys), direction, advID, index, mazeID);
}

void RoleLogic::EndAdvFight() { LogicActor::EndAdvFight(); }

}  // namespace game
