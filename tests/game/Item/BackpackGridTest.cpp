// The ingredient grid in the fight window: drags through the engine's pointer events land in the lowest
// free cell, the rules of moving out of a column, choosing and cooking, the gravity, the multi-cell
// queries, and the grid as the pet keeps it.
#include "engine/storage/SaveStore.h"
#include "game/UI/FightWindowFixture.h"

namespace {

using game::MazeFood;
using game::MazeItem;
using game::MazeItemRender;
using stewtest::FightWindowTest;

// Plays the three by three ingredient grid in a running fight: a test opens it with given cells,
// drags and taps the views, and reads the cells back. Row 0 is the top and row 2 the bottom, so
// items fall towards higher rows. Each item is a view, MazeItemRender, over its data, a MazeItem
// or, for a dish, a MazeFood. Cells, the view's own position and the slot's picture have to agree
// after a move. Cooking takes chosen views out of the grid and leaves loose dishes in the drop
// area.
class BackpackGridTest : public FightWindowTest {
 protected:
  /// A fight whose pet's grid holds `cells` (row, column, item), past the tutorial and the intro.
  void OpenWith(std::initializer_list<glm::ivec3> cells) {
    Start();
    // Set before the fight opens, so the tutorial is out of the way when the window starts.
    game::DataMgr::data->fightXinShou = true;
    Grid saved;
    for (glm::ivec3 c : cells) saved.Add(Key(c.x, c.y), std::make_shared<MazeItem>(c.z, false));
    OpenFight(saved);
    Seconds(2.5f);
  }
  // Makes a view that belongs to no cell. The wait comes before its centre is read for a drag.
  MazeItemRender& Loose(int id) {
    MazeItemRender* view = window->CreateItemRender(std::make_shared<MazeItem>(id, false));
    EXPECT_TRUE(view);
    Seconds(0.5f);
    return *view;
  }
  // 0 stands for an empty cell; no ingredient in these tests has that id.
  int IdAt(int row, int col) {
    MazeItemRender* item = Bag().ItemAt(row, col);
    return item ? item->itemData->itemID : 0;
  }
  /// The grid's ids, row by row from the top.
  std::vector<int> Ids() {
    std::vector<int> out;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) out.push_back(IdAt(row, col));
    return out;
  }
  // Presses on the item's centre and releases at a screen point. A check made before the wait is
  // over could catch the view in mid-animation.
  void DragItem(MazeItemRender& item, glm::vec2 to) {
    Drag(Centre(item.Object()), to);
    Seconds(0.35f);  // shrink and grow
  }
  /// The loose dishes, in the order made.
  std::vector<MazeItemRender*> LooseDishes() {
    std::vector<MazeItemRender*> out;
    // Views in the grid, clones and ingredients are left out. itemData is tested before isFood is
    // read, as a view may have none.
    for (auto* view : engine->GetScene().FindComponents<MazeItemRender>())
      if (!view->inBag && !view->isClone && view->itemData && view->itemData->isFood) out.push_back(view);
    return out;
  }
  // Only the centre has to lie inside, with half a pixel of tolerance on each side.
  bool InDropArea(MazeItemRender& view) {
    auto area = engine::ScreenRectOf(*Data().DropItemAreaTransform.GetOrNull());
    glm::vec2 c = Centre(view.Object());
    return area && c.x >= area->x - 0.5f && c.x <= area->x + area->z + 0.5f && c.y >= area->y - 0.5f &&
           c.y <= area->y + area->w + 0.5f;
  }
};

