/*
 * Checks how a grid maps cells to world points, how a tilemap stores, draws, saves and
 * instantiates the tiles laid on it, and how a virtual camera takes over a real one. The tilemap
 * sits on a child of the grid's object, because it takes its cell layout from the Grid above it.
 * Most results are read back straight after the call that caused them, so they also pin down that
 * changes apply at once; only the camera test steps a frame. RenderFixture gives each test a new
 * engine, scene and set of sprites.
 */
#include <gtest/gtest.h>

#include "engine/assets/Catalogue.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Batches.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

namespace {

// Whether any line written while `log` lived holds the fragment (colour tags aside).
bool Said(const engine::LogCapture& log, const std::string& fragment) {
  // The search is for a substring, so a test can name just the telling part of a message. The
  // capture must be created before the call that logs.
  for (const auto& line : log.Lines())
    if (engine::Log::PlainText(line.text).find(fragment) != std::string::npos) return true;
  return false;
}

using engine::Grid;
using engine::Tilemap;
using rendertest::RenderFixture;

using GridTest = RenderFixture;

TEST_F(GridTest, CellsAndWorldPointsConvertBothWays) {
  auto& obj = scene.Create("grid");
  obj.SetPosition({100, 50, 0});
  obj.SetLocalScale({2, 2, 1});
  auto& grid = obj.Add<Grid>();
  // With the scale of 2 a cell covers 128 x 64 world units, and the step to the next one is 2 *
  // (64 + 4) = 136 by 2 * (32 + 8) = 80. For cell (1, 2) the local corner is (-10 + 68, 0 + 80) =
  // (58, 80), which gives 100 + 116 = 216 and 50 + 160 = 210.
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
    // The centre is half the cell size without the gap: 2 * (64, 32) / 2 = (64, 32) past the
    // corner.
    EXPECT_EQ(grid.CellCenterWorld(c.cell), c.corner + glm::vec3(64, 32, 0)) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner), c.cell) << what;
    EXPECT_EQ(grid.WorldToCell(grid.CellCenterWorld(c.cell)), c.cell) << what;
    // Just inside the far edge of the cell, and in the gap after it: both still this cell.
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(127.9f, 63.9f, 0)), c.cell) << what;
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(135.9f, 79.9f, 0)), c.cell) << what;
    // One full step of size plus gap, where the next cell begins on both axes.
    EXPECT_EQ(grid.WorldToCell(c.corner + glm::vec3(136, 80, 0)), c.cell + glm::ivec3(1, 1, 0)) << what;
    // Just short of the corner belongs to the previous cell, for negative cells too, so the
    // division must round down. Rounding towards zero would put the point just left of cell 0 back
    // into cell 0.
    EXPECT_EQ(grid.WorldToCell(c.corner - glm::vec3(0.1f, 0.1f, 0)), c.cell - glm::ivec3(1, 1, 0)) << what;
  }
}

