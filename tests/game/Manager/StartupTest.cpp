// The start scene: the start-up order and its log, the save across runs and damage, the logic step,
// the interface roots' fit to the screen, the blocker and the debug keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StewPaths.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Audio/AudioMgr.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/Init.h"
#include "game/Manager/StartupHooks.h"

namespace {

using engine::LogLevel;
using game::DataMgr;
using game::GameManager;
using game::StartupHooks;
using Lines = std::vector<std::string>;

// Runs the main scene headless over a scratch data folder and checks what start-up leaves behind:
// log lines, save files, static services, window roots, the blocker and the key hooks. Start
// builds an engine, sets the screen, loads the scene and runs one frame; Stop quits, which saves,
// then drops the engine and the statics, so that the next Start over the same folder acts as a
// second launch. Hooks go in before Start, and must be set again after Stop because Forget clears
// them. A LogCapture made between two runs sees the later one alone.
struct FakeBook : framework::WindowBase {};

class StartupTest : public ::testing::Test {
 protected:
  // Types first: registering them fills slots that each test then empties or sets itself.
  StartupTest() {
    stewtest::RegisterGameTypesOnce();
    Forget();
  }
  // The engine goes while the static services still hold their state; emptying them first would
  // end the scene over services already reset.
  ~StartupTest() override {
    engine.reset();
    Forget();
  }

  // These values are static and outlive a test within one process, so one test's save, windows or
  // timers would otherwise reach the next. It also drops the hooks and timers a test registered,
  // whose lambdas capture that test's locals by reference.
  static void Forget() {
    DataMgr::Reset();
    game::ConfigConter::foodCfg.clear();
    game::ConfigConter::foodComboCfg.clear();
    framework::UIModule::Instance().Reset();
    framework::LogicTimerManager::Instance().OnDestory();
    // The logic step test compares this counter with absolute values, 4 and then 5, so it has to
    // begin at 0.
    framework::LogicFrameSyncConfig::logicFrameid = 0;
    StartupHooks::Reset();
  }

