// The title window over the start scene: it opens at start-up, binds every widget, shows the dark room,
// and the start button lights the room on the frame clock and opens the first dialogue on a new story.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "StewPaths.h"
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
#include "game/MainSceneRig.h"
#include "game/Manager/StartupHooks.h"
#include "game/UI/UIMazeStart.h"

namespace {

namespace fs = std::filesystem;
using game::DataMgr;
using game::UIMazeStart;

/// Collects the names of the empty references a field list visits.
struct Unbound {
  // A bound reference leaves no trace here, so an empty list after the visit means that nothing
  // was left unbound.
  std::vector<std::string> names;
  // A template because the component's references point to different types; one visitor has to
  // accept them all.
  template <class T>
  void operator()(const char* name, engine::Ref<T>& ref) {
    if (!ref) names.push_back(name);
  }
};

class UIMazeStartTest : public ::testing::Test {
 protected:
  // The statics that Forget clears outlive a fixture, so they are cleared before a test as well as
  // after it, whatever ran earlier in the process.
  UIMazeStartTest() {
    stewtest::RegisterGameTypesOnce();
    Forget();
  }
  // The engine goes first, while the managers it works with still hold their state. The folder
  // goes last, when no engine is left that uses it as its dataDir.
  ~UIMazeStartTest() override {
    engine.reset();
    Forget();
    fs::remove_all(dir);
  }
  // Puts the process-wide state back to that of a new process. The data folder is left alone on
  // purpose: calling Forget and then Start acts as a relaunch that finds the earlier save.
  static void Forget() {
    DataMgr::Reset();
    game::ConfigConter::foodCfg.clear();
    game::ConfigConter::foodComboCfg.clear();
    framework::UIModule::Instance().Reset();
    framework::LogicTimerManager::Instance().OnDestory();
    framework::LogicFrameSyncConfig::logicFrameid = 0;
    game::StartupHooks::Reset();
    // Tests install lambdas that capture a local vector by reference. Emptying the opener keeps a
    // later test from calling into a stack frame that is gone.
    UIMazeStart::dialogueOpener = {};
  }

