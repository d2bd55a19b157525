// The map window in the running game, driven the player's way (taps through the hit test): a fresh map
// with row 0 open, moves stored before their node is entered, the lock, node entry by kind, and the
// stored map restored on the first start, or refused (logged, the fresh map kept) when damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "StewPaths.h"
#include "app/Host.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapPlayerTracker.h"
#include "game/Map/MapView.h"
#include "game/Map/UIMap.h"
#include "game/Maze/MazeFight.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"
#include "support/HostTaps.h"

namespace {

namespace fs = std::filesystem;
using namespace game::Map;
using framework::UIModule;

// One run of the game at a time, kept in a directory of its own. The directory outlives the host,
// so a test that calls Enter twice plays the game closed and started again on the same stored
// data.
class MapWindowTest : public ::testing::Test {
 protected:
  MapWindowTest() { fs::remove_all(dir); }
  // The host goes before its directory is deleted. The opener is static and the lambdas put there
  // hold references to locals of a test body, so it is cleared here too: a failed ASSERT returns
  // from the body before the clearing at its end.
  ~MapWindowTest() override {
    host.reset();
    game::UIMazeStart::dialogueOpener = {};
    fs::remove_all(dir);
  }

  /// The game over `dir`, and the map window opened as entering the maze opens it.
  void Enter(std::uint64_t seed = 5, glm::ivec2 screen = {1920, 1080}) {
    // The old host is destroyed before the static data is reset and before the next host is built.
    // A plain assignment further down would build the new one while the old one still lived.
    host.reset();
    game::DataMgr::Reset();  // the data service is static; each run loads it again
    app::Options o;
    o.dataDir = dir;
    // The seed is fixed, so a failing map can be made again. Tests about restoring enter with
    // another seed than the one the map was stored under, which keeps a restored map from being
    // mistaken for a fresh one.
    o.seedGiven = true;
    o.seed = seed;
    o.size = screen;
    host = std::make_unique<app::Host>(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host->Start();
    host->Frame(1.0 / 60);
    auto* w = UIModule::Instance().PopUpWindow<game::UIMap>();
    ASSERT_TRUE(w);
    w->GenerateNewMap();
    // Taken before the frame that runs the start hook. Afterwards the same pointer means the fresh
    // map was kept, and a different map means the stored one took its place.
    entryMap = Manager().CurrentMap();
    Frames(1);  // the start hook: restore
  }
  // Fixed steps make frame counts read as seconds: 15 frames are 0.25 s, 65 are 1.08 s and 600 are
  // 10 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host->Frame(1.0 / 60);
  }
  // Looked up at each call, because every Enter makes a new host and with it a new window. The
  // accessors below dereference the result, so the window must exist, though it may be hidden.
  game::UIMap* Window() { return dynamic_cast<game::UIMap*>(UIModule::Instance().GetWindow("UIMap")); }
  MapManager& Manager() { return *Window()->Manager(); }
  MapPlayerTracker& Tracker() { return *Window()->Tracker(); }
  MapView& View() { return *Manager().view; }
  Map& Current() { return *Manager().CurrentMap(); }
  // Goes by the list of visible windows, since a hidden map window can still be found by name;
  // tests read its tracker and path while this returns false.
  bool MapShown() {
    for (auto* w : UIModule::Instance().VisibleWindows())
      if (w->Name == "UIMap") return true;
    return false;
  }
  /// A tap on the node's badge, as the playtest taps.
  void Tap(Point p) {
    // The badge is found by the grid point in its object's name: point (2, 0) is Node_2_0/Badge.
    // The assertion covers only that the tap landed. A refused move passes it as well, so callers
    // look at the path or the log.
    ASSERT_TRUE(stewtest::TapOn(*host, "Node_" + std::to_string(p.x) + "_" + std::to_string(p.y) + "/Badge"));
  }
  std::string Stored() { return host->GetEngine().Get<engine::Preferences>().GetString("Map"); }
  Point FirstOfRow(int row) {
    for (auto& n : Current().nodes)
      if (n->point.y == row) return n->point;
    ADD_FAILURE() << "no node in row " << row;
    return {};
  }
  // The map text goes in as a JSON string, quotes escaped, so the preferences file stays valid
  // even when the map inside is broken, and the damage reaches the map's own reader. Call it with
  // no host running; the next Enter loads the file.
  void WritePreferences(const std::string& storedMap) {
    fs::create_directories(dir);
    std::ofstream(dir / "preferences.json") << engine::Json{{"Map", storedMap}}.dump();
  }

