/*
 * Opens, creates and closes the maze's fights around three shared members: the pet 宠物, the current
 * fight MazeF and its window mazeWin. OpenFight brings up the window, has CreateFight build the
 * combatants, then hands the fight to the window. A death leads to MazeFightEnd, which marks the
 * fight ended at once and delays the visible outcome by kEndDelay. Delayed callbacks hold weak
 * references, because the fight or the manager may be gone by then.
 */
#include "game/Maze/MazeFightManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/storage/SaveStore.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/HeroManager.h"
#include "game/Manager/Init.h"
#include "game/Map/MapManager.h"
#include "game/Map/UIMap.h"
#include "game/MapScripts/IslandView.h"
#include "game/Maze/MazeFight.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"

namespace game {

using framework::UIModule;

void MazeFightManager::EnterMaze() {
  宠物 = DataMgr::mazePatLogic;
  if (auto* map = UIModule::Instance().PopUpWindow<UIMap>()) map->GenerateNewMap();
}

void MazeFightManager::EnterMazeFight() { OpenFight(false); }
void MazeFightManager::EnterMazeFightBoss() { OpenFight(true); }

void MazeFightManager::OpenFight(bool boss) {
  auto& windows = UIModule::Instance();
  // The window must exist before the fight is created, since CreateFight passes mazeWin to
  // MazeFight::Init.
  mazeWin = windows.PopUpWindow<UIMazeFightWindow>();
  if (!mazeWin) {
    framework::DebuggerXQ::LogError(this, "战斗窗口无法打开");
    return;
  }
  auto fight = boss ? CreatNewMazeFightBoss() : CreatNewMazeFight();
  if (!fight) {
    // No enemy to fight: back to the map.
    windows.DestroyWindow<UIMazeFightWindow>();
    mazeWin = nullptr;
    windows.PopUpWindow<UIMap>();
    return;
  }
  // The boss waits in its cave; the other fights are out on the meadow.
  mazeWin->SetBackdrop(boss ? "fight/cave" : "fight/meadow");
  mazeWin->InitWin(fight);
}

std::shared_ptr<MazeFight> MazeFightManager::CreatNewMazeFight() {
  // The upper bound is exclusive: index 0 gives enemy 13 and index 1 gives 14.
  return CreateFight(kMinorEnemies[framework::XQ_Tool::Range(0, 2)]);
}

std::shared_ptr<MazeFight> MazeFightManager::CreatNewMazeFightBoss() { return CreateFight(kBoss); }

std::shared_ptr<MazeFight> MazeFightManager::CreateFight(int enemyConfig) {
  if (!宠物) 宠物 = DataMgr::mazePatLogic;
  if (!宠物) {
    framework::DebuggerXQ::LogError(this, "没有可以出战的宠物");
    return nullptr;
  }
  auto config = ConfigConter::LoadRoleConfig(enemyConfig);
  if (!config) {
    framework::DebuggerXQ::LogError(this, "没有敌人的角色数据,无法开战,ID: " + std::to_string(enemyConfig));
    return nullptr;
  }
  // Each fight gets its own record, so setting the team leaves the loaded configuration as it was.
  auto record = std::make_shared<RoleData>(*config);
  record->team = RoleTeam::Enemy;
  record->roleName = config->roleName;
  auto enemy = HeroManager::Instance().CreateHero(record);
  // Replaces any earlier fight; a callback still waiting on that one holds only a weak pointer and
  // does not keep it alive.
  MazeF = std::make_shared<MazeFight>();
  MazeF->Init(mazeWin, 宠物, enemy, TurnState::PlayerTurn);
  return MazeF;
}

void MazeFightManager::MazeFightEnd(bool playerDie) {
  // Only the first death counts. The flag is set before anything else, so a further call for the
  // same fight returns here.
  if (!MazeF || MazeF->fightEnded) return;
  MazeF->fightEnded = true;
  // The map window is hidden during a fight: found among all windows, not the visible ones.
  if (auto* map = dynamic_cast<UIMap*>(UIModule::Instance().GetWindow(std::string(UIMap::kWindowName))))
    if (auto* manager = map->Manager()) manager->FightFinished();
  std::weak_ptr<MazeFight> fight = MazeF;
  engine::Ref<MazeFightManager> self(*this);
  if (playerDie) {
    framework::XQ_Tool::DelayTime(kEndDelay, [self, fight] {
      if (!self) return;
      auto& windows = UIModule::Instance();
      // The order matters: the pet is healed and revived first, then synced, then saved, so the
      // save holds a living pet with full hit points.
      if (auto& pet = self->宠物) {
        pet->hp = pet->maxHp;
        pet->isDie = false;  // or healing would stop for the rest of the run
        pet->SyncData();     // while the grid is still there, as after a win
      }
      SaveGame();
      windows.DestroyWindow<UIMazeFightWindow>();
      windows.HideWindow<UIMap>();
      // Drops the fight only if it is still the one that ended, so a newer fight in MazeF survives
      // this delayed call.
      if (self->MazeF && self->MazeF == fight.lock()) self->MazeF.reset();
      self->mazeWin = nullptr;
      if (auto* title = IslandView::ShowTitle()) title->PlayerExitMaze();
    });
    return;
  }
  // A win is saved before the delay, so quitting during that second does not lose it. RoleTurnEnd
  // syncs and saves again when the player leaves.
  if (宠物) 宠物->SyncData();
  SaveGame();
  framework::XQ_Tool::DelayTime(kEndDelay, [fight] {
    if (auto f = fight.lock()) f->PlayerWin();
  });
}

void MazeFightManager::ExitMaze() {
  SaveGame();
  auto& windows = UIModule::Instance();
  windows.DestroyWindow<UIMazeFightWindow>();
  mazeWin = nullptr;
  windows.HideWindow<UIMap>();
}

void MazeFightManager::CampfireEvent() {
  if (!宠物) 宠物 = DataMgr::mazePatLogic;
  if (!宠物) return;
  // With a maximum of 50, 20 hit points become 40, while 40 become 50 rather than 60.
  宠物->hp = std::min(宠物->hp + 20, 宠物->maxHp);
}

void MazeFightManager::SaveGame() {
  // Before any player data is loaded there is nothing to write, and the stored save stays
  // untouched.
  if (!DataMgr::data) return;
  engine::Engine::Current().Get<engine::SaveStore>().Save(Init::kSaveKey, *DataMgr::data);
}

void MazeFightManager::WhenCreated() { This = this; }
void MazeFightManager::WhenDestroyed() {
  // Cleared only by the registered instance, so destroying an older manager does not unregister a
  // newer one.
  if (This == this) This = nullptr;
}

}  // namespace game