  /// The start scene over a fresh data folder, with the window slot filled as the app does.
  void Start() {
    stewtest::RegisterGameTypesOnce();
    // Has to run on each Start, as Forget resets the start-up hooks, and before LoadScene, whose
    // scene brings the window up.
    UIMazeStart::RegisterStartupWindow();
    fs::create_directories(dir);
    // The fixed step equals the one Frames passes, so n frames stand for n / 60 seconds whatever
    // the speed of the machine.
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .dataDir = dir, .packageDir = STEW_PACKAGE_DIR, .fixedFrameTime = 1.0 / 60, .headless = true});
    // A headless engine has no real window to take a size from, so the size is given before the
    // scene loads.
    engine->Get<engine::Input>().SetScreenSize({1920, 1080});
    // The result is dropped; the call is made so that SceneFiles is in the engine before LoadScene
    // runs.
    engine->Get<engine::SceneFiles>();
    engine->LoadScene("main");
    // Callers look the window up right after Start, so the scene gets one frame to come up first.
    Frames(1);
  }
  // Converts directly to time: Frames(36) is 0.6 s. Input begins its frame before the engine runs
  // the same one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Get<engine::Input>().BeginFrame();
      engine->Frame(1.0 / 60);
    }
  }
  // Gives null when no window has that name or when it is of another type.
  UIMazeStart* Window() {
    return dynamic_cast<UIMazeStart*>(framework::UIModule::Instance().GetWindow("UIMazeStart"));
  }
  // Needs the title window to be open with its component set, since neither pointer is checked
  // here.
  HYUIFrameWork::UIMazeStartDataComponent& Data() { return *Window()->dataCompt; }
  /// The lit sprites, the house's lit image included.
  std::vector<engine::Graphic*> Lit() {
    // The house has no reference of its own for the lit image: it is found as child 0 of the
    // button's object, so the order of the children in the scene matters.
    auto& d = Data();
    return {d.lightOnSpriteRenderer.GetOrNull(), d.MazeDoorLSpriteRenderer.GetOrNull(),
            d.HouseButton->Object().Child(0)->Get<engine::Image>(), d.DeskLSpriteRenderer.GetOrNull(),
            d.PotLSpriteRenderer.GetOrNull()};
  }

  // The process id keeps test runs that go on side by side apart. Tests within one process share
  // the path, which is why the destructor removes it.
  fs::path dir = fs::temp_directory_path() / ("stew-title-" + std::to_string(::getpid()));
  // Null until Start; the relaunch test also empties it and calls Start again.
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(UIMazeStartTest, OpensFromTheStartSceneWithEveryWidgetBound) {
  Start();
  const auto& visible = framework::UIModule::Instance().VisibleWindows();
  // An assertion rather than an expectation, because the next line reads element 0.
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0]->Name, "UIMazeStart");
  ASSERT_TRUE(Window()->dataCompt);

  // Fields hands over each reference with its name, so a failure prints which widgets are missing
  // instead of a bare count.
  Unbound unbound;
  Data().Fields(unbound);
  EXPECT_TRUE(unbound.names.empty()) << ::testing::PrintToString(unbound.names);

  EXPECT_EQ(Data().TitleText->String(), "炖锅小馆");
  EXPECT_EQ(Data().StartGameText->String(), "开始游戏");
  EXPECT_GE(Data().StartGameButton->Object().Get<engine::RectBox>()->SizeDelta().y, 96);
  // Looks up the keys alone; what frames a clip holds is not checked.
  for (const char* clip : {"HeroIdle", "HeroWalk", "HeroCook"})
    EXPECT_TRUE(Data().playerSpriteRenderer->Object().Get<framework::FrameList>()->anDic.Contains(clip))
        << clip;
  for (const char* clip : {"SlimeIdle", "SlimeWalk"})
    EXPECT_TRUE(Data().SlimeSpriteRenderer->Object().Get<framework::FrameList>()->anDic.Contains(clip))
        << clip;
}

// The story step is left as a fresh data folder gives it. Darkness has two parts that must agree:
// an opaque veil and fully transparent lit sprites.
TEST_F(UIMazeStartTest, ANewStoryShowsTheDarkRoom) {
  Start();
  EXPECT_EQ(Data().bg5Image->Colour().a, 1.0f) << "the veil covers the lit room";
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 0.0f) << lit->Object().Name();
  glm::vec4 hero = Data().playerSpriteRenderer->Colour();
  // Untinted white adds up to 3, so a sum below 2.9 needs a visible loss in at least one channel.
  EXPECT_LT(hero.r + hero.g + hero.b, 2.9f) << "the hero is tinted";
  EXPECT_TRUE(Data().TitleText->Object().ActiveInHierarchy());
  EXPECT_TRUE(Data().StartGameButton->Object().ActiveInHierarchy());
}

