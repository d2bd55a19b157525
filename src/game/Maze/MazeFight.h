#pragma once
// One turn-based maze fight: the player's turn (attack, cook, equip or eat dishes) and the enemy's turn
// (one attack) alternate; a completed pair is a round.
#include <memory>

#include <glm/vec2.hpp>

#include "game/Data/MazeItem.h"
#include "game/Maze/MazeFightManager.h"

namespace game {

class HeroLogic;
class MazeItemRender;
class UIMazeFightWindow;

class MazeFight {
 public:
  UIMazeFightWindow* UI = nullptr;
  int round = 1;
  TurnState currentState = TurnState::PlayerTurn;
  std::shared_ptr<HeroLogic> player, enemy;
  /// Set at the first death: from then on no turn, attack, hit or end-round runs until the way back to
  /// the map after a win.
  bool fightEnded = false;

  /// Round 1 in `initState`; the window shows it with both hit-point bars.
  void Init(UIMazeFightWindow* window, std::shared_ptr<HeroLogic> player, std::shared_ptr<HeroLogic> enemy,
            TurnState initState);
  void StartFight();
  /// Starts the turn of `currentState`: the end-round button is shown for the player's, an enemy
  /// attacks once in its own, and a finished pair of turns moves on to the next round.
  void StartTurn();
  void EndOneTurn();
  /// Ends the current side's turn; also the window's end-round button. After a win ("返回地图") it writes
  /// the pet back, saves, closes the fight and reopens the map. The enemy's turn ends only with its
  /// attack's last hit.
  void RoleTurnEnd();
  /// The attack button: only in the player's turn, with energy left and no attack running.
  void PlayerAtkAction();
  /// Spends `energy` in the player's turn; false (logged) when there is too little.
  bool PlayerUseItemAction(int energy);
  void EnemyAction();
  void UpdateInfo();
  void CreateItemInScene(std::shared_ptr<MazeItem> item);
  void CreateItemInScene(std::shared_ptr<MazeFood> food);
  /// The item's view in grid cell gridPos = (row, column); a dish goes to the drop area instead, and a
  /// key that is not a cell of whole ints makes nothing (logged).
  MazeItemRender* GridCreateItem(std::shared_ptr<MazeItem> item, glm::vec2 gridPos);
  /// The enemy drops as many ingredients as it has kinds, drawn with repetition; the end-round button
  /// then reads "返回地图".
  void PlayerWin();

 private:
  bool left = false;
};

}  // namespace game