  /// A run of the start scene over the test's data folder; the first frame lasts `firstFrame` seconds.
  void Start(glm::ivec2 screen = {1920, 1080}, double firstFrame = 1.0 / 60) {
    // The constructor has registered the types already. This repeat must leave the hooks alone,
    // since tests set their steps and windows before Start and expect them to be called.
    stewtest::RegisterGameTypesOnce();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{.dataDir = data->Path(),
                                                                     .packageDir = STEW_PACKAGE_DIR,
                                                                     .fixedFrameTime = firstFrame,
                                                                     .headless = true});
    // Set before the scene loads, because the interface roots choose their width or height match
    // from the screen during start-up.
    engine->Get<engine::Input>().SetScreenSize(screen);
    engine->Get<engine::SceneFiles>();
    engine->LoadScene("main");
    Frames(1);
    // From here frames last 1/60 s again, so `firstFrame` stretches just the one frame run above.
    engine->GetClock().SetFixedFrameTime(1.0 / 60);
  }
  /// Quits the run (which saves) and ends its engine, as a closed window does.
  void Stop() {
    // The order matters: quitting writes DataMgr's data, so the engine has to quit before Forget
    // empties it. The scratch folder is left as it is, for the next Start to load.
    engine->Quit();
    engine.reset();
    Forget();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Get<engine::Input>().BeginFrame();
      // While the clock has a fixed frame time, that decides the length of the frame and not this
      // argument: the logic step test sets 0.2, 0.25 and 0.01 s and gets frames of those lengths
      // through this same call.
      engine->Frame(1.0 / 60);
    }
  }
  // Needs a started scene, as the lookup is dereferenced unchecked. The reference ends with the
  // engine, so take it again after Stop and Start.
  game::Init& TheInit() { return *engine->GetScene().FindComponent<game::Init>(); }

  // Picks the info lines wrapped from end to end in the green colour tag and strips the tag,
  // keeping log order: "<color=#00ff00>加载存档</color>" becomes "加载存档". A line with text outside the
  // tag is left out.
  static Lines GreenLines(const engine::LogCapture& log) {
    const std::string open = "<color=#00ff00>", close = "</color>";
    Lines out;
    for (const auto& line : log.Lines())
      if (line.level == LogLevel::Info && line.text.starts_with(open) && line.text.ends_with(close))
        out.push_back(line.text.substr(open.size(), line.text.size() - open.size() - close.size()));
    return out;
  }
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  static int CountContaining(const engine::LogCapture& log, LogLevel level, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.Lines())
      if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // Compares whole strings, unlike CountContaining, which accepts a fragment.
  static bool Has(const Lines& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // Gives an empty list before the first save has made the folder. The names are sorted because a
  // directory iterator promises no order.
  std::vector<std::string> SaveFiles() const {
    std::vector<std::string> out;
    if (!std::filesystem::exists(*data / "saves")) return out;
    for (const auto& e : std::filesystem::directory_iterator(*data / "saves"))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Held by pointer so that a test can swap in a new folder between runs, as the damaged-save
  // cases do. Declared before the engine, so it is destroyed after it.
  std::unique_ptr<stewtest::ScratchFolder> data = std::make_unique<stewtest::ScratchFolder>();
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(StartupTest, AFirstStartRunsTheStepsInOrderOnANewSave) {
  // Declared ahead of the hooks that capture it by reference, and filled by them while Start runs.
  Lines journal;
  engine::LogCapture log;
  StartupHooks::SetStep(std::string(game::kFrameBaseInit), [&] {
    journal.push_back("frame base");
    EXPECT_FALSE(DataMgr::data) << "the asset framework comes before the save";
  });
  StartupHooks::SetWindow(std::string(game::kMazeStartWindow), [&]() -> framework::WindowBase* {
    journal.push_back("title window");
    EXPECT_EQ(DataMgr::playerBag, &DataMgr::data->playerBag) << "the bag is bound before the title opens";
    return nullptr;
  });
  Start();
  Frames(3);

  EXPECT_EQ(journal, (Lines{"frame base", "title window"}));
  ASSERT_TRUE(DataMgr::data);
  const game::PlayerData& d = *DataMgr::data;
  // The id is read back from the save just made, so the expected text follows whatever number this
  // run was given.
  Lines expected{"新存档",
                 "建立一个新档案 " + std::to_string(d.dataID),
                 "升级玩家档案",
                 "欢迎 id编号: 0  |小饭| 加入我们的队伍！",
                 "欢迎 id编号: 1  |小蓝| 加入我们的队伍！",
                 "食物信息加载完成 总个数为14",
                 "食物羁绊加载完成 总个数为3"};
  for (int id = 301; id <= 306; ++id) expected.push_back("初始化食谱信息" + d.recipeDic.At(id)->name);
  expected.push_back("食谱加载完成 总个数为6");
  // Compares the whole list, so an extra green line, a missing one or a swapped pair fails, not
  // just a wrong text.
  EXPECT_EQ(GreenLines(log), expected);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // Init and DataMgr must hold the same record and not two equal copies, or a change through one
  // would be missed by the other.
  EXPECT_EQ(TheInit().playerData, DataMgr::data);
  EXPECT_FALSE(engine->ScreenSleep());
  ASSERT_NE(GameManager::This, nullptr);
  ASSERT_NE(GameManager::main, nullptr);
  ASSERT_NE(GameManager::mb, nullptr);
  EXPECT_EQ(GameManager::mb->Name(), "UIScreen");
  EXPECT_FALSE(GameManager::mb->ActiveSelf()) << "the blocker starts hidden";
  EXPECT_EQ(GameManager::This->manager.GetOrNull(), &GameManager::This->Object());
  EXPECT_TRUE(framework::UIModule::Instance().UIRoot()) << "the window module is initialised";
}

TEST_F(StartupTest, MissingServicesAreReportedOnceAndSkipped) {
  // No hook is set in this test, so the four services are absent. Start's frame and ten more last
  // about 0.183 s, which makes logic steps due at 0, 0.066 and 0.132; the count of one below
  // therefore shows that a repeated step does not repeat its warning.
  engine::LogCapture log;
  Start();
  Frames(10);
  for (const char* name : {"HYFrameBase", "BuffManager", "AdvManager", "UIMazeStart"})
    EXPECT_EQ(CountContaining(log, LogLevel::Warning, std::string("\"") + name + "\""), 1) << name;
  EXPECT_GT(framework::LogicFrameSyncConfig::logicFrameid, 1) << "the logic step goes on without them";
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
}

TEST_F(StartupTest, QuittingSavesAndTheNextStartLoadsThatSave) {
  Start();
  DataMgr::CoinChange(35);
  Stop();
  ASSERT_TRUE(std::filesystem::exists(*data / engine::SaveStore::FileOf("PlayerData")));

  // Made after the first run has ended, so the "新存档" line of that run cannot reach the checks
  // below.
  engine::LogCapture log;
  Start();
  Frames(3);
  Lines green = GreenLines(log);
  ASSERT_FALSE(green.empty());
  EXPECT_EQ(green.front(), "加载存档");
  EXPECT_FALSE(Has(green, "新存档"));
  EXPECT_TRUE(Has(green, "升级玩家档案")) << "a loaded save is brought up to date";
  EXPECT_EQ(DataMgr::data->coin, 35);
  ASSERT_TRUE(DataMgr::data->patsData);
  // Loading must restore the sharing as well as the values: entry 1 of the dictionary and mazePat
  // are one object, so progress made through either shows in both.
  EXPECT_EQ(DataMgr::data->patsData->At(1), DataMgr::data->mazePat);
  EXPECT_EQ(TheInit().playerData, DataMgr::data);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
}

TEST_F(StartupTest, TheMuteSwitchesAndTheLoginDayLastThroughARestart) {
  using framework::XQ_Tool;
  XQ_Tool::SetToday([] {
    return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{9}};
  });
  Start();
  EXPECT_EQ(XQ_Tool::CheckLastLogIn(), -1) << "a new data folder has no login";
  EXPECT_TRUE(XQ_Tool::CheckLogIn());
  auto& player = engine->GetScene().Create("AudioMgr").Add<framework::AudioMgr>();
  // Music is left muted, while sound is muted and then released. The different end states would
  // expose a save that mixed the two up or kept the first press instead of the last.
  player.SetBGMMute(true);
  player.SetSoundMute(true);
  player.SetSoundMute(false);
  Stop();

  Start();
  // The field holds the mute flag, so true here means the music is silent.
  EXPECT_TRUE(DataMgr::data->music);
  EXPECT_FALSE(DataMgr::data->sound) << "the switch as it was left";
  EXPECT_EQ(XQ_Tool::CheckLastLogIn(), 0) << "today's login was stored";
  XQ_Tool::SetToday([] {
    return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{10}};
  });
  EXPECT_EQ(XQ_Tool::CheckLastLogIn(), 1) << "the next day";
  // Removes the fixed day by hand. Forget does not touch XQ_Tool, so the date would otherwise stay
  // in force for the tests that run after this one.
  XQ_Tool::SetToday({});
}