TEST_F(UIMazeStartTest, StartFadesTheRoomInOverItsTimeThenOpensTheFirstDialogueOnce) {
  Start();
  std::vector<int> opened;
  // Takes the place of the real dialogue window and records the ids, so the test can check both
  // which dialogue is asked for and how often.
  UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
  Data().StartGameButton->Click();
  // No frame has run since the click, so these widgets must be hidden by the click itself and not
  // by the fade.
  for (auto* w :
       std::vector<engine::Component*>{Data().TitleText.GetOrNull(), Data().StartGameText.GetOrNull(),
                                       Data().bgImage.GetOrNull(), Data().StartGameButton.GetOrNull()})
    EXPECT_FALSE(w->Object().ActiveInHierarchy()) << w->Object().Name();

  Frames(36);  // 0.6 s: the veil and the lights run on one curve
  const float veil = Data().bg5Image->Colour().a;
  // The wide bounds only ask that the fade is under way at half its time; the shape of the curve
  // stays free.
  EXPECT_GT(veil, 0.05f);
  EXPECT_LT(veil, 0.95f);
  // Lights and veil are complementary: a veil at 0.3 needs the lights at 0.7. Separate timers or
  // curves would drift apart here.
  for (engine::Graphic* lit : Lit()) EXPECT_NEAR(lit->Colour().a, 1 - veil, 1e-4f) << lit->Object().Name();
  EXPECT_TRUE(opened.empty()) << "the dialogue waits for the veil";

  // 36 + 40 frames make 76, or about 1.27 s since the click.
  Frames(40);  // past 1.2 s
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 1.0f) << lit->Object().Name();
  EXPECT_EQ(Data().playerSpriteRenderer->Colour(), glm::vec4(1));
  // Comparing the whole list checks the id and the count together; a second opening would make it
  // too long.
  EXPECT_EQ(opened, std::vector<int>{UIMazeStart::kFirstDialogue});
}

TEST_F(UIMazeStartTest, OnlyANewStoryOpensTheDialogue) {
  Start();
  // Set after Start, when the save has been loaded, and before the click that begins the fade. The
  // window itself opened at the earlier step, so the room still has to fade in.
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
  // Must exist before the click, as the report is expected during the frames that follow.
  engine::LogCapture log;
  Data().StartGameButton->Click();
  Frames(80);
  // A second request, after the one made at the end of the fade; it must not add another report.
  UIMazeStart::OpenDialogue(6);
  int reports = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("\"UIDialogue\"") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

TEST_F(UIMazeStartTest, AStoryPastTheThirdStepShowsTheRoomLitAtOnce) {
  Start();
  DataMgr::data->jqIndex = 3;
  // The window takes its look from the story step when it opens, so it is closed and opened again
  // to pick up step 3.
  framework::UIModule::Instance().HideWindow("UIMazeStart");
  // No frame runs between this call and the checks, so the room has to be lit on opening, without
  // a fade.
  framework::UIModule::Instance().PopUpWindow<UIMazeStart>();
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  for (engine::Graphic* lit : Lit()) EXPECT_EQ(lit->Colour().a, 1.0f) << lit->Object().Name();
  EXPECT_EQ(Data().playerSpriteRenderer->Colour(), glm::vec4(1));
  // In the room's layout units (y up), as every beat places the slime; the screen's scale plays no part.
  auto expectSlimeBesideTheHero = [this] {
    // A plain difference of local positions; z is dropped in the comparison below.
    glm::vec3 gap = Data().SlimeSpriteRenderer->Object().LocalPosition() -
                    Data().playerSpriteRenderer->Object().LocalPosition();
    EXPECT_EQ(glm::vec2(gap), UIMazeStart::Stands::kSlimeByHero);
  };
  expectSlimeBesideTheHero();

  // A relaunch: the window opens before its first layout, which must keep the slime there.
  engine->Quit();
  // Follows the order in which a process ends: quit, destroy the engine, forget the statics. The
  // folder stays, so the next Start reads the save back.
  engine.reset();
  Forget();
  Start();
  Frames(2);
  // Nothing set the step after the restart, so a 3 can only have come from the data folder.
  // Without it the checks below would look at a new story.
  ASSERT_EQ(DataMgr::data->jqIndex, 3);
  EXPECT_EQ(Data().bg5Image->Colour().a, 0.0f);
  expectSlimeBesideTheHero();
}

}  // namespace

