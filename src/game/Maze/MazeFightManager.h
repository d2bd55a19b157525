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
  /// A new current fight against 13 or 14 (an even draw of the engine's random source), the pet first.
  std::shared_ptr<MazeFight> CreatNewMazeFight();
  /// A new current fight against the boss, 16.
  std::shared_ptr<MazeFight> CreatNewMazeFightBoss();
  /// A new current fight against a fresh level-1 enemy of that role configuration; null (logged) when
  /// the configuration or the pet is missing. Before the maze was entered the pet is the data
  /// manager's maze pet.
  std::shared_ptr<MazeFight> CreateFight(int enemyConfig);
  /// Raised by a death, once a fight; the map no longer counts the fight as unfinished. A win writes the
  /// pet back and saves at once, and a second later the enemy drops its ingredients; a defeat a second
  /// later refills the pet's hit points, writes it back and saves, closes the fight and the map and
  /// walks the player out of the maze.
  void MazeFightEnd(bool playerDie);
  /// Saves, closes the fight and hides the map.
  void ExitMaze();
  /// The rest site: 20 hit points back, up to the maximum.
  void CampfireEvent();
  /// Writes the live save under "PlayerData".
  static void SaveGame();

  /// Enemy role configurations of the maze.
  static constexpr int kMinorEnemies[] = {13, 14};
  static constexpr int kBoss = 16;
  /// Render-time seconds between a death and its outcome.
  static constexpr float kEndDelay = 1;

  void WhenCreated() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V&) {}

  STEW_REFLECT(MazeFightManager, engine::Component)

 private:
  void OpenFight(bool boss);
};

}  // namespace game
