// The island's buildings: the saved record a building takes over, the three jobs on their clocks (the
// worker hidden and back, results in the bag), the progress views, and the selling box's sale with its
// coin throw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "game/Building/BuildInfo.h"
#include "game/Building/BuildingRender.h"
#include "game/Config/Configs.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/MainSceneRig.h"
#include "game/RenderLayer/RenderObject.h"
#include "game/UI/BagItem.h"

namespace {

using game::BuildInfo;
using game::DataMgr;

// Counts the lines that contain the text; a line with several matches counts once.
int Lines(const engine::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& l : log.Lines()) n += l.text.find(text) != std::string::npos;
  return n;
}

class BuildingTest : public stewtest::MainSceneRig {
 protected:
  void SetUp() override {
    // Must come first: the island below is created in the scene of the engine that this starts.
    Start();
    // The island's grid stands 64 world units to a cell, as the buildings under it do.
    island = &engine->GetScene().Create("TestIsland");
    island->SetLocalScale({64, 64, 1});
  }

  /// The building template of `kind` at cell (5, 5).
  engine::SceneObject& Place(const std::string& kind) {
    auto tmpl = engine->Get<engine::Catalogue>().Load<engine::Template>("Casten/" + kind).WaitForCompletion();
    engine::SceneObject& made = engine::Instantiate(*tmpl, island);
    // The middle of cell (5, 5) in the island's own units; with its scale of 64 that is 352 world
    // units from the island's origin on each axis.
    made.SetLocalPosition({5.5f, 5.5f, 0});
    Frames(1);
    return made;
  }
  // One name serves both as the template to place and as the building's name in its config. The
  // new building is linked to the placed object, so View can find the render component on it.
  std::shared_ptr<BuildInfo> Building(game::TileType kind, const std::string& name) {
    auto info = std::make_shared<BuildInfo>(game::BuildConfig{name, kind, 3, 2, {}});
    info->buildingObj = engine::Ref<engine::SceneObject>(Place(name));
    return info;
  }
  /// A worker paired with a plain view.
  std::shared_ptr<game::LogicActor> Worker() {
    // The view is kept in workerView, so a further call would make the tests watch the newer
    // worker. Starting at 10 of 50 hit points leaves room for a rest to heal.
    auto role = std::make_shared<game::LogicActor>();
    engine::SceneObject& figure = engine->GetScene().Create("Worker");
    role->SetRenderObject(figure.Add<game::RenderObject>());
    workerView = &figure;
    role->maxHp = VInt(50);
    role->hp = VInt(10);
    return role;
  }
  /// A crate holding `results` results, each a mushroom (item 101).
  static game::Item Crate(int results) {
    game::Item crate;
    crate.itemID = 904;
    crate.itemName = "测试木箱";
    crate.count = 1;
    crate.maxCount = 1;
    crate.type = game::ItemType::解析物;
    crate.analyzeCount = results;
    crate.analyzeItem = {std::make_shared<game::Loot>(game::Loot{101, 1.0f, 1, 1})};
    return crate;
  }
  // How many of an item the player's bag holds, which the tests use both for crates used up and
  // for results gained.
  static int Held(int id) { return DataMgr::playerBag->GetItemCountWithID(id); }

  engine::SceneObject* island = nullptr;
  engine::SceneObject* workerView = nullptr;
};

