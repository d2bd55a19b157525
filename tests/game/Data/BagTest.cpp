/*
 * Exercises a bag as a row of stacks: adding fills the first stack of the same id that has room
 * before opening new ones, using drains from the front, and whatever a full bag cannot take is
 * reported through the tip handler. The tests build items with Kind, which leaves the count unset,
 * and read the outcome through Counts, which lists the stacks in bag order. The last test leaves
 * the bag and checks how an Item built from a configuration draws its analysis count.
 */
#include "game/Data/Bag.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/Config/Configs.h"
#include "game/Config/RecordPackage.h"

namespace {

using engine::LogLevel;
using game::Bag;
using game::Item;

Item Kind(int id, int stackSize, std::string name = "苹果") {
  Item i;
  i.itemID = id;
  i.itemName = std::move(name);
  i.maxCount = stackSize;
  return i;
}

std::vector<int> Counts(const Bag& bag) {
  std::vector<int> out;
  for (const Item& i : bag.Items) out.push_back(i.count);
  return out;
}

TEST(BagTest, AddingTopsUpTheFirstOpenStackThenOpensFreshCopies) {
  Bag bag(20);
  Item apple = Kind(102, 10);
  bag.AddItem(apple, 7);
  // Of the 15, three bring the open stack from 7 to 10; the other 12 open a stack of 10 and one of
  // 2.
  bag.AddItem(apple, 15);
  EXPECT_EQ(Counts(bag), (std::vector<int>{10, 10, 2}));
  EXPECT_EQ(bag.curGridCount, 3);
  EXPECT_EQ(apple.count, 0) << "the item passed in is only a template";

  // A full stack in front is skipped: the open one behind it takes the addition.
  bag.AddItem(apple, 5);
  EXPECT_EQ(Counts(bag), (std::vector<int>{10, 10, 7}));
  EXPECT_EQ(bag.GetItemCountWithID(102), 27);
  EXPECT_EQ(bag.GetItemIndexWithIDNotFull(102), 2);
}

TEST(BagTest, AFullBagKeepsWhatItToppedUpAndToastsTheRest) {
  std::vector<std::string> tips;
  game::SetTipHandler([&](std::string_view t) { tips.emplace_back(t); });
  Bag bag(20);
  // Nineteen different ids cannot share stacks, so they occupy nineteen places.
  for (int id = 1; id <= 19; ++id) bag.AddItem(Kind(id, 1), 1);
  bag.AddItem(Kind(50, 4, "蜂蜜"), 3);  // the 20th place, one short of full
  ASSERT_TRUE(bag.IsFull());

  // One of the three fits the open stack (3 + 1 = 4). No place is left for a second stack, so the
  // tip names the other 2.
  bag.AddItem(Kind(50, 4, "蜂蜜"), 3);
  EXPECT_EQ(bag.GetItemCountWithID(50), 4);
  bag.AddItem(Kind(60, 9, "辣椒"), 3);
  EXPECT_EQ(bag.GetItemCountWithID(60), 0);
  EXPECT_EQ(tips, (std::vector<std::string>{"背包已经满了,未拾取的物品为: 蜂蜜个数为:2",
                                            "背包已经满了,未拾取的物品为: 辣椒个数为:3"}));
  EXPECT_EQ(bag.curGridCount, 20);
  // The handler refers to the local tips vector, so it has to be cleared before that vector goes
  // out of scope.
  game::SetTipHandler({});
}

TEST(BagTest, UsingTakesFromTheOldestStacksAndRefusesWhatItCannotCover) {
  Bag bag(20);
  Item x = Kind(7, 10);
  Item first = x, second = x;
  first.count = 3;
  second.count = 10;
  // AddNewItem appends an item as its own stack with the count it carries: the two stacks of id 7
  // stay apart, and id 8 takes a place with a count of 0.
  bag.AddNewItem(first);
  bag.AddNewItem(Kind(8, 10));  // another kind between them stays put
  bag.AddNewItem(second);

  engine::LogCapture log;
  // The two stacks hold 3 + 10 = 13, one short of 14. A use is all or nothing, so no stack
  // changes.
  bag.UseItem(x, 14);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "当前背包没有足够的物品: 苹果请检查"));
  EXPECT_EQ(Counts(bag), (std::vector<int>{3, 0, 10}));

  // Three empty the first stack, which is removed, and two come from the next: 10 - 2 = 8. The 0
  // now in front is id 8, which was not touched.
  bag.UseItem(x, 5);
  EXPECT_EQ(Counts(bag), (std::vector<int>{0, 8}));
  EXPECT_EQ(bag.Items[1].itemID, 7);
  bag.UseItem(x, 8);
  EXPECT_EQ(bag.GetItemIndexWithID(7), -1);
  EXPECT_EQ(bag.curGridCount, 1);
}

TEST(BagTest, NonPositiveCountsAreLoggedAndIgnored) {
  Bag bag(20);
  engine::LogCapture log;
  for (int count : {0, -3}) bag.AddItem(Kind(1, 5), count);
  EXPECT_TRUE(bag.Items.empty());
  EXPECT_EQ(log.Count(LogLevel::Info), 2);
}

TEST(BagTest, BagHasItemsTestsEachEntryOnItsOwnAndResolventsAreFound) {
  Bag bag(20);
  bag.AddItem(Kind(1, 5), 4);
  Item need = Kind(1, 5);
  need.count = 4;
  Item more = need;
  more.count = 5;
  // The two entries together ask for 8 while 4 are held. The list still passes because each entry
  // is compared with the whole stock, not with what earlier entries would leave.
  EXPECT_TRUE(bag.BagHasItems({need, need}));
  EXPECT_FALSE(bag.BagHasItems({need, more}));

  EXPECT_FALSE(bag.HasResolvent());
  Item box = Kind(3, 1, "宝箱");
  box.type = game::ItemType::解析物;
  bag.AddItem(box, 1);
  ASSERT_TRUE(bag.HasResolvent());
  EXPECT_EQ(bag.GetResolvent()->itemID, 3);
}

TEST(BagTest, AnAnalysableItemDrawsItsResultCountWithinTheRecordsRange) {
  stewtest::GameEngine game;
  game::ItemConfig box;
  box.itemid = 3;
  box.ItemTypeChange(game::ItemType::解析物);
  box.analyzeMinCount = 2;
  box.analyzeMaxCount = 4;
  box.analyzeItem = {std::make_shared<game::Loot>(game::Loot{1, 0.5f, 1, 1})};
  std::set<int> seen;
  // Both ends of the range can be drawn, and 200 draws make it all but certain that 2, 3 and 4
  // each turn up.
  for (int i = 0; i < 200; ++i) {
    Item made(box, 1);
    seen.insert(made.analyzeCount);
    EXPECT_EQ(made.analyzeItem.front(), box.analyzeItem.front()) << "the results list is shared";
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

  // The item type decides: an ingredient takes neither count nor results, even when its
  // configuration holds both.
  game::ItemConfig plain;
  plain.ItemTypeChange(game::ItemType::食材);
  plain.analyzeMaxCount = 4;
  plain.analyzeItem = box.analyzeItem;
  Item ingredient(plain, 2);
  EXPECT_EQ(ingredient.analyzeCount, 0);
  EXPECT_TRUE(ingredient.analyzeItem.empty());
}

}  // namespace
