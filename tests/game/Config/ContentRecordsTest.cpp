// The records the game ships with: they pass the package check, and hold what the fights and the
// kitchen rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StewPaths.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordCheck.h"
#include "game/Config/RecordPackage.h"
#include "game/Data/RoleData.h"

namespace {

using game::ConfigConter;

// GameEngine is made without a path here, so it opens the shipped content and not a scratch
// package.
class ContentRecordsTest : public ::testing::Test {
 protected:
  stewtest::GameEngine game;
};

TEST_F(ContentRecordsTest, EveryRecordReadsAndEveryReferenceResolves) {
  // The check throws at a fault with the file's name in the message, so a failure here points at
  // the record to mend.
  EXPECT_NO_THROW(game::CheckConfigRecords(*game.engine, STEW_PACKAGE_DIR));
}

TEST_F(ContentRecordsTest, RolesStartFromTheirStatsAndGrowTenPercentALevel) {
  struct Row {
    int id;
    const char* casten;
    int hp, atk, agl;
    std::vector<int> drops;
  };
  for (const Row& r : std::vector<Row>{{1, "BlueWarrior", 200, 8, 2, {}},
                                       {4, "BlueArcher", 100, 7, 5, {}},
                                       {6, "PurplePawn", 150, 6, 2, {}},
                                       {11, "OrcRider", 200, 8, 2, {}},
                                       {15, "Slime", 100, 8, 3, {}},
                                       {13, "XieZi", 32, 6, 1, {103, 104, 105}},
                                       {14, "TreeSpirit", 40, 5, 1, {101, 102, 106}},
                                       {16, "VolcanicTurtle", 200, 13, 1, {103, 105, 107, 108}}}) {
    SCOPED_TRACE(r.id);
    auto config = ConfigConter::LoadRoleConfig(r.id);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->casten, r.casten);
    // For roles up to id 11 the type's number equals the id. The later ones are not held to that.
    if (r.id <= 11) {
      EXPECT_EQ(static_cast<int>(config->mtype), r.id);
    }
    // Four experience steps lead from the first level to the fifth, which is why each stat list
    // below must have five entries.
    EXPECT_EQ(config->lvUpExp, (std::vector<int>{20, 40, 80, 160}));
    game::RoleData role(*config);
    // phyStr is expected to start equal to agl, so r.agl stands twice in the expected list.
    EXPECT_EQ((std::vector<int>{role.Hp(), role.Atk(), role.Agl(), role.phyStr}),
              (std::vector<int>{r.hp, r.atk, r.agl, r.agl}));
    // Index 1 is the second level, ten percent up and rounded to the nearest whole: 200 becomes
    // 220, and 32 gives 35.2, so 35.
    EXPECT_EQ(config->hp[1], static_cast<int>(std::lround(r.hp * 1.1)));
    for (auto* list : {&config->hp, &config->atk, &config->magic, &config->def, &config->agl})
      EXPECT_EQ(list->size(), 5u) << "every level that experience reaches";
    std::vector<int> drops;
    for (auto& d : config->ingredients) drops.push_back(d.Id());
    EXPECT_EQ(drops, r.drops);
  }
}

TEST_F(ContentRecordsTest, IngredientsCookAloneIntoTheirDishesAndRecipesIntoTheirs) {
  for (int id = 101; id <= 108; ++id) {
    SCOPED_TRACE(id);
    auto ingredient = ConfigConter::LoadIngredientConfig(id);
    ASSERT_TRUE(ingredient);
    EXPECT_EQ(ingredient->type, game::ItemType::食材);
    // Ingredient and dish ids run side by side: 101 cooks into 201, and so on up to 108 into 208.
    EXPECT_EQ(ingredient->GetFood.Id(), id + 100);
    ASSERT_TRUE(ingredient->GetFood.Get());
    EXPECT_EQ(ingredient->GetFood->addBuffs.size(), 1u) << "a plain dish adds one buff";
  }
  struct Cook {
    int recipe;
    std::vector<int> ingredients;
    int dish;
  };
  std::vector<Cook> book{{301, {101, 101, 102}, 209}, {302, {101, 105, 103}, 210}, {303, {104, 105}, 211},
                         {304, {102, 106}, 212},      {305, {103, 101}, 213},      {306, {108, 107}, 214}};
  std::vector<int> order;
  ConfigConter::LoadLabel<game::RecipeConfig>(ConfigConter::kRecipeLabel,
                                              [&](const auto& r) { order.push_back(r->id); }, {});
  // The label load delivers its records during a frame, so the order list is still empty until
  // this call.
  game.engine->Frame(0);
  EXPECT_EQ(order, (std::vector<int>{301, 302, 303, 304, 305, 306}));
  for (const Cook& c : book) {
    SCOPED_TRACE(c.recipe);
    auto recipe = ConfigConter::LoadRecipeConfig(c.recipe);
    ASSERT_TRUE(recipe);
    std::vector<int> ids;
    for (auto& i : recipe->ingredients) {
      ASSERT_TRUE(i.Get());
      ids.push_back(i.Id());
    }
    // The comparison keeps order and repeats: recipe 301 must list 101 twice and then 102.
    EXPECT_EQ(ids, c.ingredients);
    ASSERT_TRUE(recipe->food.Get());
    EXPECT_EQ(recipe->food.Id(), c.dish);
    EXPECT_EQ(recipe->food->addBuffs.size(), 2u) << "a recipe dish adds two buffs";
  }
}

