/*
 * Runs a fight as a state machine over currentState. StartTurn acts on the current state, and
 * RoleTurnEnd moves it from PlayerTurn to EnemyTurn to EndTurn, from where EndOneTurn returns it
 * to PlayerTurn with the round raised by one. Init must come before StartFight, since the turns
 * use both combatants. MazeFightManager sets fightEnded at a death, which stops this cycle; after
 * a win, PlayerWin sets FightEnd, and the next RoleTurnEnd leaves for the map.
 */
#include "game/Maze/MazeFight.h"

#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Data/SaveChecks.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/Map/UIMap.h"
#include "game/UI/UIMazeFightWindow.h"

namespace game {

namespace {
void Green(const std::string& line) { framework::DebuggerXQ::LogColor(line, framework::LogColor::Green); }
}  // namespace

void MazeFight::Init(UIMazeFightWindow* window, std::shared_ptr<HeroLogic> p, std::shared_ptr<HeroLogic> e,
                     TurnState initState) {
  UI = window;
  player = std::move(p);
  enemy = std::move(e);
  round = 1;
  currentState = initState;
  fightEnded = false;
  left = false;
  UpdateInfo();
}

void MazeFight::StartFight() { StartTurn(); }

void MazeFight::StartTurn() {
  if (fightEnded) return;
  switch (currentState) {
    case TurnState::EndTurn:
      EndOneTurn();
      break;
    case TurnState::EnemyTurn:
      enemy->StartTurn();
      break;
    case TurnState::PlayerTurn:
      if (UI) UI->ShowEndRoundButton(true);
      player->StartTurn();
      // Skipped by shackles, the turn has passed on by now and the button must not stay up.
      if (UI && currentState != TurnState::PlayerTurn) UI->ShowEndRoundButton(false);
      break;
    case TurnState::FightEnd:
      break;
  }
  // Nested calls may already have advanced the state, so this shows the turn reached by now, not
  // necessarily the one started above.
  UpdateInfo();
}

void MazeFight::EndOneTurn() {
  Green("一个轮次结束了进行下个轮次");
  round += 1;
  currentState = TurnState::PlayerTurn;
  StartTurn();
  UpdateInfo();
}

void MazeFight::RoleTurnEnd() {
  // Must be tested before fightEnded, which is already true after a win; the other order would
  // make the return button do nothing. `left` lets the exit run only once.
  if (currentState == TurnState::FightEnd) {
    if (left) return;
    left = true;
    auto pet = MazeFightManager::This && MazeFightManager::This->宠物 ? MazeFightManager::This->宠物 : player;
    // The pet is written back before SaveGame so that the save holds its state from this fight.
    if (pet) pet->SyncData();
    MazeFightManager::SaveGame();
    auto& windows = framework::UIModule::Instance();
    windows.DestroyWindow<UIMazeFightWindow>();
    if (MazeFightManager::This && MazeFightManager::This->mazeWin == UI)
      MazeFightManager::This->mazeWin = nullptr;
    // With UI null, later calls to UpdateInfo or the item methods do nothing instead of reaching
    // the destroyed window.
    UI = nullptr;
    windows.PopUpWindow<UIMap>();
    return;
  }
  if (fightEnded) return;
  switch (currentState) {
    case TurnState::EnemyTurn:
      if (enemy->onAtk) {
        framework::DebuggerXQ::Log(this, "敌人的回合在它的攻击结束时结束");
        // The state stays EnemyTurn, so RoleTurnEnd has to be called again once onAtk is cleared.
        return;
      }
      enemy->EndTurn();
      // If EndTurn itself ended the fight, the state must not advance and no new turn may start.
      if (fightEnded) return;
      currentState = TurnState::EndTurn;
      break;
    case TurnState::PlayerTurn:
      player->EndTurn();
      if (fightEnded) return;
      currentState = TurnState::EnemyTurn;
      break;
    case TurnState::EndTurn:
    case TurnState::FightEnd:
      break;
  }
  StartTurn();
}

void MazeFight::PlayerAtkAction() {
  if (fightEnded || currentState != TurnState::PlayerTurn || player->onAtk) return;
  // One point of energy is enough to pass; nothing is deducted here.
  if (player->energy <= 0) {
    Green("体力值不足以进行攻击行为了！");
    return;
  }
  player->Attack(enemy);
}

bool MazeFight::PlayerUseItemAction(int energy) {
  if (fightEnded || currentState != TurnState::PlayerTurn) return false;
  // The cost may use up the energy exactly: with 3 left, a cost of 3 passes and leaves 0, while 4
  // is refused and changes nothing.
  if (player->energy < energy) {
    Green("体力值不足以进行行为了！");
    return false;
  }
  player->energy -= energy;
  if (UI) UI->UpdateInfo(round, TurnState::PlayerTurn, *player);
  return true;
}

void MazeFight::EnemyAction() { enemy->Attack(player); }

void MazeFight::UpdateInfo() {
  // Nothing is drawn until the window and both combatants are set, so callers need no checks of
  // their own.
  if (!UI || !player || !enemy) return;
  UI->UpdatePlayerAllHP(player->hp, player->maxHp);
  UI->UpdateEnemyAllHP(enemy->hp, enemy->maxHp);
  UI->UpdateInfo(round, currentState, *player);
}

void MazeFight::CreateItemInScene(std::shared_ptr<MazeItem> item) {
  if (UI && item) UI->CreateItemRender(std::move(item));
}

void MazeFight::CreateItemInScene(std::shared_ptr<MazeFood> food) {
  if (UI && food) UI->CreateItemRender(std::move(food));
}

MazeItemRender* MazeFight::GridCreateItem(std::shared_ptr<MazeItem> item, glm::vec2 gridPos) {
  if (!UI || !item) return nullptr;
  if (!GridCellOf(gridPos)) {
    framework::DebuggerXQ::LogError(nullptr, "格子坐标不是整数格子，不放入物品");
    return nullptr;
  }
  // Only ingredients lie in the grid, or a cook would take a dish for one: a dish (from an edited
  // save) goes to the drop area as the dish it is, extras and all.
  if (item->isFood) return UI->CreateItemRender(std::move(item));
  return UI->GridCreateItem(std::move(item), gridPos);
}

void MazeFight::PlayerWin() {
  if (enemy)
    for (size_t i = 0; i < enemy->hurtDropItems.size(); ++i)
      CreateItemInScene(
          std::make_shared<MazeItem>(framework::XQ_Tool::RangeList(enemy->hurtDropItems), false));
  // This state turns the end-round button into the way out, through the first branch of
  // RoleTurnEnd.
  currentState = TurnState::FightEnd;
  if (UI) {
    UI->SetEndRoundLabel("返回地图");
    UI->ShowEndRoundButton(true);
  }
  UpdateInfo();
}

}  // namespace game
