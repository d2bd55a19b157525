// The island's role windows on the main scene: the recruitment window's arrows, texts, figure and
// commit; the lab's worker window with the picker, its pick and a worker that is not live.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/Tool/EventCenter.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/MainSceneRig.h"
#include "game/Manager/SceneServices.h"
#include "game/MapScripts/IslandView.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/RoleRender.h"
#include "game/Roles/RoleWindows.h"

namespace {

using game::DataMgr;

// Runs the role windows on the real main scene, with the save in DataMgr as shared state. Tests
// call StartOnIsland first, then make recruits or buildings in the save, then pop up a window and
// press its buttons directly.
class RoleWindowsTest : public stewtest::MainSceneRig {
 protected:
  /// The main scene with the island shown, as the title's house button leaves it.
  void StartOnIsland() {
    Start();
    game::IslandView::Show();
    Frames(2);
  }
  /// A live recruit of configuration `id`, in the save.
  std::shared_ptr<game::RoleLogic> Recruit(int id) {
    // The live role and its record go into two separate dictionaries. The tests need both: the
    // picker lists saved records, while a job is set on the live role.
    auto role = DataMgr::CreateNewRoleLogic(id, "", 1, 0, 3, game::RoleTeam::Self);
    EXPECT_TRUE(DataMgr::AddRoleToRoleDic(role));
    EXPECT_TRUE(DataMgr::AddRoleToRoleDataDic(role->RoleData()));
    return role;
  }
  /// The building record of that kind in the save.
  std::shared_ptr<game::BuildData> Building(game::TileType kind) {
    // Null entries are skipped, and a save without such a building gives null, so the caller has
    // to be ready to make one.
    for (const auto& [cell, build] : DataMgr::data->buildDic)
      if (build && build->tileType == kind) return build;
    return nullptr;
  }
};

TEST_F(RoleWindowsTest, TheRecruitmentWindowStepsThroughTheRolesAndPaysOnCommit) {
  StartOnIsland();
  auto* window = framework::UIModule::Instance().PopUpWindow<game::UISelectRole>();
  ASSERT_NE(window, nullptr);
  auto* d = window->dataCompt;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->OccText->String(), "冒险者");
  EXPECT_EQ(d->RoleNameInputField->String(), "冒险者") << "the field starts with the role's name";
  EXPECT_EQ(d->NeedCoinText->String(), "100");
  ASSERT_TRUE(d->RoleImage->Sprite());
  // rfind with position 0 can only match at the very start, so a result of 0 means the address has
  // this prefix; what follows it is left open.
  EXPECT_EQ(d->RoleImage->Sprite()->address.rfind("villagers/BlueWarrior", 0), 0u)
      << d->RoleImage->Sprite()->address;

  // The choice starts on role 1. Left wraps round to 11, and the two presses of right then go 11
  // to 1 to 2.
  d->OccLeftButton->Click();
  EXPECT_EQ(window->selectID, 11) << "left of the first is the last";
  EXPECT_EQ(d->OccText->String(), game::ConfigConter::LoadRoleConfig(11)->roleName);
  d->OccRightButton->Click();
  d->OccRightButton->Click();
  EXPECT_EQ(window->selectID, 2);
  Frames(2);
  EXPECT_EQ(d->RoleImage->Sprite()->address.rfind("villagers/PurpleWarrior", 0), 0u)
      << d->RoleImage->Sprite()->address;
  EXPECT_EQ(d->RoleImage->Object().Get<game::RoleRender>()->HpBarObject(), nullptr)
      << "the figure has no bar";

  engine::LogCapture log;
  // One coin below the price of 100: the press must leave a log line, keep the window open and add
  // no record. The dictionary may be null or empty here, and both count as no recruit.
  DataMgr::data->coin = 99;
  d->CommitButton->Click();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "金币不够"));
  EXPECT_TRUE(window->Visible);
  EXPECT_FALSE(DataMgr::data->dicRoleData && DataMgr::data->dicRoleData->Size() > 0);

  // Steps back from role 2 to role 1. Exactly the price is enough, so 100 coins go down to 0.
  d->OccLeftButton->Click();
  DataMgr::data->coin = 100;
  d->CommitButton->Click();
  EXPECT_EQ(DataMgr::data->coin, 0);
  ASSERT_TRUE(DataMgr::data->dicRoleData && DataMgr::data->dicRoleData->Size() == 1);
  const auto& record = DataMgr::data->dicRoleData->begin()->second;
  // This id belongs to the save, not to the configuration: configuration 1 was chosen, as the name
  // below confirms, yet the record has id 2. GetRole below takes the same id.
  EXPECT_EQ(record->roleID, 2);
  EXPECT_EQ(record->roleName, "冒险者");
  auto role = DataMgr::GetRole(2);
  ASSERT_TRUE(role && role->RoleRender());
  const glm::ivec3 cell = role->RoleRender()->Cell();
  ASSERT_NE(game::MapManager::This, nullptr);
  EXPECT_EQ(game::MapManager::This->m_LandData.At(cell), game::TileType::Grass) << "a free land cell";
  // The window is not expected to be gone right after the press, so it gets some frames to close.
  Frames(30);
  EXPECT_FALSE(Shown<game::UISelectRole>());
}

