// Matching a selection of ingredients against the recipe book, and equipped dishes against the food
// combinations.
#include <gtest/gtest.h>

#include "DataMgrFixture.h"
#include "game/Config/ConfigConter.h"

namespace {

using game::DataMgr;
using game::Recipe;
using Ids = std::vector<int>;

// Checks coverage as a count: a recipe or food combination is covered when the selection holds
// each of its ids at least as often as it does, in any order. The tests fill DataMgr's static
// state with small records of their own, so the results follow from the lists written here. The
// first covered entry wins, and what a selection has beyond its recipe comes back as spare ids,
// each named once.
constexpr int A = 101, B = 102, C = 103;

class RecipeMatchTest : public stewtest::DataMgrTest {
 protected:
  // A bare save, without CreatePlayerData or InitRecipes, so the book holds only what Book adds.
  RecipeMatchTest() { DataMgr::data = std::make_shared<game::PlayerData>(); }
  // Returns the very object it puts into the book, so a test can compare matches by pointer and
  // read the flags that cooking sets. It gives the recipe no dish.
  std::shared_ptr<Recipe> Book(int id, Ids ids) {
    auto r = std::make_shared<Recipe>();
    r->ids = ids;
    r->name = "r" + std::to_string(id);
    DataMgr::data->recipeDic.Add(id, r);
    return r;
  }
};

TEST_F(RecipeMatchTest, ASelectionCoversARecipeAsAMultisetAndNamesEachSpareIdOnce) {
  struct Case {
    Ids recipe, selection;
    bool covered;
    Ids leftovers;
  };
  // In the second row the recipe's second A finds no partner, so it is not covered. In the fourth,
  // {C, B, A, C, B} gives one A and one B to the recipe; the spare C, C and B are named as {C, B}.
  for (const Case& c : std::vector<Case>{{{A, A, B}, {A, B, A}, true, {}},
                                         {{A, A, B}, {A, B}, false, {}},
                                         {{B}, {A, A, B}, true, {A}},
                                         {{A, B}, {C, B, A, C, B}, true, {C, B}},
                                         {{}, {A}, true, {A}},
                                         {{C}, {}, false, {}}}) {
    SCOPED_TRACE(::testing::PrintToString(c.recipe) + " by " + ::testing::PrintToString(c.selection));
    // The leftovers are optional: no value when the recipe is not covered, an empty list when it
    // is covered exactly.
    auto [covered, leftovers] = DataMgr::AreArraysContain(c.recipe, c.selection);
    EXPECT_EQ(covered, c.covered);
    if (c.covered) {
      ASSERT_TRUE(leftovers);
      EXPECT_EQ(*leftovers, c.leftovers);
    } else {
      EXPECT_FALSE(leftovers);
    }
    EXPECT_EQ(Recipe::AreArraysContain(c.recipe, c.selection), c.covered) << "the record's own check agrees";
  }
}

TEST_F(RecipeMatchTest, TheFirstCoveredRecipeInBookOrderWinsAndCookingCountsIt) {
  auto pair = Book(1, {A, B});
  auto triple = Book(2, {A, B, C});
  auto empty = Book(3, {});

  // This selection covers both the pair and the triple. The pair has the lower id, so it is taken
  // and C is left over, although the triple would have used all three.
  auto [first, spare] = DataMgr::RecipeMatch({C, B, A});
  EXPECT_EQ(first, pair) << "the earlier recipe wins even where a later one fits better";
  EXPECT_EQ(spare, Ids{C});

  // Two Cs cover neither the pair nor the triple, so the search reaches recipe 3. Both are spare,
  // and C is named once.
  auto [fallback, all] = DataMgr::RecipeMatch({C, C});
  EXPECT_EQ(fallback, empty) << "a recipe without ingredients covers any selection";
  EXPECT_EQ(all, Ids{C});

  // Without the recipe that accepts everything, a selection can fail to match at all.
  DataMgr::data->recipeDic.Remove(3);
  auto [none, nothing] = DataMgr::RecipeMatch({C});
  EXPECT_EQ(none, nullptr);
  EXPECT_FALSE(nothing);

  // Given ids, CookFood matches first, then unlocks and counts the recipe it found. Both happen
  // even though no dish comes out.
  auto [dish, extra] = DataMgr::CookFood(Ids{A, B});
  EXPECT_EQ(dish, nullptr) << "a recipe without a dish record gives none";
  EXPECT_TRUE(pair->isKnown);
  EXPECT_EQ(pair->cookCount, 1);
  EXPECT_FALSE(triple->isKnown);

  // Given a recipe, there is nothing to match and only the count goes up; unlocking is a separate
  // call.
  DataMgr::CookFood(*triple);
  EXPECT_EQ(triple->cookCount, 1);
  EXPECT_FALSE(triple->isKnown) << "cooking a given recipe does not unlock it";
  DataMgr::UnLockRecipe(*triple);
  EXPECT_TRUE(triple->isKnown);
}

TEST_F(RecipeMatchTest, ArraysAreEqualAsSortedArraysOfTheSameLength) {
  struct Case {
    Ids a, b;
    bool equal;
  };
  // Unlike coverage, this fails on a surplus on either side. {A, A} and {A, B} have the same
  // length but still differ once sorted.
  for (const Case& c : std::vector<Case>{{{A, B, A}, {A, A, B}, true},
                                         {{A, B}, {A, B, C}, false},
                                         {{A, B, C}, {A, B}, false},
                                         {{A, A}, {A, B}, false},
                                         {{}, {}, true}}) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
    EXPECT_EQ(Recipe::AreArraysEqual(c.a, c.b), c.equal);
  }
}

