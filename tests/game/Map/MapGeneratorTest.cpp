// The node-map generator: every map our config makes holds the map's rules, over many seeds; a seed
// repeats its map; settings that break an assumption are refused with the reason in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/Config/RecordPackage.h"
#include "game/Map/MapGenerator.h"

namespace {

using namespace game::Map;

// Checks the map generator from two sides: the packaged MazeMap config over many seeds against a
// full set of map rules, and small hand-made configs for refusals, grid edges, row gaps and
// crossing paths. The generator draws from the running engine's random source, so a GameEngine
// must be alive and seeded before GetMap. GetDistanceToLayer answers for the map generated last,
// so the tests read it before making another. A config that cannot be loaded is recorded as a
// failure and comes back null, which leaves the caller to stop.
std::shared_ptr<const MapConfig> OurConfig() {
  auto conf = LoadMapConfig("MazeMap");
  if (!conf) ADD_FAILURE() << "MazeMap is not in the package";
  return conf;
}

bool Has(const std::vector<Point>& list, Point p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

/// Every rule a map of `conf` must keep; failures name the seed.
void ExpectSound(const Map& m, const MapConfig& conf, std::uint64_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  const int rows = static_cast<int>(conf.layers.size());
  const int width = conf.GridWidth();
  EXPECT_TRUE(m.path.empty());
  EXPECT_EQ(m.configName, "MazeMap");
  // A failed ASSERT leaves this function only, so the seed loop of the caller goes on with the
  // next seed. It is needed here because the next line dereferences the blueprint.
  ASSERT_TRUE(conf.Blueprint(m.bossNodeName));
  EXPECT_EQ(conf.Blueprint(m.bossNodeName)->nodeType, NodeType::Boss);

  Node* boss = m.GetBossNode();
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->point.y, rows - 1);
  // For an even width either middle column will do: width 4 allows 2 or 1. The strict check for an
  // odd width is in GridEdgeCases.
  EXPECT_TRUE(boss->point.x == width / 2 || boss->point.x == width / 2 - 1) << "even width: a middle column";
  EXPECT_TRUE(boss->outgoing.empty());
  int bosses = 0;
  // Sets of columns, so the row sizes checked at the end count distinct columns. A row without
  // nodes reads as an empty set and fails its minimum.
  std::map<int, std::set<int>> columnsOfRow;
  for (const auto& n : m.nodes) {
    SCOPED_TRACE("node " + std::to_string(n->point.x) + "," + std::to_string(n->point.y));
    columnsOfRow[n->point.y].insert(n->point.x);
    bosses += n->nodeType == NodeType::Boss;
    EXPECT_FALSE(n->HasNoConnections()) << "untouched cells are dropped";
    auto blueprint = conf.Blueprint(n->blueprintName);
    ASSERT_TRUE(blueprint);
    EXPECT_EQ(blueprint->nodeType, n->nodeType);
    const MapLayer& layer = conf.layers[static_cast<size_t>(n->point.y)];
    // Only a layer with no randomising fixes the kind of its nodes. Elsewhere the kind may vary,
    // and the check above still ties it to the node's blueprint.
    if (layer.randomizeNodes == 0) {
      EXPECT_EQ(n->nodeType, layer.nodeType);
    }
    if (n->point.y == 0) {
      EXPECT_TRUE(n->incoming.empty());
    }
    if (n->point.y > 0) {
      EXPECT_FALSE(n->incoming.empty()) << "every node is reached";
    }
    if (n.get() != boss) {
      EXPECT_FALSE(n->outgoing.empty()) << "every path goes on to the boss";
    }
    for (Point q : n->outgoing) {
      // A null here is a connection to a cell that holds no node.
      Node* up = m.GetNode(q);
      ASSERT_TRUE(up);
      EXPECT_EQ(q.y, n->point.y + 1);
      EXPECT_TRUE(Has(up->incoming, n->point)) << "connections are kept on both ends";
      // The boss is exempt because the row before it leads to its single node from whatever column
      // a path has reached.
      if (up != boss) {
        EXPECT_LE(std::abs(q.x - n->point.x), 1) << "one column a row";
      }
      EXPECT_EQ(std::count(n->outgoing.begin(), n->outgoing.end(), q), 1);
    }
    // No two diagonals cross between neighbouring columns.
    Node* right = m.GetNode({n->point.x + 1, n->point.y});
    // A crossing pairs (x, y) to (x+1, y+1) with (x+1, y) to (x, y+1). Looking to the right alone
    // is enough, since the loop visits the left node of each neighbouring pair.
    if (right && Has(n->outgoing, {n->point.x + 1, n->point.y + 1})) {
      EXPECT_FALSE(Has(right->outgoing, {n->point.x, n->point.y + 1}));
    }
  }
  for (size_t i = 0; i < m.nodes.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const Vector2 a = m.nodes[i]->position, b = m.nodes[j]->position;
      // The 1% allowance absorbs float rounding for nodes placed right at the minimum distance.
      EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), conf.nodesMinDistance * 0.99f) << "nodes keep apart";
    }
  EXPECT_EQ(bosses, 1);
  EXPECT_GE(columnsOfRow[0].size(), static_cast<size_t>(conf.numOfStartingNodes.min));
  EXPECT_LE(columnsOfRow[0].size(), static_cast<size_t>(conf.numOfStartingNodes.max));
  // The row just below the boss, rows - 2 when counting from 0.
  EXPECT_GE(columnsOfRow[rows - 2].size(), static_cast<size_t>(conf.numOfPreBossNodes.min));
  EXPECT_LE(columnsOfRow[rows - 2].size(), static_cast<size_t>(conf.numOfPreBossNodes.max));
  EXPECT_GT(m.DistanceBetweenFirstAndLastLayers(), 0);
}

