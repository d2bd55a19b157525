// The windows around the bag: the bag grid, the selling box's working copy and sale, the coin counter
// and the toasts' lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Tool/EventCenter.h"
#include "game/Config/Configs.h"
#include "game/MainSceneRig.h"
#include "game/UI/BagItem.h"

namespace {

using game::BagItem;
using game::DataMgr;

// The rig supplies the main scene and the window helpers, and each test calls Start before
// touching the bag or a window. Windows are opened through UIModule and worked by clicking their
// buttons, then compared with the player's bag and coins, which are shared state outside the
// windows.
class BagWindowsTest : public stewtest::MainSceneRig {
 protected:
  /// A stack of the item record `id`.
  game::Item Stack(int id, int count) {
    // The record is dereferenced without a check, so `id` must be one the item table has.
    auto record = game::ConfigConter::LoadItemConfig(id);
    return game::Item(*record, count);
  }
  void Fill(std::vector<game::Item> stacks) {
    for (auto& s : stacks) DataMgr::playerBag->AddItem(s, s.count);
  }
  // A cell stays in the grid when empty; only its inner item object is switched on or off.
  bool Shows(BagItem* cell) { return cell->item->Object().ActiveSelf(); }
};

TEST_F(BagWindowsTest, TheBagFillsOneCellPerStackWithoutCallbacksAndShowsTheRestEmpty) {
  Start();
  Fill({Stack(101, 3), Stack(102, 1), Stack(104, 2)});
  auto* bag = framework::UIModule::Instance().PopUpWindow<game::UIBag>();
  ASSERT_EQ(bag->ItemList.size(), 20u) << "one cell per place of the bag";
  // Cells follow the order in which the stacks were added.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"items/mushroom", "3"}, {"items/apple", "1"}, {"items/scorpion_tail", "2"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    BagItem* cell = bag->ItemList[i];
    EXPECT_TRUE(Shows(cell)) << i;
    // Stops the test before the sprite is dereferenced below.
    ASSERT_TRUE(cell->icon->Sprite()) << i;
    EXPECT_EQ(cell->icon->Sprite()->address, expected[i].first);
    EXPECT_EQ(cell->count->String(), expected[i].second);
    // The bag opens its cells without a click callback, and such cells cannot be pressed.
    EXPECT_FALSE(cell->itemBtn->Interactable());
  }
  for (std::size_t i = expected.size(); i < bag->ItemList.size(); ++i)
    EXPECT_FALSE(Shows(bag->ItemList[i])) << i;

  // Shown again after a stack is used up: the emptied cell does not keep the old stack.
  framework::UIModule::Instance().HideWindow<game::UIBag>();
  // Uses both items of the stack, so the third cell must be empty at the next showing. `bag` stays
  // valid because hiding keeps the window.
  DataMgr::playerBag->UseItem(Stack(104, 2), 2);
  framework::UIModule::Instance().PopUpWindow<game::UIBag>();
  EXPECT_FALSE(Shows(bag->ItemList[2]));
  bag->dataCompt->CloseButton->Click();
  EXPECT_FALSE(Shown<game::UIBag>());
}

