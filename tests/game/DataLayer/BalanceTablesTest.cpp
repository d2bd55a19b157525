/*
 * Checks the built-in balance tables, the parsers that split their packed texts, and role records
 * built from table rows. Each table is a static list keyed by a double id, so rows are fetched
 * with ids such as 2.0. Within a text, commas separate the entries, and semicolons (loot) or
 * colons (skill calls) separate the fields of one entry. A broken entry is logged and skipped
 * while its neighbours are still read.
 */
#include "game/DataLayer/BalanceTables.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Data/RoleData.h"
#include "game/DataLayer/TableText.h"

namespace {

// Works for a type with a static list of id and row pairs. The ids come back in the list's own
// order, so comparing whole vectors catches a missing, extra or misplaced row.
template <class Table>
std::vector<double> Ids() {
  std::vector<double> ids;
  for (auto& [id, row] : Table::list) ids.push_back(id);
  return ids;
}

TEST(BalanceTablesTest, EveryTableHoldsItsRowsUnderDoubleIds) {
  using Ids_ = std::vector<double>;
  EXPECT_EQ(Ids<game::AdvList>(), (Ids_{1.0, 2.0}));
  EXPECT_EQ(Ids<game::BuffExl>(), (Ids_{1.0, 2.0, 3.0, 4.0, 5.0}));
  EXPECT_EQ(Ids<game::IncidentList>(), (Ids_{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
  EXPECT_EQ(Ids<game::ItemExl>(), (Ids_{1.0, 2.0, 3.0}));
  EXPECT_EQ(Ids<game::RoleDataExl>(), (Ids_{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
  EXPECT_EQ(Ids<game::RoleExtend>(), (Ids_{1.0, 2.0}));
  EXPECT_EQ(Ids<game::RoleLootExl>(), (Ids_{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
  EXPECT_EQ(Ids<game::RoleProExl>(), (Ids_{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
  EXPECT_EQ(Ids<game::SkillExl>(), (Ids_{1.0, 2.0}));
}

TEST(BalanceTablesTest, RowsKeepTheirTextsAndNumbers) {
  const auto& adv = game::AdvList::list.at(2.0);
  EXPECT_EQ(adv.name, "贝壳的考验");
  // The leading comma belongs to the stored text; the parsers treat the nothing before it as an
  // empty entry.
  EXPECT_EQ(adv.incidents, ",3,4,5,6");
  EXPECT_EQ(adv.mapLenth, 2500.0);

  const auto& slow = game::BuffExl::list.at(5.0);
  EXPECT_EQ(slow.buffname, "慢热");
  EXPECT_EQ(slow.icon, "");
  EXPECT_EQ(slow.durTime, 99999999.0);
  EXPECT_EQ(slow.state, 12.0);

  // Id 7 stands here twice, so such a text is a sequence in which repeats count, not a set.
  EXPECT_EQ(game::IncidentList::list.at(3.0).monsters, ",7,3,7");
  const auto& chest = game::ItemExl::list.at(3.0);
  EXPECT_EQ(chest.des, "又到了最爱的\"抽卡\"环节!来试试你的手气吧!");
  EXPECT_EQ(chest.worldicon, chest.icon);
  EXPECT_EQ(game::ItemExl::list.at(1.0).maxcount, 999.0);

  const auto& archer = game::RoleDataExl::list.at(4.0);
  EXPECT_EQ(archer.casten, "BlueArcher");
  EXPECT_EQ(archer.atkEffect, 2.0);
  EXPECT_EQ(archer.atkRadius, 2.0);
  EXPECT_EQ(game::RoleDataExl::list.at(7.0).name, "哥布林火炬手");
  EXPECT_EQ(game::RoleExtend::list.at(2.0).casten, "蜥蜴");
  EXPECT_EQ(game::RoleLootExl::list.at(6.0).name, "哥布林投弹手");
  EXPECT_EQ(game::RoleLootExl::list.at(6.0).lootitem3, ",1;0.6,2;0.4");

  const auto& sailor = game::RoleProExl::list.at(2.0);
  // Compared as one vector, so a failure prints all six stats together.
  EXPECT_EQ(
      (std::vector<double>{sailor.hp, sailor.atk, sailor.magic, sailor.atkspeed, sailor.def, sailor.agl}),
      (std::vector<double>{150, 3, 4, 0.25, 2, 1}));

  const auto& arrow = game::SkillExl::list.at(2.0);
  EXPECT_EQ(arrow.skillName, "毒箭");
  EXPECT_EQ(arrow.skillCall, ",3:0:1");
  EXPECT_EQ((std::vector<double>{arrow.callrate, arrow.targetType, arrow.dis, arrow.damageType, arrow.cd}),
            (std::vector<double>{60, 2, 1, 1, 0}));
  EXPECT_EQ(game::SkillExl::list.at(1.0).buffs, ",5");
}

TEST(BalanceTablesTest, ListTextsSplitIntoTheirEntries) {
  // The leading comma and the doubled one each leave an empty entry, which is skipped; an empty
  // text gives an empty list.
  EXPECT_EQ(game::ParseIdList(",1,2,,3"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(game::ParseIdList("").empty());

  // A loot entry holds an id and a chance, as in "1;0.6". The text has no place for amounts, so
  // the minimum and maximum both come out as 1.
  auto loot = game::ParseLootText(game::RoleLootExl::list.at(1.0).lootitem1);
  ASSERT_EQ(loot.size(), 2u);
  EXPECT_EQ(loot[0].itemID, 1);
  EXPECT_FLOAT_EQ(loot[0].dropChance, 0.6f);
  EXPECT_EQ(loot[1].itemID, 2);
  EXPECT_FLOAT_EQ(loot[1].dropChance, 0.4f);
  EXPECT_EQ(loot[1].minCount, 1);
  EXPECT_EQ(loot[1].maxCount, 1);

  // The three fields are the call type, the stat and the value, in that order. The value may be
  // negative or fractional, as -0.5 and 0.2 show.
  auto calls = game::ParseSkillCalls(game::SkillExl::list.at(1.0).skillCall);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].skillCallType, game::CallType::FightStart);
  EXPECT_EQ(calls[0].proType, game::RoleProEnum::AtkSpeed);
  EXPECT_DOUBLE_EQ(calls[0].value, -0.5);
  EXPECT_EQ(calls[1].skillCallType, game::CallType::NormalAtk);
  EXPECT_DOUBLE_EQ(calls[1].value, 0.2);

  engine::LogCapture log;
  // "1;x" has no readable chance and "3" has none at all, so only "2;0.5" remains and two lines
  // are logged.
  EXPECT_EQ(game::ParseLootText(",1;x,2;0.5,3").size(), 1u);
  // "9:2" lacks its value, so one call remains. Its line brings the total to 3.
  EXPECT_EQ(game::ParseSkillCalls(",9:2,3:2:0.2").size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 3);
}

}  // namespace

namespace {

TEST(BalanceTablesTest, ARoleRecordFromTableRowsTakesWholeStatsLootAndTheArchersSkill) {
  using game::RoleProEnum;
  // The description and the stats sit in separate tables, so the caller has to pick both rows by
  // the same id.
  game::RoleData archer(game::RoleDataExl::list.at(4.0), game::RoleProExl::list.at(4.0));
  EXPECT_EQ(archer.castenName, "BlueArcher");
  EXPECT_EQ(archer.occupation, game::RoleOccupation::Archer);
  EXPECT_EQ(archer.atkEffect, game::DamageEffect::弓箭);
  EXPECT_EQ((std::vector<int>{archer.Hp(), archer.Atk(), archer.Magic(), archer.Def(), archer.Agl(),
                              archer.AtkRadius()}),
            (std::vector<int>{100, 7, 2, 1, 5, 2}));
  // Unlike a record made from a configuration, this one gets no MaxHP entry, so Hp can be read
  // here but a maximum is not available.
  EXPECT_FALSE(archer.dicRolePro.Contains(RoleProEnum::MaxHP));
  ASSERT_EQ(archer.loots.size(), 2u);
  EXPECT_FLOAT_EQ(archer.loots[1]->dropChance, 0.4f);
  ASSERT_EQ(archer.hasSkills.size(), 1u);
  EXPECT_EQ(archer.hasSkills[0].skillName, "毒箭");
  EXPECT_EQ(archer.hasSkills[0].callRate, 60);
  ASSERT_EQ(archer.hasSkills[0].skillEffects.size(), 1u);
  // The skill text ",3:0:1" starts with 3, which reads as NormalAtk.
  EXPECT_EQ(archer.hasSkills[0].skillEffects[0].skillCallType, game::CallType::NormalAtk);

  game::RoleData sailor(game::RoleDataExl::list.at(2.0), game::RoleProExl::list.at(2.0));
  // Read through GetPro because AtkSpeed() gives whole numbers only. The value passes through a
  // float, and 0.25 is exact in both types, so the comparison can be strict.
  EXPECT_DOUBLE_EQ(sailor.GetPro(RoleProEnum::AtkSpeed), static_cast<double>(0.25f)) << "kept fractional";
  EXPECT_TRUE(sailor.hasSkills.empty());
}

}  // namespace
