#pragma once
// A squad's logic: its record and the live roles of its members, looked up in the role registry when
// it is made (a snapshot). An adventure's logic on the island: its record, its two sides and its
// events. An empty controller of the logic layer.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "game/Data/PlayerData.h"
#include "game/LogicLayer/LogicObject.h"

namespace game {

class RoleLogic;
class MazeLogic;

class RoleSquadLogic : public LogicObject {
 public:
  /// Never set.
  int maxSquadMember = 0;
  std::vector<std::shared_ptr<RoleLogic>> squadRoles;
  std::shared_ptr<RoleLogic> squadCaptain;
  std::shared_ptr<RoleSquadData> data;

  /// Members and captain from DataMgr::dicRole by roleID; one that is not registered is skipped with
  /// an error line.
  explicit RoleSquadLogic(std::shared_ptr<RoleSquadData> squad);
  void UpdateRoles();
  /// Every member's view walks to the cell; `callback` runs once per member on its arrival.
  void MoveTo(glm::ivec3 toPos, int moveMode, const std::function<void()>& callback);
};

/// An event of an adventure run; the adventure manager fills them in.
class EventBase {
 public:
  virtual ~EventBase() = default;
};

class AdvLogic : public LogicObject {
 public:
  std::shared_ptr<AdvData> data;
  std::vector<std::shared_ptr<RoleLogic>> players, enemys;
  std::vector<std::shared_ptr<EventBase>> advEvents;
  std::shared_ptr<MazeLogic> curEnterMaze;

  AdvLogic() = default;
  explicit AdvLogic(std::shared_ptr<AdvData> advData) : data(std::move(advData)) {}
};

class RoleLogicCtrl : public framework::ILogicBehaviour {
 public:
  void OnCreate() override {}
  void OnDestory() override {}
  void CreateRoleByList(const std::vector<std::shared_ptr<RoleLogic>>&) {}
};

}  // namespace game
