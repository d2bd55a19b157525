// The new game, the upgrade that registers the combatants, and the save round trip.
#include <gtest/gtest.h>

#include "DataMgrFixture.h"
#include "engine/storage/SaveStore.h"
#include "game/Config/ConfigConter.h"

namespace {

using game::DataMgr;
using game::PlayerData;

// Drives a game's start through DataMgr's static state and checks the log, the records and the
// registries it leaves. Creating the save also upgrades it, and the upgrade registers the
// combatants under their role ids: 0 for the player, 1 for the pet. Recipes arrive only some
// frames after InitRecipes, so the tests step the engine before they read recipeDic.
class DataMgrSaveTest : public stewtest::DataMgrTest {
 protected:
  // The save has to exist first: InitRecipes is called on it and BagInit binds playerBag to the
  // bag inside it. The three frames let the recipe load finish.
  void StartUp() {
    DataMgr::CreatePlayerData();
    game::ConfigConter::Initialized();
    DataMgr::data->InitRecipes();
    DataMgr::BagInit();
    Frames(3);
  }
};

TEST_F(DataMgrSaveTest, ANewGameLogsItsStartAndHoldsTheNewGameValues) {
  engine::LogCapture log;
  StartUp();
  ASSERT_TRUE(DataMgr::data);
  const PlayerData& d = *DataMgr::data;
  // The order is checked too: the save is made, upgraded, joined by both combatants, and then the
  // config totals follow. The dataID is read from the save because it varies; further down it is
  // only held to 0 to 9.
  std::vector<std::string> expected{"建立一个新档案 " + std::to_string(d.dataID),
                                    "升级玩家档案",
                                    "欢迎 id编号: 0  |小饭| 加入我们的队伍！",
                                    "欢迎 id编号: 1  |小蓝| 加入我们的队伍！",
                                    "食物信息加载完成 总个数为14",
                                    "食物羁绊加载完成 总个数为3"};
  // Recipes are announced in id order, before their total. The names come from the loaded book, so
  // renaming a recipe in the config does not break this list.
  for (int id = 301; id <= 306; ++id) expected.push_back("初始化食谱信息" + d.recipeDic.At(id)->name);
  expected.push_back("食谱加载完成 总个数为6");
  EXPECT_EQ(GreenLines(log), expected);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  EXPECT_GE(d.dataID, 0);
  EXPECT_LT(d.dataID, 10);
  EXPECT_EQ(d.dataVersion, 1);
  EXPECT_EQ(d.coin, 0);
  EXPECT_EQ(d.playerBag.maxGridCount, 20);
  EXPECT_TRUE(d.playerBag.Items.empty());
  // Addresses are compared, not contents: playerBag points into the live save, so it has to be
  // bound again whenever data is replaced.
  EXPECT_EQ(DataMgr::playerBag, &DataMgr::data->playerBag);
  ASSERT_TRUE(d.player && d.mazePat && d.patsData && d.mazeBag);
  EXPECT_EQ(d.player->roleName, "小饭");
  EXPECT_EQ(d.mazePat->roleName, "小蓝");
  // Both ways to the pet lead to one object, so a change made through either is seen through the
  // other.
  EXPECT_EQ(d.patsData->At(1), d.mazePat);

  std::vector<int> recipeIds;
  for (const auto& [id, recipe] : d.recipeDic) recipeIds.push_back(id);
  EXPECT_EQ(recipeIds, (std::vector<int>{301, 302, 303, 304, 305, 306}));

  std::vector<int> heroIds;
  for (const auto& [id, hero] : DataMgr::dicHero) heroIds.push_back(id);
  EXPECT_EQ(heroIds, (std::vector<int>{0, 1}));
  ASSERT_TRUE(DataMgr::mazePatLogic);
  EXPECT_NE(DataMgr::mazePatLogic, DataMgr::dicHero.At(1)) << "the maze fighter is a combatant of its own";
  // The maze fighter is a separate combatant, but it works on the save's own pet record, so what
  // it changes there is saved.
  EXPECT_EQ(DataMgr::mazePatLogic->RoleData, d.mazePat);
  EXPECT_EQ(DataMgr::dicHero.At(0)->RoleData, d.player);
}

TEST_F(DataMgrSaveTest, ARoundTripThroughTheSaveStoreKeepsTheGameAndTheRecipeProgress) {
  StartUp();
  DataMgr::CoinChange(35);
  auto& store = game.engine->Get<engine::SaveStore>();
  auto first = DataMgr::data->recipeDic.At(303);
  // Changed through the object the book holds, so the save written next carries both values.
  first->isKnown = true;
  first->cookCount = 4;
  store.Save("PlayerData", *DataMgr::data);

  // Cleared before loading, so nothing checked below can be left over from the first game.
  DataMgr::Reset();
  engine::LogCapture log;
  auto loaded = store.Load<PlayerData>("PlayerData");
  ASSERT_TRUE(loaded);
  DataMgr::data = std::make_shared<PlayerData>(std::move(*loaded));
  // Loading brings back the records only. The upgrade registers combatants 0 and 1 again, and
  // InitRecipes meets a book that already has its recipes, so it must keep isKnown and cookCount.
  DataMgr::UpgradeData();
  DataMgr::data->InitRecipes();
  Frames(2);

  const PlayerData& d = *DataMgr::data;
  EXPECT_EQ(d.dataVersion, 1);
  EXPECT_EQ(d.coin, 35);
  EXPECT_EQ(d.playerBag.maxGridCount, 20);
  ASSERT_TRUE(d.player && d.mazePat && d.patsData);
  EXPECT_EQ(d.player->roleID, 0);
  EXPECT_EQ(d.player->roleName, "小饭");
  EXPECT_EQ(d.patsData->At(1), d.mazePat) << "one object again";
  EXPECT_EQ(d.recipeDic.Size(), 6u);
  auto again = d.recipeDic.At(303);
  EXPECT_TRUE(again->isKnown);
  EXPECT_EQ(again->cookCount, 4);
  ASSERT_TRUE(again->resultFood.Get());
  EXPECT_EQ(again->resultFood->itemid, 211);
  EXPECT_EQ(again->ids, (std::vector<int>{104, 105}));

  auto lines = GreenLines(log);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& l) { return l.starts_with("初始化食谱信息"); }),
            0)
      << "known recipes are refreshed, not announced";
  EXPECT_EQ(lines.back(), "食谱加载完成 总个数为6");
  EXPECT_TRUE(DataMgr::dicHero.Contains(0) && DataMgr::dicHero.Contains(1));
}

