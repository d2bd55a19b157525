#include <gtest/gtest.h>

#include "engine/render/Batches.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Grid;
using engine::Tilemap;
using rendertest::RenderFixture;

using GridTest = RenderFixture;

TEST_F(GridTest, CellsAndWorldPointsConvertBothWays) {
  auto& obj = scene.Create("grid");
  obj.SetPosition({100, 50, 0});
  obj.SetLocalScale({2, 2, 1});
  auto& grid = obj.Add<Grid>();
  grid.SetCellSize({64, 32, 0});
  grid.SetCellGap({4, 8, 0});
  grid.SetOrigin({-10, 0, 0});
  // Local corner = origin + cell * (size + gap); world = position + 2 * local.
  struct Case {
    glm::ivec3 cell;
    glm::vec3 corner;
  } cases[] = {{{0, 0, 0}, {80, 50, 0}},
               {{1, 2, 0}, {216, 210, 0}},
               {{-1, 0, 0}, {-56, 50, 0}},
               {{-3, -2, 0}, {-328, -110, 0}}};
  for (const Case& c : cases) {
    std::string what = std::to_string(c.cell.x) + "," + std::to_string(c.cell.y);
    EXPECT_EQ(grid.CellToWorld(c.cell), c.corner) << what;
    EXPECT_EQ(grid.CellCenterWorld(c.cell), c.corner + glm::vec3(64, 32, 0)) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner), c.cell) << what;
    EXPECT_EQ(grid.WorldToCell(grid.CellCenterWorld(c.cell)), c.cell) << what;
    // Just inside the far edge of the cell, and in the gap after it: both still this cell.
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(127.9f, 63.9f, 0)), c.cell) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(135.9f, 79.9f, 0)), c.cell) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(136, 80, 0)), c.cell + glm::ivec3(1, 1, 0)) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner - glm::vec3(0.1f, 0.1f, 0)), c.cell - glm::ivec3(1, 1, 0)) << what;
  }
}

TEST_F(GridTest, TilemapKeepsTilesAndTheirBounds) {
  auto& gridObj = scene.Create("grid");
  gridObj.Add<Grid>();
  auto& map = scene.Create("tiles", &gridObj).Add<Tilemap>();
  EXPECT_EQ(map.GetGrid(), gridObj.Get<Grid>());
  EXPECT_FALSE(map.UsedBounds());

  map.SetTile({-2, 3, 0}, Sprite("quads/red"));
  map.SetTile({4, -1, 0}, Sprite("other/yellow"), {1, 0, 0, 0.5f});
  map.SetTile({0, 0, 0}, Sprite("quads/blue"));
  EXPECT_TRUE(map.HasTile({-2, 3, 0}));
  EXPECT_FALSE(map.HasTile({3, -1, 0}));
  ASSERT_TRUE(map.GetTile({4, -1, 0}));
  EXPECT_EQ(map.GetTile({4, -1, 0})->sprite->address, "other/yellow");
  EXPECT_EQ(map.GetTile({4, -1, 0})->colour, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(map.GetTile({1, 1, 0}), nullptr);
  auto bounds = map.UsedBounds();
  ASSERT_TRUE(bounds);
  EXPECT_EQ(bounds->min, glm::ivec3(-2, -1, 0));
  EXPECT_EQ(bounds->max, glm::ivec3(4, 3, 0));
  EXPECT_EQ(bounds->Size(), glm::ivec3(7, 5, 1));

  map.SetTile({0, 0, 0}, nullptr);
  EXPECT_FALSE(map.HasTile({0, 0, 0}));
  map.ClearAllTiles();
  EXPECT_FALSE(map.HasTile({-2, 3, 0}));
  EXPECT_FALSE(map.UsedBounds());
}

TEST_F(GridTest, TilemapRendererDrawsEachPageOnceAndFollowsChanges) {
  auto& gridObj = scene.Create("grid");
  auto& grid = gridObj.Add<Grid>();
  grid.SetCellSize({4, 4, 0});
  auto& tilesObj = scene.Create("tiles", &gridObj);
  auto& map = tilesObj.Add<Tilemap>();
  auto& renderer = tilesObj.Add<engine::TilemapRenderer>();
  renderer.SetOrderInLayer(3);
  auto& cam = scene.Create("camera").Add<engine::Camera>();
  EXPECT_FALSE(renderer.WorldBounds());

  for (int x = -2; x < 2; ++x) map.SetTile({x, 0, 0}, Sprite(x % 2 ? "quads/red" : "other/yellow"));
  engine::DrawList list;
  renderer.Submit(list, cam);
  ASSERT_EQ(list.Items().size(), 2u) << "one item a page";
  EXPECT_EQ(list.Items()[0].quadCount + list.Items()[1].quadCount, 4u);
  EXPECT_EQ(list.Items()[0].key.order, 3);
  list.Sort();
  EXPECT_EQ(engine::MakeBatches(list).size(), 2u);
  // 4 x 4 sprites centred on cells -2 .. 1 of a 4-unit grid.
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(-8, 0));
  EXPECT_EQ(renderer.WorldBounds()->max, glm::vec2(8, 4));

  gridObj.SetPosition({100, 0, 0});
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(92, 0)) << "moving the grid moves the tiles";
  grid.SetCellSize({8, 8, 0});
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(86, 2)) << "new cell size";
  map.SetTile({5, 5, 0}, Sprite("quads/red"));
  EXPECT_EQ(renderer.WorldBounds()->max, glm::vec2(146, 46)) << "new tile";
}

TEST_F(GridTest, TilesRoundTripThroughTheirFields) {
  auto& gridObj = scene.Create("grid");
  gridObj.Add<Grid>();
  auto& map = scene.Create("tiles", &gridObj).Add<Tilemap>();
  map.SetTile({-1, 2, 0}, Sprite("quads/red"), {0, 1, 0, 1});
  map.SetTile({3, -4, 0}, Sprite("other/yellow"));
  engine::JsonWriter w;
  engine::Json json = w.Write(static_cast<const engine::Reflected&>(map));
  auto& copy = scene.Create("copy", &gridObj).Add<Tilemap>();
  engine::JsonReader r("test");
  r.Read(json, static_cast<engine::Reflected&>(copy));
  ASSERT_TRUE(copy.GetTile({-1, 2, 0}));
  EXPECT_EQ(copy.GetTile({-1, 2, 0})->sprite, Sprite("quads/red"));
  EXPECT_EQ(copy.GetTile({-1, 2, 0})->colour, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(copy.GetTile({3, -4, 0})->sprite, Sprite("other/yellow"));
  EXPECT_EQ(copy.Tiles().size(), 2u);
}

}  // namespace