TEST(MapGenerator, EveryMapOfOurConfigKeepsTheRulesOverManySeeds) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // A fresh engine for each seed, so a map depends on its seed and not on numbers drawn for
    // earlier maps; a failing seed can then be run alone.
    stewtest::GameEngine game;
    game.engine->GetRandom().Seed(seed);
    auto conf = OurConfig();
    ASSERT_TRUE(conf);
    auto m = MapGenerator::GetMap(conf.get());
    ASSERT_TRUE(m) << "seed " << seed;
    ExpectSound(*m, *conf, seed);
  }
}

TEST(MapGenerator, ASeedRepeatsItsMapAndAnotherSeedMakesAnother) {
  auto make = [](std::uint64_t seed) {
    stewtest::GameEngine game;
    game.engine->GetRandom().Seed(seed);
    // The JSON text compares the whole map at once. The temporary config lives until the end of
    // this statement, so the raw pointer stays valid throughout GetMap.
    return MapGenerator::GetMap(OurConfig().get())->ToJson();
  };
  EXPECT_EQ(make(42), make(42));
  EXPECT_NE(make(42), make(43));
}

// ---- settings made here

std::shared_ptr<const NodeBlueprint> Blueprint(std::string name, NodeType type) {
  auto b = std::make_shared<NodeBlueprint>();
  b->name = std::move(name);
  b->nodeType = type;
  b->sprite = "map/node_enemy";
  return b;
}

MapLayer Layer(NodeType type, float gap = 10) {
  MapLayer l;
  l.nodeType = type;
  // Minimum and maximum are the same, so the random gap has a single outcome and the tests can
  // expect exact row heights.
  l.distanceFromPreviousLayer = {gap, gap};
  l.nodesApartDistance = 10;
  return l;
}

/// Start, two fight rows and the boss; one blueprint each of MinorEnemy and Boss.
MapConfig Small(int width) {
  MapConfig c;
  c.name = "Small";
  for (auto b : {Blueprint("Fight", NodeType::MinorEnemy), Blueprint("Boss", NodeType::Boss)})
    c.nodeBlueprints.emplace_back(b->name, b);
  // Both ranges reach up to `width`, which makes it the width of the grid. The first gap is 0 and
  // the others 10, so the rows lie at 0, 10, 20 and 30.
  c.numOfStartingNodes = {1, width};
  c.numOfPreBossNodes = {1, width};
  c.layers = {Layer(NodeType::MinorEnemy, 0), Layer(NodeType::MinorEnemy), Layer(NodeType::MinorEnemy),
              Layer(NodeType::Boss)};
  return c;
}