TEST_F(StartupTest, AnEditedSaveOutOfRangeStartsWithOneErrorLineForEachField) {
  Start();
  auto& pet = *DataMgr::data->mazePat;
  // Three fields leave their range: a level of 0, an attack of 1e12 in both value and total, and a
  // bag cell at x = 2^40, which a float holds exactly but an int cannot.
  pet.roleLv = 0;
  pet.dicRolePro.At(game::RoleProEnum::Attack).value = 1e12;
  pet.dicRolePro.At(game::RoleProEnum::Attack).total = 1e12;
  pet.inMazeBagDic.Add({1099511627776.0f, 1}, std::make_shared<game::MazeItem>(101, false));
  Stop();  // the edited save is written as the game writes it

  engine::LogCapture log;
  Start();
  Frames(3);
  // Three lines for four bad numbers, because value and total of Attack belong to one field and
  // share its line.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  for (const char* field : {"roleLv", "dicRolePro[Attack]", "inMazeBagDic"})
    EXPECT_EQ(CountContaining(log, LogLevel::Error, field), 1) << field;
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
  ASSERT_TRUE(DataMgr::mazePatLogic);
  // The attack is brought down to the limit and the level up to 1, so a field out of range is
  // corrected and the save is still used.
  EXPECT_EQ(DataMgr::mazePatLogic->atk, static_cast<int>(game::RoleData::kStatLimit));
  EXPECT_EQ(DataMgr::data->mazePat->roleLv, 1);
  EXPECT_EQ(TheInit().playerData, DataMgr::data) << "the start went on";
}

