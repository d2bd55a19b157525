// Maze combatants take their values from the role record and their drops from its configuration.
#include <gtest/gtest.h>

#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/LogicLayer/HeroManager.h"

namespace {

using game::HeroManager;

// Each case copies a role configuration into a record, changes the copy, lets the manager build a
// combatant from it and compares the two field by field. Dish slots are compared as pointers,
// because the combatant has to hold the record's own dish objects.
TEST(HeroLogicTest, ACombatantStartsFromItsRecordAndSharesItsDishSlots) {
  stewtest::GameEngine game;
  struct Case {
    int config;
    game::RoleTeam team;
    std::vector<int> drops;
  };
  for (const Case& c : std::vector<Case>{{15, game::RoleTeam::Self, {}},
                                         {13, game::RoleTeam::Enemy, {103, 104, 105}},
                                         {16, game::RoleTeam::Enemy, {103, 105, 107, 108}}}) {
    SCOPED_TRACE(c.config);
    // The record is a copy, so the changes below do not reach the loaded configuration.
    auto record = std::make_shared<game::RoleData>(*game::ConfigConter::LoadRoleConfig(c.config));
    record->team = c.team;
    // Three points below the maximum, hp and maxHp differ, so a mix-up of the two would be
    // noticed.
    record->SetCurrentHp(record->MaxHp() - 3);
    record->equipFoods = {std::make_shared<game::MazeFood>(209, std::nullopt), nullptr, nullptr};
    auto hero = HeroManager::Instance().CreateHero(record);
    EXPECT_EQ(hero->RoleData, record);
    EXPECT_EQ(hero->roleTeam, c.team);
    EXPECT_EQ(hero->maxHp, record->MaxHp());
    EXPECT_EQ(hero->hp, record->MaxHp() - 3);
    // Without this, a record with phyStr 0 would pass the next two checks with nothing but zeros.
    EXPECT_GT(hero->maxEnergy, 0);
    EXPECT_EQ(hero->maxEnergy, record->phyStr);
    EXPECT_EQ(hero->energy, hero->maxEnergy);
    EXPECT_EQ(hero->atk, record->Atk());
    EXPECT_EQ(hero->hunger, record->hunger);
    // The record's one hunger value fills both fields, so a combatant starts with its hunger at
    // the maximum.
    EXPECT_EQ(hero->maxHunger, record->hunger);
    EXPECT_EQ(hero->hurtDropItems, c.drops);
    ASSERT_EQ(hero->equipFoods.size(), 3u);
    EXPECT_EQ(hero->equipFoods[0], record->equipFoods[0]) << "the record's own slot object";
    EXPECT_EQ(hero->equipFoods[1], nullptr);
    EXPECT_TRUE(hero->hasBuffs.empty() && hero->toEatFoods.empty() && hero->comboList.empty());
    EXPECT_EQ(hero->curFoodIndex, 0);
  }
  EXPECT_EQ(&HeroManager::Instance(), game.engine->GetScene().FindComponent<HeroManager>())
      << "one manager, kept in the scene";
}

}  // namespace