TEST_F(BackpackGridTest, DroppedIngredientsFallToTheLowestFreeCellOfTheColumn) {
  OpenWith({});
  engine::LogCapture log;
  const glm::vec2 top = Centre(Cell(0, 1));
  // The drop point is the top cell each time, so only the column counts, and the column fills from
  // the bottom: 2, 1, 0.
  for (int expectedRow : {2, 1, 0}) {
    MazeItemRender& item = Loose(101);
    DragItem(item, top);
    EXPECT_TRUE(item.inBag);
    EXPECT_EQ(item.curRow, expectedRow);
    EXPECT_EQ(Bag().ItemAt(expectedRow, 1), &item);
    EXPECT_EQ(item.Object().LocalScale().x, 1.0f);
    EXPECT_LT(glm::length(Centre(item.Object()) - Centre(Cell(expectedRow, 1))), 1.0f)
        << "on the cell centre";
    EXPECT_TRUE(Bag().Slot(expectedRow, 1)->HasItemShown());
  }
  EXPECT_TRUE(Logged(log, "当前空行为2"));

  MazeItemRender& fourth = Loose(102);
  const glm::vec2 before = Centre(fourth.Object());
  DragItem(fourth, top);
  // -1 means that the column has no free row.
  EXPECT_TRUE(Logged(log, "当前空行为-1"));
  EXPECT_FALSE(fourth.inBag);
  EXPECT_LT(glm::length(Centre(fourth.Object()) - before), 1.0f) << "a full column sends it back";
  // It never entered a cell, so its column still has the off-grid value.
  EXPECT_EQ(fourth.curCol, MazeItemRender::kOffGrid);
}

TEST_F(BackpackGridTest, OnlyTheTopIngredientOfAColumnMovesAndItsOwnColumnSendsItBack) {
  OpenWith({{2, 0, 101}, {1, 0, 102}});
  engine::LogCapture log;
  MazeItemRender& bottom = *Bag().ItemAt(2, 0);
  MazeItemRender& upper = *Bag().ItemAt(1, 0);

  // 102 lies on 101, so the move is refused. In the list from Ids, row 1, column 0 is index 3 and
  // row 2, column 0 is index 6; both stay as they were.
  DragItem(bottom, Centre(Cell(0, 2)));
  EXPECT_TRUE(Logged(log, "当前上方有物品，无法挪动!"));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 0, 0, 102, 0, 0, 101, 0, 0}));
  EXPECT_LT(glm::length(Centre(bottom.Object()) - Centre(Cell(2, 0))), 1.0f);

  // The cell above it is free, but a drop in the same column is no move.
  DragItem(upper, Centre(Cell(0, 0)));
  EXPECT_TRUE(Logged(log, "物品列没有改变"));
  EXPECT_EQ(upper.curRow, 1) << "it keeps its cell";
  EXPECT_LT(glm::length(Centre(upper.Object()) - Centre(Cell(1, 0))), 1.0f);

  // Nothing lies on 102, so it may go. Column 2 is empty, so it falls to row 2, which is index 8.
  DragItem(upper, Centre(Cell(0, 2)));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 0, 0, 0, 0, 0, 101, 0, 102}));
  EXPECT_FALSE(Bag().Slot(1, 0)->HasItemShown());
  EXPECT_TRUE(Bag().Slot(2, 2)->HasItemShown());
}

TEST_F(BackpackGridTest, DroppedOutsideTheGridAnIngredientIsLooseAndNothingBelowMoves) {
  OpenWith({{2, 1, 101}, {1, 1, 102}});
  engine::LogCapture log;
  MazeItemRender& upper = *Bag().ItemAt(1, 1);
  const glm::vec2 area = Centre(Data().DropItemAreaTransform->Object());
  DragItem(upper, area);
  EXPECT_TRUE(Logged(log, "物品移除"));
  EXPECT_FALSE(upper.inBag);
  // posInfo lists the cells an item takes up, so it has to be empty once the item is loose.
  EXPECT_TRUE(upper.posInfo.empty());
  EXPECT_EQ(Ids(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 101, 0}));
  EXPECT_LT(glm::length(Centre(upper.Object()) - area), 2.0f) << "it stays where it was dropped";

  // Loose again, it goes back into the grid like any drop.
  DragItem(upper, Centre(Cell(0, 1)));
  // 101 still fills row 2 of the column, so the item comes to rest on row 1 again.
  EXPECT_EQ(IdAt(1, 1), 102);
}