TEST(MapGenerator, SettingsThatBreakAnAssumptionAreRefusedNamingIt) {
  struct Case {
    const char* name;
    std::function<void(MapConfig&)> spoil;
    const char* logged;
  };
  // Each entry spoils one setting of Small(3) and gives a fragment the error must contain. Erasing
  // the two fight rows leaves two layers, and the pop_back takes away Boss, the blueprint listed
  // last.
  const Case cases[] = {
      {"two layers", [](MapConfig& c) { c.layers.erase(c.layers.begin() + 1, c.layers.begin() + 3); },
       "at least 3"},
      {"no start column",
       [](MapConfig& c) {
         c.numOfStartingNodes = {0, 2};
       },
       "numOfStartingNodes"},
      {"min above max",
       [](MapConfig& c) {
         c.numOfPreBossNodes = {3, 2};
       },
       "numOfPreBossNodes"},
      {"grid too wide for the rows",
       [](MapConfig& c) {
         // Five columns over four rows: a path moves one column a row, so the two moves from row 0
         // to the pre-boss row cannot join column 0 to column 4.
         c.numOfStartingNodes = {1, 5};
       },
       "too low"},
      {"no boss blueprint", [](MapConfig& c) { c.nodeBlueprints.pop_back(); }, "no blueprint of kind Boss"},
      {"last layer not the boss", [](MapConfig& c) { c.layers.back().nodeType = NodeType::MinorEnemy; },
       "last layer"},
      {"boss row randomised", [](MapConfig& c) { c.layers.back().randomizeNodes = 0.5f; }, "last layer"},
      {"a boss mid-map", [](MapConfig& c) { c.layers[1].nodeType = NodeType::Boss; },
       "layer 1 is of kind Boss"},
      {"a kind without blueprint", [](MapConfig& c) { c.layers[2].nodeType = NodeType::RestSite; },
       "layer 2 is of kind 2"},
      {"random boss", [](MapConfig& c) { c.randomNodes.push_back(NodeType::Boss); }, "randomNodes"},
      {"unknown blueprint", [](MapConfig& c) { c.nodeBlueprints.emplace_back("Nowhere"); }, "\"Nowhere\""},
      {"gap min above max",
       [](MapConfig& c) {
         c.layers[1].distanceFromPreviousLayer = {5, 2};
       },
       "min above max"},
  };
  stewtest::GameEngine game;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so the spoilt setting is the only one wrong and the logged reason
    // can be put down to it.
    MapConfig conf = Small(3);
    c.spoil(conf);
    engine::LogCapture log;
    EXPECT_FALSE(MapGenerator::GetMap(&conf));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged))
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
  }
  engine::LogCapture log;
  EXPECT_FALSE(MapGenerator::GetMap(nullptr));
  // A null config is logged as a warning, whereas the refused settings above are errors.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Config was null in MapGenerator.Generate()"));
}

TEST(MapGenerator, GridEdgeCases) {
  stewtest::GameEngine game;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game.engine->GetRandom().Seed(seed);
    MapConfig odd = Small(3);
    auto m = MapGenerator::GetMap(&odd);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetBossNode()->point.x, 1) << "an odd width puts the boss in the middle column";
    EXPECT_EQ(MapGenerator::GetDistanceToLayer(0), 0) << "the first gap (0 here), not a fixed 0";
    // The gaps up to row 2 add up: 0 + 10 + 10 = 20. The row below 0 gives 0 and reads nothing out
    // of range.
    EXPECT_EQ(MapGenerator::GetDistanceToLayer(2), 20);
    EXPECT_EQ(MapGenerator::GetDistanceToLayer(-1), 0);

    // One start and one pre-boss column, no extra paths (also when negative): a single path.
    MapConfig single = Small(3);
    single.numOfStartingNodes = {1, 1};
    single.numOfPreBossNodes = {1, 1};
    // A negative count has to act as zero, so the four rows still hold four nodes.
    single.extraPaths = -4;
    auto one = MapGenerator::GetMap(&single);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->nodes.size(), 4u) << "one node a row";
    for (const auto& n : one->nodes) EXPECT_LE(n->outgoing.size(), 1u);
  }
  Map empty("Small", "Boss", {}, {});
  EXPECT_EQ(empty.DistanceBetweenFirstAndLastLayers(), 0) << "no boss node";
}

