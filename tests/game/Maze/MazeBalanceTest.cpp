// The balance of the shipped records, played by the rules: the pet spends every bolt each turn, then
// ends it. Without dishes the minor enemies fall within three rounds and the boss wins; any one recipe
// dish in the first slot turns the boss fight around, even from 80 hit points.
#include <gtest/gtest.h>

#include "game/Maze/MazeFightFixture.h"

namespace {

using game::TurnState;

struct Outcome {
  bool petWon = false;
  int round = 0;
};

Outcome PlayOut(game::MazeFight& fight) {
  for (int turns = 0; turns < 100 && !fight.fightEnded; ++turns) {
    for (int presses = 0; presses < 10 && !fight.fightEnded && fight.currentState == TurnState::PlayerTurn &&
                          fight.player->energy > 0;
         ++presses)
      fight.PlayerAtkAction();
    if (!fight.fightEnded) fight.RoleTurnEnd();
  }
  EXPECT_TRUE(fight.fightEnded) << "the fight ends";
  EXPECT_NE(fight.player->isDie, fight.enemy->isDie) << "one side falls";
  return {fight.enemy->isDie, fight.round};
}

class MazeBalanceTest : public stewtest::MazeFightTest {};

TEST_F(MazeBalanceTest, WithoutDishesThePetBeatsTheMinorEnemiesQuicklyAndLosesToTheBoss) {
  struct Case {
    int enemy;
    bool petWins;
  };
  for (const Case& c : std::vector<Case>{{13, true}, {14, true}, {16, false}}) {
    SCOPED_TRACE(c.enemy);
    manager->宠物 = Pet();
    auto fight = Fight(c.enemy);
    Outcome out = PlayOut(*fight);
    EXPECT_EQ(out.petWon, c.petWins);
    if (c.petWins) {
      EXPECT_LE(out.round, 3);
    }
  }
}

TEST_F(MazeBalanceTest, AnyRecipeDishInTheFirstSlotBeatsTheBossFrom80HitPoints) {
  for (int dish = 209; dish <= 214; ++dish) {
    SCOPED_TRACE(dish);
    manager->宠物 = Pet();
    manager->宠物->hp = 80;
    manager->宠物->UpdateEquipFood(0, Dish(dish));
    auto fight = Fight(16);
    Outcome out = PlayOut(*fight);
    EXPECT_TRUE(out.petWon) << "lost in round " << out.round;
  }
}

}  // namespace
