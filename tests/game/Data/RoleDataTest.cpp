/*
 * Builds role records from a configuration with three levels and checks how stats, experience and
 * saved values behave. A stat has a base value, bonuses on top and a total; readers such as Hp
 * give the total as a whole number, and a level-up renews the base of most stats while bonuses
 * stay. GetExp collects experience and leads to a level-up, while LvUp can also be called
 * directly. The final test damages records the way an edited save might, then checks RepairSaved
 * and the readers without it.
 */
#include "game/Data/RoleData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"

namespace {

using engine::LogLevel;
using game::RoleConfig;
using game::RoleData;
using game::RoleProEnum;

// Three levels of stats and two level-ups.
engine::Json ThreeLevels() {
  // Entry n - 1 of a stat list belongs to level n, so atk is 6 at level 2. lvUpExp is one entry
  // shorter because no level follows the last: 10 leads to level 2 and 20 to level 3.
  return {{"mid", 7},
          {"casten", "RedTorch"},
          {"mtype", 7},
          {"atkEffect", 1},
          {"scale", 1.5},
          {"hp", {50, 60, 75}},
          {"atk", {5, 6, 8}},
          {"magic", {1, 2, 3}},
          {"def", {2, 3, 4}},
          {"agl", {4, 5, 6}},
          {"atkRadius", {1, 2, 3}},
          {"atkspeed", {1.8, 2.5, 3}},
          {"lvUpExp", {10, 20}},
          {"loots1", {{{"itemID", 101}, {"dropChance", 0.5}, {"minCount", 1}, {"maxCount", 2}}}},
          {"normalSkillList", {3}},
          {"skillList", {4, 5}}};
}

class RoleDataTest : public ::testing::Test {
 protected:
  // The order matters: the record is put into the package, the engine is opened on it, and only
  // then can the configuration be loaded by its id.
  RoleDataTest() {
    package.Add("roles/7.json", "7", "RoleConfig", ThreeLevels());
    game = std::make_unique<stewtest::GameEngine>(package.Path());
    config = game::ConfigConter::LoadRoleConfig(7);
  }
  stewtest::RecordPackage package;
  // Held by pointer because members are built before the constructor body, where the package is
  // filled. Declared after the package, it is also destroyed before it.
  std::unique_ptr<stewtest::GameEngine> game;
  std::shared_ptr<const RoleConfig> config;
};

TEST_F(RoleDataTest, AConfigurationMakesALevelOneRecord) {
  ASSERT_TRUE(config);
  RoleData role(*config);
  EXPECT_EQ(role.configID, 7);
  EXPECT_EQ(role.roleID, 0) << "the creator sets it";
  EXPECT_EQ(role.castenName, "RedTorch");
  EXPECT_EQ(role.occupation, game::RoleOccupation::RedTorch);
  EXPECT_FLOAT_EQ(role.scale, 1.5f);
  // Taken from the first agility entry, 4, which is why an empty agility list leaves it at 0.
  EXPECT_EQ(role.phyStr, 4);
  EXPECT_EQ(role.hunger, 100);
  EXPECT_EQ(role.equipFoods, (std::vector<std::shared_ptr<game::MazeFood>>(3)));
  EXPECT_EQ(role.lvUpNeed, (std::vector<int>{10, 20}));
  ASSERT_EQ(role.loots.size(), 1u);
  EXPECT_EQ(role.loots[0], config->loots1[0]) << "the configuration's own loot rows";
  EXPECT_EQ(role.normalSkillsId, std::vector<int>{3});
  EXPECT_EQ(role.skillsId, (std::vector<int>{4, 5}));

  // The dictionary keeps the order of insertion, so this fixes the order in which the constructor
  // adds the stats, with MaxHP last.
  std::vector<RoleProEnum> kinds;
  for (auto& [kind, pro] : role.dicRolePro) kinds.push_back(kind);
  EXPECT_EQ(kinds, (std::vector<RoleProEnum>{RoleProEnum::Attack, RoleProEnum::AtkSpeed, RoleProEnum::HP,
                                             RoleProEnum::Magic, RoleProEnum::Def, RoleProEnum::Agl,
                                             RoleProEnum::AtkRadius, RoleProEnum::MaxHP}));
  EXPECT_EQ((std::vector<int>{role.Hp(), role.MaxHp(), role.Atk(), role.Magic(), role.Def(), role.Agl(),
                              role.AtkRadius()}),
            (std::vector<int>{50, 50, 5, 1, 2, 4, 1}));
  EXPECT_FLOAT_EQ(role.AtkSpeed(), 1.0f) << "a total of 1.8 reads as its whole number";
}

TEST_F(RoleDataTest, ExperienceLevelsUpOnceACallAndStopsAtTheLastLevel) {
  RoleData role(*config);
  role.roleName = "小蓝";
  engine::LogCapture log;
  // 35 would cover both thresholds (10 + 20), but a call gives one level at most: 35 - 10 = 25.
  role.GetExp(35);
  EXPECT_EQ(role.roleLv, 2);
  EXPECT_EQ(role.exp, 25) << "the surplus waits for the next call";
  // Adding nothing still runs the check, so the waiting 25 pays the 20 for level 3 and leaves 5.
  role.GetExp(0);
  EXPECT_EQ(role.roleLv, 3);
  EXPECT_EQ(role.exp, 5);
  // Level 3 has no threshold of its own, so the experience just piles up: 5 + 100 = 105.
  role.GetExp(100);
  EXPECT_EQ(role.roleLv, 3);
  EXPECT_EQ(role.exp, 105);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#ffff00>小蓝等级提升，当前等级: 3</color>"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#ffff00>小蓝已经达到当前的最大等级</color>"));
  EXPECT_EQ((std::vector<int>{role.Atk(), role.Magic(), role.Def(), role.Agl(), role.MaxHp()}),
            (std::vector<int>{8, 3, 4, 6, 75}));
  EXPECT_EQ(role.AtkRadius(), 1) << "attack radius and speed stay";
  EXPECT_FLOAT_EQ(role.AtkSpeed(), 1.0f);
}

TEST_F(RoleDataTest, ALevelUpRaisesHitPointsByTheRiseOfTheMaximumAndKeepsBonuses) {
  RoleData role(*config);
  // Below the maximum of 50 on purpose: the level-up adds the rise of 10, giving 40, and does not
  // refill to 60.
  role.SetCurrentHp(30);
  // At level 2 the base attack is 6, so the total becomes 6 + 2.5 = 8.5; defence likewise becomes
  // 3 + 1 = 4.
  role.BuffValueChange(RoleProEnum::Attack, 2.5);
  role.WeaponValueRefresh(RoleProEnum::Def, 1);
  // Called directly, LvUp raises the level although no experience was given, so weighing
  // experience against the threshold is left to GetExp.
  role.LvUp(*config);
  EXPECT_EQ(role.MaxHp(), 60);
  EXPECT_EQ(role.Hp(), 40);
  EXPECT_DOUBLE_EQ(role.GetPro(RoleProEnum::Attack), 8.5);
  EXPECT_EQ(role.Def(), 4);
}

TEST_F(RoleDataTest, ALevelTheConfigurationDoesNotReachIsRefusedAsTheMaximum) {
  RoleConfig shortLists = *config;
  // Only hp stops at level 2; one list that is too short is enough to refuse level 3. The third
  // threshold set below makes sure the refusal does not come from lvUpNeed.
  shortLists.hp = {50, 60};
  RoleData role(shortLists);
  role.lvUpNeed = {10, 20, 30};
  role.roleLv = 2;
  role.exp = 25;
  role.LvUp(shortLists);
  EXPECT_EQ(role.roleLv, 2);
  EXPECT_EQ(role.exp, 25);
}

TEST_F(RoleDataTest, MissingStatsAndAnEmptyAgilityListAreLogged) {
  RoleConfig noAgility = *config;
  noAgility.agl.clear();
  engine::LogCapture log;
  RoleData role(noAgility);
  EXPECT_EQ(role.phyStr, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "体力记为0"));