namespace {

/// The title window with the game's dialogue window behind its opener.
class UIMazeStoryTest : public stewtest::MainSceneRig {
 protected:
  HYUIFrameWork::UIMazeStartDataComponent& D() { return *Title().dataCompt; }
  glm::vec2 Local(engine::Component* c) { return glm::vec2(c->Object().LocalPosition()); }
  // Props may hang under other parents than the hero, so the world position is brought into the
  // space of the hero's parent. Only then can a stand offset be added and compared with Local.
  glm::vec2 LocalOf(engine::Component* prop) {
    return glm::vec2(
        D().playerSpriteRenderer->Object().Parent()->InverseTransformPoint(prop->Object().Position()));
  }
  // Asks Shown first, so a closed dialogue counts as none and the result can serve as a yes or no.
  game::UIDialogue* Dialogue() { return Shown<game::UIDialogue>() ? Window<game::UIDialogue>() : nullptr; }
  /// Taps through the open dialogue to its end (each line: one tap completes it, one goes on).
  void TapThrough() {
    // Dialogue is asked again on each pass because a tap may close the window. The cap of 60 taps,
    // enough for 30 lines, ends the loop if the dialogue never closes; the caller's next checks
    // then fail.
    for (int i = 0; i < 60 && Dialogue(); ++i) {
      Dialogue()->dataCompt->NextDiaButton->Click();
      Frames(2);
    }
  }
  // 1.3 s lies just past the 1.2 s fade, so on a new story the first dialogue is open on return.
  // Callers hide it or tap through it before going on.
  void Light() {
    D().StartGameButton->Click();
    Seconds(1.3f);
  }
  using Stand = game::UIMazeStart::Stands;
  /// Every shown figure stands on the floor: its feet are on no prop it is drawn over, and it covers at
  /// most a fifth of another figure.
  void ExpectClear(const char* when) {
    // Hidden or fully transparent figures are left out, as they cannot cover anything.
    std::vector<engine::Image*> figures;
    for (engine::Image* f : {D().playerSpriteRenderer.GetOrNull(), D().SlimeSpriteRenderer.GetOrNull(),
                             D().customerSpriteRenderer.GetOrNull()})
      if (f->Object().ActiveInHierarchy() && f->Colour().a > 0) figures.push_back(f);
    auto rect = [](engine::Component* c) { return c->Object().Get<engine::RectBox>()->WorldRect(); };
    for (engine::Image* f : figures) {
      // The object's position is taken as the point where the figure stands.
      const glm::vec2 feet(f->Object().Position());
      for (engine::Image* prop :
           {D().PotSpriteRenderer.GetOrNull(), D().DeskOffSpriteRenderer.GetOrNull(),
            D().MazeDoorSpriteRenderer.GetOrNull(), D().HouseButton->Object().Get<engine::Image>()}) {
        if (!rect(prop).Contains(feet)) continue;
        // A lower sibling index is drawn earlier, so a figure whose feet fall inside a prop passes
        // when it is behind that prop.
        EXPECT_LT(f->Object().SiblingIndex(), prop->Object().SiblingIndex())
            << when << ": " << f->Object().Name() << " stands on " << prop->Object().Name();
      }
    }
    for (size_t i = 0; i < figures.size(); ++i)
      for (size_t j = i + 1; j < figures.size(); ++j) {
        engine::UiRect a = rect(figures[i]), b = rect(figures[j]);
        // Each axis is clamped at zero, or two negative extents would multiply into a false area.
        // Two figures 100 by 200 whose x ranges are 0 to 100 and 80 to 180 at the same height
        // share 20 * 200 = 4000, exactly a fifth of 20000, and still pass.
        glm::vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), glm::vec2(0));
        // Measured against the smaller figure, so a large one cannot hide a small one unnoticed.
        float smaller = std::min(a.Size().x * a.Size().y, b.Size().x * b.Size().y);
        EXPECT_LE(overlap.x * overlap.y, smaller / 5)
            << when << ": " << figures[i]->Object().Name() << " and " << figures[j]->Object().Name();
      }
  }
};