  fs::path dir = fs::temp_directory_path() / ("stew-map-" + std::to_string(::getpid()));
  std::unique_ptr<app::Host> host;
  std::shared_ptr<Map> entryMap;
};

TEST_F(MapWindowTest, AFreshMapOpensRowZeroAndAMoveIsStoredBeforeItsNodeIsEntered) {
  engine::LogCapture log;
  Enter();
  ASSERT_TRUE(MapShown());
  EXPECT_TRUE(Current().path.empty());
  for (auto& ref : View().MapNodes) {
    MapNode& w = *ref;
    EXPECT_EQ(w.State(), w.GetNode()->point.y == 0 ? NodeStates::Attainable : NodeStates::Locked)
        << w.Object().Name();
    EXPECT_EQ(w.attainableHalo->Object().ActiveSelf(), w.GetNode()->point.y == 0)
        << "the halo marks what can be taken";
  }
  MapNode* boss = View().GetNode(Current().GetBossNode()->point);
  MapNode* start = View().GetNode(FirstOfRow(0));
  EXPECT_FLOAT_EQ(boss->Object().LocalScale().x, 1.5f * start->Object().LocalScale().x);
  glm::vec4 before = start->Colour();
  Frames(15);
  EXPECT_NE(start->Colour(), before) << "attainable nodes pulse";

  // A node two rows up, then one of row 1: both refused with the log line only.
  for (int row : {2, 1}) {
    log.Take();
    Tap(FirstOfRow(row));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Selected node cannot be accessed")) << row;
    EXPECT_TRUE(Current().path.empty());
  }

  Point first = FirstOfRow(0);
  Tap(first);
  ASSERT_EQ(Current().path, std::vector<Point>{first});
  auto stored = Map::FromJson(Stored());
  EXPECT_EQ(stored->path, std::vector<Point>{first}) << "stored before the delay";
  EXPECT_EQ(View().GetNode(first)->State(), NodeStates::Visited);
  EXPECT_TRUE(View().GetNode(first)->circleImage->Object().ActiveInHierarchy());
  for (Point q : Current().GetNode(first)->outgoing)
    EXPECT_EQ(View().GetNode(q)->State(), NodeStates::Attainable);
  for (auto& line : View().lineConnections) {
    bool open = line.from->GetNode()->point == first;
    EXPECT_EQ(line.uilr->Colour(), open ? View().lineVisitedColor : View().lineLockedColor);
    // Both ends stop the same way short of their node's centre.
    glm::vec2 a = line.from->Object().Get<engine::RectBox>()->AnchoredPosition();
    glm::vec2 b = line.to->Object().Get<engine::RectBox>()->AnchoredPosition();
    glm::vec2 start = line.uilr->Object().Get<engine::RectBox>()->AnchoredPosition();
    // Line points are relative to the line's own object, so its position is added: an object at
    // (100, 60) with a last point of (0, 80) ends at (100, 140).
    glm::vec2 end = start + glm::vec2(line.uilr->Points().back());
    EXPECT_NEAR(glm::distance(a, start), View().offsetFromNodes, 1e-2);
    EXPECT_NEAR(glm::distance(b, end), View().offsetFromNodes, 1e-2);
  }

  // Locked until the map shows again: another start node is ignored.
  EXPECT_TRUE(Tracker().Locked());
  // This node became attainable with the first move, so only the lock can turn the tap away. The
  // same node is accepted further down, once the map is shown again.
  Point other = Current().GetNode(first)->outgoing.front();
  Tap(other);
  EXPECT_EQ(Current().path.size(), 1u);

  // The two waits bracket the delay: the map is still up after 50 frames, 0.83 s, and gone after
  // 65, 1.08 s.
  Frames(50);
  EXPECT_TRUE(MapShown()) << "the node waits out its delay";
  Frames(15);
  EXPECT_FALSE(MapShown()) << "a fight node hides the map";
  UIModule::Instance().DestroyWindow("UIMazeFightWindow");  // the fight is left, as after a win
  UIModule::Instance().PopUpWindow<game::UIMap>();
  EXPECT_FALSE(Tracker().Locked()) << "showing the map again frees the next move";
  Tap(other);
  EXPECT_EQ(Current().path.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(MapWindowTest, NodesSpreadOverTheParchmentClearOfEachOtherAndOfTheDrawnSides) {
  // Three shapes at one height: 4:3, 16:9 and 21:9. No node is taken, so nothing is stored and
  // every start shows the map of its own seed.
  for (glm::ivec2 screen : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)}) {
    for (std::uint64_t seed : {5u, 11u, 23u}) {
      SCOPED_TRACE(std::to_string(screen.x) + " seed " + std::to_string(seed));
      Enter(seed, screen);
      Frames(2);
      auto rectOf = [](engine::SceneObject& o) { return *engine::ScreenRectOf(*o.Get<engine::RectBox>()); };
      engine::SceneObject& root = *Window()->nodula;
      const glm::vec4 left = rectOf(*root.FindDeep("SideLeft")), right = rectOf(*root.FindDeep("SideRight"));
      std::vector<glm::vec4> rings;
      float lo = 1e9f, hi = -1e9f;
      for (auto& ref : View().MapNodes) {
        engine::SceneObject* ring = ref->Object().Find("Halo");
        ASSERT_TRUE(ring);
        glm::vec4 r = rectOf(*ring);
        rings.push_back(r);
        lo = std::min(lo, r.x);
        hi = std::max(hi, r.x + r.z);
        EXPECT_GE(r.x, left.x + left.z) << ref->Object().Name() << " on the left strip's doodles";
        EXPECT_LE(r.x + r.z, right.x) << ref->Object().Name() << " on the right strip's doodles";
      }
      for (size_t i = 0; i < rings.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
          // Rings are compared as circles: the centres must be at least the sum of both radii
          // apart. Two rings 80 wide need 80 between their centres.
          glm::vec2 a(rings[i].x + rings[i].z / 2, rings[i].y + rings[i].w / 2);
          glm::vec2 b(rings[j].x + rings[j].z / 2, rings[j].y + rings[j].w / 2);
          EXPECT_GE(glm::distance(a, b), (rings[i].z + rings[j].z) / 2)
              << "rings " << i << " and " << j << " touch";
        }
      // The space between the strips is the measure: with the left one ending at 200 and the right
      // one starting at 1720 there are 1520, and the nodes must span 1216 of them.
      EXPECT_GE(hi - lo, 0.8f * (right.x - left.x - left.z)) << "the nodes use the parchment's width";
    }
  }
}

TEST_F(MapWindowTest, EachKindOfNodeLeadsToItsFightOrDialogue) {
  struct Case {
    NodeType kind;
    int dialogue;  // 0: none
    bool mapStays;
  };
  const Case cases[] = {{NodeType::MinorEnemy, 0, false}, {NodeType::EliteEnemy, 0, false},
                        {NodeType::Boss, 0, false},       {NodeType::RestSite, 8, true},
                        {NodeType::Treasure, 9, true},    {NodeType::Store, 9, true},
                        {NodeType::Mystery, 9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // A map left by the case before would be restored with its move already made, and row 0 would
    // refuse the tap. The host goes first, so nothing runs on the directory while it is cleared.
    host.reset();
    fs::remove_all(dir);  // each case starts without a stored map
    Enter();
    std::vector<int> opened;
    game::UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
    Point p = FirstOfRow(0);
    // The kind is changed on the live map before the tap, so one start node can stand for each
    // kind. Entry goes by this field when the delay is over, not by the picture made earlier.
    Current().GetNode(p)->nodeType = c.kind;
    Tap(p);
    Frames(65);
    EXPECT_EQ(opened, c.dialogue ? std::vector<int>{c.dialogue} : std::vector<int>{});
    EXPECT_EQ(MapShown(), c.mapStays);
    if (!c.mapStays) {
      // A fight: the boss (role 16) waits in its cave, the others are met on the meadow.
      auto* fight = UIModule::Instance().GetWindow<game::UIMazeFightWindow>();
      ASSERT_TRUE(fight && fight->mazeFight);
      const bool boss = c.kind == NodeType::Boss;
      EXPECT_EQ(fight->mazeFight->enemy->RoleData->configID == 16, boss);
      auto* sky = fight->dataCompt->SkyRectTransform->Object().Get<engine::Image>();
      EXPECT_EQ(sky->SpriteName(), boss ? "fight/cave" : "fight/meadow");
      UIModule::Instance().DestroyWindow("UIMazeFightWindow");
    }
    if (c.mapStays) {
      EXPECT_FALSE(Tracker().Locked()) << "the map stays up, so the next move is free";
    }
    game::UIMazeStart::dialogueOpener = {};
  }
}

TEST_F(MapWindowTest, LeavingGoesHomeAndKeepsTheStoredMapAndItsPath) {
  Enter();
  Tap(FirstOfRow(0));
  // Taken while the move waits. Entering the fight, closing its window and going home must all
  // leave this text as it is.
  const std::string stored = Stored();
  Frames(65);
  UIModule::Instance().DestroyWindow("UIMazeFightWindow");
  UIModule::Instance().PopUpWindow<game::UIMap>();
  std::vector<int> opened;
  game::UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
  ASSERT_TRUE(stewtest::TapOn(*host, "ExitButton"));
  Frames(30);
  EXPECT_FALSE(MapShown());
  // The title window's way home opens dialogue 10, through the opener or the dialogue window itself.
  EXPECT_TRUE(opened == std::vector<int>{10} || UIModule::Instance().GetWindow("UIDialogue"));
  EXPECT_EQ(Stored(), stored);
}

TEST_F(MapWindowTest, LeavingWhileAMoveWaitsTakesItBackAndEntersNothing) {
  const struct {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"the leave button", [this] { ASSERT_TRUE(stewtest::TapOn(*host, "ExitButton")); }},
      {"the window hidden", [] { UIModule::Instance().HideWindow<game::UIMap>(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    host.reset();
    fs::remove_all(dir);
    Enter();
    std::vector<int> opened;
    game::UIMazeStart::dialogueOpener = [&](int id) { opened.push_back(id); };
    Point p = FirstOfRow(0);
    Current().GetNode(p)->nodeType = NodeType::RestSite;  // its dialogue would replace the way home's
    // Taken after the kind is changed, because the kind is part of the stored text.
    const std::string before = Current().ToJson();
    Tap(p);
    ASSERT_TRUE(Tracker().Moving());
    way.leave();
    EXPECT_FALSE(Tracker().Moving());
    // Ten seconds, far beyond the delay, so an entry that was only postponed would show.
    Frames(600);
    EXPECT_FALSE(MapShown());
    EXPECT_FALSE(UIModule::Instance().GetWindow("UIMazeFightWindow"));
    EXPECT_TRUE(opened.empty() || opened == std::vector<int>{10}) << ::testing::PrintToString(opened);
    EXPECT_TRUE(Current().path.empty());
    // Taking a move back is itself stored: the text in the preferences must again be the map with
    // an empty path.
    EXPECT_EQ(Stored(), before) << "the stored map is as before the tap";
    UIModule::Instance().PopUpWindow<game::UIMap>();
    EXPECT_FALSE(Tracker().Locked());
    Tap(p);
    EXPECT_EQ(Current().path, std::vector<Point>{p}) << "the node can be taken again";
    game::UIMazeStart::dialogueOpener = {};
  }
}

TEST_F(MapWindowTest, AFightLeftUnfinishedOpensAgainFromItsStartAtTheNextEntry) {
  Enter(11);
  Point p = FirstOfRow(0);
  Current().GetNode(p)->nodeType = NodeType::MinorEnemy;
  Tap(p);
  Frames(65);
  auto* fightWindow = UIModule::Instance().GetWindow<game::UIMazeFightWindow>();
  ASSERT_TRUE(fightWindow && fightWindow->mazeFight);
  fightWindow->mazeFight->enemy->hp = 1;  // hurt: the fight that opens again is a new one
  host->Quit();

  // The directory is not cleared, so this start finds the map of seed 11 with its mark of an
  // unfinished fight, and goes straight to the fight with the map hidden.
  Enter(12);
  EXPECT_FALSE(MapShown());
  fightWindow = UIModule::Instance().GetWindow<game::UIMazeFightWindow>();
  ASSERT_TRUE(fightWindow && fightWindow->Visible && fightWindow->mazeFight) << "the door opens the fight";
  auto& fight = *fightWindow->mazeFight;
  EXPECT_EQ(fight.round, 1);
  EXPECT_EQ(fight.enemy->hp, fight.enemy->maxHp);
  EXPECT_EQ(Current().path, std::vector<Point>{p});
  EXPECT_TRUE(Map::FromJson(Stored())->unfinishedFight);

  // A blow for all the remaining points ends the fight at once, and the mark is off in the store
  // before another frame runs.
  fight.enemy->TakeDamageDropItem(fight.enemy->hp);  // won
  EXPECT_FALSE(Map::FromJson(Stored())->unfinishedFight) << "stored at the fight's end";
  host->Quit();

  Enter(13);
  EXPECT_TRUE(MapShown());
  EXPECT_FALSE(UIModule::Instance().GetWindow("UIMazeFightWindow"));
  EXPECT_EQ(Current().path, std::vector<Point>{p});
  for (Point q : Current().GetNode(p)->outgoing)
    EXPECT_EQ(View().GetNode(q)->State(), NodeStates::Attainable);
}

TEST_F(MapWindowTest, TheFirstStartRestoresAnUnfinishedMapAndNeverOneThatReachedTheBoss) {
  Enter(11);
  Point first = FirstOfRow(0);
  Tap(first);
  const std::string unfinished = Stored();
  host->Quit();  // during the delay: the move counts as made

  Enter(12);
  // entryMap was made from seed 12 and the stored map from seed 11, so a difference shows that the
  // restore happened.
  EXPECT_NE(Current().ToJson(), entryMap->ToJson()) << "the stored map replaced the entry's";
  EXPECT_EQ(Current().ToJson(), unfinished);
  EXPECT_EQ(View().GetNode(first)->State(), NodeStates::Visited);

  // A later entry in the same run keeps its fresh map.
  Window()->GenerateNewMap();
  Frames(2);
  EXPECT_TRUE(Current().path.empty());

  auto finished = Map::FromJson(unfinished);
  finished->path.push_back(finished->GetBossNode()->point);
  finished->unfinishedFight = false;  // and the boss was fought to the end
  host.reset();
  WritePreferences(finished->ToJson());
  Enter(13);
  EXPECT_TRUE(Current().path.empty()) << "a run that reached the boss is over";
  EXPECT_NE(Current().ToJson(), finished->ToJson());
}

TEST_F(MapWindowTest, ADamagedStoredMapIsLoggedAndTheFreshMapStaysUntilTheNextMoveStoresIt) {
  Enter(21);
  const engine::Json good = engine::Json::parse(Current().ToJson());
  host.reset();

  struct Case {
    const char* name;
    std::function<std::string()> stored;
    const char* logged;
  };
  // Gives back a maker of damaged text. It keeps its own copies of the good map and of the change,
  // and works on a fresh copy at each call, so cases cannot spoil one another.
  auto spoiled = [&good](std::function<void(engine::Json&)> f) {
    return [good, f] {
      engine::Json j = good;
      f(j);
      return j.dump(2);
    };
  };
  // The third column is what the log must name: text that does not parse or has the wrong shape
  // cannot be read, while a readable map that contradicts itself is reported by the offending
  // point or name.
  const Case cases[] = {
      {"not JSON", [] { return std::string("{\"nodes\": [oops"); }, "cannot be read"},
      {"nodes of the wrong type", spoiled([](engine::Json& j) { j["nodes"] = "many"; }), "cannot be read"},
      {"a node without its point", spoiled([](engine::Json& j) { j["nodes"][0].erase("point"); }),
       "cannot be read"},
      {"a path point without a node", spoiled([](engine::Json& j) {
         j["path"] = engine::Json::array({{{"x", 9}, {"y", 0}}});
       }),
       "(9, 0)"},
      {"a connection to no node", spoiled([](engine::Json& j) {
         j["nodes"][0]["outgoing"].push_back({{"x", 7}, {"y", 1}});
       }),
       "(7, 1)"},
      {"an unknown config", spoiled([](engine::Json& j) { j["configName"] = "Atlantis"; }), "\"Atlantis\""},
      {"an unknown blueprint", spoiled([](engine::Json& j) { j["nodes"][1]["blueprintName"] = "Dragon"; }),
       "\"Dragon\""},
      {"no boss node", spoiled([](engine::Json& j) {
         for (auto& n : j["nodes"]) n["nodeType"] = 0;
       }),
       "no boss"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = c.stored();
    WritePreferences(text);
    // The capture starts before Enter, because the restore is tried and logged inside it.
    engine::LogCapture log;
    Enter(22);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    EXPECT_EQ(Manager().CurrentMap(), entryMap) << "the fresh map stays";
    EXPECT_EQ(Stored(), text) << "nothing is written before a move";
    Point p = FirstOfRow(0);
    Tap(p);
    EXPECT_EQ(Stored(), Current().ToJson()) << "the next move stores over it";
    host.reset();
  }
}

TEST(MapRecord, TheStoredFormReadsBackWithItsMembersInOrder) {
  auto node = std::make_shared<Node>(NodeType::Boss, "BossNode", Point{1, 6});
  node->incoming = {{0, 5}, {2, 5}};
  // Both numbers are exact in binary, so the text comparison after reading back cannot fail on
  // rounding.
  node->position = {-11.5f, 70.25f};
  auto start = std::make_shared<Node>(NodeType::MinorEnemy, "EnemyNode", Point{0, 0});
  start->outgoing = {{0, 1}};
  Map m("MazeMap", "BossNode", {start, node}, {{0, 0}});
  engine::Json j = engine::Json::parse(m.ToJson());
  std::vector<std::string> keys, nodeKeys;
  // Walks the members in order, which shows the written order only because engine::Json keeps it;
  // sorted keys would put bossNodeName first. The list is complete for a map without an unfinished
  // fight: no mark is written for it.
  for (auto& [k, v] : j.items()) keys.push_back(k);
  for (auto& [k, v] : j["nodes"][1].items()) nodeKeys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"nodes", "path", "bossNodeName", "configName"}));
  EXPECT_EQ(nodeKeys, (std::vector<std::string>{"point", "incoming", "outgoing", "nodeType", "blueprintName",
                                                "position"}));
  EXPECT_EQ(j["nodes"][1]["nodeType"], 5);
  EXPECT_EQ(j["nodes"][1]["point"], (engine::Json{{"x", 1}, {"y", 6}}));

  // A writer's derived vector members are skipped when read.
  j["nodes"][1]["position"]["magnitude"] = 71.2;
  auto back = Map::FromJson(j.dump(2));
  EXPECT_EQ(back->ToJson(), m.ToJson());
  EXPECT_TRUE(back->PathReachedBoss() == false);
  // Valid JSON of the wrong shape is refused too, as is a kind number that no node type has.
  EXPECT_THROW(Map::FromJson("[1, 2]"), engine::FieldError);
  j["nodes"][0]["nodeType"] = 42;
  EXPECT_THROW(Map::FromJson(j.dump()), engine::FieldError);
}

}  // namespace