TEST_F(DataMgrSaveTest, ASaveReplacedWhileItsRecipesLoadGetsNoneOfThem) {
  DataMgr::CreatePlayerData();
  // No frame runs after this call, so the load is still pending when the save is replaced.
  DataMgr::data->InitRecipes();
  std::weak_ptr<PlayerData> first = DataMgr::data;
  DataMgr::DeletePlayerData();
  // A weak pointer does not keep the save alive, so this also proves that the pending load does
  // not own it.
  ASSERT_TRUE(first.expired());
  engine::LogCapture log;
  Frames(3);
  EXPECT_TRUE(DataMgr::data->recipeDic.Empty()) << "the load was the old save's";
  // The late load finds its save gone and has to end quietly, without an exception.
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);

  DataMgr::data->InitRecipes();
  Frames(3);
  EXPECT_EQ(DataMgr::data->recipeDic.Size(), 6u);
}

TEST_F(DataMgrSaveTest, RegistriesRefuseATakenIdAndTheCallerStops) {
  DataMgr::CreatePlayerData();
  auto mazeFighter = DataMgr::mazePatLogic;
  auto playerHero = DataMgr::dicHero.At(0);

  // A second upgrade fails at the player's combatant: the pets and the maze fighter are not made again.
  engine::LogCapture log;
  DataMgr::UpgradeData();
  // Id 0 is already taken, so the upgrade stops there, after its own opening line and before any
  // welcome.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(DataMgr::dicHero.At(0), playerHero);
  EXPECT_EQ(DataMgr::mazePatLogic, mazeFighter);
  auto lines = GreenLines(log);
  EXPECT_EQ(lines, std::vector<std::string>{"升级玩家档案"});

  // A copy of the config record, so the id and name set next do not change the config itself.
  auto recruit = std::make_shared<game::RoleData>(*game::ConfigConter::LoadRoleConfig(4));
  recruit->roleID = DataMgr::NewRoleID();
  recruit->roleName = "新人";
  // Ids 0 and 1 are in use, so the next one is 2; once the recruit is registered, it is 3.
  EXPECT_EQ(recruit->roleID, 2);
  ASSERT_TRUE(DataMgr::AddRoleToRoleDataDic(recruit));
  EXPECT_FALSE(DataMgr::AddRoleToRoleDataDic(recruit));
  ASSERT_TRUE(DataMgr::AddRoleToHeroDic(DataMgr::CreateHeroLogicWithData(recruit)));
  // The combatant is a new object, but it carries the player's id 0: the registry refuses by id,
  // not by object.
  EXPECT_FALSE(DataMgr::AddRoleToHeroDic(DataMgr::CreateHeroLogicWithData(DataMgr::data->player)));
  EXPECT_EQ(DataMgr::data->dicRoleData->Size(), 1u);
  EXPECT_EQ(DataMgr::dicHero.Size(), 3u);
  EXPECT_EQ(DataMgr::NewRoleID(), 3);

  // A pet already registered is logged and skipped, not refused.
  DataMgr::dicHero.Remove(0);
  engine::LogCapture again;
  // With id 0 free, the upgrade gets past the player and reaches the pet, whose id 1 is still
  // taken. That costs a log line, not an error, and the upgrade goes on to the maze fighter.
  DataMgr::UpgradeData();
  EXPECT_TRUE(DataMgr::dicHero.Contains(0));
  EXPECT_EQ(again.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(GreenLines(again).back(), "HeroLogic重复添加 id:1");
  EXPECT_NE(DataMgr::mazePatLogic, mazeFighter) << "the maze fighter is made anew";
}

}  // namespace
