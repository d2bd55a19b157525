/*
 * Saves player data, loads it again and checks that values, order and shared objects survive, and
 * that a save which does not fit is refused. RoundTrip passes through the engine's save store,
 * while SavedJson and the handwritten saves work on the file itself, so the stored form can be
 * checked apart from the loaded one. Both rely on the fixture's engine and its data directory.
 * Further tests cover the records a new game starts with and the small rules of dishes and
 * buildings.
 */
#include "game/Data/PlayerData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/Config/RecordPackage.h"

namespace {

using engine::LogLevel;
using game::MazeFood;
using game::MazeItem;
using game::PlayerData;

// GoogleTest constructs the fixture anew for each test, so each one runs on its own engine.
class PlayerDataTest : public ::testing::Test {
 protected:
  engine::SaveStore& Store() { return game.engine->Get<engine::SaveStore>(); }
  // ASSERT needs a function returning void, so a failed load is noted with EXPECT and a default
  // record is returned. Callers therefore have to assert the pointers they need before following
  // them.
  PlayerData RoundTrip(const PlayerData& data) {
    Store().Save("PlayerData", data);
    auto back = Store().Load<PlayerData>("PlayerData");
    EXPECT_TRUE(back.has_value());
    return back.value_or(PlayerData{});
  }
  // Reads the file as it stands on disk, so a save must have been made first in the same test.
  engine::Json SavedJson() {
    return engine::ReadJsonFile(game.data.Path() / engine::SaveStore::FileOf("PlayerData"));
  }
  stewtest::GameEngine game;
};

TEST_F(PlayerDataTest, ANewGameMakesThePlayerAndTheMazePetFromTheirConfigurations) {
  PlayerData data;
  EXPECT_TRUE(data.bagTipShow);
  EXPECT_EQ(data.playerBag.maxGridCount, 20);
  data.UpdateRoleData();
  data.UpdateMazeData();
  ASSERT_TRUE(data.player && data.mazePat && data.patsData && data.dicRoleData && data.mazeBag);
  EXPECT_EQ(data.player->roleName, "小饭");
  EXPECT_EQ(data.player->roleID, 0);
  EXPECT_EQ(data.player->configID, 1);
  EXPECT_EQ(data.player->team, game::RoleTeam::Self);
  EXPECT_EQ(data.mazePat->roleName, "小蓝");
  EXPECT_EQ(data.mazePat->roleID, 1);
  EXPECT_EQ(data.mazePat->configID, 15);
  EXPECT_EQ(data.patsData->Size(), 1u);
  // Shared pointers compare by address: the pet under key 1, its roleID, is the very object
  // mazePat holds, not an equal copy.
  EXPECT_EQ(data.patsData->At(1), data.mazePat);
  EXPECT_TRUE(data.dicRoleData->Empty());

  // A second upgrade keeps what is there.
  auto player = data.player;
  data.UpdateRoleData();
  EXPECT_EQ(data.player, player);
  EXPECT_EQ(data.patsData->Size(), 1u);
}

TEST_F(PlayerDataTest, AMissingRoleConfigurationIsLoggedAndLeavesItsRecordForLater) {
  stewtest::RecordPackage empty;
  // The lookups go to this second engine, opened on an empty package, although the fixture's own
  // engine is still alive. That is why ids 1 and 15 are not found.
  stewtest::GameEngine bare(empty.Path());
  engine::LogCapture log;
  PlayerData data;
  // One call attempts both the player and the pet. The first failure does not stop the second, so
  // two lines are logged.
  data.UpdateRoleData();
  EXPECT_FALSE(data.player);
  EXPECT_FALSE(data.patsData);
  EXPECT_FALSE(data.mazePat);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#00ff00>没有对应的角色数据,ID: 1</color>"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#00ff00>没有对应的角色数据,ID: 15</color>"));
}

TEST_F(PlayerDataTest, AReloadGivesBackTheGraphWithItsSharingOrderAndEmptySlots) {
  PlayerData data;
  data.UpdateRoleData();
  data.UpdateMazeData();
  // Larger than 32 bits can hold, so narrowing the coins anywhere on the way would show.
  data.coin = 5'000'000'000;
  data.jqIndex = 3;
  auto& pet = *data.mazePat;
  // Filling only the middle slot shows that the empty ones on either side keep their positions.
  pet.equipFoods[1] = std::make_shared<MazeFood>(210, std::vector<int>{105, 101});
  // The cells go in with {2, 1} before {0, 0}, the recipes with 303 before 301 and the roles with
  // 9 before 2. Containers that sorted their keys would fail the order checks below.
  pet.inMazeBagDic.Add({2, 1}, std::make_shared<MazeFood>(209, std::nullopt));
  pet.inMazeBagDic.Add({0, 0}, std::make_shared<MazeItem>(101, false));
  pet.SetCurrentHp(37);
  for (int id : {303, 301}) {
    auto recipe = std::make_shared<game::Recipe>();
    recipe->name = std::to_string(id);
    recipe->resultFood = game::CfgRef<game::FoodConfig>(id == 303 ? 211 : 209);
    recipe->ingredients = {game::CfgRef<game::IngredientConfig>(104),
                           game::CfgRef<game::IngredientConfig>(105)};
    data.recipeDic.Add(id, recipe);
  }
  for (int x : {4, -2}) {
    auto building = std::make_shared<game::BuildData>();
    // The size is read before the entry is added, so the building at x = 4 gets uid 1 and the one
    // at x = -2 gets uid 2.
    building->uid = static_cast<int>(data.buildDic.Size()) + 1;
    building->allPos = {{x, 1, 0}, {x + 1, 1, 0}};
    data.buildDic.Add({x, 1, 0}, building);
  }
  data.dicRoleData->Add(9, std::make_shared<game::RoleData>());
  data.dicRoleData->Add(2, std::make_shared<game::RoleData>());

  PlayerData back = RoundTrip(data);
  ASSERT_TRUE(back.mazePat && back.patsData);
  EXPECT_EQ(back.mazePat, back.patsData->At(1)) << "the maze pet is its entry in patsData again";
  EXPECT_EQ(back.coin, 5'000'000'000);
  EXPECT_EQ(back.jqIndex, 3);
  EXPECT_EQ(back.mazePat->Hp(), 37);

  auto& slots = back.mazePat->equipFoods;
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_FALSE(slots[0]);
  EXPECT_FALSE(slots[2]);
  ASSERT_TRUE(slots[1]);
  EXPECT_EQ(slots[1]->itemID, 210);
  EXPECT_TRUE(slots[1]->isFood);
  EXPECT_EQ(slots[1]->extraFood, (std::vector<int>{105, 101}));

  std::vector<glm::vec2> cells;
  for (auto& [cell, item] : back.mazePat->inMazeBagDic) cells.push_back(cell);
  EXPECT_EQ(cells, (std::vector<glm::vec2>{{2, 1}, {0, 0}}));
  // The grid holds dishes and plain items side by side, so only a downcast tells whether the
  // loaded object kept its derived type.
  auto dish = std::dynamic_pointer_cast<MazeFood>(back.mazePat->inMazeBagDic.At({2, 1}));
  ASSERT_TRUE(dish) << "a dish in the grid stays a dish";
  EXPECT_FALSE(dish->extraFood.has_value());
  EXPECT_FALSE(std::dynamic_pointer_cast<MazeFood>(back.mazePat->inMazeBagDic.At({0, 0})));

  std::vector<int> recipes, roles, uids;
  for (auto& [id, r] : back.recipeDic) recipes.push_back(id);
  for (auto& [id, r] : *back.dicRoleData) roles.push_back(id);
  for (auto& [cell, b] : back.buildDic) uids.push_back(b->uid);
  EXPECT_EQ(recipes, (std::vector<int>{303, 301}));
  EXPECT_EQ(roles, (std::vector<int>{9, 2}));
  EXPECT_EQ(uids, (std::vector<int>{1, 2}));
  // The second cell was made from x + 1, so for x = -2 it lies at -1.
  EXPECT_EQ(back.buildDic.At({-2, 1, 0})->allPos[1], glm::ivec3(-1, 1, 0));

  // Record references are written as ids and found again in the catalogue.
  engine::Json saved = SavedJson();
  // A dictionary is saved as a list of key and value pairs, which keeps its order: [0] is the
  // entry for 303, added first, and [1] is the recipe in it.
  const engine::Json& recipe = saved["recipeDic"][0][1];
  EXPECT_EQ(recipe["resultFood"], 211);
  EXPECT_EQ(recipe["ingredients"], (engine::Json{104, 105}));
  auto& food = back.recipeDic.At(303)->resultFood;
  ASSERT_TRUE(food.Get());
  EXPECT_EQ(food->itemid, 211);
  EXPECT_EQ(back.recipeDic.At(303)->ingredients[0]->Name, "蝎尾");
}

TEST_F(PlayerDataTest, FieldsAnOlderSaveLacksTakeTheirNewGameValues) {
  // Only two fields are present. The numbers and flags left out take their defaults and the absent
  // pointers stay null, as in a PlayerData that has not been updated yet.
  engine::Json old = {{"coin", 12}, {"dataVersion", 1}};
  game.data.Write(engine::SaveStore::FileOf("PlayerData"), old.dump());
  auto back = Store().Load<PlayerData>("PlayerData");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coin, 12);
  EXPECT_TRUE(back->bagTipShow);
  EXPECT_EQ(back->playerBag.maxGridCount, 20);
  EXPECT_TRUE(back->playerBag.Items.empty());
  EXPECT_FALSE(back->player);
  EXPECT_FALSE(back->mazeBag);
}

TEST_F(PlayerDataTest, ASaveThatDoesNotFitTheRecordsIsRefusedDeepInTheGraph) {
  // In turn: text where a number belongs, a misspelt field name, text where a record id belongs,
  // the same key twice in one dictionary, and JSON that breaks off. A single misfit, however deep,
  // refuses the whole save.
  for (const char* text : {R"({"coin": "many"})", R"({"player": {"$id": 1, "roleNmae": "小饭"}})",
                           R"({"recipeDic": [[301, {"$id": 1, "resultFood": "209"}]]})",
                           R"({"patsData": [[1, {"$id": 1}], [1, {"$id": 2}]]})", "{\"coin\": 1"}) {
    SCOPED_TRACE(text);
    // The file has to be written again each round, because a refused load moves it away.
    game.data.Write(engine::SaveStore::FileOf("PlayerData"), text);
    engine::LogCapture log;
    EXPECT_FALSE(Store().Load<PlayerData>("PlayerData").has_value());
    EXPECT_FALSE(game.data.Has(engine::SaveStore::FileOf("PlayerData"))) << "moved aside";
  }
}

TEST_F(PlayerDataTest, DishesCopyTheirExtrasAndBuildingsNameTheirJob) {
  std::vector<int> extras{101};
  MazeFood a(MazeItem(205, false), extras);
  // Copying a dish sets isFood to true even though the source has false; only the constructor
  // taking an item carries the item's flag over.
  MazeFood b(a);
  // Growing the caller's list afterwards leaves both dishes at {101}, so they hold their own
  // copies.
  extras.push_back(102);
  EXPECT_EQ(a.extraFood, std::vector<int>{101});
  EXPECT_FALSE(a.isFood) << "taken from the item";
  EXPECT_TRUE(b.isFood);
  EXPECT_EQ(b.extraFood, std::vector<int>{101});

  // The last pair covers a tile type without a job, which gives Null.
  for (auto [tile, job] :
       std::vector<std::pair<game::TileType, game::Job>>{{game::TileType::Analyze, game::Job::研究所},
                                                         {game::TileType::Restaurant, game::Job::餐馆},
                                                         {game::TileType::Hotel, game::Job::Null}}) {
    game::BuildData building;
    building.tileType = tile;
    EXPECT_EQ(building.GetBuildingJob(), job);
  }
}

}  // namespace
