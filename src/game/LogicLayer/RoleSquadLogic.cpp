/*
 * Resolves a saved squad to registered live roles and walks the group by giving every member's
 * view the same destination. Roles registered or removed later show up only after UpdateRoles runs
 * again.
 */
#include "game/LogicLayer/RoleSquadLogic.h"

#include "engine/core/Log.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

RoleSquadLogic::RoleSquadLogic(std::shared_ptr<RoleSquadData> squad) : data(std::move(squad)) {
  UpdateRoles();
}

void RoleSquadLogic::UpdateRoles() {
  squadRoles.clear();
  squadCaptain.reset();
  if (!data) return;
  for (const auto& member : data->squadRoles) {
    if (!member) continue;
    if (auto* role = DataMgr::dicRole.Find(member->roleID))
      squadRoles.push_back(*role);
    else
      engine::Log::Error("squad " + std::to_string(data->squadID) + ": role " +
                         std::to_string(member->roleID) + " is not registered");
  }
  // A captain id of 0 means none; an unregistered captain is left empty without an error line.
  if (data->squadCaptain && data->squadCaptain->roleID != 0)
    if (auto* role = DataMgr::dicRole.Find(data->squadCaptain->roleID)) squadCaptain = *role;
}

void RoleSquadLogic::MoveTo(glm::ivec3 toPos, int moveMode, const std::function<void()>& callback) {
  // A member without a view is skipped and never runs `callback`.
  for (const auto& role : squadRoles)
    if (RoleRender* view = role ? role->RoleRender() : nullptr) view->MoveTo(toPos, moveMode, callback);
}

}  // namespace game