TEST_F(BuildingTest, TheAnalyseJobYieldsOneResultEveryThreeSecondsThenLetsTheWorkerOut) {
  // Two crates, so that one is left when the second job is asked for: a job wrongly accepted would
  // use it up.
  DataMgr::playerBag->AddItem(Crate(3), 1);
  DataMgr::playerBag->AddItem(Crate(3), 1);
  auto lab = Building(game::TileType::Analyze, "Analyze");
  auto* view = lab->View<game::AnalyzeRender>();
  ASSERT_NE(view, nullptr);
  auto role = Worker();
  engine::LogCapture log;

  lab->AnalyzeWorking(role);
  EXPECT_TRUE(lab->isWorking);
  EXPECT_TRUE(role->IsWorking);
  EXPECT_FALSE(workerView->ActiveSelf()) << "the worker is inside";
  EXPECT_EQ(Held(904), 1) << "one crate used up";
  EXPECT_TRUE(view->isWorking);
  EXPECT_TRUE(view->analyzeItem->Object().ActiveSelf()) << "the working picture";
  EXPECT_EQ(Lines(log, "解析次数 3"), 1);

  // Asked for while the first job runs. The call returns without touching the bag or the running
  // clock.
  lab->AnalyzeWorking(role);
  EXPECT_EQ(Held(904), 1) << "a second job waits for the first";

  // Waits add up to 2.9, 3.1, 6.0, 8.8 and 9.1 s, so the results come at 3, 6 and 9 s. The checks
  // at 2.9 and 8.8 s show that none comes early.
  const std::vector<std::pair<float, int>> clock{{2.9f, 0}, {0.2f, 1}, {2.9f, 2}, {2.8f, 2}, {0.3f, 3}};
  for (auto [wait, results] : clock) {
    Seconds(wait);
    EXPECT_EQ(Held(101), results) << "after " << wait;
    // Until the third result is in, the building stays busy and the worker stays hidden; both
    // change together with the last result.
    if (results < 3) {
      EXPECT_TRUE(lab->isWorking);
      EXPECT_FALSE(workerView->ActiveSelf());
    }
  }
  EXPECT_FALSE(lab->isWorking);
  EXPECT_FALSE(role->IsWorking);
  EXPECT_TRUE(workerView->ActiveSelf()) << "back at the door";
  EXPECT_EQ(Lines(log, "解析--------"), 3);
  EXPECT_EQ(Lines(log, "解析获得的id 101"), 3);
  // Gives the last result's pop-up time to finish, since it outlasts the job itself.
  Seconds(1);
  EXPECT_FALSE(view->isWorking);
  EXPECT_FALSE(view->analyzeItem->Object().ActiveSelf());
  EXPECT_FALSE(view->analyzeGetItem->Object().ActiveSelf()) << "the last pop-up is over";
  ASSERT_TRUE(view->analyzeGetItem->GetSprite());
  EXPECT_EQ(view->analyzeGetItem->GetSprite()->address, "items/mushroom");
}

TEST_F(BuildingTest, AnAnalysisWithoutResultsEndsAtOnceAndNothingToAnalyseStartsNothing) {
  auto lab = Building(game::TileType::Analyze, "Analyze");
  auto role = Worker();
  engine::LogCapture log;
  // The bag holds no crate yet, so neither the building nor the worker changes state.
  lab->AnalyzeWorking(role);
  EXPECT_FALSE(lab->isWorking);
  EXPECT_TRUE(workerView->ActiveSelf());

  DataMgr::playerBag->AddItem(Crate(0), 1);
  // The crate is used up although it yields nothing, and the job is over before the call returns.
  // Otherwise the worker would wait for a result that never comes.
  lab->AnalyzeWorking(role);
  EXPECT_FALSE(lab->isWorking) << "a crate of no results from an old save cannot hold the worker";
  EXPECT_TRUE(workerView->ActiveSelf());
  EXPECT_EQ(Held(904), 0);
  // One error in total over both calls.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(BuildingTest, ARestHealsTheWorkerAndPaysAHundredCoinsOnce) {
  auto hotel = Building(game::TileType::Hotel, "Hotel");
  auto role = Worker();
  const auto coins = DataMgr::data->coin;
  engine::LogCapture log;
  hotel->HotelWorking(role);
  EXPECT_EQ(Lines(log, "开始休息--------"), 1);
  EXPECT_FALSE(workerView->ActiveSelf());
  // A rest takes 10 s. Just before its end neither coins nor hit points have moved, so the healing
  // comes in one go at the end and not bit by bit.
  Seconds(9.9f);
  EXPECT_EQ(DataMgr::data->coin, coins);
  EXPECT_EQ(role->hp, VInt(10));
  Seconds(0.2f);
  EXPECT_EQ(Lines(log, "休息结束--------"), 1);
  EXPECT_EQ(role->hp, role->maxHp);
  EXPECT_EQ(DataMgr::data->coin, coins + 100);
  EXPECT_TRUE(workerView->ActiveSelf());
  EXPECT_FALSE(hotel->isWorking);
  // Longer than another whole rest, so a job that repeated itself would have paid again.
  Seconds(11);
  EXPECT_EQ(DataMgr::data->coin, coins + 100) << "once";
}