TEST_F(UIMazeStoryTest, TheDoorAndThePotFollowTheStoryStep) {
  Start();
  Light();
  ASSERT_TRUE(Dialogue());
  framework::UIModule::Instance().HideWindow<game::UIDialogue>();
  // Taps that the story does not allow yet must leave the hero exactly here.
  const glm::vec2 home = Local(D().playerSpriteRenderer.GetOrNull());

  struct Case {
    int step;
    bool door;     // the door is tapped, else the pot
    int dialogue;  // the dialogue that opens, 0 for none
  } cases[] = {{0, true, 0}, {1, true, 0}, {0, false, 0}, {2, false, 0}, {2, true, 6}};
  // The case that opens a dialogue stands last, because the others compare the hero with his
  // starting place and that beat moves him.
  for (const Case& c : cases) {
    game::DataMgr::data->jqIndex = c.step;
    (c.door ? D().MazeDoorButton : D().PotButton)->Click();
    // Longer than the 1.5 s walk to the pot, so a walk begun at the wrong step would show.
    Seconds(2.5f);
    EXPECT_EQ(Dialogue() != nullptr, c.dialogue != 0) << "step " << c.step << (c.door ? " door" : " pot");
    if (Dialogue()) {
      // The dialogue is recognised by the text of its first line, compared with the configuration
      // loaded for the expected id.
      EXPECT_EQ(Dialogue()->dialogueConfig->list.front().con,
                game::ConfigConter::LoadDialogueConfig(c.dialogue)->list.front().con)
          << "the door opens the guest's dialogue instead of the maze";
      framework::UIModule::Instance().HideWindow<game::UIDialogue>();
      continue;
    }
    EXPECT_EQ(Local(D().playerSpriteRenderer.GetOrNull()), home) << "step " << c.step;
    EXPECT_EQ(game::DataMgr::data->jqIndex, c.step);
  }
}

TEST_F(UIMazeStoryTest, ThePotCooksAndOpensDialogueSevenOncePerTapOnStepThree) {
  Start();
  Light();
  framework::UIModule::Instance().HideWindow<game::UIDialogue>();
  game::DataMgr::data->jqIndex = 3;
  D().PotButton->Click();
  // Inside the 1.5 s walk, so the dialogue must not be there yet.
  Seconds(1.0f);
  EXPECT_FALSE(Dialogue()) << "still walking";
  Seconds(2.0f);  // 1.5 s walk and the cooking clip
  EXPECT_EQ(Local(D().playerSpriteRenderer.GetOrNull()),
            LocalOf(D().PotButton.GetOrNull()) + Stand::kHeroAtPot);
  ExpectClear("cooking");
  ASSERT_TRUE(Dialogue());
  EXPECT_EQ(Dialogue()->dialogueConfig->list.front().con,
            game::ConfigConter::LoadDialogueConfig(7)->list.front().con);
  // Cooking alone does not move the story on. The dialogue is hidden below rather than tapped to
  // its end, so the step stays 3 and the second tap is accepted.
  EXPECT_EQ(game::DataMgr::data->jqIndex, 3);
  framework::UIModule::Instance().HideWindow<game::UIDialogue>();
  D().PotButton->Click();
  Seconds(3.0f);
  EXPECT_TRUE(Dialogue()) << "a second tap cooks and opens it again";
}

