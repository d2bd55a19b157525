// The island's cell model built from its tile maps: kinds, footprints and their saved records, the
// refill, the lookups and draws, and the taps and pickups on trees, sheep and drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Atlases.h"
#include "engine/render/Grid.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "framework/Tool/Frame/FrameController.h"
#include "game/Building/BuildInfo.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Loot/LootManager.h"
#include "game/Manager/SceneServices.h"
#include "game/MapScripts/MapManager.h"
#include "game/MapScripts/ResRender.h"

namespace {

// Whether any line written while `log` lived holds the fragment (colour tags aside).
bool Said(const engine::LogCapture& log, const std::string& fragment) {
  for (const auto& line : log.Lines())
    if (engine::Log::PlainText(line.text).find(fragment) != std::string::npos) return true;
  return false;
}

using game::MapManager;
using game::TileType;

// Looks the sprite up in the atlases of the current engine, so it can only be called while the
// fixture's engine lives.
engine::Tile Piece(const std::string& sprite, const std::string& object = "", const std::string& asset = "") {
  engine::Tile t;
  t.sprite = engine::Engine::Current().Get<engine::Atlases>().Find(sprite);
  t.gameObject = object;
  t.asset = asset;
  return t;
}

// A small island: the six maps under one grid, filled from rows (top row first, the last row is y = 0).
// Base: '#' land. Grass: 'g'. Path: 'b' base ground, '=' bridge. Objects: 'T' tree, 'S' sheep, 'H' a hotel
// anchor (3 x 2), 'M' a main building anchor (3 x 3, no config unless `withCity`).
class IslandMapTest : public ::testing::Test {
 protected:
  // The player data is static, so each test starts on a new record, without buildings or items
  // left from the test before. The services are in the scene before Build adds the map.
  IslandMapTest() {
    game::DataMgr::Reset();
    game::DataMgr::data = std::make_shared<game::PlayerData>();
    scene().Create("GlobalManager").Add<game::GlobalManager>();
    scene().Create("LootManager").Add<game::LootManager>();
    scene().Create("FrameController").Add<framework::FrameController>();
  }
  ~IslandMapTest() override { game::DataMgr::Reset(); }
  engine::Scene& scene() { return game.engine->GetScene(); }

  // Each layer counts y from its own last row, so all four lists need the same number of rows to
  // lie on top of each other. With four rows, the first is y = 3 and the last y = 0.
  MapManager& Build(const std::vector<std::string>& base, const std::vector<std::string>& grass,
                    const std::vector<std::string>& path, const std::vector<std::string>& objects,
                    bool withCity = false) {
    auto& island = scene().Create("Island");
    auto& map = island.Add<MapManager>();
    map.treeTile = Piece("island/Tree", "Casten/Tree");
    map.sheepTile = Piece("island/Sheep", "Casten/Sheep");
    map.bridgeTile = Piece("island/bridge_ew");
    // Base ground is told by its asset name here, as this tile is given no sprite to compare; the
    // 'b' cells carry the same name.
    map.baseGroundTile.asset = "BaseGround";
    game::BuildConfig hotel{"旅馆", TileType::Hotel, 3, 2, Piece("island/Hotel", "Casten/Hotel")};
    // The hotel has to stay first: the 'H' cells take their tile from entry 0.
    map.buildConfigList.push_back(hotel);
    if (withCity)
      map.buildConfigList.push_back(
          {"主城", TileType::MainCity, 3, 3, Piece("island/MainCity", "Casten/MainCity")});
    auto& gridObj = scene().Create("IslandGrid", &island);
    gridObj.Add<engine::Grid>().SetCellSize({64, 64, 0});
    // The base rows fill the two water maps as well; what the tests vary is land cover, path and
    // objects.
    const std::vector<std::string>* layers[] = {&base, &base, &base, &grass, &path, &objects};
    const char* names[] = {"Water", "OnWater", "Base", "Grass", "Path", "Objects"};
    for (int i = 0; i < 6; ++i) {
      auto& tiles = scene().Create(names[i], &gridObj).Add<engine::Tilemap>();
      const auto& rows = *layers[i];
      for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
          glm::ivec3 cell{x, static_cast<int>(rows.size()) - 1 - r, 0};
          switch (rows[r][x]) {
            case '#':
              tiles.SetTile(cell, Piece("island/grass_0"));
              break;
            case 'g':
              tiles.SetTile(cell, Piece("island/grass_1"));
              break;
            case 'b':
              tiles.SetTile(cell, Piece("island/path_ew", "", "BaseGround"));
              break;
            case '=':
              tiles.SetTile(cell, Piece("island/bridge_ew"));
              break;
            case 'T':
              tiles.SetTile(cell, map.treeTile);
              break;
            case 'S':
              tiles.SetTile(cell, map.sheepTile);
              break;
            case 'H':
              tiles.SetTile(cell, map.buildConfigList[0].tile);
              break;
            case 'M':
              tiles.SetTile(cell, Piece("island/MainCity", "Casten/MainCity"));
              break;
            // A dot or a blank sets no tile, which leaves the cell empty in that layer.
            default:
              break;
          }
        }
    }
    // Comes last, because it builds the cell model from the tiles set above.
    map.InitGrid(gridObj);
    return map;
  }
  // Frames of 1/60 s, the clips stepped on a logic clock of about 15 steps a second as the game's Init does.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.1 s is 6 frames even if the product falls just
    // short of 6. The frame counter is a member and runs on between calls, which keeps the logic
    // step on each fourth frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      game.engine->Frame(1.0 / 60);
      if (++frames % 4 == 0 && framework::FrameController::This)
        framework::FrameController::This->OnLogicFrameUpdate();
    }
  }
  int frames = 0;
  int BagCount(int id) {
    int n = 0;
    for (const auto& stack : game::DataMgr::data->playerBag.Items)
      if (stack.itemID == id) n += stack.count;
    return n;
  }

  stewtest::GameEngine game;
};