TEST_F(RecipeMatchTest, EquippedDishesFindTheFirstCombinationTheyCover) {
  // The table is static and outlives the test, so it is kept here and put back at the end.
  auto saved = game::ConfigConter::foodComboCfg;
  // The check returns a combination's buffs and not its id, so each one gets a buff value of its
  // own to show which was found.
  auto combo = [](int id, const char* name, Ids foods, int buffValue) {
    auto c = std::make_shared<game::FoodComboConfig>();
    c->id = id;
    c->Name = name;
    for (int f : foods) c->foods.emplace_back(f);
    c->combo.addBuffs.push_back({.value = static_cast<float>(buffValue)});
    return std::shared_ptr<const game::FoodComboConfig>(c);
  };
  auto dish = [](int id) { return std::make_shared<game::MazeFood>(id, std::nullopt); };
  constexpr int X = 209, Y = 212, Z = 213;

  game::ConfigConter::foodComboCfg = {{1, combo(1, "双X", {X, X}, 1)}, {2, combo(2, "XY", {X, Y}, 2)}};
  engine::LogCapture log;
  // The empty slot is passed over, leaving X and Y. Combination 1 needs two X, so the search goes
  // on to combination 2.
  auto found = DataMgr::FoodComboCheck({dish(X), nullptr, dish(Y)});
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().addBuffs.front().value, 2) << "one X does not cover [X, X]";
  EXPECT_EQ(GreenLines(log), std::vector<std::string>{"当前装备料理可以组成羁绊XY"});

  EXPECT_FALSE(DataMgr::FoodComboCheck({dish(Z), nullptr, nullptr})) << "none, not an empty list";

  game::ConfigConter::foodComboCfg[3] = combo(3, "空", {}, 3);
  // With all three slots empty, combinations 1 and 2 cannot be covered, which leaves the empty
  // one.
  auto any = DataMgr::FoodComboCheck({nullptr, nullptr, nullptr});
  ASSERT_TRUE(any);
  EXPECT_EQ(any->front().addBuffs.front().value, 3) << "an empty combination is covered by any equipment";
  game::ConfigConter::foodComboCfg = saved;
}

}  // namespace
