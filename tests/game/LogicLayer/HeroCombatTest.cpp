// A maze combatant in a fight: extra hits from 双重攻击, what each buff type does on and off, the status
// effects across turns, dishes in a slot or eaten, combinations, missing records and the write-back.
#include <gtest/gtest.h>

#include <functional>

#include "game/Buff/Buff.h"
#include "game/Maze/MazeFightFixture.h"

namespace {

using game::BuffTarget;
using game::HeroLogic;
using game::MazeFight;

// The fixture builds on the maze fight set-up with a test dish and a way to count hits. A test
// takes a single pet, or a whole fight for a numbered boss, sets fields such as hp, shield or
// poison directly, runs one action and compares the fields afterwards. Fields keep their values
// between the steps of a test, so later expectations build on earlier ones and the steps cannot be
// reordered freely.
class HeroCombatTest : public stewtest::MazeFightTest {
 protected:
  // foodCfg is static and can outlast the fixture, so the test dish is taken out again before
  // another test looks at the table.
  ~HeroCombatTest() override { game::ConfigConter::foodCfg.erase(kTestDish); }

  /// A dish record of our own giving its eater 双重攻击 for `round` hits.
  static void DoubleHitDish(int round) {
    auto dish = std::make_shared<game::FoodConfig>();
    dish->itemid = kTestDish;
    dish->Name = "测试料理";
    game::FoodAddBuff line;
    // Buff 5 is the one that raises exAtkCount by its value, as the buff table further down
    // checks.
    line.buff = game::CfgRef<game::BuffConfig>(5);
    line.value = 1;
    line.round = round;
    dish->addBuffs = {line};
    // A second call replaces the record under the same id, so each case has to set its rounds
    // before it makes its dish.
    game::ConfigConter::foodCfg[kTestDish] = dish;
  }
  /// Hits of the pet's next attack, read from the boss's hit points.
  static int HitsOfAnAttack(MazeFight& fight) {
    // The count is hit points lost divided by atk: 16 points lost at atk 8 are 2 hits. It holds
    // only while atk stays the same during the attack and the boss has enough points left to lose
    // the full amount.
    const int before = fight.enemy->hp;
    // Energy is set afresh so that the count does not depend on what earlier actions left of it.
    fight.player->energy = 3;
    fight.PlayerAtkAction();
    return (before - fight.enemy->hp) / fight.player->atk;
  }