TEST_F(StartupTest, ADamagedSaveFallsBackToItsBackupAndNeverStopsTheGame) {
  struct Case {
    const char* name;
    const char* save;
    bool backupGood;
    const char* expectedFirst;
  };
  // The three texts fail differently: the first does not parse, the second parses but has the
  // wrong type for a field, the third is well-formed JSON with a field the save does not know. The
  // last also gets a damaged backup, which leaves a new save as the only way on.
  for (const Case& c : {Case{"cut-short JSON, good backup", "{\"coin\": 3", true, "加载存档"},
                        Case{"wrong type, good backup", "{\"coin\": \"many\"}", true, "加载存档"},
                        Case{"unknown field, damaged backup", "{\"gold\": 3}", false, "新存档"}}) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that set-aside files from the case before cannot enter the
    // counts.
    data = std::make_unique<stewtest::ScratchFolder>();
    Start();
    DataMgr::CoinChange(12);
    Stop();
    const std::string file = engine::SaveStore::FileOf("PlayerData");
    const std::string backup = engine::SaveStore::BackupOf("PlayerData");
    const std::string garbage = c.save;
    // The backup is written first because a good one is a copy of the save, which the next line
    // overwrites.
    data->Write(backup, c.backupGood ? data->Read(file) : "[1, 2");
    data->Write(file, garbage);
    const std::string backupBefore = data->Read(backup);

    engine::LogCapture log;
    Start();
    Frames(2);
    Lines green = GreenLines(log);
    ASSERT_FALSE(green.empty());
    EXPECT_EQ(green.front(), c.expectedFirst);
    EXPECT_EQ(Has(green, "加载存档"), c.backupGood);
    // The 12 coins exist only in the backup by now, so finding them proves that it was read; a new
    // save starts at 0.
    EXPECT_EQ(DataMgr::data->coin, c.backupGood ? 12 : 0);
    EXPECT_GE(log.Count(LogLevel::Error), 1) << "the damage is reported";
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);
    Stop();

    // The damaged file is kept aside, and so is a damaged backup; a good backup is not overwritten by
    // the next save. A second run keeps them all.
    for (int run = 1; run <= (c.backupGood ? 1 : 2); ++run) {
      SCOPED_TRACE(run);
      Lines files = SaveFiles();
      Lines broken;
      for (const auto& f : files)
        if (f.find("broken") != std::string::npos) broken.push_back(data->Read("saves/" + f));
      // One set-aside file when just the save was damaged, two when the backup was as well.
      EXPECT_EQ(broken.size(), c.backupGood ? 1u : 2u);
      EXPECT_TRUE(Has(broken, garbage));
      if (c.backupGood)
        EXPECT_EQ(data->Read(backup), backupBefore);
      else
        EXPECT_TRUE(Has(broken, backupBefore));
      // Both kinds of case restart here, but only the one with a damaged backup loops round to
      // check the folder again. The good backup is compared just once, after the first save that
      // follows the damage.
      if (run == 1) {
        Start();
        Frames(2);
        Stop();
      }
    }
  }
}

TEST_F(StartupTest, ABackupThatCannotBeKeptLeavesTheWinInTheSave) {
  Start();
  Stop();
  std::filesystem::create_directories(*data / "saves/PlayerData.json.bak");  // the .bak is a folder
  engine::LogCapture log;
  Start();
  DataMgr::CoinChange(50);  // what the fight won
  Stop();
  ASSERT_TRUE(std::filesystem::exists(*data / engine::SaveStore::FileOf("PlayerData")));
  // Matches the text as written to disk, so it also depends on the writer putting one space after
  // the colon.
  EXPECT_NE(data->Read(engine::SaveStore::FileOf("PlayerData")).find("\"coin\": 50"), std::string::npos);
  EXPECT_GE(CountContaining(log, LogLevel::Warning, "could not be kept"), 1);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
}

