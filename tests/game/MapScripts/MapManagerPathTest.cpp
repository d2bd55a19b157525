// The island's grid path search: fewest-step four-neighbour paths over a map drawn as text, obstacles
// entered only as the goal, job-building entrances that block once a search has reset the nodes, and the
// cell speed factors that role views read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/Config/RecordPackage.h"
#include "game/MapScripts/MapManager.h"

namespace {

using game::ASNode;
using game::MapManager;
using game::OldTileType;
using game::TileType;

/// Row i of the drawing is y = i. '.' grass, 'b' base ground, '=' bridge, 'r' rock, '~' water, 'T' tree,
/// 'S' sheep, 'M' main city building, 'H' hotel, 'h' a hotel entrance (recorded walkable), ' ' no cell.
void Draw(MapManager& map, const std::vector<std::string>& rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      // The column is x and the row is y, so a row written lower in the text has a larger y. Every
      // cell lies in layer z = 0, and rows may differ in length because each is walked by its own
      // size.
      const glm::ivec3 cell{x, y, 0};
      switch (rows[y][x]) {
        case '.':
          map.SetCell(cell, TileType::Grass);
          break;
        case 'b':
          map.SetCell(cell, TileType::BaseGround);
          break;
        case '=':
          map.SetCell(cell, TileType::Bridge);
          break;
        case 'r':
          map.SetCell(cell, TileType::Rock);
          break;
        case '~':
          map.SetCell(cell, TileType::Water);
          break;
        case 'T':
          map.SetCell(cell, TileType::Tree);
          break;
        case 'S':
          map.SetCell(cell, TileType::Sheep);
          break;
        case 'M':
          map.SetCell(cell, TileType::MainCity);
          break;
        case 'H':
          map.SetCell(cell, TileType::Hotel);
          break;
        case 'h':
          // The extra false records the entrance as walkable, so its node starts with isObs false.
          // That lasts only until the first search, which resets the node as an obstacle.
          map.SetCell(cell, TileType::Hotel, false);
          break;
        // A space sets nothing, so the map has no node there, which is how a drawing makes a gap.
        default:
          break;
      }
    }
}

// Turns expected cells into the form GetMovePath returns, the middle of each cell: (2, 1) becomes
// (2.5, 1.5, 0). Halves are exact in floating point, so paths can be compared with plain equality.
std::vector<glm::vec3> Centres(const std::vector<glm::ivec2>& cells) {
  std::vector<glm::vec3> out;
  for (glm::ivec2 c : cells) out.emplace_back(c.x + 0.5f, c.y + 0.5f, 0);
  return out;
}

class MapManagerPathTest : public ::testing::Test {
 protected:
  // The map component lives in the scene of `game`, so `game` has to stay declared above `map`:
  // members are initialised in declaration order, and the reference is taken from an engine that
  // must already exist.
  MapManagerPathTest() : map(game.engine->GetScene().Create("Island").Add<MapManager>()) {}
  stewtest::GameEngine game;
  MapManager& map;
};