// Plays the chain in order: the first dialogue leads to step 2, the door to step 3, and the pot's
// dialogue to step 5. Each part relies on the step left by the one before.
TEST_F(UIMazeStoryTest, ANewSaveTellsTheStoryUpToTheMaze) {
  Start();
  Light();
  TapThrough();  // dialogue 5
  EXPECT_EQ(game::DataMgr::data->jqIndex, 2);
  EXPECT_TRUE(D().JqTipText->Object().ActiveInHierarchy()) << "the hint pulses on the door";
  // Compared in world space, as the hint and the button need not share a parent.
  EXPECT_FLOAT_EQ(D().JqTipText->Object().Position().x,
                  D().MazeDoorButton->Object().Get<engine::RectBox>()->WorldRect().Center().x);

  D().MazeDoorButton->Click();
  Frames(2);
  ASSERT_TRUE(Dialogue());
  // The dialogue stays open and untapped meanwhile: the beat runs behind it.
  Seconds(1.8f);  // beat 3: the walk to the door, then the guest comes in
  EXPECT_EQ(game::DataMgr::data->jqIndex, 3);
  EXPECT_EQ(Local(D().playerSpriteRenderer.GetOrNull()),
            LocalOf(D().MazeDoorButton.GetOrNull()) + Stand::kHeroAtDoor);
  EXPECT_EQ(Local(D().customerSpriteRenderer.GetOrNull()),
            Local(D().playerSpriteRenderer.GetOrNull()) + Stand::kGuestByHero);
  ExpectClear("at the door");
  EXPECT_EQ(D().customerSpriteRenderer->Colour().a, 1.0f);
  TapThrough();  // dialogue 6
  EXPECT_TRUE(D().JqTipText->Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(D().JqTipText->Object().Position().x,
                  D().PotButton->Object().Get<engine::RectBox>()->WorldRect().Center().x)
      << "the hint moved to the pot";

  D().PotButton->Click();
  // Checked without running a frame, so the tap itself must hide the hint.
  EXPECT_FALSE(D().JqTipText->Object().ActiveInHierarchy());
  Seconds(3.0f);
  ASSERT_TRUE(Dialogue());
  TapThrough();  // dialogue 7
  EXPECT_EQ(game::DataMgr::data->jqIndex, 5);
  Seconds(2.1f);
  // Reads the guest's own flag, so a hidden parent could not make this pass.
  EXPECT_FALSE(D().customerSpriteRenderer->Object().ActiveSelf()) << "the guest has left";
  EXPECT_EQ(Local(D().customerSpriteRenderer.GetOrNull()), glm::vec2(-400, -234));
}

TEST_F(UIMazeStoryTest, BeatOneBringsTheSlimeAndRunsTheCallbackAndTheWayBackOpensDialogueTen) {
  Start();
  Light();
  framework::UIModule::Instance().HideWindow<game::UIDialogue>();
  int called = 0;
  // Taken before the beat, since the shake has to end exactly where it began.
  const glm::vec2 hero = Local(D().playerSpriteRenderer.GetOrNull());
  // The step changes at once, but the callback waits for the motion to end: still 0 calls here, 1
  // call after a full second.
  Title().PlayJQ(1, [&] { ++called; });
  EXPECT_EQ(game::DataMgr::data->jqIndex, 1);
  EXPECT_EQ(called, 0);
  Seconds(0.8f);
  EXPECT_NE(Local(D().playerSpriteRenderer.GetOrNull()), hero) << "the hero shakes";
  Seconds(0.2f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Local(D().playerSpriteRenderer.GetOrNull()), hero);
  EXPECT_EQ(Local(D().SlimeSpriteRenderer.GetOrNull()), hero + Stand::kSlimeHopsToHero);
  ExpectClear("beat one");
  Title().PlayEvent(1);
  Seconds(0.6f);
  ExpectClear("event one");
  // The same counter goes on from 1, so a 2 right after the call proves that the callback ran
  // inside it.
  Title().PlayJQ(4, [&] { ++called; });
  EXPECT_EQ(called, 2) << "a beat without a motion runs its callback at once";

  Title().PlayerExitMaze();
  ASSERT_TRUE(Dialogue());
  EXPECT_EQ(Dialogue()->dialogueConfig->list.front().con,
            game::ConfigConter::LoadDialogueConfig(10)->list.front().con);
  Seconds(1.6f);
  // The hero may stand within the desk's area here; ExpectClear accepts that only while he is
  // drawn before the desk.
  EXPECT_EQ(Local(D().playerSpriteRenderer.GetOrNull()),
            LocalOf(D().DeskLSpriteRenderer.GetOrNull()) + Stand::kHeroBehindDesk);
  ExpectClear("back home");
}

}  // namespace