TEST_F(IslandMapTest, TheCellBuildReadsKindsFootprintsAndRecords) {
  engine::LogCapture log;
  MapManager& map = Build({"#######", "#######", "#######", "#######"},   // base
                          {"ggggg g", "ggggggg", "ggggggg", "ggggggg"},   // grass ((5, 3) has none)
                          {".......", ".......", "...bb=.", "......."},   // path
                          {".....T.", "T......", "......S", ".H....."});  // objects
  // Columns are counted from the left and rows from the bottom. The hotel's anchor in the last
  // row, second column is (1, 0); three wide and two high, it covers x 0..2 and y 0..1.
  struct Case {
    glm::ivec3 cell;
    TileType kind;
    bool obstacle;
  } cases[] = {
      {{0, 0, 0}, TileType::Hotel, true}, {{1, 0, 0}, TileType::Hotel, false},  // the entrance
      {{2, 1, 0}, TileType::Hotel, true}, {{3, 1, 0}, TileType::BaseGround, false},
      {{6, 1, 0}, TileType::Sheep, true}, {{5, 1, 0}, TileType::Bridge, false},
      {{0, 2, 0}, TileType::Tree, true},  {{5, 2, 0}, TileType::Grass, false},
      {{5, 3, 0}, TileType::Tree, true},  // a tree on a cell with no grass: known, never collectable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
    ASSERT_TRUE(map.m_LandData.Contains(c.cell));
    EXPECT_EQ(map.m_LandData.At(c.cell), c.kind);
    EXPECT_EQ(map.GetASNode(c.cell)->isObs, c.obstacle);
  }
  // Every cell with a kind has its path node as well, so neither store may be larger.
  EXPECT_EQ(map.m_LandData.Size(), map.nodeMap.Size());
  // The 27 grass cells but the four footprint cells the hotel took before the pass reached them.
  EXPECT_EQ(map.landDataList.size(), 23u);
  EXPECT_EQ(map.basePathList.size(), 2u);
  EXPECT_FLOAT_EQ(map.GetASNode({3, 1, 0})->walkSpeedModifier, 1.3f);
  EXPECT_FLOAT_EQ(map.GetASNode({5, 1, 0})->walkSpeedModifier, 1.5f);
  ASSERT_EQ(map.mCollectResDic.Size(), 2u) << "the tree at (0, 2) and the sheep; not the one off the grass";
  EXPECT_FALSE(map.mCollectResDic.Contains({5, 3, 0}));

  // The hotel: 3 x 2 centred on its anchor column, upwards from the anchor row, one saved record.
  ASSERT_EQ(map.buildList.size(), 1u);
  game::BuildInfo& hotel = *map.buildList[0];
  EXPECT_EQ(hotel.EntrancePos, glm::ivec3(1, 0, 0));
  EXPECT_EQ(hotel.allPos.size(), 6u);
  EXPECT_EQ(map.GetBuildInfoAt({2, 1, 0}), &hotel);
  ASSERT_TRUE(hotel.buildingObj);
  EXPECT_EQ(hotel.buildingObj->Name(), "Hotel");
  auto& dic = game::DataMgr::data->buildDic;
  ASSERT_TRUE(dic.Contains({1, 0, 0}));
  EXPECT_EQ(dic.At({1, 0, 0})->uid, 1);
  EXPECT_EQ(hotel.uid, 1);
  // Trees and sheep are named by their cell.
  ASSERT_TRUE(map.ObjectAt({0, 2, 0}));
  EXPECT_EQ(map.ObjectAt({0, 2, 0})->Name(), "Tree_0_2");
  EXPECT_EQ(map.ObjectAt({6, 1, 0})->Name(), "Sheep_6_1");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IslandMapTest, ASavedBuildingKeepsItsRecordAndAKindWithoutConfigIsSkipped) {
  auto saved = std::make_shared<game::BuildData>();
  saved->uid = 7;
  saved->name = "旅馆";
  saved->tileType = TileType::Hotel;
  saved->workerId = 2;
  // The key is the anchor cell of the 'H' in the last row below. The record has to be in place
  // before Build, which looks for one there and makes a new one only if there is none.
  game::DataMgr::data->buildDic.Add({1, 0, 0}, saved);
  engine::LogCapture log;
  MapManager& map = Build({"#######", "#######", "#######"}, {"ggggggg", "ggggggg", "ggggggg"},
                          {".......", ".......", "......."}, {".......", ".......", ".H...M."});
  ASSERT_EQ(map.buildList.size(), 1u) << "the main building has no config";
  EXPECT_EQ(map.buildList[0]->uid, 7);
  EXPECT_EQ(map.buildList[0]->workerId, 2);
  EXPECT_EQ(game::DataMgr::data->buildDic.Size(), 1u);
  EXPECT_EQ(map.m_LandData.At({5, 0, 0}), TileType::Grass) << "a tile no config names is plain land";
  // No restaurant stands here: the answer is null, with a log line, and a caller has to allow for
  // it.
  EXPECT_EQ(map.GetBuildInfo(TileType::Restaurant), nullptr);
  EXPECT_TRUE(Said(log, "没有找到该建筑的信息， 建筑Restaurant"));
  EXPECT_EQ(map.GetBuildInfo(TileType::Hotel), map.buildList[0].get());
}

