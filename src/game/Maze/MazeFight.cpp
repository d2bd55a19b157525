#include "game/Maze/MazeFight.h"

namespace game {

// The turn machine is being built.
void MazeFight::Init(UIMazeFightWindow* window, std::shared_ptr<HeroLogic> p, std::shared_ptr<HeroLogic> e,
                     TurnState initState) {
  UI = window;
  player = std::move(p);
  enemy = std::move(e);
  round = 1;
  currentState = initState;
}
void MazeFight::StartFight() {}
void MazeFight::StartTurn() {}
void MazeFight::EndOneTurn() {}
void MazeFight::RoleTurnEnd() {}
void MazeFight::PlayerAtkAction() {}
bool MazeFight::PlayerUseItemAction(int) { return false; }
void MazeFight::EnemyAction() {}
void MazeFight::UpdateInfo() {}
void MazeFight::CreateItemInScene(std::shared_ptr<MazeItem>) {}
void MazeFight::CreateItemInScene(std::shared_ptr<MazeFood>) {}
MazeItemRender* MazeFight::GridCreateItem(std::shared_ptr<MazeItem>, glm::vec2) { return nullptr; }
void MazeFight::PlayerWin() {}

}  // namespace game