TEST_F(BuildingTest, CookingTakesFourSecondsCountsTheRecipeAndPutsTheDishInNoBag) {
  Frames(5);  // the recipes arrive on a later frame
  ASSERT_FALSE(DataMgr::data->recipeDic.Empty());
  // A reference into the player's data, not a copy, so the count raised by the job can be read
  // back from it.
  game::Recipe& recipe = *DataMgr::data->recipeDic.begin()->second;
  const int cooked = recipe.cookCount;
  auto restaurant = Building(game::TileType::Restaurant, "Restaurant");
  auto* view = restaurant->View<game::RestaurantRender>();
  auto role = Worker();
  engine::LogCapture log;
  restaurant->RestaurantWorking(role, recipe);
  // Counted when the cooking starts, not when the dish is ready 4 s later.
  EXPECT_EQ(recipe.cookCount, cooked + 1);
  EXPECT_FALSE(workerView->ActiveSelf());
  Seconds(3.9f);
  EXPECT_TRUE(restaurant->isWorking);
  Seconds(0.2f);
  EXPECT_FALSE(restaurant->isWorking);
  EXPECT_TRUE(workerView->ActiveSelf());
  EXPECT_EQ(Lines(log, "开始烹饪--------"), 1);
  EXPECT_EQ(Lines(log, "烹饪结束--------"), 1);
  EXPECT_TRUE(view->getFood->Object().ActiveSelf()) << "the dish pops";
  ASSERT_TRUE(view->getFood->GetSprite());
  EXPECT_EQ(view->getFood->GetSprite()->address, "items/" + recipe.resultFood->icon);
  // The dish shows up as a picture over the building; the bag stays empty.
  EXPECT_EQ(DataMgr::playerBag->curGridCount, 0);

  game::Recipe empty;
  restaurant->RestaurantWorking(role, empty);
  EXPECT_FALSE(restaurant->isWorking) << "a recipe without a dish is refused";
}

TEST_F(BuildingTest, ABuildingTakesOverItsSavedRecordAndSharesItsBag) {
  auto& buildDic = DataMgr::data->buildDic;
  const glm::ivec3 lab{5, 5, 0}, hotel{9, 4, 0};
  BuildInfo first(game::BuildConfig{"研究所", game::TileType::Analyze, 3, 2, {}});
  // The positions are set before binding, and the new record takes them over: two cells are found
  // in it below.
  first.EntrancePos = lab;
  first.allPos = {lab, {4, 5, 0}};
  // No record exists at this cell yet, so one is added and the building gets the next number, here
  // 1 and then 2.
  first.BindRecord(buildDic, lab);
  BuildInfo second(game::BuildConfig{"旅馆", game::TileType::Hotel, 3, 2, {}});
  second.BindRecord(buildDic, hotel);
  EXPECT_EQ(first.uid, 1);
  EXPECT_EQ(second.uid, 2);
  ASSERT_EQ(buildDic.Size(), 2u);
  EXPECT_EQ(buildDic.At(lab)->allPos.size(), 2u);
  // Written to the record after binding, to see which values a later building takes over from it.
  buildDic.At(lab)->workerId = 2;
  buildDic.At(lab)->isWorking = true;  // as a damaged save might hold it
  first.inventory->AddItem(Crate(3), 1);
  EXPECT_EQ(buildDic.At(lab)->inventory.GetItemCountWithID(904), 1) << "the record's own bag";

  // Saved and read back, then found again at its anchor.
  auto& store = engine->Get<engine::SaveStore>();
  ASSERT_TRUE(store.Save("PlayerData", DataMgr::data));
  auto loaded = store.Load<std::shared_ptr<game::PlayerData>>("PlayerData");
  ASSERT_TRUE(loaded && *loaded);
  BuildInfo again(game::BuildConfig{"研究所", game::TileType::Analyze, 3, 2, {}});
  // The cell is the key: the loaded record is found by it, so the building gets its old uid and
  // worker back. The working flag is the exception and is cleared, because the timer that would
  // have ended the job is not saved.
  auto record = again.BindRecord((*loaded)->buildDic, lab);
  EXPECT_EQ((*loaded)->buildDic.Size(), 2u) << "nothing new recorded";
  EXPECT_EQ(again.uid, 1);
  EXPECT_EQ(again.workerId, 2);
  EXPECT_EQ(again.buildName, "研究所");
  EXPECT_FALSE(again.isWorking) << "no job outlives the process";
  EXPECT_EQ(again.inventory->GetItemCountWithID(904), 1);
  // The same bag by address. With a copy, items added through the building would be missing from
  // the next save.
  EXPECT_EQ(again.inventory.get(), &record->inventory);
}

