// Island roles: the role manager's clock, the behaviour states and their transitions, the wander and
// patrol clocks, role ids, recruiting (coins, refusals), the restart of saved recruits, the island
// fight (targets, queueing, deaths) and the HP bar that follows its view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "game/Building/BuildInfo.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/LogicLayer/RoleManager.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/RoleRender.h"

namespace {

using game::DataMgr;
using game::RoleBehavior;
using game::RoleLogic;
using game::RoleRender;
using game::RoleTeam;
using game::TileType;

// The fixture builds a small island in a running engine: tests draw a map from text rows, put
// roles on its cells and then either step a role's logic by hand or run whole engine frames.
// Stepping by hand gives exact step counts, while frames are needed for timers, growth and the HP
// bar. Player data and logic timers live in static state outside the engine, so they are cleared
// before and after each test.
class RoleTest : public ::testing::Test {
 protected:
  RoleTest() {
    // Leftovers of an earlier test go first; the player data and the bag are then made on a clean
    // state.
    Forget();
    auto& scene = game.engine->GetScene();
    scene.Create("FrameController").Add<framework::FrameController>();
    scene.Create("HurtTextMgr").Add<framework::HurtTextMgr>();
    map = &scene.Create("Island").Add<game::MapManager>();
    roles = &scene.Create("Roles");
    // Role positions are in cells and this scale turns them into world units: one cell is 64 wide.
    roles->SetLocalScale(glm::vec3(64, 64, 1));
    DataMgr::CreatePlayerData();
    DataMgr::BagInit();
  }
  // The body runs before the members are destroyed, so roles and timers are dropped while the
  // engine and its scene still exist.
  ~RoleTest() override { Forget(); }
  static void Forget() {
    DataMgr::Reset();
    // A timer left pending could otherwise fire in a later test for a role that is gone.
    framework::LogicTimerManager::Instance().OnDestory();
  }

  /// Row i is y = i: '.' grass, 'b' base ground, 'T' tree; H, A, M the entrances of the hotel, the
  /// research lab and the main building.
  void Draw(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const glm::ivec3 cell{x, y, 0};
        switch (rows[y][x]) {
          case 'b':
            // Base ground goes into both lists, the path list and the land list. Trees and grass
            // join the land list only, and buildings neither.
            map->SetCell(cell, TileType::BaseGround);
            map->basePathList.push_back(cell);
            map->landDataList.push_back(cell);
            break;
          case 'T':
            map->SetCell(cell, TileType::Tree);
            map->landDataList.push_back(cell);
            break;
          case 'H':
            Building(cell, TileType::Hotel);
            break;
          case 'A':
            Building(cell, TileType::Analyze);
            break;
          case 'M':
            Building(cell, TileType::MainCity);
            break;
          default:
            map->SetCell(cell, TileType::Grass);
            map->landDataList.push_back(cell);
        }
      }
  }
  // A building exists twice: as the live info in the map's list and as its saved record in
  // buildDic under its cell. Tests that need the record, such as the one for saved recruits, look
  // it up by that cell.
  std::shared_ptr<game::BuildInfo> Building(glm::ivec3 cell, TileType kind) {
    map->SetCell(cell, kind, false);
    auto info = std::make_shared<game::BuildInfo>();
    info->tileType = kind;
    info->EntrancePos = cell;
    info->allPos = {cell};
    info->buildName = std::to_string(static_cast<int>(kind));
    auto record = info->CreateData(DataMgr::data->buildDic);
    DataMgr::data->buildDic.Set(cell, record);
    map->buildList.push_back(info);
    return info;
  }

