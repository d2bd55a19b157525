#pragma once
// A maze fight over the baked records without its window: the fight manager in the scene, the dishes
// and combinations loaded, a live save, and the pet (role 15 at level 1) as the manager's fighter.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/SaveStore.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Frame/FrameController.h"
#include "game/Buff/BuffManager.h"
#include "game/DataMgr/DataMgrFixture.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/LogicLayer/HeroManager.h"
#include "game/Maze/MazeFight.h"
#include "game/Maze/MazeFightManager.h"

namespace stewtest {

class MazeFightTest : public DataMgrTest {
 protected:
  MazeFightTest() {
    framework::LogicTimerManager::Instance().OnDestory();
    game::DataMgr::data = std::make_shared<game::PlayerData>();
    game::ConfigConter::Initialized();
    Frames(3);
    manager = &game.engine->GetScene().Create("MazeFightManager").Add<game::MazeFightManager>();
    manager->宠物 = Pet();
  }
  ~MazeFightTest() override {
    framework::LogicTimerManager::Instance().OnDestory();
    framework::UIModule::Instance().Reset();
    game::MazeFightManager::This = nullptr;
  }

  /// A fresh level-1 combatant of a role configuration.
  static std::shared_ptr<game::HeroLogic> Hero(int config, game::RoleTeam team) {
    auto cfg = game::ConfigConter::LoadRoleConfig(config);
    auto record = std::make_shared<game::RoleData>(*cfg);
    record->team = team;
    record->roleName = cfg->roleName;
    return game::HeroManager::Instance().CreateHero(record);
  }
  static std::shared_ptr<game::HeroLogic> Pet() { return Hero(15, game::RoleTeam::Self); }

  /// A started fight of the manager's pet against `enemy`.
  std::shared_ptr<game::MazeFight> Fight(int enemy) {
    auto fight = manager->CreateFight(enemy);
    fight->StartFight();
    return fight;
  }

  /// A maze buff of a buff record, as a dish line would make it.
  static std::shared_ptr<game::Buff> MazeBuff(int buffId, float value, int round,
                                              game::BuffTarget target = game::BuffTarget::友方) {
    game::FoodAddBuff line;
    line.buff = game::CfgRef<game::BuffConfig>(buffId);
    line.value = value;
    line.round = round;
    line.target = target;
    return game::BuffManager::Instance().CraterBuff(line);
  }

  static std::shared_ptr<game::MazeFood> Dish(int id) {
    return std::make_shared<game::MazeFood>(id, std::nullopt);
  }

  /// The save as the store holds it now, as text; empty when never written.
  std::string StoredSave() {
    auto file = game.data.Path() / engine::SaveStore::FileOf("PlayerData");
    if (!std::filesystem::exists(file)) return {};
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  game::MazeFightManager* manager = nullptr;
};

}  // namespace stewtest
