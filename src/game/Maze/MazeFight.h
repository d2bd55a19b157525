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

  void Init(UIMazeFightWindow* window, std::shared_ptr<HeroLogic> player, std::shared_ptr<HeroLogic> enemy,
            TurnState initState);
  void StartFight();
  void StartTurn();
  void EndOneTurn();
  /// Ends the current side's turn; also the window's end-round button.
  void RoleTurnEnd();
  /// The attack button.
  void PlayerAtkAction();
  bool PlayerUseItemAction(int energy);
  void EnemyAction();
  void UpdateInfo();
  void CreateItemInScene(std::shared_ptr<MazeItem> item);
  void CreateItemInScene(std::shared_ptr<MazeFood> food);
  MazeItemRender* GridCreateItem(std::shared_ptr<MazeItem> item, glm::vec2 gridPos);
  void PlayerWin();
};

}  // namespace game