TEST_F(IslandMapTest, RefillAddsTwoTreesAndTwoSheepBelowThirtyOnFreeLand) {
  std::vector<std::string> land(16, std::string(16, '#')), grass(16, std::string(16, 'g')),
      none(16, std::string(16, '.')), objects = none;
  objects[15][0] = 'H';  // a hotel in the bottom left corner: its cells are never drawn
  MapManager& map = Build(land, grass, none, objects);
  struct Case {
    int standing, after;
  } cases[] = {{0, 4}, {29, 33}, {30, 30}, {33, 33}};
  // The limit is looked at once, before adding: 29 is below 30, so all four are added and 33
  // stand, while 30 and 33 get nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standing);
    // Loops over a copy, because deleting a resource changes the map being walked.
    for (auto [cell, kind] : std::vector(map.mCollectResDic.begin(), map.mCollectResDic.end()))
      map.DelResourceWithPos(kind, glm::vec3(cell));
    while (static_cast<int>(map.mCollectResDic.Size()) < c.standing) map.CreateResource(TileType::Tree);
    map.Refill();
    EXPECT_EQ(static_cast<int>(map.mCollectResDic.Size()), c.after);
    // The standing ones are all trees, so each sheep found came from the refill: (33 - 29) / 2 =
    // 2.
    int sheep = 0;
    for (const auto& [cell, kind] : map.mCollectResDic) {
      EXPECT_EQ(map.m_LandData.At(cell), kind);
      EXPECT_EQ(map.GetBuildInfoAt(cell), nullptr) << "never on the hotel";
      ASSERT_TRUE(map.ObjectAt(cell)) << "its object stands there";
      // Looking right and up is enough: the left and lower neighbours are covered when the loop
      // reaches those cells.
      EXPECT_FALSE(map.mCollectResDic.Contains(cell + glm::ivec3(1, 0, 0))) << "none side by side";
      EXPECT_FALSE(map.mCollectResDic.Contains(cell + glm::ivec3(0, 1, 0)));
      sheep += kind == TileType::Sheep;
    }
    EXPECT_EQ(sheep, (c.after - c.standing) / 2) << "two trees and two sheep a refill";
  }
}

