#include "game/LogicLayer/RoleManager.h"

#include <vector>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/RoleLogic.h"

namespace game {

int RoleManager::Advance(float frameTime) {
  mAccLogicRunTiem += frameTime;
  int steps = 0;
  while (mNextLogicRunTiem < mAccLogicRunTiem) {
    // A step may register or remove roles (a spawn, a death): it walks the roles as they were.
    std::vector<std::shared_ptr<RoleLogic>> roles;
    roles.reserve(DataMgr::dicRole.Size());
    for (const auto& [id, role] : DataMgr::dicRole) roles.push_back(role);
    for (const auto& role : roles)
      if (role) role->OnLogicFrameUpdate();
    mNextLogicRunTiem += kLogicStep;
    ++steps;
  }
  return steps;
}

void RoleManager::EachFrame() { Advance(engine::Engine::Current().GetClock().FrameTime()); }

void RegisterRoleLogicTypes() { engine::ComponentTypes::Register<RoleManager>(); }

}  // namespace game