  // A default record has no stats at all. Reading one logs its name and gives 0, and changing one
  // logs and returns null, so callers have to check that pointer.
  RoleData bare;
  EXPECT_EQ(bare.roleLv, 1);
  EXPECT_EQ(bare.GetPro(RoleProEnum::HP), 0);
  EXPECT_EQ(bare.BuffValueChange(RoleProEnum::Def, 1), nullptr);
  EXPECT_EQ(bare.Hp(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "当前角色没有这个属性：HP"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "当前角色没有这个属性：Def"));
}

// What an edited save may hold: each out-of-range field is held back in range with one error line naming
// it, and the readers stay defined on a record nobody repaired.
TEST_F(RoleDataTest, ValuesAnEditedSaveHoldsOutOfRangeAreHeldWithOneErrorLineEach) {
  // The field text must appear in the error line, edit does the damage, and check looks at the
  // repaired record.
  struct Case {
    const char* field;
    std::function<void(RoleData&)> edit;
    std::function<void(const RoleData&)> check;
  };
  const Case cases[] = {
      {"roleLv", [](RoleData& r) { r.roleLv = 0; }, [](const RoleData& r) { EXPECT_EQ(r.roleLv, 1); }},
      {"dicRolePro[HP]",
       [](RoleData& r) {
         // Both base and total are put far above the limit, and the reader must then give exactly
         // kStatLimit.
         r.dicRolePro.At(RoleProEnum::HP).value = 1e12;
         r.dicRolePro.At(RoleProEnum::HP).total = 1e12;
       },
       [](const RoleData& r) { EXPECT_EQ(r.Hp(), static_cast<int>(RoleData::kStatLimit)); }},
      {"dicRolePro[Attack]",
       [](RoleData& r) { r.dicRolePro.At(RoleProEnum::Attack).buffValue = std::nan(""); },
       [](const RoleData& r) { EXPECT_EQ(r.Atk(), 5); }},
      {"inMazeBagDic",
       [](RoleData& r) {
         // This coordinate is 2 to the power of 40, far beyond an int. The repair drops that entry
         // and keeps the valid one beside it.
         r.inMazeBagDic.Add({1099511627776.0f, 0}, std::make_shared<game::MazeItem>(101, false));
         r.inMazeBagDic.Add({2, 0}, std::make_shared<game::MazeItem>(102, false));
       },
       [](const RoleData& r) {
         ASSERT_EQ(r.inMazeBagDic.Size(), 1u);
         EXPECT_EQ(r.inMazeBagDic.begin()->first, glm::vec2(2, 0));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    RoleData role(*config);
    role.roleName = "小蓝";
    c.edit(role);
    // Capturing starts after the damage is done, so the count covers the repair alone.
    engine::LogCapture log;
    role.RepairSaved();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
    c.check(role);
    role.RepairSaved();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a repaired record is left alone";
  }

  // Unrepaired, the readers still give defined values.
  RoleData role(*config);
  // Converting a double outside the range of int is undefined in C++, so the reader has to clamp
  // first; -1e12 comes out as INT_MIN.
  role.dicRolePro.At(RoleProEnum::MaxHP).total = -1e12;
  role.roleLv = 0;
  engine::LogCapture log;
  EXPECT_EQ(role.MaxHp(), INT_MIN);
  // Level 0 would point before the start of the level lists. The experience is still added, but
  // neither this call nor LvUp raises the level.
  role.GetExp(50);
  role.LvUp(*config);
  EXPECT_EQ(role.roleLv, 0) << "no level-up from level 0";
  EXPECT_EQ(role.exp, 50);
  role.exp = INT_MAX;
  role.roleLv = 1;
  // The plain sum would overflow an int. It is held at INT_MAX, and the level-up then takes its 10
  // from that.
  role.GetExp(INT_MAX);
  EXPECT_EQ(role.roleLv, 2);
  EXPECT_EQ(role.exp, INT_MAX - 10);
  EXPECT_GE(log.Count(LogLevel::Error), 3);
}

}  // namespace