TEST_F(ContentRecordsTest, DishesCombosAndBuffsAreComplete) {
  // The maps are static, so entries left by another test would spoil the counts below.
  ConfigConter::foodCfg.clear();
  ConfigConter::foodComboCfg.clear();
  ConfigConter::Initialized();
  game.engine->Frame(0);
  // Eight plain dishes, 201 to 208, and six recipe dishes, 209 to 214. The map is sorted by id, so
  // 14 entries between 201 and 214 also mean that no id is skipped.
  EXPECT_EQ(ConfigConter::foodCfg.size(), 14u);
  EXPECT_EQ(ConfigConter::foodCfg.begin()->first, 201);
  EXPECT_EQ(ConfigConter::foodCfg.rbegin()->first, 214);
  ASSERT_EQ(ConfigConter::foodComboCfg.size(), 3u);
  std::vector<std::vector<int>> combos;
  for (auto& [id, combo] : ConfigConter::foodComboCfg) {
    std::vector<int> foods;
    for (auto& f : combo->foods) foods.push_back(f.Id());
    combos.push_back(foods);
    for (auto& b : combo->combo.addBuffs) {
      EXPECT_EQ(b.target, game::BuffTarget::友方) << id;
      EXPECT_GE(b.round, 1) << id;
    }
  }
  // The combos are collected in the order of their ids, and the dishes within each keep the
  // record's order, so both orders are checked.
  EXPECT_EQ(combos, (std::vector<std::vector<int>>{{209, 212}, {206, 211}, {202, 208, 213}}));

  std::set<game::BuffType> kinds;
  for (int id = 1; id <= 14; ++id) {
    auto buff = ConfigConter::LoadBuffConfig(id);
    ASSERT_TRUE(buff) << id;
    kinds.insert(buff->buffType);
    EXPECT_FALSE(buff->buffName.empty());
  }
  // Fourteen records giving fourteen different types means that no two buffs share one.
  EXPECT_EQ(kinds.size(), 14u);
  EXPECT_FALSE(kinds.count(game::BuffType::None));

  // Plain dishes in their order: heal 8, end-of-turn heal 4, attack +2, poison 3, burn 3, double hit for
  // two rounds, bleed 2, shackle; the harmful ones land on the foe.
  using B = game::BuffType;
  struct Plain {
    B type;
    float value;
    bool foe;
  };
  std::vector<Plain> plain{
      {B::治疗, 8, false}, {B::回合结束后恢复HP, 4, false}, {B::攻击加成, 2, false}, {B::中毒, 3, true},
      {B::灼烧, 3, true},  {B::双重攻击, 1, false},         {B::流血效果, 2, true},  {B::束缚, 1, true}};
  // Row i describes dish 201 + i, so row 0 is the heal of 201 and row 7 the shackle of 208.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(201 + i);
    const auto& add = ConfigConter::foodCfg.at(201 + i)->addBuffs.at(0);
    EXPECT_EQ(add.buff->buffType, plain[static_cast<size_t>(i)].type);
    EXPECT_FLOAT_EQ(add.value, plain[static_cast<size_t>(i)].value);
    // The two sides are compared as booleans, so a helpful dish aimed at the foe fails just as a
    // harmful one aimed at a friend does.
    EXPECT_EQ(add.target == game::BuffTarget::敌方, plain[static_cast<size_t>(i)].foe);
  }
  // The table has no column for rounds, so the two rounds of the double hit, dish 206, are checked
  // on their own.
  EXPECT_EQ(ConfigConter::foodCfg.at(206)->addBuffs[0].round, 2);
  ConfigConter::foodCfg.clear();
  ConfigConter::foodComboCfg.clear();
}

TEST_F(ContentRecordsTest, ItemsAndTheKeySetting) {
  struct Row {
    int id;
    const char* name;
    int stack;
    bool usable;
  };
  for (const Row& r :
       std::vector<Row>{{1, "金币", 999, false}, {2, "木头", 99, false}, {3, "宝箱", 1, true}}) {
    auto item = ConfigConter::LoadItemConfig(r.id);
    ASSERT_TRUE(item) << r.id;
    // A lookup for ItemConfig also accepts its subclasses, so the exact type name is checked to
    // show that these are plain items.
    EXPECT_EQ(item->TypeName(), "ItemConfig");
    EXPECT_EQ(item->Name, r.name);
    EXPECT_EQ(item->maxcount, r.stack);
    EXPECT_EQ(item->canuse, r.usable);
  }
  EXPECT_EQ(ConfigConter::LoadItemConfig(3)->des, "又到了最爱的\"抽卡\"环节!来试试你的手气吧!");
  std::string key = ConfigConter::LoadEncryptKey();
  EXPECT_EQ(key, "vb[]-_+=~;:?.,31");
  EXPECT_EQ(key.size(), 16u);
}

}  // namespace
