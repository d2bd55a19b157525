/*
 * Checks that a package of configuration records is refused when one record is faulty, and that
 * the message names the file at fault. Sound() writes a small set of records that agree with each
 * other, and the first test shows that this set passes. Each case then adds one bad record to a
 * fresh copy of the set, starts an engine on the folder and expects a RecordError. Since the base
 * is known to pass, the error must come from the added record.
 */
#include "game/Config/RecordCheck.h"

#include <gtest/gtest.h>

#include "game/Config/RecordPackage.h"

namespace {

using engine::Json;

struct BadCase {
  const char* what;
  std::function<void(stewtest::RecordPackage&)> add;
  // Compared as a prefix, so a case may give just the file where the rest of the wording is left
  // open.
  std::string message;  // the file named first, then the fault
};

// The cases rely on these ids: dish 201 uses buff 4, ingredient 101 cooks into dish 201, and item
// 5 has the smallest counts allowed, 1 and 1. Changing an id here can take the intended fault out
// of a case.
void Sound(stewtest::RecordPackage& p) {
  p.Add("buffs/4.json", "4", "BuffConfig", {{"buffid", 4}, {"buffName", "治疗"}});
  p.Add("dishes/201.json", "201", "FoodConfig",
        {{"itemid", 201}, {"addBuffs", {{{"buff", 4}, {"value", 8}, {"round", 1}}}}});
  p.Add("ingredients/101.json", "101", "IngredientConfig", {{"itemid", 101}, {"GetFood", 201}});
  p.Add("items/5.json", "5", "ItemConfig",
        {{"itemid", 5}, {"type", 2}, {"analyzeMinCount", 1}, {"analyzeMaxCount", 1}});
}

TEST(RecordCheckTest, ASoundPackagePasses) {
  stewtest::RecordPackage package;
  Sound(package);
  stewtest::GameEngine game(package.Path());
  EXPECT_NO_THROW(game::CheckConfigRecords(*game.engine, package.Path()));
}

TEST(RecordCheckTest, FaultsAreRefusedNamingTheFile) {
  std::vector<BadCase> cases{
      {"unknown field",
       [](auto& p) {
         p.Add("recipes/301.json", "301", "RecipeConfig", {{"id", 301}, {"ingredeints", {101}}});
       },
       "config/recipes/301.json: unknown field \"ingredeints\""},
      {"wrong type",
       [](auto& p) {
         p.Add("roles/1.json", "1", "RoleConfig", {{"mid", 1}, {"hp", "many"}});
       },
       "config/roles/1.json"},
      {"dangling id",
       [](auto& p) {
         // Ingredient 101 exists, so the check has to get past a good reference to find that 109
         // is missing.
         p.Add("recipes/301.json", "301", "RecipeConfig", {{"id", 301}, {"ingredients", {101, 109}}});
       },
       "config/recipes/301.json: refers to IngredientConfig \"109\""},
      {"reference to the wrong kind",
       [](auto& p) {
         // The id 101 does exist, but as an ingredient. A reference must match in type as well as
         // in id.
         p.Add("recipes/301.json", "301", "RecipeConfig", {{"id", 301}, {"food", 101}});
       },
       "config/recipes/301.json: refers to FoodConfig \"101\""},
      {"duplicate id across item kinds",
       [](auto& p) {
         // Dishes and plain items share one range of ids, so an item may not take 201 although its
         // type and file differ from the dish's.
         p.Add("items/201.json", "201", "ItemConfig", {{"itemid", 201}});
       },
       "config/items/201.json: item id 201 is already taken by config/dishes/201.json"},
      {"id that is not its address",
       [](auto& p) {
         p.Add("buffs/5.json", "5", "BuffConfig", {{"buffid", 6}});
       },
       "config/buffs/5.json: id 6 differs from its address"},
      {"dangling id in a record split out of a kind file",
       [](auto& p) {
         // With "$source" set, the message must name that file and the record's id, not the split
         // file in which the record is stored.
         p.Add("recipes/306.json", "306", "RecipeConfig",
               {{"$source", "config/recipes.json"}, {"id", 306}, {"ingredients", {101, 199}}});
       },
       "config/recipes.json (record 306): refers to IngredientConfig \"199\", which does not exist"},
      {"duplicate id across kind files",
       [](auto& p) {
         // Only the new item has a "$source", so the message names it by its kind file and the
         // dish by its own file.
         p.Add("items/201.json", "201", "ItemConfig", {{"$source", "config/items.json"}, {"itemid", 201}});
       },
       "config/items.json (record 201): item id 201 is already taken by config/dishes/201.json"},
      {"解析物 that yields no results",
       [](auto& p) {
         // The least count must be at least 1 and at most the greatest count: 0 breaks the first
         // rule here, and 4 against 2 breaks the second in the next case.
         p.Add("items/4.json", "4", "ItemConfig",
               {{"itemid", 4}, {"type", 2}, {"analyzeMinCount", 0}, {"analyzeMaxCount", 3}});
       },
       "config/items/4.json: 解析物 analyzeMinCount 0 must be at least 1 and at most analyzeMaxCount 3"},
      {"解析物 whose least count is above its most",
       [](auto& p) {
         p.Add("items/4.json", "4", "ItemConfig",
               {{"itemid", 4}, {"type", 2}, {"analyzeMinCount", 4}, {"analyzeMaxCount", 2}});
       },
       "config/items/4.json: 解析物 analyzeMinCount 4 must be at least 1 and at most analyzeMaxCount 2"},
      {"unknown record type",
       [](auto& p) {
         p.Add("odd/1.json", "1", "OddConfig", {{"id", 1}});
       },
       "config/odd/1.json"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    stewtest::RecordPackage package;
    Sound(package);
    c.add(package);
    // The engine is started after the bad record is written, so it reads the finished catalogue.
    stewtest::GameEngine game(package.Path());
    try {
      game::CheckConfigRecords(*game.engine, package.Path());
      // Reached only if the check did not throw, so a fault that slips through is reported under
      // the name of its case.
      ADD_FAILURE() << "accepted";
    } catch (const game::RecordError& e) {
      // rfind with position 0 can match only at the start of the text, so a result of 0 means that
      // the message begins with the expected words.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
