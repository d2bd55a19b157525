// The title window over the start scene: it opens at start-up, binds every widget, shows the dark room,
// and the start button lights the room on the frame clock and opens the first dialogue on a new story.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/StartupHooks.h"
#include "game/UI/UIMazeStart.h"

namespace {

namespace fs = std::filesystem;
using game::DataMgr;
using game::UIMazeStart;

/// Collects the names of the empty references a field list visits.
struct Unbound {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, engine::Ref<T>& ref) {
    if (!ref) names.push_back(name);
  }
};

class UIMazeStartTest : public ::testing::Test {
 protected:
  UIMazeStartTest() {
    stewtest::RegisterGameTypesOnce();
    Forget();
  }
  ~UIMazeStartTest() override {
    engine.reset();
    Forget();
    fs::remove_all(dir);
  }
  static void Forget() {
    DataMgr::Reset();
    game::ConfigConter::foodCfg.clear();
    game::ConfigConter::foodComboCfg.clear();
    framework::UIModule::Instance().Reset();
    framework::LogicTimerManager::Instance().OnDestory();
    framework::LogicFrameSyncConfig::logicFrameid = 0;
    game::StartupHooks::Reset();
    UIMazeStart::dialogueOpener = {};
  }

  /// The start scene over a fresh data folder, with the window slot filled as the app does.
  void Start() {
    stewtest::RegisterGameTypesOnce();
    UIMazeStart::RegisterStartupWindow();
    fs::create_directories(dir);
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .dataDir = dir, .packageDir = STEW_PACKAGE_DIR, .fixedFrameTime = 1.0 / 60, .headless = true});
    engine->Get<engine::Input>().SetScreenSize({1920, 1080});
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
  UIMazeStart* Window() {
    return dynamic_cast<UIMazeStart*>(framework::UIModule::Instance().GetWindow("UIMazeStart"));
  }
  HYUIFrameWork::UIMazeStartDataComponent& Data() { return *Window()->dataCompt; }
  /// The lit sprites, the house's lit image included.
  std::vector<engine::Graphic*> Lit() {
    auto& d = Data();
    return {d.lightOnSpriteRenderer.GetOrNull(), d.MazeDoorLSpriteRenderer.GetOrNull(),
            d.HouseButton->Object().Child(0)->Get<engine::Image>(), d.DeskLSpriteRenderer.GetOrNull(),
            d.PotLSpriteRenderer.GetOrNull()};
  }

  fs::path dir = fs::temp_directory_path() / ("stew-title-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(UIMazeStartTest, OpensFromTheStartSceneWithEveryWidgetBound) {
  Start();
  const auto& visible = framework::UIModule::Instance().VisibleWindows();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0]->Name, "UIMazeStart");
  ASSERT_TRUE(Window()->dataCompt);

  Unbound unbound;
  Data().Fields(unbound);
  EXPECT_TRUE(unbound.names.empty()) << ::testing::PrintToString(unbound.names);

  EXPECT_EQ(Data().TitleText->String(), "炖锅小馆");
  EXPECT_EQ(Data().StartGameText->String(), "开始游戏");
  EXPECT_GE(Data().StartGameButton->Object().Get<engine::RectBox>()->SizeDelta().y, 96);
  for (const char* clip : {"HeroIdle", "HeroWalk", "HeroCook"})
    EXPECT_TRUE(Data().playerSpriteRenderer->Object().Get<framework::FrameList>()->anDic.Contains(clip))
        << clip;
  for (const char* clip : {"SlimeIdle", "SlimeWalk"})
    EXPECT_TRUE(Data().SlimeSpriteRenderer->Object().Get<framework::FrameList>()->anDic.Contains(clip))
        << clip;
}

TEST_F(UIMazeStartTest, ANewStoryShowsTheDarkRoom) {
  Start();
  EXPECT_EQ(Data().bg5Image->Colour().a, 1.0f) << "the veil covers the lit room";
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 0.0f) << lit->Object().Name();
  glm::vec4 hero = Data().playerSpriteRenderer->Colour();
  EXPECT_LT(hero.r + hero.g + hero.b, 2.9f) << "the hero is tinted";
  EXPECT_TRUE(Data().TitleText->Object().ActiveInHierarchy());
  EXPECT_TRUE(Data().StartGameButton->Object().ActiveInHierarchy());
}

TEST_F(UIMazeStartTest, StartFadesTheRoomInOverItsTimeThenOpensTheFirstDialogueOnce) {
  Start();
  std::vector<int> opened;
  UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
  Data().StartGameButton->Click();
  for (auto* w :
       std::vector<engine::Component*>{Data().TitleText.GetOrNull(), Data().StartGameText.GetOrNull(),
                                       Data().bgImage.GetOrNull(), Data().StartGameButton.GetOrNull()})
    EXPECT_FALSE(w->Object().ActiveInHierarchy()) << w->Object().Name();

  Frames(36);  // 0.6 s: the veil and the lights run on one curve
  const float veil = Data().bg5Image->Colour().a;
  EXPECT_GT(veil, 0.05f);
  EXPECT_LT(veil, 0.95f);
  for (engine::Graphic* lit : Lit()) EXPECT_NEAR(lit->Colour().a, 1 - veil, 1e-4f) << lit->Object().Name();
  EXPECT_TRUE(opened.empty()) << "the dialogue waits for the veil";

  Frames(40);  // past 1.2 s
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 1.0f) << lit->Object().Name();
  EXPECT_EQ(Data().playerSpriteRenderer->Colour(), glm::vec4(1));
  EXPECT_EQ(opened, std::vector<int>{UIMazeStart::kFirstDialogue});
}

TEST_F(UIMazeStartTest, OnlyANewStoryOpensTheDialogue) {
  Start();
  DataMgr::data->jqIndex = 1;
  std::vector<int> opened;
  UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
  Data().StartGameButton->Click();
  Frames(80);
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  EXPECT_TRUE(opened.empty());
}

TEST_F(UIMazeStartTest, AMissingDialogueWindowIsLoggedOnce) {
  Start();
  engine::LogCapture log;
  Data().StartGameButton->Click();
  Frames(80);
  UIMazeStart::OpenDialogue(6);
  int reports = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("\"UIDialogue\"") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

TEST_F(UIMazeStartTest, AStoryPastTheThirdStepShowsTheRoomLitAtOnce) {
  Start();
  DataMgr::data->jqIndex = 3;
  framework::UIModule::Instance().HideWindow("UIMazeStart");
  framework::UIModule::Instance().PopUpWindow<UIMazeStart>();
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 1.0f) << lit->Object().Name();
  EXPECT_EQ(Data().playerSpriteRenderer->Colour(), glm::vec4(1));
  glm::vec3 gap =
      Data().SlimeSpriteRenderer->Object().Position() - Data().playerSpriteRenderer->Object().Position();
  EXPECT_EQ(glm::vec2(gap), glm::vec2(80, 80));
}

}  // namespace
