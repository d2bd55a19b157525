// The shipped kitchen: every recipe cooks to its dish from its ingredients in any order, a larger recipe
// is not hidden by a smaller one inside it, every food combination is found from its dishes, and the
// fight window's recipe book shows the recipes the game loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "DataMgr/DataMgrFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Config/ConfigConter.h"
#include "game/UI/FightWindowFixture.h"

namespace {

using game::ConfigConter;
using game::DataMgr;

// Each test starts with new player data whose recipes have been filled in, so recipes learned or
// cooked in one test do not count in the next.
class CookingContentTest : public stewtest::DataMgrTest {
 protected:
  CookingContentTest() {
    DataMgr::data = std::make_shared<game::PlayerData>();
    DataMgr::data->InitRecipes();
    ConfigConter::Initialized();
    // Initialized() only asks for the dishes and combos; they arrive during later frames, so the
    // tests would find the maps unfilled without these.
    Frames(3);
  }
};

TEST_F(CookingContentTest, EveryRecipeCooksToItsDishFromItsIngredientsInAnyOrder) {
  struct Cook {
    int recipe;
    std::vector<int> ingredients;
    int dish;
  };
  const std::vector<Cook> book{{301, {101, 101, 102}, 209}, {302, {101, 105, 103}, 210},
                               {303, {104, 105}, 211},      {304, {102, 106}, 212},
                               {305, {103, 101}, 213},      {306, {108, 107}, 214}};
  // The sizes must match, so a recipe added to the content fails here until the table lists it
  // too.
  ASSERT_EQ(DataMgr::data->recipeDic.Size(), book.size());
  for (const Cook& c : book) {
    auto selection = c.ingredients;
    // next_permutation visits all orders only from a sorted start. It skips equal ones: {101, 101,
    // 102} gives three orders, not six.
    std::sort(selection.begin(), selection.end());
    do {
      SCOPED_TRACE(::testing::PrintToString(selection));
      auto [dish, extra] = DataMgr::CookFood(selection);
      ASSERT_TRUE(dish);
      EXPECT_EQ(dish->itemid, c.dish);
      ASSERT_TRUE(extra);
      // The leftovers must be present but empty, since the selection holds exactly what the recipe
      // needs.
      EXPECT_TRUE(extra->empty());
    } while (std::next_permutation(selection.begin(), selection.end()));
    // Cooking also updates the player's own copy of the recipe: it becomes known and its count
    // goes up.
    const auto& recipe = DataMgr::data->recipeDic.At(c.recipe);
    EXPECT_TRUE(recipe->isKnown);
    EXPECT_GE(recipe->cookCount, 1);
    // This overload takes the recipe itself, so it has nothing to match and returns just the dish.
    EXPECT_EQ(DataMgr::CookFood(*recipe)->itemid, c.dish) << "the restaurant's way";
  }
}

TEST_F(CookingContentTest, ASpareIngredientRidesAlongAndASingleIngredientMatchesNoRecipe) {
  // 104 and 105 make recipe 303, dish 211, even with 106 between them. 106 belongs to recipe 304,
  // but that also needs 102, so it is handed back as the extra.
  auto [dish, extra] = DataMgr::CookFood(std::vector<int>{104, 106, 105});
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->itemid, 211);
  EXPECT_EQ(extra, std::vector<int>{106});
  for (int id = 101; id <= 108; ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(DataMgr::RecipeMatch({id}).first) << "a lone ingredient is cooked into its own dish";
    EXPECT_EQ(ConfigConter::LoadIngredientConfig(id)->GetFood.Id(), id + 100);
  }
}

TEST_F(CookingContentTest, EveryFoodCombinationIsFoundFromItsDishes) {
  ASSERT_EQ(ConfigConter::foodComboCfg.size(), 3u);
  for (const auto& [id, combo] : ConfigConter::foodComboCfg) {
    SCOPED_TRACE(id);
    // There are three slots whatever the combo's size. For a pair such as 209 and 212 the third
    // stays null and must not stop the match.
    std::vector<std::shared_ptr<game::MazeFood>> slots(3);
    for (size_t i = 0; i < combo->foods.size(); ++i)
      slots[i] = std::make_shared<game::MazeFood>(combo->foods[i].Id(), std::nullopt);
    auto found = DataMgr::FoodComboCheck(slots);
    ASSERT_TRUE(found);
    // The dishes of one combo must not set off another one as well.
    ASSERT_EQ(found->size(), 1u);
    ASSERT_EQ(found->front().addBuffs.size(), combo->combo.addBuffs.size());
    EXPECT_EQ(found->front().addBuffs.front().buff.Id(), combo->combo.addBuffs.front().buff.Id());
    for (const auto& buff : found->front().addBuffs) {
      EXPECT_EQ(buff.target, game::BuffTarget::友方);
      EXPECT_GE(buff.round, 1);
    }
  }
  // Three empty slots give no result at all, not an empty list.
  EXPECT_FALSE(DataMgr::FoodComboCheck({nullptr, nullptr, nullptr}));
}

using RecipeBookTest = stewtest::FightWindowTest;

// The book is laid out by hand; it must show each recipe record as loaded: its ingredients' icons in
// order, its dish's icon and name, and no recipe the records lack.
TEST_F(RecipeBookTest, TheFightWindowsRecipeBookShowsEveryRecipeRecordAsLoaded) {
  // The game has to be started and the fight opened before the window can be read below.
  Start();
  OpenFight();
  engine::SceneObject* entries = window->nodula->FindDeep("Entries");
  ASSERT_TRUE(entries);
  const auto& book = DataMgr::data->recipeDic;
  ASSERT_EQ(book.Size(), 6u);
  // With the counts equal and each recipe found by name below, there is no room for an entry
  // without a record.
  EXPECT_EQ(entries->ChildCount(), book.Size());
  for (const auto& [id, recipe] : book) {
    SCOPED_TRACE(id);
    auto record = ConfigConter::LoadRecipeConfig(id);
    ASSERT_TRUE(record);
    engine::SceneObject* entry = entries->Find("Recipe" + std::to_string(id));
    ASSERT_TRUE(entry);
    for (size_t i = 0; i < record->ingredients.size(); ++i) {
      engine::SceneObject* icon = entry->Find("Ingredient" + std::to_string(i));
      ASSERT_TRUE(icon) << i;
      EXPECT_EQ(icon->Get<engine::Image>()->SpriteName(), record->ingredients[i].Get()->ICon) << i;
    }
    // The name after the last must be missing: a recipe with two ingredients has Ingredient0 and
    // Ingredient1, and an Ingredient2 would be a leftover icon.
    EXPECT_FALSE(entry->Find("Ingredient" + std::to_string(record->ingredients.size())));
    auto dish = record->food.Get();
    ASSERT_TRUE(dish);
    EXPECT_EQ(entry->Find("Dish")->Get<engine::Image>()->SpriteName(), dish->ICon);
    EXPECT_EQ(entry->Find("DishName")->Get<engine::Text>()->String(), dish->Name);
  }
}

}  // namespace