TEST_F(BuildingTest, TheSellingBoxSellsFromTheWindowThenThrowsOneCoinPerCoin) {
  engine::SceneObject& box = Place("SellingBox");
  auto* view = box.Get<game::SellingBoxRender>();
  ASSERT_NE(view, nullptr);
  auto record = game::ConfigConter::LoadItemConfig(101);
  // The price is read from the item's own config, so the expected sum follows the table: two
  // mushrooms at their price each.
  game::Item mushroom(*record, 2);
  DataMgr::playerBag->AddItem(mushroom, 2);
  const int price = 2 * mushroom.price;
  ASSERT_GT(price, 0);

  auto* window = game::UISellingBox::OpenFor(box);
  ASSERT_NE(window, nullptr);
  // Each click moves one mushroom from the slot into the sale, so two clicks offer both.
  window->ItemList[0]->itemBtn->Click();
  window->ItemList[0]->itemBtn->Click();
  EXPECT_EQ(window->dataCompt->SellCoinText->String(), "x " + std::to_string(price));
  // Pays, takes the items from the bag, closes the window and starts the box, all within the
  // click. What follows on the clock is display.
  window->dataCompt->SellButton->Click();
  EXPECT_EQ(DataMgr::data->coin, price) << "paid at once";
  EXPECT_EQ(Held(101), 0);
  EXPECT_EQ(Window<game::UISellingBox>(), nullptr);
  EXPECT_TRUE(view->isWorking);
  EXPECT_EQ(view->mSellCoinNum, price);
  EXPECT_TRUE(view->item->Object().ActiveSelf());
  EXPECT_TRUE(box.Find("Bar")->ActiveSelf()) << "the bar shows while the box works";
  EXPECT_EQ(game::UISellingBox::OpenFor(box), nullptr) << "a working box opens nothing";

  // Thrown coins are children of the island, next to the box and not under it. Destroyed ones may
  // still be listed, so they are skipped.
  auto coins = [&] {
    std::vector<engine::SceneObject*> out;
    for (std::size_t i = 0; i < island->ChildCount(); ++i)
      if (island->Child(i)->Name() == game::SellingBoxRender::kCoinName && !island->Child(i)->IsDestroyed())
        out.push_back(island->Child(i));
    return out;
  };
  // The sale runs for 10 s, so the bar stands at 0.5 here, and no coin is thrown before the end.
  Seconds(5);
  EXPECT_NEAR(view->mProgress->Float("_FillAmount"), 0.5f, 0.02f) << "the bar halfway";
  EXPECT_TRUE(coins().empty());
  Seconds(5.05f);
  EXPECT_FALSE(view->isWorking);
  EXPECT_FALSE(view->item->Object().ActiveSelf());
  EXPECT_FALSE(box.Find("Bar")->ActiveSelf());
  // One coin is made every creTime, and the last still needs jumpDuration to land; 0.1 s is added
  // as margin.
  Seconds(price * view->creTime + view->jumpDuration + 0.1f);
  const auto thrown = coins();
  ASSERT_EQ(static_cast<int>(thrown.size()), price);
  const glm::vec3 at = box.Position();
  for (engine::SceneObject* coin : thrown) {
    const glm::vec3 p = coin->Position();
    EXPECT_LE(glm::distance(glm::vec2(p), glm::vec2(at)), view->spawnRadius + 0.01f);
    EXPECT_TRUE(coin->Get<engine::BoxCollider>()->Enabled()) << "open to the pointer once landed";
    // The island's scale of 64 would enlarge a child, so a coin's local scale has to be about 0.75
    // / 64 = 0.0117.
    EXPECT_NEAR(coin->LossyScale().x, 0.75f, 1e-4) << "world-sized under the scaled island";
  }
  EXPECT_EQ(DataMgr::data->coin, price) << "the coins are only a show";
  EXPECT_NE(game::UISellingBox::OpenFor(box), nullptr);
}

TEST_F(BuildingTest, ASaleThrowsCoinsAtTheEndOfEveryLoopAndAtLeastOne) {
  engine::SceneObject& box = Place("SellingBox");
  auto* view = box.Get<game::SellingBoxRender>();
  auto coins = [&] {
    int n = 0;
    for (std::size_t i = 0; i < island->ChildCount(); ++i)
      n += island->Child(i)->Name() == game::SellingBoxRender::kCoinName;
    return n;
  };
  // No coins, 1 s per loop, 2 loops. The checks fall at 0.9, 1.4 and 2.4 s, around the loop ends
  // at 1 and 2 s.
  view->StartSell(0, 1, 2);
  Seconds(0.9f);
  EXPECT_EQ(coins(), 0);
  Seconds(0.5f);
  EXPECT_EQ(coins(), 1) << "no coins still throws one";
  EXPECT_TRUE(view->isWorking) << "a second loop";
  Seconds(1);
  // The second loop adds its own coin to the first, and only then does the box stop working.
  EXPECT_EQ(coins(), 2);
  EXPECT_FALSE(view->isWorking);
}

}  // namespace