TEST_F(StartupTest, ASaveThatCannotBeWrittenShowsTheToast) {
  Start();
  Frames(2);
  // A folder with something in it can neither be opened as a file nor be removed by a plain
  // remove, so the temporary file cannot take this name.
  std::filesystem::create_directories(*data / "saves/PlayerData.json.tmp/x");  // nothing can be written
  engine::LogCapture log;
  // Saved directly and not through Stop, which keeps the engine running to show the toast and lets
  // the return value be checked.
  EXPECT_FALSE(engine->Get<engine::SaveStore>().Save(game::Init::kSaveKey, *DataMgr::data));
  Frames(2);
  EXPECT_GE(CountContaining(log, LogLevel::Error, "could not be written"), 1);
  auto* tip = framework::UIModule::Instance().GetWindow("UITip");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Visible);
  bool toasted = false;
  for (auto* text : tip->nodula->GetAllInChildren<engine::Text>())
    toasted = toasted || text->String() == game::Init::kSaveFailedTip;
  EXPECT_TRUE(toasted);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
  std::filesystem::remove_all(*data / "saves/PlayerData.json.tmp");
}

TEST_F(StartupTest, TheLogicStepCatchesUpWholeStepsWithAStrictTest) {
  Lines journal;
  StartupHooks::SetStep(std::string(game::kBuffStep), [&] { journal.push_back("buff"); });
  StartupHooks::SetStep(std::string(game::kAdvStep), [&] { journal.push_back("adv"); });
  framework::LogicTimerManager::Instance().DelayCall(
      VInt(66), [&] { journal.push_back("timer"); }, 100);

  // A first frame of 0.2 s runs the steps due at 0, 0.066, 0.132 and 0.198, with no cap.
  Start({1920, 1080}, 0.2);
  EXPECT_EQ(framework::LogicFrameSyncConfig::logicFrameid, 4);
  // Summed in the same way as the running due time, one float addition a step, since the check is
  // for exact equality and a single multiplication could round differently.
  float due = 0;
  for (int i = 0; i < 4; ++i) due += framework::LogicFrameSyncConfig::logicFrameInterval;
  EXPECT_EQ(TheInit().mNextLogicRunTiem, due);
  EXPECT_EQ(TheInit().mAccLogicRunTiem, 0.2f);
  Lines oneStep{"buff", "timer", "adv"};
  Lines fourSteps;
  for (int i = 0; i < 4; ++i) fourSteps.insert(fourSteps.end(), oneStep.begin(), oneStep.end());
  // Each step finishes before the next begins: buff, timer, adv, then buff again. Running four
  // buffs in a row and then four timers would fail here.
  EXPECT_EQ(journal, fourSteps);

  // Reaching the due time exactly runs nothing; passing it runs one step.
  game::Init& init = TheInit();
  // 0.25 and 0.5 are exact in binary, so 0.25 + 0.25 lands on the due time with no rounding and
  // tests the strict comparison itself. The later 0.01 s makes 0.51, which passes 0.5 and runs one
  // step.
  init.mAccLogicRunTiem = 0.25f;
  init.mNextLogicRunTiem = 0.5f;
  engine->GetClock().SetFixedFrameTime(0.25);
  Frames(1);
  EXPECT_EQ(framework::LogicFrameSyncConfig::logicFrameid, 4);
  engine->GetClock().SetFixedFrameTime(0.01);
  Frames(1);
  EXPECT_EQ(framework::LogicFrameSyncConfig::logicFrameid, 5);

  // A frame with no time runs nothing.
  init.mAccLogicRunTiem = init.mNextLogicRunTiem;
  // With the two times equal, the smallest addition would run a step, so an unchanged count shows
  // that a still frame adds no time.
  engine->StillFrame();
  EXPECT_EQ(framework::LogicFrameSyncConfig::logicFrameid, 5);
}

