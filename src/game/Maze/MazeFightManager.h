#pragma once
// The maze run's fights: entering the maze, making a fight against a minor enemy or the boss, ending it
// and writing the save. One manager sits in the main scene; `This` is it.
#include <memory>

#include "engine/scene/Component.h"

namespace game {

class HeroLogic;
class MazeFight;
class UIMazeFightWindow;

enum class TurnState { PlayerTurn = 0, EnemyTurn = 1, EndTurn = 2, FightEnd = 3 };

class MazeFightManager : public engine::Component {
 public:
  static inline MazeFightManager* This = nullptr;
  /// The fight window of the current fight.
  UIMazeFightWindow* mazeWin = nullptr;
  /// The current fight.
  std::shared_ptr<MazeFight> MazeF;
  /// The pet's combatant for the whole run, taken from the data manager when the maze is entered.
  std::shared_ptr<HeroLogic> 宠物;

  /// Opens the map window on a fresh node map.
  void EnterMaze();
  /// Opens the fight window on a minor enemy (13 or 14).
  void EnterMazeFight();
  /// Opens the fight window on the boss (16).
  void EnterMazeFightBoss();
  void MazeFightEnd(bool playerDie);
  /// Saves, closes the fight and hides the map.
  void ExitMaze();
  /// The rest site: 20 hit points back, up to the maximum.
  void CampfireEvent();

  void WhenCreated() override;
  void WhenDestroyed() override;

  STEW_REFLECT(MazeFightManager, engine::Component)
};

}  // namespace game