TEST_F(BackpackGridTest, UpToThreeIngredientsAreChosenByTappingAndATapTakesOneBack) {
  OpenWith({{2, 0, 101}, {2, 1, 102}, {2, 2, 103}, {1, 0, 104}});
  game::BackpackGrid& grid = Bag();
  // The order matters: the cell at (1, 0) is tapped last, when three are already chosen.
  for (auto [row, col] : {std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 2}, std::pair{1, 0}})
    Tap(Centre(grid.ItemAt(row, col)->Object()));
  ASSERT_EQ(grid.SelCuisine.size(), 3u);
  EXPECT_FALSE(grid.ItemAt(1, 0)->isSelect) << "a fourth is not taken";
  EXPECT_FALSE(grid.Slot(1, 0)->SelShown());
  EXPECT_TRUE(grid.Slot(2, 1)->SelShown());

  Tap(Centre(grid.ItemAt(2, 1)->Object()));
  EXPECT_EQ(grid.SelCuisine.size(), 2u);
  EXPECT_FALSE(grid.ItemAt(2, 1)->isSelect);
  EXPECT_FALSE(grid.Slot(2, 1)->SelShown());
  // 102 was taken from the middle, and 101 and 103 keep their order.
  EXPECT_EQ(grid.SelCuisine.front()->itemData->itemID, 101) << "in the order chosen";
  EXPECT_EQ(grid.SelCuisine.back()->itemData->itemID, 103);

  // A loose ingredient is not chosen.
  MazeItemRender& loose = Loose(105);
  // Only two are chosen at this point, so it is turned down for being loose and not for the limit
  // of three.
  Tap(Centre(loose.Object()));
  EXPECT_FALSE(loose.isSelect);
}

TEST_F(BackpackGridTest, CookingTheBottomOfAFullColumnLetsTheTwoAboveFallAndRefusesASecondPress) {
  OpenWith({{2, 1, 105}, {1, 1, 106}, {0, 1, 104}});
  game::BackpackGrid& grid = Bag();
  // A Ref and not a plain pointer, because cooking destroys the view: the Ref then tests as false,
  // where a pointer would dangle.
  engine::Ref<MazeItemRender> cooked(grid.ItemAt(2, 1));
  grid.SelIngredients(*cooked);
  Data().CookButton->Click();
  EXPECT_TRUE(grid.Cooking());
  EXPECT_EQ(grid.useCookCount, 1);
  // 106 falls from row 1 to 2 and 104 from row 0 to 1, which are indexes 7 and 4.
  EXPECT_EQ(Ids(), (std::vector<int>{0, 0, 0, 0, 104, 0, 0, 106, 0})) << "the rest falls at once";
  EXPECT_FALSE(grid.Slot(2, 1)->SelShown());

  engine::LogCapture log;
  // Pressed while the first cook is running: it only logs, and the counts stay as they are.
  Data().CookButton->Click();
  EXPECT_TRUE(Logged(log, "正在烹饪"));
  EXPECT_EQ(grid.useCookCount, 1) << "the running cook keeps its count";
  EXPECT_EQ(grid.curCookCount, 0);

  Seconds(0.4f);
  EXPECT_FALSE(cooked) << "the cooked view is gone";
  Seconds(2.0f);
  EXPECT_FALSE(grid.Cooking());
  EXPECT_TRUE(grid.SelCuisine.empty());
  EXPECT_EQ(Data().BagGuoImage->Colour().a, 1.0f) << "the bag's pot is back";

  // Nothing chosen: the button only says so.
  engine::LogCapture idle;
  Data().CookButton->Click();
  EXPECT_TRUE(Logged(idle, "当前未选择食材"));
  EXPECT_FALSE(grid.Cooking());
}

TEST_F(BackpackGridTest, ACookMakesTheRecipesDishOrElseOnePlainDishPerIngredient) {
  OpenWith({});
  const struct {
    std::vector<int> ids;
    std::vector<int> dishes;
    // No value marks a plain dish made without a recipe; an empty list marks a recipe's dish with
    // nothing to spare.
    std::optional<std::vector<int>> extras;
  } cases[] = {
      {{104, 105}, {211}, std::vector<int>{}},
      {{105, 104, 101}, {211}, std::vector<int>{101}},
      {{104, 106}, {204, 206}, std::nullopt},
      {{101}, {201}, std::nullopt},
  };
  // {105, 104, 101} covers the recipe of 104 and 105 in either order, so it gives dish 211 with
  // 101 as an extra. 104 and 106 match no recipe and give a plain dish each, 204 and 206: in these
  // cases the ingredient's id plus 100.
  for (const auto& c : cases) {
    auto made = game::BackpackGrid::CookDishes(c.ids);
    std::vector<int> ids;
    for (const auto& dish : made) {
      ids.push_back(dish->itemID);
      EXPECT_TRUE(dish->isFood);
      EXPECT_EQ(dish->extraFood, c.extras) << ::testing::PrintToString(c.ids);
    }
    EXPECT_EQ(ids, c.dishes) << ::testing::PrintToString(c.ids);
  }
  engine::LogCapture log;
  // An unknown ingredient is reported and left out, so the list holds no null dish.
  EXPECT_TRUE(game::BackpackGrid::CookDishes({999}).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "999"));
}

