#pragma once
// The main scene over a fresh data folder, as the game starts it, for tests of its windows: frames at
// 1/60 s, the windows found by name, and every static service forgotten between tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "StewPaths.h"
#include "engine/assets/SceneFiles.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Runtime/LogicTimer.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Dialogue/UIDialogue.h"
#include "game/Manager/StartupHooks.h"
#include "game/UI/BagWindows.h"
#include "game/UI/UIMazeStart.h"

namespace stewtest {

class MainSceneRig : public ::testing::Test {
 protected:
  MainSceneRig() {
    RegisterGameTypesOnce();
    Forget();
  }
  ~MainSceneRig() override {
    engine.reset();
    Forget();
    std::filesystem::remove_all(dir);
  }
  static void Forget() {
    game::DataMgr::Reset();
    game::ConfigConter::foodCfg.clear();
    game::ConfigConter::foodComboCfg.clear();
    framework::UIModule::Instance().Reset();
    framework::LogicTimerManager::Instance().OnDestory();
    framework::LogicFrameSyncConfig::logicFrameid = 0;
    game::StartupHooks::Reset();
  }

  /// Starts the scene with the game's own window hooks in place (the title, the dialogue, the toasts).
  void Start() {
    game::UIMazeStart::RegisterStartupWindow();
    game::UIDialogue::RegisterOpener();
    game::UITip::RegisterTipHandler();
    LoadMain();
  }
  /// Loads the main scene headless on a screen of `screen` pixels and runs its first frame.
  void LoadMain(glm::ivec2 screen = {1920, 1080}) {
    std::filesystem::create_directories(dir);
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .dataDir = dir, .packageDir = STEW_PACKAGE_DIR, .fixedFrameTime = 1.0 / 60, .headless = true});
    engine->Get<engine::Input>().SetScreenSize(screen);
    engine->Get<engine::SceneFiles>();
    engine->LoadScene("main");
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Get<engine::Input>().BeginFrame();
      engine->Frame(1.0 / 60);
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  template <class W>
  W* Window() {
    return dynamic_cast<W*>(framework::UIModule::Instance().GetWindow(std::string(W::kWindowName)));
  }
  /// Whether a widget is on: its object active in the tree.
  static bool Shown(engine::Component* widget) { return widget && widget->Object().ActiveInHierarchy(); }
  template <class W>
  bool Shown() {
    W* w = Window<W>();
    return w && w->Visible;
  }
  game::UIMazeStart& Title() { return *Window<game::UIMazeStart>(); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("stew-rig-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace stewtest
