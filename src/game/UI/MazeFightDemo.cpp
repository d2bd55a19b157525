/*
 * Builds a fight by hand from the save's maze pet and one configured enemy, then opens the fight
 * window on it. The order matters: the tutorial flag and the pet's grid are set before the window
 * opens, the manager gets the fight before InitWin starts it, and the loose items come last
 * because they need the window.
 */
#include "game/UI/MazeFightDemo.h"

#include <memory>
#include <string>

#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/Maze/MazeFight.h"
#include "game/Maze/MazeFightManager.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"

namespace game {

void MazeFightDemo::WhenStarted() {
  auto pet = DataMgr::mazePatLogic;
  auto config = ConfigConter::LoadRoleConfig(enemyRole);
  // Each of these is dereferenced below, so a missing one ends the demo with a log line before the
  // save is changed.
  if (!DataMgr::data || !pet || !pet->RoleData || !config || !MazeFightManager::This) {
    framework::DebuggerXQ::LogError(this, "战斗演示缺少存档、宠物、敌人配置或战斗管理器");
    return;
  }
  if (!tutorial) DataMgr::data->fightXinShou = true;
  for (glm::ivec3 entry : gridItems)
    pet->RoleData->inMazeBagDic.Set({static_cast<float>(entry.x), static_cast<float>(entry.y)},
                                    std::make_shared<MazeItem>(entry.z, false));

  auto data = std::make_shared<RoleData>(*config);
  data->team = RoleTeam::Enemy;
  // The enemy starts as a copy of the config record, so its team and new id don't alter the shared
  // record.
  data->roleID = DataMgr::NewRoleID();
  auto enemy = std::make_shared<HeroLogic>();
  enemy->Init(data);

  auto& ui = framework::UIModule::Instance();
  ui.HideWindow<UIMazeStart>();
  auto* window = ui.PopUpWindow<UIMazeFightWindow>();
  if (!window) return;
  auto fight = std::make_shared<MazeFight>();
  fight->Init(window, pet, enemy, TurnState::PlayerTurn);
  MazeFightManager::This->宠物 = pet;
  MazeFightManager::This->MazeF = fight;
  MazeFightManager::This->mazeWin = window;
  window->InitWin(fight);
  for (int id : looseItems) window->CreateItemRender(std::make_shared<MazeItem>(id, false));
}

}  // namespace game