  static constexpr int kTestDish = 901;
};

TEST_F(HeroCombatTest, DoubleHitsFollowTheirRoundsAndTheDishIsAppliedBeforeEveryHit) {
  struct Case {
    const char* name;
    bool eaten;  // eaten once instead of kept in slot 0
    int round;
    int firstHits, exAtkAfter, secondHits;
  };
  // With 2 rounds in a slot, exAtkCount goes to 1 before the first hit and the dish's second
  // helping makes it 2; the countdown after the second hit ends the first helping, which leaves 1
  // and no third hit. An eaten dish runs the same way, but it is gone by the next attack, where
  // the leftover expires in the first countdown.
  const std::vector<Case> cases{
      {"slot, 2 rounds: applied again before the second hit", false, 2, 2, 1, 2},
      {"slot, 1 round: expires in the first hit's countdown", false, 1, 1, 0, 1},
      {"eaten, 2 rounds: the leftover gives the next attack nothing more", true, 2, 2, 1, 1},
      {"slot, 0 rounds never expires: the attack stops at its limit", false, 0, HeroLogic::kMaxHits,
       HeroLogic::kMaxHits, HeroLogic::kMaxHits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleHitDish(c.round);
    // A new pet for each case keeps buffs and exAtkCount of the previous case out of the count.
    manager->宠物 = Pet();
    auto fight = Fight(16);
    // The boss gets 1000 points so that it outlives both attacks, even those that run to kMaxHits.
    fight->enemy->hp = fight->enemy->maxHp = 1000;
    HeroLogic& pet = *fight->player;
    if (c.eaten)
      pet.EatFood(Dish(kTestDish));
    else
      pet.UpdateEquipFood(0, Dish(kTestDish));
    engine::LogCapture log;
    EXPECT_EQ(HitsOfAnAttack(*fight), c.firstHits);
    EXPECT_EQ(pet.exAtkCount, c.exAtkAfter);
    EXPECT_FALSE(pet.onAtk);
    EXPECT_TRUE(pet.toEatFoods.empty()) << "eaten dishes last one attack";
    EXPECT_EQ(HitsOfAnAttack(*fight), c.secondHits);
    // Reaching the hit limit is logged as an error, so only the dish that never expires may leave
    // one in the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.round == 0);
  }
}

TEST_F(HeroCombatTest, EachBuffTypeActsWhenAddedAndIsUndoneWhenRemoved) {
  // `before` prepares the pet, `read` picks the one field the buff acts on, and `added` and
  // `removed` are that field's values after AddBuff and after RemoveBuff.
  struct Case {
    int buff;
    float value;
    std::function<void(HeroLogic&)> before;
    std::function<int(const HeroLogic&)> read;
    int added, removed;
  };
  auto none = [](HeroLogic&) {};
  // The pet starts with atk 8. Values are cut toward zero: 2.9 gives 10, and -1.5 gives 7, not 6.
  // Type 8 adds exAddShield, so 4 + 3 = 7; type 13 replaces the 9 already there with 4. Healing
  // (4) and poison (14) stay after removal, and type 2 leaves atk alone.
  const std::vector<Case> cases{
      {1, 2.9f, none, [](const HeroLogic& h) { return h.atk; }, 10, 8},
      {1, -1.5f, none, [](const HeroLogic& h) { return h.atk; }, 7, 8},
      {3, 2.5f, none, [](const HeroLogic& h) { return h.bleed; }, 2, 0},
      {4, 5.8f, [](HeroLogic& h) { h.hp = 90; }, [](const HeroLogic& h) { return h.hp; }, 95, 95},
      {5, 1, none, [](const HeroLogic& h) { return h.exAtkCount; }, 1, 0},
      {6, 3, none, [](const HeroLogic& h) { return h.burn; }, 3, 0},
      {7, 1, none, [](const HeroLogic& h) { return h.shacklesCount; }, 1, 0},
      {8, 4, [](HeroLogic& h) { h.exAddShield = 3; }, [](const HeroLogic& h) { return h.shield; }, 7, 0},
      {9, 5, none, [](const HeroLogic& h) { return h.counterAtkShield; }, 5, 0},
      {11, 3.3f, none, [](const HeroLogic& h) { return h.exAddShield; }, 3, 0},
      {13, 4.7f, [](HeroLogic& h) { h.turnEndAddHp = 9; }, [](const HeroLogic& h) { return h.turnEndAddHp; },
       4, 0},
      {14, 3, none, [](const HeroLogic& h) { return h.poison; }, 3, 3},
      {2, 2, none, [](const HeroLogic& h) { return h.atk; }, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    auto pet = Pet();
    c.before(*pet);
    // One buff object goes into both calls, so the removal concerns exactly the buff that was
    // added.
    auto buff = MazeBuff(c.buff, c.value, 3);
    pet->AddBuff(buff);
    EXPECT_EQ(c.read(*pet), c.added);
    pet->RemoveBuff(buff);
    EXPECT_EQ(c.read(*pet), c.removed);
    // The list must be empty even for buffs whose effect stays behind.
    EXPECT_TRUE(pet->hasBuffs.empty());
  }

  auto pet = Pet();
  // Buff 12 turns part of the shield into hit points when it settles: 7 * 0.5 = 3.5, cut to 3, so
  // 50 becomes 53 and the shield is used up.
  pet->AddBuff(MazeBuff(12, 0.5f, 3));
  pet->shield = 7;
  pet->hp = 50;
  pet->ShieldSettle();
  EXPECT_EQ(pet->hp, 53) << "half the shield, in whole points";
  EXPECT_EQ(pet->shield, 0);

  // Buff 10 is already active when the attack bonus arrives, so the 2 points are booked twice: in
  // atk (8 + 2 = 10) and in turnExAtk. EndTurn clears only the second.
  pet->AddBuff(MazeBuff(10, 1, 3));
  pet->AddBuff(MazeBuff(1, 2, 3));
  EXPECT_EQ(pet->turnExAtk, 2) << "attack bonuses also count for the turn";
  pet->EndTurn();
  EXPECT_EQ(pet->turnExAtk, 0);
  EXPECT_EQ(pet->atk, 10);
}

TEST_F(HeroCombatTest, StatusEffectsBiteAtTheirMomentsAndOnlyTheShieldBlocksThem) {
  auto fight = Fight(16);
  HeroLogic& pet = *fight->player;
  // The numbers run on through the whole test: 60 + 5 - (3 - 2) = 64 at the turn's end, then 64 -
  // 4 = 60 at the next start. Each effect loses one point when it acts.
  pet.hp = 60;
  pet.shield = 2;
  pet.poison = 3;
  pet.burn = 4;
  pet.bleed = 2;
  pet.turnEndAddHp = 5;

  pet.EndTurn();  // heal 5, then poison 3 less the shield
  EXPECT_EQ(pet.hp, 64);
  EXPECT_EQ(pet.poison, 2);
  EXPECT_EQ(pet.turnEndAddHp, 0) << "the end-of-turn heal acts once";

  pet.StartTurn();  // the shield lapses first, so burn bites in full
  EXPECT_EQ(pet.shield, 0);
  EXPECT_EQ(pet.hp, 60);
  EXPECT_EQ(pet.burn, 3);

  // A large shield takes the 2 points of bleed, so hp stays at 60 while bleed still drops to 1.
  pet.shield = 50;
  const int bossHp = fight->enemy->hp;
  fight->PlayerAtkAction();  // bleed before the hit; the shield does not cover the boss's hits below
  EXPECT_EQ(pet.hp, 60);
  EXPECT_EQ(pet.bleed, 1);
  EXPECT_EQ(fight->enemy->hp, bossHp - pet.atk);
  pet.shield = 0;
  pet.bleed = 0;
  fight->player->TakeDamageDropItem(7);
  EXPECT_EQ(pet.hp, 53);
  pet.shield = 9;
  EXPECT_FALSE(fight->player->TakeDamageDropItem(7)) << "a hit ignores the shield";
  EXPECT_EQ(pet.hp, 46);
}

TEST_F(HeroCombatTest, DishesGiveBuffsToTheirTargetsEatenDishesLastOneAttackAndHungerIsCapped) {
  auto fight = Fight(16);
  HeroLogic& pet = *fight->player;
  pet.UpdateEquipFood(0, Dish(211));  // poison 4 and burn 2 on the foe
  auto withExtra = std::make_shared<game::MazeFood>(211, std::vector<int>{103});
  // This goes into the same slot and replaces the plain dish; were both applied, the foe's poison
  // would be 8 instead of 4.
  pet.UpdateEquipFood(0, withExtra);  // and the drumstick's attack +1 on itself
  fight->PlayerAtkAction();
  EXPECT_EQ(fight->enemy->poison, 4);
  EXPECT_EQ(fight->enemy->burn, 2);
  EXPECT_EQ(pet.atk, 9);

  // The slot is emptied so that any healing below can come only from the eaten dish.
  pet.UpdateEquipFood(0, nullptr);
  pet.hp = 70;
  pet.hunger = 95;
  pet.EatFood(Dish(201));  // heals 8 in the next attack
  EXPECT_EQ(pet.hunger, pet.maxHunger);
  EXPECT_FALSE(pet.CanEat());
  EXPECT_EQ(pet.hp, 70) << "an eaten dish waits for the next attack";
  fight->PlayerAtkAction();
  EXPECT_EQ(pet.hp, 78);
  EXPECT_TRUE(pet.toEatFoods.empty());
  // A second attack shows that the dish was used up: hp stays at 78 instead of rising by another
  // 8.
  fight->PlayerAtkAction();
  EXPECT_EQ(pet.hp, 78);
}

TEST_F(HeroCombatTest, ACombinationAddsItsOwnSideBuffsEachTimeItIsFound) {
  auto pet = Pet();
  const std::vector<int> dishes{202, 208, 213};  // combination 403: two own-side buffs
  // The slots are filled directly first, so every UpdateEquipFood call below sees the complete
  // combination and adds its two buffs: 3 * 2 = 6. Filling them through the calls alone would
  // complete it only at the third.
  for (int slot = 0; slot < 3; ++slot) pet->equipFoods[static_cast<size_t>(slot)] = Dish(dishes[slot]);
  for (int slot = 0; slot < 3; ++slot) pet->UpdateEquipFood(slot, pet->equipFoods[static_cast<size_t>(slot)]);
  EXPECT_EQ(pet->hasBuffs.size(), 6u) << "found at each of the three set-up calls";
  ASSERT_EQ(pet->comboList.size(), 1u);
  EXPECT_TRUE(pet->shield2Hp);

  // Breaking the combination takes nothing back: the buffs it gave stay on the pet.
  pet->UpdateEquipFood(2, nullptr);
  EXPECT_EQ(pet->hasBuffs.size(), 6u) << "no combination, nothing added";
  EXPECT_EQ(pet->comboList.size(), 1u) << "the last one found stays";
}

TEST_F(HeroCombatTest, ADishOrIngredientWithoutARecordAddsNoBuffsAndPlayGoesOn) {
  auto fight = Fight(16);
  HeroLogic& pet = *fight->player;
  engine::LogCapture log;
  // The dish 999 and the ingredient 998 have no record, while 103 does; each is looked up by
  // itself, so one gap does not cost the pet the valid ingredient.
  pet.UpdateEquipFood(0, std::make_shared<game::MazeFood>(999, std::vector<int>{998, 103}));
  const int bossHp = fight->enemy->hp;
  fight->PlayerAtkAction();
  // atk is read after the attack and is already 9, so the ingredient's bonus counted in this very
  // hit.
  EXPECT_EQ(fight->enemy->hp, bossHp - pet.atk) << "the attack lands";
  ASSERT_EQ(pet.hasBuffs.size(), 1u) << "only the drumstick's buff";
  EXPECT_EQ(pet.atk, 9);
  // At 40 there is room below the cap, so a dish that did feed the pet would show.
  pet.hunger = 40;
  pet.EatFood(Dish(999));
  EXPECT_EQ(pet.hunger, 40);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(HeroCombatTest, TheWriteBackTakesHitPointsAndANewListOfTheSameDishes) {
  auto pet = Pet();
  auto dish = Dish(209);
  pet->UpdateEquipFood(1, dish);
  pet->hp = 42;
  pet->SyncData();
  EXPECT_EQ(pet->RoleData->Hp(), 42);
  ASSERT_EQ(pet->RoleData->equipFoods.size(), 3u);
  EXPECT_EQ(pet->RoleData->equipFoods[1], dish) << "the dish object is shared";
  // Changes after the write-back reach the record only through another SyncData.
  pet->UpdateEquipFood(1, nullptr);
  EXPECT_EQ(pet->RoleData->equipFoods[1], dish) << "the record keeps its own list";
}

TEST_F(HeroCombatTest, HealingIsCappedAndADeadCombatantTakesNothingMore) {
  auto fight = Fight(13);
  HeroLogic& foe = *fight->enemy;
  // From 30, ten more points would pass the foe's maximum, so the result shows the cap.
  foe.hp = 30;
  foe.RestoreHp(10);
  EXPECT_EQ(foe.hp, foe.maxHp);
  // TakeDamage returns true when the hit kills; the foe serves as its own attacker here.
  EXPECT_TRUE(foe.TakeDamage(&foe, 100));
  EXPECT_TRUE(fight->fightEnded);
  foe.RestoreHp(10);
  EXPECT_FALSE(foe.TakeDamageDropItem(5));
  // This one check covers both calls above: neither healing nor damage moves a dead combatant from
  // 0.
  EXPECT_EQ(foe.hp, 0);
}

TEST_F(HeroCombatTest, AtkAgainChainsExtraHitsWithoutTheTurnBonus) {
  auto fight = Fight(16);
  HeroLogic& pet = *fight->player;
  pet.exAtkCount = 1;
  pet.turnExAtk = 5;
  const int bossHp = fight->enemy->hp;
  // One extra hit after the first makes two, each worth plain atk; had turnExAtk counted, the boss
  // would lose 5 more per hit.
  pet.AtkAgain(fight->enemy, 0);
  EXPECT_EQ(fight->enemy->hp, bossHp - 2 * pet.atk);
  EXPECT_FALSE(pet.onAtk);
}

}  // namespace