TEST_F(MapManagerPathTest, PathsTakeTheFewestStepsAndEnterObstaclesOnlyAsTheGoal) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    glm::ivec2 start, goal;
    std::vector<glm::ivec2> path;
  };
  // Each expected path lists the start and the goal as well as the steps between. In the tie case
  // (1, 1) is two steps away through either (1, 0) or (0, 1), so the row fixes the neighbour order
  // and not just the length.
  const std::vector<Case> cases = {
      {"open land", {"...", "..."}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
      {"a tie goes +x first", {"..", ".."}, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
      {"start = goal", {"..", ".."}, {1, 1}, {1, 1}, {{1, 1}}},
      {"around a wall",
       {".T.", ".T.", "..."},
       {0, 0},
       {2, 0},
       {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
      {"water, sheep and the main building block too",
       {".~S", ".M.", "..."},
       {0, 0},
       {2, 1},
       {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}},
      {"a tree as the goal is its last step", {".T.", "..."}, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
      {"a building cell as the goal", {"HHH", "..."}, {0, 1}, {1, 0}, {{0, 1}, {1, 1}, {1, 0}}},
      {"an entrance as the goal", {"HhH", "..."}, {0, 1}, {1, 0}, {{0, 1}, {1, 1}, {1, 0}}},
      {"an entrance in the way blocks",
       {".h.", "..."},
       {0, 0},
       {2, 0},
       {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}},
      {"rock, base ground and bridges are walked",
       {"rb=."},
       {0, 0},
       {3, 0},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"a missing cell is a gap", {". .", "..."}, {0, 0}, {2, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}},
      // Breadth-first from (0, 0): (1, 0), (0, 1), (1, 1) are expanded; the last of them ends the path.
      {"unreachable: to the last cell expanded", {"..~.", "..~."}, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {1, 1}}},
      {"unreachable behind an entrance", {".h."}, {0, 0}, {2, 0}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own map. Draw only adds cells and never clears any, so on a shared map
    // the missing cell of ". ." would still hold whatever an earlier drawing put at (1, 0).
    MapManager& fresh = game.engine->GetScene().Create(c.what).Add<MapManager>();
    Draw(fresh, c.rows);
    EXPECT_EQ(fresh.GetMovePath({c.start, 0}, {c.goal, 0}), Centres(c.path));
  }
}

TEST_F(MapManagerPathTest, EachSearchStartsFromFreshNodes) {
  Draw(map, {".h.", "..."});
  EXPECT_FALSE(map.GetASNode({1, 0, 0})->isObs) << "recorded walkable by the cell build";
  EXPECT_EQ(map.GetMovePath({0, 0, 0}, {1, 0, 0}), Centres({{0, 0}, {1, 0}}));
  EXPECT_TRUE(map.GetASNode({1, 0, 0})->isObs) << "reset as an obstacle";
  EXPECT_EQ(map.GetASNode({1, 0, 0})->parent, map.GetASNode({0, 0, 0}).get()) << "results stay in the nodes";

  // A longer search leaves parents everywhere; the next one must not follow them.
  EXPECT_EQ(map.GetMovePath({0, 1, 0}, {2, 0, 0}).size(), 4u);
  // The search before went (0, 1), (1, 1), (2, 1), (2, 0), so node (2, 1) was left with a parent.
  // With start = goal a stale parent would lengthen this path, hence the checks for a null parent
  // and zero cost.
  EXPECT_EQ(map.GetMovePath({2, 1, 0}, {2, 1, 0}), Centres({{2, 1}}));
  EXPECT_EQ(map.GetASNode({2, 1, 0})->parent, nullptr);
  EXPECT_EQ(map.GetASNode({2, 1, 0})->gCost, 0);

  // A cell that changes kind is searched as its new kind.
  map.SetCell({1, 1, 0}, TileType::Tree);
  // The new tree at (1, 1) and the entrance at (1, 0) now close the whole middle column. From (0,
  // 1) only (0, 0) can still be expanded, so the path ends there instead of at the goal.
  EXPECT_EQ(map.GetMovePath({0, 1, 0}, {2, 1, 0}), Centres({{0, 1}, {0, 0}})) << "no way round";
  // Changing the kind of an existing cell must leave the cell records and the search nodes equal
  // in number; an overwrite that added to just one of them would show here.
  EXPECT_EQ(map.m_LandData.Size(), map.nodeMap.Size());
}

TEST_F(MapManagerPathTest, ACellOutsideTheModelGivesNoPath) {
  Draw(map, {"..", ".."});
  // The capture has to exist before the searches, since their errors are what it counts: one for
  // the goal outside the map and one for the start outside it.
  engine::LogCapture log;
  EXPECT_TRUE(map.GetMovePath({0, 0, 0}, {5, 5, 0}).empty());
  EXPECT_TRUE(map.GetMovePath({-1, 0, 0}, {1, 1, 0}).empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(MapManagerPathTest, CellsReportTheirSpeedFactorWhateverTheirObstacleFlag) {
  Draw(map, {"b=.h", "TM~r"});
  struct Case {
    glm::ivec3 cell;
    float speed;
  };
  // The first pass reads nodes as the cell build left them, the second as the search at the end of
  // the first pass reset them. The entrance at (3, 0) turns from walkable to obstacle in between,
  // yet its factor must stay 1.
  for (int search = 0; search < 2; ++search) {
    for (Case c : std::vector<Case>{{{0, 0, 0}, 1.3f},
                                    {{1, 0, 0}, 1.5f},
                                    {{2, 0, 0}, 1},
                                    {{3, 0, 0}, 1},
                                    {{0, 1, 0}, 1},
                                    {{3, 1, 0}, 1}}) {
      auto node = map.GetASNode(c.cell);
      ASSERT_TRUE(node);
      EXPECT_FLOAT_EQ(node->walkSpeedModifier, c.speed) << c.cell.x << "," << c.cell.y;
      EXPECT_EQ(node->tileEffect, game::TileEffect::None);
    }
    map.GetMovePath({0, 0, 0}, {2, 0, 0});
  }
  EXPECT_EQ(map.GetASNode({4, 0, 0}), nullptr);
  EXPECT_EQ(map.GetASNode({0, 0, 1}), nullptr) << "another layer";
}

TEST(ASNodeTest, KindsBlockAsTheyShould) {
  struct Case {
    TileType kind;
    bool blocksWithFlag, blocksWithoutFlag;
  };
  // The kinds fall into three groups: those that block whatever the flag says, those that never
  // block, and Hotel, Analyze and Restaurant, which follow the flag. Enemy is walkable here while
  // Friendly blocks.
  for (Case c : std::vector<Case>{{TileType::Water, true, true},
                                  {TileType::BaseGround, false, false},
                                  {TileType::Rock, false, false},
                                  {TileType::Grass, false, false},
                                  {TileType::Bridge, false, false},
                                  {TileType::Enemy, false, false},
                                  {TileType::Friendly, true, true},
                                  {TileType::Tree, true, true},
                                  {TileType::Sheep, true, true},
                                  {TileType::AdvIcon, true, true},
                                  {TileType::Hotel, true, false},
                                  {TileType::Analyze, true, false},
                                  {TileType::Restaurant, true, false},
                                  {TileType::MainCity, true, true},
                                  {TileType::SellingBox, true, true}}) {
    ASNode node;
    node.SetInfo({2, 3, 0}, 1, c.kind, true);
    EXPECT_EQ(node.isObs, c.blocksWithFlag) << static_cast<int>(c.kind);
    // The same node is set again with the flag off, so SetInfo must write isObs afresh each time;
    // a Hotel goes from true to false here.
    node.SetInfo({2, 3, 0}, 1, c.kind, false);
    EXPECT_EQ(node.isObs, c.blocksWithoutFlag) << static_cast<int>(c.kind);
  }
  ASNode node;
  node.SetInfo({4, 1, 7}, 1, TileType::Grass, true);
  // The distance is the sum of the x and y differences: |4 - 1| + |1 - 5| = 3 + 4 = 7. Counting z
  // would add another 10.
  EXPECT_EQ(node.GetDistance({1, 5, -3}), 7) << "z ignored";
}

TEST(ASNodeTest, TheSkirmishSetUpClearsTheSearchAndBlocksSceneryOnly) {
  ASNode other;
  ASNode node;
  // The node is dirtied first, because a new one might already hold the cleared values and the
  // checks below would then prove nothing.
  node.gCost = node.hCost = node.fCost = 5;
  node.parent = &other;
  node.walkSpeedModifier = 1.5f;
  node.SetInfo({3, 4, 0}, 1, OldTileType::草地);
  EXPECT_EQ(node.pos, glm::ivec3(3, 4, 0));
  EXPECT_EQ(node.moveCost, 1);
  EXPECT_EQ(node.gCost + node.hCost + node.fCost, 0);
  EXPECT_EQ(node.parent, nullptr);
  EXPECT_FLOAT_EQ(node.walkSpeedModifier, 1);
  for (OldTileType kind :
       {OldTileType::水, OldTileType::岩石, OldTileType::羊, OldTileType::树, OldTileType::矿产}) {
    node.SetInfo({0, 0, 0}, 1, kind);
    EXPECT_TRUE(node.isObs) << static_cast<int>(kind);
  }
  // Characters of all three sides leave a cell open in this overload, unlike TileType::Friendly in
  // the other one. The loop above ends with isObs true, so the first kind here also shows that the
  // flag is cleared.
  for (OldTileType kind : {OldTileType::稻草, OldTileType::草地, OldTileType::桥, OldTileType::敌对角色,
                           OldTileType::中立角色, OldTileType::友好角色}) {
    node.SetInfo({0, 0, 0}, 1, kind);
    EXPECT_FALSE(node.isObs) << static_cast<int>(kind);
  }
}

}  // namespace