TEST_F(GridTest, TilemapKeepsTilesAndTheirBounds) {
  auto& gridObj = scene.Create("grid");
  gridObj.Add<Grid>();
  auto& map = scene.Create("tiles", &gridObj).Add<Tilemap>();
  // The map has no Grid on its own object and finds the one on its parent.
  EXPECT_EQ(map.GetGrid(), gridObj.Get<Grid>());
  // A map without tiles has no bounds at all, rather than a box of size zero.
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
  // Both ends of the bounds are cells that hold tiles, so the size adds one: 4 - (-2) + 1 = 7
  // across, 3 - (-1) + 1 = 5 up, and 1 deep for the single layer z = 0.
  auto bounds = map.UsedBounds();
  ASSERT_TRUE(bounds);
  EXPECT_EQ(bounds->min, glm::ivec3(-2, -1, 0));
  EXPECT_EQ(bounds->max, glm::ivec3(4, 3, 0));
  EXPECT_EQ(bounds->Size(), glm::ivec3(7, 5, 1));

  // A null sprite empties the cell, so HasTile is false afterwards just as for a cell never set.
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

  // Cells -2 and 0 get yellow, -1 and 1 get red: in C++ -1 % 2 is -1, which still counts as true.
  // That makes two tiles on each of two pages.
  for (int x = -2; x < 2; ++x) map.SetTile({x, 0, 0}, Sprite(x % 2 ? "quads/red" : "other/yellow"));
  engine::DrawList list;
  renderer.Submit(list, cam);
  ASSERT_EQ(list.Items().size(), 2u) << "one item a page";
  EXPECT_EQ(list.Items()[0].quadCount + list.Items()[1].quadCount, 4u);
  EXPECT_EQ(list.Items()[0].key.order, 3);
  // Batches are formed from neighbouring items, so the list is sorted before MakeBatches sees it.
  list.Sort();
  EXPECT_EQ(engine::MakeBatches(list).size(), 2u);
  // 4 x 4 sprites centred on cells -2 .. 1 of a 4-unit grid.
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(-8, 0));
  EXPECT_EQ(renderer.WorldBounds()->max, glm::vec2(8, 4));

  gridObj.SetPosition({100, 0, 0});
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(92, 0)) << "moving the grid moves the tiles";
  // The sprites keep their 4 units and move to the new centres. Cell -2 is now centred on 100 - 16
  // + 4 = 88 and y 4, so its sprite starts at 86 and 2.
  grid.SetCellSize({8, 8, 0});
  EXPECT_EQ(renderer.WorldBounds()->min, glm::vec2(86, 2)) << "new cell size";
  // Cell 5 is centred on 5 * 8 + 4 = 44, so the sprite ends at 46, and at 146 with the grid's
  // offset in x.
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
  // Writing and reading go through the Reflected base, so the tiles must be carried by the map's
  // reflected fields and not by any special call.
  engine::Json json = w.Write(static_cast<const engine::Reflected&>(map));
  auto& copy = scene.Create("copy", &gridObj).Add<Tilemap>();
  engine::JsonReader r("test");
  r.Read(json, static_cast<engine::Reflected&>(copy));
  ASSERT_TRUE(copy.GetTile({-1, 2, 0}));
  EXPECT_EQ(copy.GetTile({-1, 2, 0})->sprite, Sprite("quads/red"));
  EXPECT_EQ(copy.GetTile({-1, 2, 0})->colour, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(copy.GetTile({3, -4, 0})->sprite, Sprite("other/yellow"));
  // Negative cells survive as they were, and reading adds no tiles beyond the two that were
  // written.
  EXPECT_EQ(copy.Tiles().size(), 2u);
}

TEST_F(GridTest, RowsOfCharactersExpandThroughTheLegend) {
  auto& gridObj = scene.Create("grid");
  gridObj.Add<Grid>();
  auto& obj = scene.Create("tiles", &gridObj);
  // Keeping the object inactive delays the component's creation until its fields are filled. If it
  // were active, the map would be created before it had any rows to expand.
  obj.SetActive(false);
  auto& map = obj.Add<Tilemap>();
  engine::Json fields = engine::Json::parse(R"({"origin": [2, -1, 0],
      "legend": {"r": {"sprite": "quads/red"}, "y": {"sprite": "other/yellow", "colour": [1, 0, 0, 1]}},
      "rows": ["r.y", " ?r", "yr"]})");
  // Only the fields are read here; the unknown character is reported later, on activation, which
  // is why the log capture can start after this line.
  engine::JsonReader("test").Read(fields, static_cast<engine::Reflected&>(map));
  engine::LogCapture log;
  obj.SetActive(true);  // created: the rows are expanded
  // The last row is y = origin.y; x grows from origin.x.
  struct Case {
    glm::ivec3 cell;
    const char* sprite;  // null: no tile
  } cases[] = {{{2, 1, 0}, "quads/red"},     {{3, 1, 0}, nullptr},      {{4, 1, 0}, "other/yellow"},
               {{2, 0, 0}, nullptr},         {{3, 0, 0}, nullptr},      {{4, 0, 0}, "quads/red"},
               {{2, -1, 0}, "other/yellow"}, {{3, -1, 0}, "quads/red"}, {{4, -1, 0}, nullptr}};
  // The nine cells cover the three ways to have no tile: a dot or a space, a character outside the
  // legend, and a row that is too short, as "yr" is for x = 4. The top row lands on y = -1 + 2 =
  // 1.
  for (const Case& c : cases) {
    const engine::Tile* t = map.GetTile(c.cell);
    if (!c.sprite) {
      EXPECT_FALSE(t) << c.cell.x << "," << c.cell.y;
      continue;
    }
    ASSERT_TRUE(t) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(t->sprite, Sprite(c.sprite));
  }
  EXPECT_EQ(map.GetTile({4, 1, 0})->colour, glm::vec4(1, 0, 0, 1));
  // Rows are counted from 1 at the top in the message, and an unknown character costs only its own
  // cell: the "r" after it is still placed.
  EXPECT_TRUE(Said(log, "row 2 has \"?\", which the legend does not hold"));
}