TEST_F(StartupTest, TheInterfaceRootsMatchHeightOnWideScreensAndWidthOnTallOnes) {
  struct Case {
    glm::ivec2 screen;
    // 1 matches the height and 0 the width. 1200 x 2000 gives 0.6 and so 1; 1080 x 2340 gives
    // about 0.46 and so 0.
    float match;
  };
  // 590 x 1000 is just below 0.59: the quotient is taken in single precision.
  for (const Case& c :
       {Case{{1200, 2000}, 1}, Case{{1080, 2340}, 0}, Case{{1920, 1080}, 1}, Case{{590, 1000}, 0}})
    EXPECT_EQ(GameManager::MatchFor(c.screen.x, c.screen.y), c.match) << c.screen.x << " x " << c.screen.y;

  for (const Case& c : {Case{{1200, 2000}, 1}, Case{{1080, 2340}, 0}}) {
    Start(c.screen);
    for (const char* root : {"UIDefault", "UICanvas", "UIDialog", "UIScreen", "UILoad"}) {
      // The second argument lets the search find inactive objects, which UIScreen needs as the
      // blocker starts hidden.
      engine::SceneObject* o = engine->GetScene().Find(root, true);
      ASSERT_NE(o, nullptr) << root;
      ASSERT_NE(o->Get<engine::CanvasScaler>(), nullptr) << root;
      EXPECT_EQ(o->Get<engine::CanvasScaler>()->Match(), c.match) << root;
    }
    Stop();
  }
}

TEST_F(StartupTest, TheBlockerCountsItsCallersAndTheTimedFormHidesItself) {
  Start();
  engine::SceneObject& mb = *GameManager::mb;
  GameManager::ShowMb();
  GameManager::ShowMb();
  GameManager::HideMb();
  EXPECT_TRUE(mb.ActiveSelf()) << "one caller still wants it";
  GameManager::HideMb();
  EXPECT_FALSE(mb.ActiveSelf());
  GameManager::HideMb();
  EXPECT_EQ(GameManager::showCount, 0) << "never negative";
  // Had the extra hide taken the count to -1, this show would bring it just to 0 and the blocker
  // would stay hidden.
  GameManager::ShowMb();
  EXPECT_TRUE(mb.ActiveSelf()) << "one show after extra hides shows it";
  GameManager::HideMb();

  GameManager::SetMb(0);
  Frames(90);
  EXPECT_TRUE(mb.ActiveSelf()) << "without a time it stays";
  // A blocker set without a time has no end of its own, so it is hidden by hand before the timed
  // form is tried.
  mb.SetActive(false);

  GameManager::SetMb(1);
  EXPECT_TRUE(mb.ActiveSelf());
  // 30 frames are 0.5 s, well inside the second; the 40 after them make about 1.17 s, past its
  // end.
  Frames(30);
  EXPECT_TRUE(mb.ActiveSelf());
  Frames(40);
  EXPECT_FALSE(mb.ActiveSelf()) << "hidden when the one-second tween completes";
}

TEST_F(StartupTest, DebugKeysReachTheirWindowsAndSkipABookThatCouldNotBeMade) {
  FakeBook book;
  framework::WindowBase* made = nullptr;
  Lines journal;
  // Returns `made` by reference, so the same hook fails at first and gives the book once the test
  // assigns it.
  StartupHooks::SetWindow(std::string(game::kMenuBookWindow), [&] { return made; });
  StartupHooks::SetWindow(std::string(game::kBagWindow), [&]() -> framework::WindowBase* {
    journal.push_back("bag");
    return nullptr;
  });
  StartupHooks::SetBookOpen([&](framework::WindowBase& w, int page) {
    EXPECT_EQ(&w, &book);
    journal.push_back("book " + std::to_string(page));
  });
  Start();
  auto press = [&](const char* key) {
    // The key goes down between BeginFrame and Frame so that this very frame sees the press. The
    // release and the extra frame let a second press of the same key count as new.
    engine->Get<engine::Input>().BeginFrame();
    engine->Get<engine::Input>().KeyDown(key);
    engine->Frame(1.0 / 60);
    engine->Get<engine::Input>().KeyUp(key);
    Frames(1);
  };

  // Started after Start, so the warnings of start-up do not count.
  engine::LogCapture log;
  press("S");  // no book could be made: nothing is opened
  made = &book;
  press("S");
  press("S");  // again on an open book: opened again
  press("B");
  press("Q");  // the role picker is missing: reported once, nothing else
  press("W");
  // Three presses of S give two openings, as the first found no book. Q and W add nothing to the
  // journal.
  EXPECT_EQ(journal, (Lines{"book 1", "book 1", "bag"}));
  EXPECT_EQ(CountContaining(log, LogLevel::Warning, "\"UISelectRole\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0);
}

}  // namespace