TEST(MapGenerator, AFirstGapLiftsRowZeroAndEveryRowAboveIt) {
  stewtest::GameEngine game;
  MapConfig c = Small(3);
  // A gap of 5 in front of row 0 moves the whole map up: the rows lie at 5, 15, 25 and 35 instead
  // of 0, 10, 20 and 30.
  c.layers.front() = Layer(NodeType::MinorEnemy, 5);
  auto m = MapGenerator::GetMap(&c);
  ASSERT_TRUE(m);
  EXPECT_EQ(MapGenerator::GetDistanceToLayer(0), 5);
  EXPECT_EQ(MapGenerator::GetDistanceToLayer(1), 15);
  EXPECT_EQ(MapGenerator::GetDistanceToLayer(3), 35);
  for (const auto& n : m->nodes)
    EXPECT_EQ(n->position.y, MapGenerator::GetDistanceToLayer(n->point.y)) << n->point.x << "," << n->point.y;
}

// Two columns, each start joined straight to one pre-boss column: when the shuffles pair them across, the
// two diagonals cross, and undoing that must leave both verticals.
TEST(MapGenerator, ACrossingKeepsBothVerticalsAndAtMostOneDiagonal) {
  stewtest::GameEngine game;
  MapConfig c = Small(2);
  // Three layers are the fewest the generator accepts. That leaves a single step between the start
  // row and the pre-boss row, the one place where two paths can cross.
  c.layers = {Layer(NodeType::MinorEnemy), Layer(NodeType::MinorEnemy), Layer(NodeType::Boss)};
  c.numOfStartingNodes = {2, 2};
  c.numOfPreBossNodes = {2, 2};
  c.extraPaths = 0;
  int diagonalKept = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game.engine->GetRandom().Seed(seed);
    auto m = MapGenerator::GetMap(&c);
    ASSERT_TRUE(m);
    Node* left = m->GetNode({0, 0});
    Node* right = m->GetNode({1, 0});
    ASSERT_TRUE(left && right);
    // The verticals are checked at both ends, because undoing a crossing edits the outgoing list
    // of one node and the incoming list of another.
    EXPECT_TRUE(Has(left->outgoing, {0, 1}));
    EXPECT_TRUE(Has(right->outgoing, {1, 1}));
    EXPECT_TRUE(Has(m->GetNode({0, 1})->incoming, {0, 0}));
    EXPECT_TRUE(Has(m->GetNode({1, 1})->incoming, {1, 0}));
    // `up` runs from (0, 0) to (1, 1) and `down` from (1, 0) to (0, 1). Starts paired straight up
    // have neither, which is allowed too.
    const bool up = Has(left->outgoing, {1, 1}), down = Has(right->outgoing, {0, 1});
    EXPECT_FALSE(up && down);
    diagonalKept += up || down;
  }
  // Without this the test would pass even if none of the 40 seeds had produced a crossing.
  EXPECT_GT(diagonalKept, 0) << "some seeds crossed and kept one diagonal";
}

TEST(MapNodeRecord, ConnectionsAreKeptOnceAndRemovedEverywhere) {
  Node n(NodeType::MinorEnemy, "Fight", {1, 2});
  n.AddOutgoing({1, 3});
  n.AddOutgoing({1, 3});
  n.AddIncoming({0, 1});
  EXPECT_EQ(n.outgoing, (std::vector<Point>{{1, 3}}));
  EXPECT_FALSE(n.HasNoConnections());
  // Pushed straight into the list, past the duplicate check of AddOutgoing, so the point is there
  // twice. One RemoveOutgoing must take out both copies for the node to end with no connections.
  n.outgoing.push_back({1, 3});
  n.RemoveOutgoing({1, 3});
  n.RemoveIncoming({0, 1});
  EXPECT_TRUE(n.HasNoConnections());
}

}  // namespace