TEST_F(RoleWindowsTest, TheLabsWorkerIsPickedFromTheListAndShowsItsHead) {
  StartOnIsland();
  auto first = Recruit(1);
  auto second = Recruit(4);
  auto lab = Building(game::TileType::Analyze);
  // The save may hold no lab. One is then put in under a uid of its own, since the window is
  // opened by uid and not by cell.
  if (!lab) {
    lab = std::make_shared<game::BuildData>();
    lab->uid = 77;
    lab->tileType = game::TileType::Analyze;
    DataMgr::data->buildDic.Set({40, 40, 0}, lab);
  }
  // Clears any worker the save came with, so that the head must start hidden.
  lab->workerId = 0;
  auto* window = framework::UIModule::Instance().PopUpWindow<game::UIAnalyze>();
  window->OpenAnalyze(lab->uid);
  EXPECT_FALSE(Shown(window->dataCompt->headImage.GetOrNull())) << "no worker yet";

  window->dataCompt->WorkRoleButton->Click();
  auto* list = Window<game::UIList>();
  ASSERT_NE(list, nullptr);
  // Cells follow the order of recruiting: cell 0 is configuration 1 with the sword, cell 1 is
  // configuration 4 with the arrow.
  ASSERT_EQ(list->roleItemList.size(), 2u) << "one cell per saved role";
  EXPECT_EQ(list->roleItemList[0]->Object().Name(), "Cell0");
  EXPECT_EQ(list->roleItemList[1]->roleHeadImg->Sprite()->address, "HeadIcon/BlueArcher");
  EXPECT_EQ(list->roleItemList[1]->occImg->Sprite()->address, "ui/occ_arrow");
  EXPECT_EQ(list->roleItemList[0]->occImg->Sprite()->address, "ui/occ_sword");

  engine::LogCapture log;
  list->roleItemList[0]->roleBtn->Click();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "选择的id" + std::to_string(first->RoleData()->roleID)));
  // One pick has to change three things together: the worker id in the building record, the job of
  // the live role and the head in the window below.
  EXPECT_EQ(lab->workerId, first->RoleData()->roleID);
  EXPECT_EQ(first->job, game::Job::研究所);
  engine::Image* head = window->dataCompt->headImage.GetOrNull();
  EXPECT_TRUE(Shown(head));
  EXPECT_EQ(head->Sprite()->address, "HeadIcon/BlueWarrior");
  // The list is looked up again only after a frame, because it need not be gone within the click
  // itself.
  Frames(1);
  EXPECT_EQ(Window<game::UIList>(), nullptr) << "the list goes after a pick";
  EXPECT_TRUE(window->Visible) << "the worker window stays";

  // A worker id with no live role: no head, no job for anyone.
  window->dataCompt->CloseButton->Click();
  lab->workerId = 9;
  // Resets the job by hand, so that a job set by the reopened window would show up in the checks
  // below.
  first->SetRoleJob(game::Job::Null);
  window = framework::UIModule::Instance().PopUpWindow<game::UIAnalyze>();
  window->OpenAnalyze(lab->uid);
  EXPECT_FALSE(Shown(window->dataCompt->headImage.GetOrNull()));
  EXPECT_EQ(first->job, game::Job::Null);
  EXPECT_EQ(second->job, game::Job::Null);
  EXPECT_EQ(framework::EventCenter::Get().ListenerCount(framework::E_EventType::E_Building_Editor), 0u);
}

TEST_F(RoleWindowsTest, TheIslandWindowTakesOverTheRolesParentAndPlacesEveryLiveRole) {
  StartOnIsland();
  auto first = Recruit(1);
  auto second = Recruit(6);
  auto* window = framework::UIModule::Instance().PopUpWindow<game::UIInitialIsland>();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* grid = window->dataCompt->GridTransform.GetOrNull();
  ASSERT_NE(grid, nullptr);
  // Popping the window up is enough to move the roles' parent; the roles are placed by the
  // separate call below.
  EXPECT_EQ(game::GlobalManager::This->mapTf.GetOrNull(), grid);
  window->InitRoleOnIsland();
  for (const auto& role : {first, second}) {
    ASSERT_NE(role->RoleRender(), nullptr);
    EXPECT_EQ(role->RoleRender()->Object().Parent(), grid);
  }
  EXPECT_NE(first->RoleRender()->Cell(), second->RoleRender()->Cell()) << "each on a cell of its own";
}

// The numbers 1, 7 and 13 all give the sword, and 14, just past them, gives an empty name, as None
// does. The casts reach values without spelling out their enumerators.
TEST(RoleItemTest, OccupationIcons) {
  using game::RoleOccupation;
  EXPECT_EQ(game::RoleItem::GetOccIcon(RoleOccupation::Archer), "occ_arrow");
  EXPECT_EQ(game::RoleItem::GetOccIcon(static_cast<RoleOccupation>(1)), "occ_sword");
  EXPECT_EQ(game::RoleItem::GetOccIcon(static_cast<RoleOccupation>(7)), "occ_sword");
  EXPECT_EQ(game::RoleItem::GetOccIcon(static_cast<RoleOccupation>(13)), "occ_sword");
  EXPECT_EQ(game::RoleItem::GetOccIcon(static_cast<RoleOccupation>(14)), "");
  EXPECT_EQ(game::RoleItem::GetOccIcon(RoleOccupation::None), "");
}

}  // namespace
