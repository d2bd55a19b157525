// Coins with their event, the player's bag, buildings and their workers, squads.
#include <gtest/gtest.h>

#include "DataMgrFixture.h"
#include "framework/Tool/EventCenter.h"
#include "game/Config/ConfigConter.h"

namespace {

using framework::E_EventType;
using framework::EventCenter;
using game::DataMgr;

// The listener is registered as a plain function, which cannot carry state, so the count lives
// outside the fixture and is set to zero for each test.
int coinEvents = 0;
void CountCoinEvent() { ++coinEvents; }

class DataMgrBagTest : public stewtest::DataMgrTest {
 protected:
  DataMgrBagTest() {
    // The data has to be in place before BagInit, which binds the service's bag pointer to the
    // player's bag inside it.
    DataMgr::data = std::make_shared<game::PlayerData>();
    DataMgr::BagInit();
    coinEvents = 0;
    EventCenter::Get().AddEventListener(E_EventType::E_Data_CoinChange, &CountCoinEvent);
  }
  ~DataMgrBagTest() override {
    // The event centre is shared, so the listener would otherwise stay registered after this test.
    // Removal needs the same event and function address as the registration.
    EventCenter::Get().RemoveEventListener(E_EventType::E_Data_CoinChange, &CountCoinEvent);
  }
  static game::Item Stack(int id, int count) {
    // The loaded configuration is dereferenced unchecked, so the id must exist in the content.
    return game::Item(*game::ConfigConter::LoadItemConfig(id), count);
  }
  // Files the building under its first cell, which also becomes its entrance. The cell list must
  // not be empty, since front() is undefined on an empty vector.
  static std::shared_ptr<game::BuildData> Build(int uid, std::vector<glm::ivec3> cells) {
    auto b = std::make_shared<game::BuildData>();
    b->uid = uid;
    b->allPos = cells;
    b->entrancePos = cells.front();
    DataMgr::data->buildDic.Add(cells.front(), b);
    return b;
  }
};

TEST_F(DataMgrBagTest, CoinsChangeByEitherSignWithoutAFloorAndSayEachChange) {
  DataMgr::data->coin = 100;
  // 100 - 150 goes straight to -50, and the event is raised once.
  DataMgr::CoinChange(-150);
  EXPECT_EQ(DataMgr::data->coin, -50);
  EXPECT_EQ(coinEvents, 1);

  // Coins put into the player's bag are paid as coins; other items are stacked.
  DataMgr::PutInPlayerBag(Stack(1, 70));
  DataMgr::PutInPlayerBag(Stack(2, 5));
  // The 70 coins lift the balance from -50 to 20 and cause the second event. The 5 pieces of id 2
  // cause none.
  EXPECT_EQ(DataMgr::data->coin, 20);
  EXPECT_EQ(coinEvents, 2);
  EXPECT_EQ(DataMgr::data->playerBag.GetItemCountWithID(1), 0);
  EXPECT_EQ(DataMgr::data->playerBag.GetItemCountWithID(2), 5);
}

TEST_F(DataMgrBagTest, BagOperationsGoThroughTheBoundBag) {
  game::Bag building(20);
  DataMgr::PutInBag(building, Stack(2, 3));
  EXPECT_EQ(building.GetItemCountWithID(2), 3);
  EXPECT_EQ(DataMgr::data->playerBag.GetItemCountWithID(2), 0);

  EXPECT_FALSE(DataMgr::GetResolvent());
  // This stack comes first in the bag, so finding id 9 below shows that the search passes over
  // other items.
  DataMgr::PutInPlayerBag(Stack(2, 4));
  game::Item box;
  box.itemID = 9;
  box.count = 1;
  box.maxCount = 5;
  box.type = game::ItemType::解析物;
  DataMgr::PutInPlayerBag(box);
  auto found = DataMgr::GetResolvent();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->itemID, 9);
  DataMgr::UseItem(*found, 1);
  EXPECT_FALSE(DataMgr::GetResolvent()) << "the copy named the stack that was used up";
  // The amount used is the second argument, not the count in the item: 4 - 3 leaves 1.
  DataMgr::UseItem(Stack(2, 1), 3);
  EXPECT_EQ(DataMgr::data->playerBag.GetItemCountWithID(2), 1);

  DataMgr::playerBag = nullptr;
  EXPECT_FALSE(DataMgr::GetResolvent()) << "before the bag is bound";
}

TEST_F(DataMgrBagTest, BuildingsAreFoundByUidAndByAnyCellTheyCover) {
  auto lab = Build(1, {{2, 2, 0}, {3, 2, 0}});
  auto inn = Build(2, {{5, 5, 0}});
  EXPECT_EQ(DataMgr::GetBuildData(2), inn);
  EXPECT_EQ(DataMgr::GetBuildData(9), nullptr);
  // The lab is stored under {2, 2, 0}, so this cell is found by searching the cells of each
  // building, not by key.
  EXPECT_EQ(DataMgr::GetBuildData(glm::ivec3{3, 2, 0}), lab);

  engine::LogCapture log;
  EXPECT_EQ(DataMgr::GetBuildData(glm::ivec3{4, 4, 0}), nullptr);
  EXPECT_EQ(GreenLines(log), std::vector<std::string>{"当前坐标没有找到对应建筑"});
}

TEST_F(DataMgrBagTest, AnUnregisteredWorkerIsRecordedOnEveryEntryOfTheBuildingAndLogged) {
  auto lab = Build(4, {{1, 1, 0}});
  // Shares uid 4 with the lab under another cell. Only the lab is handed over below, yet both
  // entries change, because they are matched by uid.
  auto same = Build(4, {{8, 8, 0}});
  auto other = Build(5, {{9, 9, 0}});
  engine::LogCapture log;
  // No role 7 has been registered. The id is written to the buildings all the same, and the
  // missing role is only logged.
  DataMgr::SetBuildingWorker(*lab, 7);
  EXPECT_EQ(lab->workerId, 7);
  EXPECT_EQ(same->workerId, 7);
  EXPECT_EQ(other->workerId, 0);
  EXPECT_FALSE(GreenLines(log).empty());
}

TEST_F(DataMgrBagTest, ASquadTakesARoleOnce) {
  game::RoleSquadData squad(1);
  auto member = std::make_shared<game::RoleData>();
  member->roleName = "阿蓝";
  // Neither record is given an id, so the two differ only in name and as objects.
  auto newcomer = std::make_shared<game::RoleData>();
  squad.squadRoles.push_back(member);
  engine::LogCapture log;
  // An accepted role writes no line, so the log below holds just the refusal, with the squad's
  // number and the role's name.
  EXPECT_TRUE(DataMgr::TeamCanAddRole(squad, newcomer));
  EXPECT_FALSE(DataMgr::TeamCanAddRole(squad, member));
  EXPECT_EQ(GreenLines(log), std::vector<std::string>{"小队:小队1添加重复角色失败阿蓝"});
}

}  // namespace