TEST_F(GridTest, TilesThatNameATemplateMakeItsObjectAtTheirCell) {
  rendertest::WriteText(dir / "catalogue.json",
                        R"({"Thing": {"type": "Template", "file": "templates/Thing.json"}})");
  std::filesystem::create_directories(dir / "templates");
  rendertest::WriteText(dir / "templates" / "Thing.json", R"({"name": "Thing"})");
  // The engine was built before the catalogue file was written, so it has to read it again to know
  // the template.
  engine.Get<engine::Catalogue>().Reload();
  auto& gridObj = scene.Create("grid");
  gridObj.Add<Grid>().SetCellSize({64, 64, 0});
  auto& map = scene.Create("objects", &gridObj).Add<Tilemap>();
  engine::Tile thing;
  thing.gameObject = "Thing";
  map.SetTile({2, 1, 0}, thing);
  engine::SceneObject* made = map.GetInstantiatedObject({2, 1, 0});
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "Thing");
  EXPECT_EQ(made->Parent(), &map.Object());
  // Cell (2, 1) of a 64-unit grid has its centre at (2 * 64 + 32, 64 + 32) = (160, 96).
  EXPECT_EQ(made->Position(), glm::vec3(160, 96, 0)) << "the cell's centre";
  EXPECT_EQ(map.GetInstantiatedObject({0, 0, 0}), nullptr);
  EXPECT_TRUE(map.HasTile({2, 1, 0})) << "an object alone is a tile";

  // A tile with neither sprite nor object empties the cell. The old pointer is read once more
  // below, which relies on destruction marking the object before its memory goes.
  map.SetTile({2, 1, 0}, engine::Tile{});
  EXPECT_TRUE(made->IsDestroyed()) << "clearing the cell takes its object";
  EXPECT_EQ(map.GetInstantiatedObject({2, 1, 0}), nullptr);

  engine::LogCapture log;
  engine::Tile missing;
  missing.gameObject = "Nothing";
  // An unknown template name does not throw: the cell simply has no object, and the name goes to
  // the log.
  map.SetTile({0, 0, 0}, missing);
  EXPECT_EQ(map.GetInstantiatedObject({0, 0, 0}), nullptr);
  EXPECT_TRUE(Said(log, "no template \"Nothing\""));
}

TEST_F(GridTest, TheDrivenCameraFollowsTheVirtualOneAndGetsItsViewBack) {
  auto& camObj = scene.Create("camera");
  camObj.SetPosition({5, 6, -10});
  auto& cam = camObj.Add<engine::Camera>();
  cam.SetOrthoSize(540);
  auto& vObj = scene.Create("virtual");
  // The virtual camera is set up while inactive, so that activation finds its output, size and
  // background already in place.
  vObj.SetActive(false);
  vObj.SetPosition({100, 200, 0});
  auto& virt = vObj.Add<engine::VirtualCamera>();
  virt.SetOrthoSize(700);
  virt.SetOutput(&cam);
  virt.SetBackground({0, 0, 1, 1});
  // Activation drives the output camera at once, without waiting for a frame.
  vObj.SetActive(true);
  EXPECT_EQ(camObj.Position(), glm::vec3(100, 200, -10)) << "its own z kept";
  EXPECT_EQ(cam.OrthoSize(), 700);
  EXPECT_EQ(cam.Background(), glm::vec4(0, 0, 1, 1));
  vObj.SetPosition({300, 0, 0});
  virt.SetOrthoSize(650);
  // Later changes to the virtual camera reach the real one when a frame runs.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(camObj.Position(), glm::vec3(300, 0, -10));
  EXPECT_EQ(cam.OrthoSize(), 650);
  // Deactivation puts back the position and size the camera had before it was driven, not the last
  // driven ones, again without a frame.
  vObj.SetActive(false);
  EXPECT_EQ(camObj.Position(), glm::vec3(5, 6, -10));
  EXPECT_EQ(cam.OrthoSize(), 540);
}

}  // namespace
