/*
 * Looks up configuration records by id, by type and by label in a small package written for the
 * test. The fixture writes the records and only then starts an engine on that folder, and the
 * lookups go through the static functions of ConfigConter. Loads by id answer at once, while loads
 * by label deliver on a later frame, so those tests must run a frame before they look. The dish
 * and combo maps are static and shared by all tests in the process, so the fixture empties them
 * before and after each one.
 */
#include "game/Config/ConfigConter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Config/RecordPackage.h"

namespace {

using engine::Json;
using engine::LogLevel;
using game::ConfigConter;

Json Dish(int id, const std::string& name) { return {{"itemid", id}, {"Name", name}, {"type", 6}}; }

// The index lists records out of id order ("10" before "9", and 12 before both), with a second dish
// of id 9 behind the first. A plain item under the label is not a dish.
class ConfigConterTest : public ::testing::Test {
 protected:
  ConfigConterTest() {
    package.Add("dishes/12.json", "12", "FoodConfig", Dish(12, "十二"), {"FoodLabel"});
    package.Add("dishes/10.json", "10", "FoodConfig", Dish(10, "十"), {"FoodLabel"});
    package.Add("dishes/9.json", "9", "FoodConfig", Dish(9, "九"), {"FoodLabel"});
    package.Add("dishes/9b.json", "9b", "FoodConfig", Dish(9, "又一个九"), {"FoodLabel"});
    package.Add("items/8.json", "8", "ItemConfig", {{"itemid", 8}, {"Name", "木头"}}, {"FoodLabel"});
    package.Add("roles/9.json", "9", "RoleConfig", {{"mid", 9}, {"roleName", "剑客"}});
    package.Add("combos/401.json", "401", "FoodComboConfig", {{"id", 401}, {"foods", {9, 10}}},
                {"FoodComboLabel"});
    game = std::make_unique<stewtest::GameEngine>(package.Path());
    ConfigConter::foodCfg.clear();
    ConfigConter::foodComboCfg.clear();
  }
  ~ConfigConterTest() override {
    ConfigConter::foodCfg.clear();
    ConfigConter::foodComboCfg.clear();
  }
  // The package is declared before the engine, so it is destroyed after it and the folder outlives
  // its reader.
  stewtest::RecordPackage package;
  std::unique_ptr<stewtest::GameEngine> game;
};

TEST_F(ConfigConterTest, RecordsLoadByIdAndByType) {
  // Address "9" holds both a role and a dish, so the type asked for has to pick the right record.
  auto role = ConfigConter::LoadRoleConfig(9);
  auto item = ConfigConter::LoadItemConfig(8);
  auto dish = ConfigConter::LoadFoodConfig(9);  // the dish at "9", not the later one at "9b"
  ASSERT_TRUE(role && item && dish);
  EXPECT_EQ(role->roleName, "剑客");
  EXPECT_EQ(item->TypeName(), "ItemConfig");
  EXPECT_EQ(dish->Name, "九");
  EXPECT_EQ(ConfigConter::LoadItemConfig(12)->TypeName(), "FoodConfig") << "a base type finds its subclasses";

  // The capture must exist before the loop: the four loads run while the list is being built,
  // ahead of the first pass through the body. Ids 99 and 402 exist nowhere; 12 and 9 exist, but as
  // other kinds, and must miss just the same.
  engine::LogCapture log;
  for (auto [found, line] : std::vector<std::pair<bool, std::string>>{
           {ConfigConter::LoadRoleConfig(99) != nullptr, "没有对应的角色数据,ID: 99"},
           {ConfigConter::LoadIngredientConfig(12) != nullptr, "没有对应的食材数据,ID: 12"},
           {ConfigConter::LoadBuffConfig(9) != nullptr, "没有对应的buff数据,ID: 9"},
           {ConfigConter::LoadFoodComboConfig(402) != nullptr, "没有对应的料理combo数据,ID: 402"}}) {
    EXPECT_FALSE(found) << line;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#00ff00>" + line + "</color>")) << line;
  }
}

TEST_F(ConfigConterTest, LabelsDeliverInAscendingIdAndTheFirstOfAnIdStays) {
  std::vector<std::string> seen;
  ConfigConter::LoadLabel<game::FoodConfig>(ConfigConter::kFoodLabel,
                                            [&](const auto& dish) { seen.push_back(dish->Name); }, {});
  engine::LogCapture log;
  ConfigConter::Initialized();
  EXPECT_TRUE(ConfigConter::foodCfg.empty()) << "filled on a later frame";
  game->engine->Frame(0);
  // The order is by number, not by text, which would put "10" before "9". The two dishes of id 9
  // keep their order in the index, and the plain item 8 is left out although it carries the label.
  EXPECT_EQ(seen, (std::vector<std::string>{"九", "又一个九", "十", "十二"}));
  // Four dishes were delivered, but two share id 9, so the map holds three.
  ASSERT_EQ(ConfigConter::foodCfg.size(), 3u);
  EXPECT_EQ(ConfigConter::foodCfg.at(9)->Name, "九");
  ASSERT_EQ(ConfigConter::foodComboCfg.size(), 1u);
  EXPECT_EQ(ConfigConter::foodComboCfg.at(401)->foods[1].Id(), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#00ff00>食物信息加载完成 总个数为3</color>"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#00ff00>食物羁绊加载完成 总个数为1</color>"));
}

TEST_F(ConfigConterTest, ReferencesResolveThroughTheCatalogueAndMissOnDanglingIds) {
  auto combo = ConfigConter::LoadFoodComboConfig(401);
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->foods[0]->Name, "九");
  // An id with no record and a reference that was never given an id both resolve to null, so
  // callers must check before using the result.
  EXPECT_EQ(game::CfgRef<game::FoodConfig>(77).Get(), nullptr);
  EXPECT_EQ(game::CfgRef<game::FoodConfig>().Get(), nullptr);
}

TEST(ItemConfigTest, TheTypeHookKeepsTheFlagsInStep) {
  game::ItemConfig item;
  item.ItemTypeChange(game::ItemType::解析物);
  EXPECT_TRUE(item.isAnalyze);
  EXPECT_FALSE(item.isFood);
  // The same item is changed twice, so the second call has to clear the first flag as well as set
  // its own.
  item.ItemTypeChange(game::ItemType::食材);
  EXPECT_FALSE(item.isAnalyze);
  EXPECT_TRUE(item.isFood);
}

}  // namespace