TEST_F(IslandMapTest, DrawsTakeOnlyFreeInlandCellsAndSayWhenThereAreNone) {
  MapManager& map = Build({"#####", "#####", "#####", "#####"}, {"ggggg", "ggggg", "ggggg", "ggggg"},
                          {".....", ".....", ".....", "bbbbb"}, {".....", ".T...", ".....", "....."});
  // The role itself is null; its place alone is enough to keep the cell from being drawn.
  map.RecordRoleInfo({2, 2, 0}, nullptr);
  // Inland: x 1..3, y 1..2; the tree at (1, 2), the cell against it below and the role at (2, 2)
  // leave three.
  const std::vector<glm::ivec3> free = {{2, 1, 0}, {3, 1, 0}, {3, 2, 0}};
  std::set<std::pair<int, int>> seen;
  // The draw is random. With three cells drawn evenly, the chance that 80 tries miss one of them
  // is about 3 * (2/3)^80, far below one in a billion.
  for (int i = 0; i < 80; ++i) {
    auto cell = map.FindEmptyLand(map.landDataList);
    ASSERT_TRUE(cell);
    EXPECT_NE(std::find(free.begin(), free.end(), *cell), free.end()) << cell->x << "," << cell->y;
    seen.insert({cell->x, cell->y});
  }
  EXPECT_EQ(seen.size(), 3u) << "each free cell is drawn";
  EXPECT_EQ(map.FindEnemyPatrolPoint()->y, 0) << "enemies patrol the path";
  // Takes the last three free cells, so the draw below has nothing left and must return empty.
  for (glm::ivec3 c : free) map.SetCell(c, TileType::Tree);
  engine::LogCapture log;
  EXPECT_FALSE(map.FindEmptyLand(map.landDataList));
  EXPECT_TRUE(Said(log, "岛上没有空地了"));
  // Counted after the cells were filled, so only what CreateResource does can change it.
  const size_t standing = map.mCollectResDic.Size();
  map.CreateResource(TileType::Sheep);  // nowhere to stand: nothing happens
  EXPECT_EQ(map.mCollectResDic.Size(), standing);
}

TEST_F(IslandMapTest, AChoppedTreeDropsWoodIntoTheBagAndGoes) {
  MapManager& map = Build({"####", "####"}, {"gggg", "gggg"}, {"....", "...."}, {".T..", "...S"});
  Run(0.1f);
  game::ResRender* tree = map.ObjectAt({1, 1, 0})->Get<game::ResRender>();
  ASSERT_TRUE(tree);
  // The tap starts the collecting, and the results are read a second later: wood in the bag, the
  // cell back to grass, the tree's object gone.
  map.HandleTileClick({1, 1, 0}, TileType::Tree);
  EXPECT_TRUE(tree->onCollect);
  map.HandleTileClick({1, 1, 0}, TileType::Tree);  // ignored while it shakes
  Run(1.0f);
  EXPECT_EQ(BagCount(2), 1) << "one log, not two";
  EXPECT_FALSE(map.mCollectResDic.Contains({1, 1, 0}));
  EXPECT_EQ(map.m_LandData.At({1, 1, 0}), TileType::Grass);
  EXPECT_EQ(map.ObjectAt({1, 1, 0}), nullptr);
  // Looked up before the sheep is taken, so the drop found can only be the log.
  engine::SceneObject* drop = scene().Find("Drop");
  ASSERT_TRUE(drop) << "the log pops out";
  // The Ref turns false when the object is destroyed; the plain pointer would dangle, so after the
  // fade only the Ref is asked.
  engine::Ref<engine::SceneObject> dropRef(*drop);

  map.HandleTileClick({3, 0, 0}, TileType::Sheep);
  Run(1.5f);
  EXPECT_EQ(BagCount(5), 1) << "wool";
  EXPECT_FALSE(map.mCollectResDic.Contains({3, 0, 0}));

  // Once it has landed, the pointer takes it: logged, faded, gone 0.26 s later; no second log.
  auto* coll = drop->Get<engine::BoxCollider>();
  ASSERT_TRUE(coll);
  EXPECT_TRUE(coll->Enabled()) << "its collider is on after the fall";
  engine::LogCapture log;
  map.PickupItem(*drop);
  EXPECT_TRUE(Said(log, "Picked up: Drop"));
  EXPECT_FALSE(coll->Enabled());
  // 0.2 s is short of the 0.26 s and 0.2 + 0.1 = 0.3 s is past it, so the two checks stand on
  // either side of the moment the drop goes.
  Run(0.2f);
  EXPECT_FALSE(drop->IsDestroyed());
  Run(0.1f);
  EXPECT_FALSE(dropRef) << "gone";
  EXPECT_EQ(BagCount(2), 1) << "the pickup is a show";
}

TEST_F(IslandMapTest, ZoomStaysWithinItsSizes) {
  MapManager& map = Build({"#"}, {"g"}, {"."}, {"."});
  auto& cam = scene().Create("VirtualCamera").Add<engine::VirtualCamera>();
  map.mapCamera = engine::Ref<engine::VirtualCamera>(cam);
  // A positive axis makes the size smaller. At this time step 0.1 moves it by 25: 700 becomes 675.
  // The ends hold at 200 and 750: 210 - 25 = 185 stops at 200, and 740 + 25 = 765 stops at 750.
  struct Case {
    float from, axis, to;
  } cases[] = {{700, 0.1f, 675}, {700, -0.1f, 725}, {210, 0.1f, 200}, {740, -0.1f, 750}, {500, 0, 500}};
  for (const Case& c : cases) {
    cam.SetOrthoSize(c.from);
    map.Zoom(c.axis, 1.0f / 60);
    EXPECT_FLOAT_EQ(cam.OrthoSize(), c.to) << c.from << " by " << c.axis;
  }
}

}  // namespace