TEST_F(BackpackGridTest, AFullCookOfThreeSendsThemOffATenthApartAndLandsADishForEachInTheDropArea) {
  OpenWith({{2, 0, 104}, {2, 1, 106}, {2, 2, 107}});  // no recipe takes these: a dish each
  game::BackpackGrid& grid = Bag();
  std::vector<engine::Ref<MazeItemRender>> chosen;
  std::vector<glm::vec2> from;
  for (int col = 0; col < 3; ++col) {
    chosen.emplace_back(grid.ItemAt(2, col));
    // The resting places are noted before the press, as a view counts as started once it leaves
    // its own.
    from.push_back(chosen.back()->Object().Get<engine::RectBox>()->AnchoredPosition());
    grid.SelIngredients(*chosen.back());
  }
  Data().CookButton->Click();
  // -1 until the view first moves. Later frames do not overwrite the number, and a view that is
  // already gone is not read.
  std::vector<int> startFrame(3, -1);
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1);
    for (size_t i = 0; i < 3; ++i)
      if (startFrame[i] < 0 && chosen[i] &&
          chosen[i]->Object().Get<engine::RectBox>()->AnchoredPosition() != from[i])
        startFrame[i] = frame;
  }
  ASSERT_EQ(startFrame[0], 1) << "the first leaves at once";
  for (size_t i = 1; i < 3; ++i)
    EXPECT_NEAR(startFrame[i] - startFrame[i - 1], 6, 1) << "0.1 s after the one before";
  EXPECT_TRUE(LooseDishes().empty()) << "the dishes wait for the pot";

  Seconds(3.0f);
  EXPECT_FALSE(grid.Cooking());
  std::vector<int> dishes;
  for (MazeItemRender* dish : LooseDishes()) {
    dishes.push_back(dish->itemData->itemID);
    EXPECT_TRUE(InDropArea(*dish)) << dish->itemData->itemID;
  }
  // The dishes come in the order in which their ingredients were chosen.
  EXPECT_EQ(dishes, (std::vector<int>{204, 206, 207}));
  EXPECT_EQ(Ids(), std::vector<int>(9, 0));
}

TEST_F(BackpackGridTest, ADishASavePutsInTheGridComesBackAsThatDishInTheDropArea) {
  Start();
  game::DataMgr::data->fightXinShou = true;
  // A reference into the live save, so the cells added here are part of what the store writes.
  auto& grid = game::DataMgr::data->mazePat->inMazeBagDic;
  grid.Clear();
  grid.Add(Key(2, 0), std::make_shared<MazeFood>(211, std::vector<int>{104, 101}));
  grid.Add(Key(2, 1), std::make_shared<MazeItem>(102, false));
  auto& store = engine->Get<engine::SaveStore>();
  store.Save("PlayerData", *game::DataMgr::data);
  auto loaded = store.Load<game::PlayerData>("PlayerData");
  ASSERT_TRUE(loaded && loaded->mazePat);
  OpenFight(loaded->mazePat->inMazeBagDic);
  Seconds(2.5f);

  EXPECT_FALSE(Bag().ItemAt(2, 0)) << "a dish is never an ingredient of the grid";
  // The ingredient beside the dish keeps its cell; only the dish is moved out.
  EXPECT_EQ(IdAt(2, 1), 102);
  auto dishes = LooseDishes();
  ASSERT_EQ(dishes.size(), 1u);
  // The store has to bring the dish back as a MazeFood. As a plain MazeItem it would have lost its
  // extra ingredients.
  auto* food = dynamic_cast<MazeFood*>(dishes.front()->itemData.get());
  ASSERT_TRUE(food);
  EXPECT_EQ(food->itemID, 211);
  EXPECT_EQ(food->extraFood, (std::vector<int>{104, 101}));
  EXPECT_EQ(dishes.front()->img->SpriteName(), "items/dish_fire_skewer");
  EXPECT_TRUE(InDropArea(*dishes.front()));
}

