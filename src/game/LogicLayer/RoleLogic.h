#pragma once
// The logic object of every villager, recruit and enemy role: an actor made from a saved role record
// (shared with the save, not copied) and paired with its current view. Its behaviour state picks the
// island step it runs each logic step.
#include <memory>

#include "game/Data/RoleData.h"
#include "game/LogicLayer/LogicActor.h"

namespace game {

class RoleRender;

class RoleLogic : public LogicActor {
 public:
  /// Seconds an island enemy's death clip may take before it leaves the island anyway.
  static constexpr float kDeathClipLimit = 3;

  /// Applies the record's stats in its order, copies its skill ids, then OnCreate (skills loaded).
  RoleLogic(std::shared_ptr<game::RoleData> data, game::RoleTeam team);

  const std::shared_ptr<game::RoleData>& RoleData() const { return roleData_; }
  /// The current view; null when it has none or it has gone.
  game::RoleRender* RoleRender() const;

  /// Pairs with `view` (its position taken, alive again) and keeps it as the current view.
  void SetRoleRender(game::RoleRender& view);
  void SetRoleJob(game::Job j) { job = j; }
  /// The record's HP becomes the actor's whole hit points, then every stat is applied again.
  void UpdateProDic();
  /// Adds to the buff part of a stat of the record and applies it; a missing stat changes nothing.
  void BuffValueChange(RoleProEnum proEnum, double value);

  /// The actor's step (skills, bullets), then the step of its behaviour unless it is dead.
  void OnLogicFrameUpdate() override;
  /// Sets the behaviour whose step runs from the next logic step.
  void ChangeState(RoleBehavior state) override;
  /// The step of the current behaviour (also the choice made while idle).
  void StateUpdate();
  /// `role` no longer fights this one: it leaves mAtkTargets, and the next queued fighter becomes the
  /// target when it was the target.
  void RemoveAtkTarget(game::RoleRender& role);
  /// Dead: an island villager asks for help and comes back after 10 s with half its record's max HP;
  /// an island enemy pays 20 coins and leaves the island when its death clip ends; an adventurer falls
  /// along the death arc.
  void Die() override;
  void StartAdvFight(std::vector<std::shared_ptr<RoleLogic>> enemys, Direction direction, int advID,
                     int squadIndex, int mazeID) override;
  void EndAdvFight() override;

 private:
  std::shared_ptr<game::RoleData> roleData_;
  engine::Ref<game::RoleRender> roleRender_;
};

}  // namespace game