TEST_F(BagWindowsTest, TheSellingBoxMovesSingleItemsAndSellsOnlyWithItsBox) {
  Start();
  Fill({Stack(101, 2), Stack(102, 1)});
  const int price = Stack(101, 1).price;
  auto* box = framework::UIModule::Instance().PopUpWindow<game::UISellingBox>();
  ASSERT_EQ(box->ItemList.size(), 2u);
  EXPECT_TRUE(box->ItemList[0]->itemBtn->Interactable());
  EXPECT_EQ(box->dataCompt->SellCoinText->String(), "x 0");

  // Each click moves one item, so two clicks empty the stack of two. The cell stays at index 0
  // after the first click because one item is left in it.
  box->ItemList[0]->itemBtn->Click();
  box->ItemList[0]->itemBtn->Click();
  // The selling side keeps one entry per item and does not stack them: two mushrooms give two
  // entries.
  EXPECT_EQ(box->sellItemDataList.size(), 2u);
  EXPECT_EQ(box->sellItemList.size(), 2u);
  ASSERT_EQ(box->ItemList.size(), 1u) << "the emptied stack's cell is gone";
  EXPECT_EQ(box->ItemList[0]->itemData.itemID, 102);
  EXPECT_EQ(box->dataCompt->SellCoinText->String(), "x " + std::to_string(2 * price));
  EXPECT_EQ(box->CalculatePrice(), 2 * price);
  EXPECT_EQ(DataMgr::playerBag->GetItemCountWithID(101), 2) << "only the working copy changed";

  engine::LogCapture log;
  // sellingBoxGo is still null, so the sale is refused: the window stays open, the bag is
  // untouched and the reason is logged.
  box->dataCompt->SellButton->Click();
  EXPECT_TRUE(Shown<game::UISellingBox>());
  EXPECT_EQ(DataMgr::playerBag->GetItemCountWithID(101), 2);
  bool said = false;
  for (const auto& l : log.Lines()) said |= l.text.find("当前箱对象为空，请检查逻辑") != std::string::npos;
  EXPECT_TRUE(said);

  int coinEvents = 0;
  struct Counter {
    int* n;
    void Count() { ++*n; }
  } counter{&coinEvents};
  // The listener holds the address of a local, so it must be removed before the test returns. The
  // same object and method are needed to remove it.
  framework::EventCenter::Get().AddEventListener(framework::E_EventType::E_Data_CoinChange, &counter,
                                                 &Counter::Count);
  box->sellingBoxGo = Title().nodula.GetOrNull();
  const std::int64_t coins = DataMgr::data->coin;
  box->dataCompt->SellButton->Click();
  framework::EventCenter::Get().RemoveEventListener(framework::E_EventType::E_Data_CoinChange, &counter,
                                                    &Counter::Count);
  EXPECT_EQ(DataMgr::playerBag->GetItemCountWithID(101), 0);
  EXPECT_EQ(DataMgr::playerBag->GetItemCountWithID(102), 1);
  // Both items are paid for in one change: 2 * price on top of the old coins and one event, not
  // one per item.
  EXPECT_EQ(DataMgr::data->coin, coins + 2 * price) << "the sale pays once";
  EXPECT_EQ(coinEvents, 1);
  // `box` points to a destroyed window from here on and must be assigned again before use.
  EXPECT_EQ(Window<game::UISellingBox>(), nullptr) << "a sale closes and destroys the window";

  // Reopened, it starts from a fresh copy; closing leaves the bag as it was.
  box = framework::UIModule::Instance().PopUpWindow<game::UISellingBox>();
  ASSERT_EQ(box->ItemList.size(), 1u);
  // The click takes the item from the working copy only, and closing discards that copy.
  box->ItemList[0]->itemBtn->Click();
  box->dataCompt->CloseButton->Click();
  EXPECT_EQ(DataMgr::playerBag->GetItemCountWithID(102), 1);
}

TEST_F(BagWindowsTest, TheCoinCounterFollowsEveryCoinChangeWhileItExists) {
  Start();
  auto* counter = framework::UIModule::Instance().PopUpWindow<game::UIPublic>();
  EXPECT_EQ(counter->dataCompt->CoinText->String(), "0");
  // CoinChange takes a difference, not a total: 7 and then 5 show as 12.
  DataMgr::CoinChange(7);
  EXPECT_EQ(counter->dataCompt->CoinText->String(), "7");
  framework::UIModule::Instance().HideWindow<game::UIPublic>();
  DataMgr::CoinChange(5);
  EXPECT_EQ(counter->dataCompt->CoinText->String(), "12") << "also while hidden";
  framework::UIModule::Instance().DestroyWindow<game::UIPublic>();
  // The window must remove its listener when destroyed, or the next coin change would call into a
  // window that is gone. Zero also means nothing else is listening.
  EXPECT_EQ(framework::EventCenter::Get().ListenerCount(framework::E_EventType::E_Data_CoinChange), 0u);
}

TEST_F(BagWindowsTest, AToastRisesAndIsGone2Point3SecondsAfterTheCall) {
  Start();
  framework::UIModule::Instance().ShowTip("背包已满");
  auto* tip = Window<game::UITip>();
  ASSERT_TRUE(tip);
  auto& pool = tip->dataCompt->TipPoolTransform->Object();
  // The list is built anew on each call, leaving out children that are destroyed or switched off,
  // so results must not be kept across frames.
  auto live = [&] {
    std::vector<engine::SceneObject*> out;
    for (std::size_t i = 0; i < pool.ChildCount(); ++i)
      if (!pool.Child(i)->IsDestroyed() && pool.Child(i)->ActiveSelf()) out.push_back(pool.Child(i));
    return out;
  };
  ASSERT_EQ(live().size(), 1u);
  EXPECT_EQ(live()[0]->Child(0)->Get<engine::Text>()->String(), "背包已满");
  game::ShowTip("金币不足");  // the bag's toasts take the same way
  EXPECT_EQ(live().size(), 2u) << "toasts overlap";

  // The rise is complete after one second; the toast then stays at that height before it fades.
  Seconds(1.0f);
  EXPECT_NEAR(live()[0]->LocalPosition().y, game::UITip::kRiseBy, 0.5f);
  Seconds(1.25f);  // 2.25 s: fading
  // Guards the index below. Both toasts were raised with no time between them, so they fade and
  // end together.
  ASSERT_EQ(live().size(), 2u);
  float a = live()[0]->Get<engine::Image>()->Colour().a;
  EXPECT_GT(a, 0.0f);
  EXPECT_LT(a, 1.0f);
  // Just past the 2.3 s life, so both toasts are gone.
  Seconds(0.1f);  // 2.35 s
  EXPECT_TRUE(live().empty());
  EXPECT_FALSE(Shown<game::UITip>()) << "with no toast left the window steps aside";
}

}  // namespace