  /// A registered role of configuration `id` standing on `cell` as a slime.
  std::shared_ptr<RoleLogic> Role(glm::ivec2 cell, RoleTeam team = RoleTeam::Self, int id = 1) {
    auto role = DataMgr::CreateNewRoleLogic(id, "", 1, 0, 3, team);
    // A failed registration is reported but does not stop the helper, so the test goes on with the
    // role.
    EXPECT_TRUE(DataMgr::AddRoleToRoleDic(role));
    RoleRender* view = DataMgr::CreRoleOnIsland(role, "Slime", roles, {cell.x, cell.y, 0});
    EXPECT_NE(view, nullptr);
    // An enemy has to be entered in the map's enemy list by hand, since villagers look there for
    // something to hunt; it then starts on patrol instead of idling.
    if (team == RoleTeam::Enemy && view) {
      map->enemys.emplace_back(*view);
      role->ChangeState(RoleBehavior::巡逻状态);
    }
    return role;
  }
  /// Logic steps until the role's view starts a walk; the step that started it, or 0.
  static int StepsUntilWalk(RoleLogic& role, int limit) {
    // The role's logic is called directly, without the role manager, so n is the exact number of
    // steps taken.
    for (int n = 1; n <= limit; ++n) {
      role.OnLogicFrameUpdate();
      if (role.RoleRender()->isInMove) return n;
    }
    return 0;
  }
  void Frames(int n) {
    // Frames have a fixed length, so 60 of them are one second of game time.
    for (int i = 0; i < n; ++i) game.engine->Frame(1.0 / 60);
  }
  static int Count(const engine::LogCapture& log, std::string_view fragment) {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the fragment twice still counts once.
    for (const auto& line : log.Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
  }

  // Declared before the two pointers, which lead into its scene and are valid only as long as it
  // lives.
  stewtest::GameEngine game;
  game::MapManager* map = nullptr;
  engine::SceneObject* roles = nullptr;
};

TEST_F(RoleTest, TheRoleManagerStepsWhileTheNextStepLiesStrictlyBelowItsClock) {
  Draw({"......"});
  auto role = Role({0, 0});
  auto& manager = game.engine->GetScene().Create("RM").Add<game::RoleManager>();
  EXPECT_EQ(manager.Advance(0.2f), 4) << "steps at 0, 0.066, 0.132 and 0.198";
  // Four steps of 0.066 put the next one at 0.264, past the clock's 0.2; that is why the call with
  // 0 below runs nothing.
  EXPECT_NEAR(manager.mNextLogicRunTiem, 0.264f, 1e-5f);
  EXPECT_NEAR(role->idleTimer, 4 * 0.066f, 1e-5f) << "the registered role took the four steps";
  EXPECT_EQ(manager.Advance(0), 0);
  // No cap: a long frame runs every step that is due.
  const int steps = manager.Advance(10);
  // The clock is now at 10.2, which holds about 155 steps in all, 4 of them already taken; the
  // bound is loose so that float rounding cannot break it.
  EXPECT_GT(steps, 140);
  // Together the two checks pin the loop's end: the last step run lay strictly below the clock,
  // and the next one does not.
  EXPECT_LT(manager.mNextLogicRunTiem - game::RoleManager::kLogicStep, manager.mAccLogicRunTiem);
  EXPECT_GE(manager.mNextLogicRunTiem, manager.mAccLogicRunTiem);
}

TEST_F(RoleTest, AnIdleRoleWandersOnThe46thStepAndAnEnemyPatrolsOnThe91st) {
  Draw({"......", "b....."});
  struct Case {
    RoleTeam team;
    int step;
  };
  // Each step adds 0.066 to idleTimer. For a villager 45 steps make 2.97 and 46 make 3.036; for an
  // enemy 90 make 5.94 and 91 make 6.006. A change of the step length moves both numbers.
  for (const Case c : {Case{RoleTeam::Self, 46}, Case{RoleTeam::Enemy, 91}}) {
    auto role = Role({3, 0}, c.team);
    EXPECT_EQ(StepsUntilWalk(*role, 200), c.step) << static_cast<int>(c.team);
    EXPECT_EQ(role->idleTimer, 0.0f) << "the timer starts again";
    // The first role is taken off the cell and out of the enemy list, so that the second can stand
    // on the same spot and start under the same conditions.
    role->RoleRender()->isInMove = false;
    map->RemoveRoleInfo({3, 0, 0});
    map->enemys.clear();
  }
}

TEST_F(RoleTest, TheIdleStateChoosesRestHuntingAnalysisOrItsOwnStep) {
  struct Case {
    const char* what;
    bool hurt, hotel, enemy, crate;
    RoleTeam team;
    RoleBehavior next;
  };
  // Several cases set more than one condition to show which wins: rest comes before hunting, and
  // so does analysis. Being hurt without a hotel on the map leaves the role idle.
  const std::vector<Case> cases = {
      {"nothing to do", false, true, false, false, RoleTeam::Self, RoleBehavior::悠闲状态},
      {"hurt, with a hotel", true, true, true, false, RoleTeam::Self, RoleBehavior::休息状态},
      {"hurt, no hotel", true, false, false, false, RoleTeam::Self, RoleBehavior::悠闲状态},
      {"an enemy on the island", false, true, true, false, RoleTeam::Self, RoleBehavior::地图寻敌状态},
      {"a researcher with a crate", false, true, true, true, RoleTeam::Self, RoleBehavior::解析状态},
      {"an enemy does not hunt enemies", false, true, true, false, RoleTeam::Enemy, RoleBehavior::悠闲状态},
  };
  for (const Case& c : cases) {
    // Forget clears only the static data. The map belongs to the scene and lasts through the loop,
    // so its tables are emptied by hand before the next island is drawn.
    Forget();
    DataMgr::CreatePlayerData();
    DataMgr::BagInit();
    map->m_LandData.Clear();
    map->nodeMap.Clear();
    map->landDataList.clear();
    map->basePathList.clear();
    map->buildList.clear();
    map->roleDic.Clear();
    map->rolePosDic.Clear();
    map->enemys.clear();
    Draw({c.hotel ? "H......" : ".......", "b......"});
    if (c.enemy) Role({6, 1}, RoleTeam::Enemy, 15);
    auto role = Role({3, 0}, c.team);
    // An enemy leaves the helper on patrol, so the idle state is set explicitly for both teams.
    role->ChangeState(RoleBehavior::悠闲状态);
    // A single missing point is enough to count as hurt.
    if (c.hurt) role->hp = role->maxHp - VInt(1);
    if (c.crate) {
      // The analysis case needs both halves, the job and a crate in the bag. The job is set
      // directly, so no lab is drawn.
      role->SetRoleJob(game::Job::研究所);
      game::Item crate;
      crate.itemID = 4;
      crate.type = game::ItemType::解析物;
      crate.count = 1;
      crate.maxCount = 1;
      DataMgr::playerBag->AddItem(crate, 1);
    }
    // One step is enough for the choice, long before the wander timer could run out.
    role->OnLogicFrameUpdate();
    EXPECT_EQ(role->curBehavior, c.next) << c.what;
  }
}

TEST_F(RoleTest, AHuntWithoutEnemiesAndAFightWithoutTargetGoBack) {
  Draw({"......", "b....."});
  auto villager = Role({1, 0});
  auto enemy = Role({4, 0}, RoleTeam::Enemy, 15);
  // Both are put into the fight state without being given a target, which the next step has to
  // notice.
  villager->ChangeState(RoleBehavior::地图战斗状态);
  enemy->ChangeState(RoleBehavior::地图战斗状态);
  villager->OnLogicFrameUpdate();
  enemy->OnLogicFrameUpdate();
  EXPECT_EQ(villager->curBehavior, RoleBehavior::悠闲状态);
  EXPECT_EQ(enemy->curBehavior, RoleBehavior::巡逻状态) << "an enemy goes back to its patrol";

  // With the enemy list empty, the hunt has nothing to look for and ends in the same step.
  map->enemys.clear();
  villager->ChangeState(RoleBehavior::地图寻敌状态);
  villager->OnLogicFrameUpdate();
  EXPECT_EQ(villager->curBehavior, RoleBehavior::悠闲状态);
}

TEST_F(RoleTest, RecruitingPaysOnlyForARoleThatIsMadeAndPlacesItOnAFreeLandCell) {
  Draw({"T.T", "..."});
  // Every land cell but (1, 1) is a tree or taken.
  Role({0, 1});
  Role({2, 1});
  Role({1, 0});
  engine::LogCapture log;
  // Asking for an id does not use it up. The same number comes back after the refusals and is then
  // given to the recruit.
  const int first = DataMgr::NewRoleID();

  // One coin short: a recruit costs 100, as the fall from 150 to 50 below shows.
  DataMgr::data->coin = 99;
  EXPECT_EQ(DataMgr::RecruitRole(1, "", roles), nullptr);
  EXPECT_EQ(Count(log, "金币不够"), 1);
  DataMgr::data->coin = 150;
  EXPECT_EQ(DataMgr::RecruitRole(99, "x", roles), nullptr) << "no configuration 99";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no role configuration 99"));
  EXPECT_EQ(DataMgr::data->coin, 150) << "nothing is taken for a role that was not made";
  EXPECT_EQ(DataMgr::NewRoleID(), first);

  auto role = DataMgr::RecruitRole(1, "", roles);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(DataMgr::data->coin, 50);
  const int id = role->RoleData()->roleID;
  EXPECT_EQ(id, first);
  EXPECT_EQ(role->RoleData()->roleName, "冒险者") << "an empty name takes the configuration's";
  EXPECT_EQ(role->roleTeam, RoleTeam::Self);
  EXPECT_TRUE(DataMgr::dicRole.Contains(id));
  EXPECT_TRUE(DataMgr::dicHero.Contains(id));
  ASSERT_TRUE(DataMgr::data->dicRoleData->Contains(id));
  // The pointers are compared, so later changes to the live role are already in the data to be
  // saved.
  EXPECT_EQ(DataMgr::data->dicRoleData->At(id), role->RoleData()) << "the save holds the live record";
  ASSERT_NE(role->RoleRender(), nullptr);
  EXPECT_EQ(role->RoleRender()->Cell(), glm::ivec3(1, 1, 0)) << "the only free land cell";
  EXPECT_EQ(map->roleDic.At({1, 1, 0}).GetOrNull(), role->RoleRender());
  // A role stands in the middle of its cell: cell 1 plus a half on each axis.
  EXPECT_EQ(role->RoleRender()->Object().LocalPosition(), glm::vec3(1.5f, 1.5f, 0));
  EXPECT_EQ(role->RoleRender()->Object().LocalScale().x, 0.0f) << "it grows from nothing";
  // Half a second of frames is enough for the growth to reach full size.
  Frames(30);
  EXPECT_NEAR(role->RoleRender()->Object().LocalScale().x, 1.0f, 1e-4f);

  // No free cell left: refused before paying.
  DataMgr::data->coin = 100;
  EXPECT_EQ(DataMgr::RecruitRole(2, "Bo", roles), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no free land cell"));
  EXPECT_EQ(DataMgr::data->coin, 100);
  // Three roles placed by the helper and one recruit; the failed attempts left nothing in the
  // registry.
  EXPECT_EQ(DataMgr::dicRole.Size(), 4u);
}

TEST_F(RoleTest, SavedRecruitsComeBackLiveWithTheirJobs) {
  Draw({"A.....", "......"});
  // The record is built by hand and stored only as saved data, with no live role or view yet,
  // which is the state after a load.
  auto record = std::make_shared<game::RoleData>(*game::ConfigConter::LoadRoleConfig(1));
  record->roleID = 2;
  record->roleName = "阿福";
  record->team = RoleTeam::Self;
  ASSERT_TRUE(DataMgr::AddRoleToRoleDataDic(record));
  auto lab = DataMgr::data->buildDic.At({0, 0, 0});
  // The job is not set on the role itself: the restore has to derive it from the lab that names
  // role 2 as its worker.
  lab->workerId = 2;

  DataMgr::RestoreSavedRoles(roles);
  auto role = DataMgr::GetRole(2);
  ASSERT_NE(role, nullptr);
  // The live role takes over the saved record itself, not a copy, so the two cannot drift apart.
  EXPECT_EQ(role->RoleData(), record);
  EXPECT_EQ(role->job, game::Job::研究所);
  EXPECT_TRUE(DataMgr::dicHero.Contains(2));
  ASSERT_NE(role->RoleRender(), nullptr);
  EXPECT_EQ(role->RoleRender()->Object().Parent(), roles);

  // Once live, a second restore changes nothing; a worker set to a role that is not live sets no job.
  DataMgr::RestoreSavedRoles(roles);
  EXPECT_EQ(DataMgr::dicRole.Size(), 1u);
  // No role 9 is live, yet the id is stored all the same, and role 2 loses its job because the lab
  // no longer names it.
  DataMgr::SetBuildingWorker(*lab, 9);
  EXPECT_EQ(lab->workerId, 9);
  EXPECT_EQ(role->job, game::Job::Null) << "the previous worker leaves the job";
}

TEST_F(RoleTest, AttackersQueueOnTheirTargetAndAnEnemysDeathLetsEveryoneGo) {
  Draw({"......", "b....."});
  auto a = Role({0, 0});
  auto b = Role({1, 0});
  auto enemy = Role({3, 0}, RoleTeam::Enemy, 15);
  RoleRender* ev = enemy->RoleRender();
  for (auto* attacker : {a.get(), b.get()}) {
    // The attackers' side is filled in by hand; the AddAtkTarget calls below then have to make the
    // enemy's side match.
    attacker->mCurAtkTarget = engine::Ref<RoleRender>(*ev);
    attacker->mAtkTargets.emplace_back(*ev);
  }
  // The order of these calls decides the result, since the first caller becomes the enemy's
  // current target.
  a->AddAtkTarget(*ev);
  b->AddAtkTarget(*ev);
  EXPECT_EQ(enemy->mCurAtkTarget.GetOrNull(), a->RoleRender()) << "the first attacker is its target";
  // Two entries, because the current target is kept in the list along with the one waiting behind
  // it.
  ASSERT_EQ(enemy->mAtkTargets.size(), 2u) << "the second is queued";
  EXPECT_EQ(enemy->curBehavior, RoleBehavior::地图战斗状态);
  EXPECT_EQ(b->curBehavior, RoleBehavior::地图战斗状态);

  engine::LogCapture log;
  const auto coins = DataMgr::data->coin;
  // The id is read while the enemy is alive, because it is still needed after the role has left
  // the registry.
  const int id = enemy->RoleData()->roleID;
  enemy->TakeDamage(VInt(100000), a.get(), 0);
  EXPECT_TRUE(enemy->isDie);
  EXPECT_EQ(DataMgr::data->coin, coins + 20);
  EXPECT_TRUE(map->enemys.empty()) << "it leaves the island's enemies at once";
  EXPECT_FALSE(map->roleDic.Contains({3, 0, 0}));
  for (auto* attacker : {a.get(), b.get()}) {
    EXPECT_TRUE(attacker->mAtkTargets.empty());
    EXPECT_FALSE(attacker->mCurAtkTarget);
  }
  EXPECT_TRUE(DataMgr::dicRole.Contains(id)) << "the registry keeps it until its death clip ends";
  // The limit is in seconds, so it is turned into frames, with two more as a margin.
  Frames(static_cast<int>(RoleLogic::kDeathClipLimit * 60) + 2);
  EXPECT_FALSE(DataMgr::dicRole.Contains(id));
  EXPECT_EQ(Count(log, "id编号: " + std::to_string(id) + "删除！"), 1);
  // Without a target the attacker's next step ends the fight state, and as a villager it goes idle
  // rather than on patrol.
  a->OnLogicFrameUpdate();
  EXPECT_EQ(a->curBehavior, RoleBehavior::悠闲状态) << "its fight is over";
}

TEST_F(RoleTest, AFallenVillagerAsksForHelpAndComesBackWithHalfItsHitPoints) {
  Draw({"......", "b....."});
  auto villager = Role({0, 0});
  auto enemy = Role({2, 0}, RoleTeam::Enemy, 15);
  // Both sides of the fight are linked by hand, so that the death has a link to undo on the
  // enemy's side.
  villager->mAtkTargets.emplace_back(*enemy->RoleRender());
  enemy->mCurAtkTarget = engine::Ref<RoleRender>(*villager->RoleRender());
  enemy->mAtkTargets.emplace_back(*villager->RoleRender());
  const auto coins = DataMgr::data->coin;
  villager->TakeDamage(VInt(100000), enemy.get(), 0);
  EXPECT_TRUE(villager->isDie);
  EXPECT_EQ(DataMgr::data->coin, coins) << "a villager's death pays nothing";
  EXPECT_FALSE(enemy->mCurAtkTarget) << "its attacker lets it go";
  EXPECT_TRUE(DataMgr::dicRole.Contains(villager->RoleData()->roleID));
  // After nine seconds the villager is still down; 62 more frames pass the ten-second mark, so its
  // return is pinned between the two.
  Frames(9 * 60);
  EXPECT_TRUE(villager->isDie);
  Frames(62);
  EXPECT_FALSE(villager->isDie);
  EXPECT_EQ(villager->hp, VInt(villager->RoleData()->MaxHp() / 2));
}

TEST_F(RoleTest, TheHpBarFollowsItsViewAndHidesWithIt) {
  Draw({"......"});
  auto role = Role({2, 0});
  RoleRender* view = role->RoleRender();
  Frames(2);
  engine::SceneObject* bar = view->HpBarObject();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ActiveSelf());
  // World positions are compared, so the offset is in world units and not in cells.
  EXPECT_EQ(bar->Position(), view->Object().Position() + view->hpOffset);
  view->Object().SetActive(false);  // gone into a building
  // The bar takes over the view's state during a frame, so hiding or showing the view is visible
  // on it only after one has run.
  Frames(1);
  EXPECT_FALSE(bar->ActiveSelf());
  view->Object().SetActive(true);
  Frames(1);
  EXPECT_TRUE(bar->ActiveSelf());
  // Damage is set 10 above the role's own defence, so that some is left to lower the bar whatever
  // the configuration's def is.
  role->TakeDamage(role->def + VInt(10), nullptr, 0);
  EXPECT_LT(view->HpFill(), 1.0f);

  // A figure with no role makes no bar.
  engine::SceneObject& lone = game.engine->GetScene().Create("Lone", roles);
  auto& figure = lone.Add<RoleRender>();
  Frames(2);
  EXPECT_EQ(figure.HpBarObject(), nullptr);
  // The raw pointer would dangle once the bar is destroyed. The Ref is taken while the bar still
  // exists and turns false when it is gone.
  engine::Ref<engine::SceneObject> barRef(*bar);
  view->Object().Destroy();
  Frames(2);
  EXPECT_FALSE(barRef) << "the bar goes with its view";
}

}  // namespace