TEST_F(BackpackGridTest, TheGridAsThePetKeepsItIsExactlyItsNineCells) {
  OpenWith({{2, 0, 101}, {1, 0, 103}, {2, 2, 108}});
  // 103 leaves column 0 and falls to the bottom of column 1, which is empty, so it is expected at
  // (2, 1).
  DragItem(*Bag().ItemAt(1, 0), Centre(Cell(0, 1)));
  Grid kept = Bag().Contents();
  // Empty cells are kept as well, with a null item, so three ingredients still give nine entries.
  ASSERT_EQ(kept.Size(), 9u);
  std::vector<std::pair<glm::vec2, int>> cells;
  for (const auto& [key, item] : kept) cells.emplace_back(key, item ? item->itemID : 0);
  std::vector<std::pair<glm::vec2, int>> expected;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int id = row == 2 && col == 0 ? 101 : row == 2 && col == 1 ? 103 : row == 2 && col == 2 ? 108 : 0;
      expected.emplace_back(Key(row, col), id);
    }
  // Compared as lists, so the order counts too: row by row from the top, left to right.
  EXPECT_EQ(cells, expected);
}

TEST_F(BackpackGridTest, GravityAboveACellAndTheMultiCellQueries) {
  OpenWith({{2, 0, 101}, {1, 0, 102}, {0, 0, 103}});
  game::BackpackGrid& grid = Bag();
  grid.RemoveItem(*grid.ItemAt(2, 0), 2, 0);
  // Removing leaves a gap, and this call closes it: 102 falls from row 1 to 2 and 103 from row 0
  // to 1.
  grid.DropItemsAbove({2, 0});
  EXPECT_EQ(Ids(), (std::vector<int>{0, 0, 0, 103, 0, 0, 102, 0, 0}));

  // A two-cell item grabbed by its left half.
  engine::SceneObject& made = *grid.Create2Item();
  auto& two = *made.Get<MazeItemRender>();
  // Called by hand, since no frame runs between making the item and using it.
  two.OnStart();
  ASSERT_EQ(two.subCenters.size(), 2u);
  // The offset names the half that is held, so the rows and columns passed below are those of the
  // left half.
  two.offset = two.subCenters[0];
  // With the left half on (2, 1), the right one lies a column further, on (2, 2).
  EXPECT_EQ(grid.GetOtherCenterPoint(two, two.subCenters[1], 2, 1), glm::ivec2(2, 2));
  const struct {
    int row, col;
    bool inBag, allIn, canPlace;
  } cases[] = {
      {2, 1, true, true, true},     // both halves on empty cells
      {2, 2, true, false, false},   // the right half is off the grid
      {1, 0, true, true, false},    // the left half is on 102
      {-1, 0, false, false, false}  // above the grid
  };
  // The three queries get stricter: the first looks at the held half's cell, the second wants both
  // halves on the grid, and the third also wants their cells empty. At (2, 2) the held half is on
  // the grid but the other would need column 3, so only the first is true.
  for (const auto& c : cases) {
    EXPECT_EQ(grid.IsItemInBag(two, c.row, c.col), c.inBag) << c.row << ", " << c.col;
    EXPECT_EQ(grid.CheckItemAllInBag(two, c.row, c.col), c.allIn) << c.row << ", " << c.col;
    EXPECT_EQ(grid.CheckItemCanPlace(two, c.row, c.col), c.canPlace) << c.row << ", " << c.col;
  }
  grid.PlaceItem(two, 2, 1);
  two.inBag = true;
  // Both cells hold the same view, and posInfo names both.
  EXPECT_EQ(grid.ItemAt(2, 1), &two);
  EXPECT_EQ(grid.ItemAt(2, 2), &two);
  EXPECT_EQ(two.posInfo, (std::vector<glm::vec2>{Key(2, 1), Key(2, 2)}));
  // Given the cell of one half, the removal clears the other cell too.
  grid.RemoveItem(two, 2, 1);
  EXPECT_FALSE(grid.ItemAt(2, 2));
}

}  // namespace
