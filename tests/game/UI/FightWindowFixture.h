#pragma once
// The main scene with the fight window open on a fight made by hand: the save's maze pet against a
// role record, as the fight manager makes it. Pointer gestures go through the engine's input, so they
// take the player's way through the hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Runtime/LogicTimer.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Item/BackpackGrid.h"
#include "game/Item/InventorySlot.h"
#include "game/Item/MazeItemRender.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/MainSceneRig.h"
#include "game/Manager/StartupHooks.h"
#include "game/Maze/MazeFight.h"
#include "game/Maze/MazeFightManager.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"

namespace stewtest {

class FightWindowTest : public MainSceneRig {
 protected:
  using Grid = game::BackpackGrid::Cells;

  /// The main scene on a new save, its records loaded; only the title's window hook is in place.
  void Start(glm::ivec2 screen = {1920, 1080}) {
    game::UIMazeStart::RegisterStartupWindow();
    LoadMain(screen);
    Frames(2);
  }

  /// Opens the window on the pet against role `enemyRole`; `grid` becomes the pet's saved grid first.
  game::UIMazeFightWindow& OpenFight(const Grid& grid = {}, int enemyRole = 13) {
    pet = game::DataMgr::mazePatLogic;
    EXPECT_TRUE(pet) << "a new save has a maze pet";
    pet->RoleData->inMazeBagDic = grid;
    auto config = game::ConfigConter::LoadRoleConfig(enemyRole);
    EXPECT_TRUE(config);
    auto data = std::make_shared<game::RoleData>(*config);
    data->team = game::RoleTeam::Enemy;
    enemy = std::make_shared<game::HeroLogic>();
    enemy->Init(data);
    window = framework::UIModule::Instance().PopUpWindow<game::UIMazeFightWindow>();
    EXPECT_TRUE(window);
    fight = std::make_shared<game::MazeFight>();
    fight->Init(window, pet, enemy, game::TurnState::PlayerTurn);
    game::MazeFightManager::This->MazeF = fight;
    game::MazeFightManager::This->mazeWin = window;
    window->InitWin(fight);
    Frames(1);
    return *window;
  }

  HYUIFrameWork::UIMazeFightWindowDataComponent& Data() { return *window->dataCompt; }
  game::BackpackGrid& Bag() { return *window->bag; }
  static glm::vec2 Key(int row, int col) { return {static_cast<float>(row), static_cast<float>(col)}; }

  /// Centre of a widget on screen, in pixels from the top left.
  static glm::vec2 Centre(engine::SceneObject& object) {
    auto r = engine::ScreenRectOf(*object.Get<engine::RectBox>());
    EXPECT_TRUE(r) << object.Path();
    return r ? glm::vec2(r->x + r->z / 2, r->y + r->w / 2) : glm::vec2(0);
  }
  engine::SceneObject& Cell(int row, int col) { return Bag().Slot(row, col)->Object(); }

  /// Press, move in steps, release: a whole drag on the frame clock.
  void Drag(glm::vec2 from, glm::vec2 to) {
    auto& input = engine->Get<engine::Input>();
    input.BeginFrame();
    input.PointerMoved(from);
    input.PointerDown(engine::PointerButton::Left);
    engine->Frame(1.0 / 60);
    for (int i = 1; i <= 8; ++i) {
      input.BeginFrame();
      input.PointerMoved(from + (to - from) * (static_cast<float>(i) / 8));
      engine->Frame(1.0 / 60);
    }
    input.BeginFrame();
    input.PointerUp(engine::PointerButton::Left);
    engine->Frame(1.0 / 60);
  }
  void Tap(glm::vec2 at) {
    auto& input = engine->Get<engine::Input>();
    input.BeginFrame();
    input.PointerMoved(at);
    input.PointerDown(engine::PointerButton::Left);
    engine->Frame(1.0 / 60);
    input.BeginFrame();
    input.PointerUp(engine::PointerButton::Left);
    engine->Frame(1.0 / 60);
  }

  /// Whether a line of the log contains `text`.
  static bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<game::HeroLogic> pet, enemy;
  std::shared_ptr<game::MazeFight> fight;
  game::UIMazeFightWindow* window = nullptr;
};

}  // namespace stewtest
