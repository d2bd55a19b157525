// The maze fight's turn machine: rounds, one enemy attack a turn, skipped turns, the end of a fight in
// victory or defeat with its saves, the rest site, a missing enemy, and attacks paced by the views.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/Buff/Buff.h"
#include "game/Maze/MazeFightFixture.h"
#include "game/RenderLayer/HeroRender.h"

namespace {

using game::HeroLogic;
using game::MazeFight;
using game::TurnState;

// Adds to the fight fixture what the end-of-fight tests need: a wait long enough for the delayed
// end, and the save read back from the store, so that checks see what was written and not the live
// objects.
class MazeFightRulesTest : public stewtest::MazeFightTest {
 protected:
  HeroLogic& PetOf(MazeFight& f) { return *f.player; }
  /// Runs one second and a bit of frames, as the fight's end waits.
  void AfterASecond() { Frames(62); }
  /// The stored save, read back; null when none was written.
  std::shared_ptr<game::PlayerData> Reloaded() {
    // An empty text means no file was written, which lets a test tell "not saved" from "saved with
    // old values".
    if (StoredSave().empty()) return nullptr;
    auto loaded = game.engine->Get<engine::SaveStore>().Load<game::PlayerData>("PlayerData");
    return loaded ? std::make_shared<game::PlayerData>(std::move(*loaded)) : nullptr;
  }
};

TEST_F(MazeFightRulesTest, EachEndRoundBringsOneEnemyAttackAndTheNextRound) {
  struct Case {
    const char* name;
    std::function<void(MazeFight&)> before;  // after the pet's first attack, before end-round
    int petHits;                             // the enemy's hits the pet takes
    int round;                               // the round it is then, in the player's turn
  };
  // Hits and rounds count up to the moment the pet may act again. A shackled pet loses round 2:
  // the enemy hits in round 1 and again in round 2, and play returns in round 3.
  const std::vector<Case> cases{
      {"plain", [](MazeFight&) {}, 1, 2},
      {"an enemy with an extra hit ends its turn after its last hit",
       [](MazeFight& f) { f.enemy->AddBuff(MazeBuff(5, 1, 2)); }, 2, 2},
      {"a shackled enemy skips its attack", [](MazeFight& f) { f.enemy->AddBuff(MazeBuff(7, 1, 1)); }, 0, 2},
      {"a shackled pet lets the enemy attack twice",
       [](MazeFight& f) { f.player->AddBuff(MazeBuff(7, 1, 1)); }, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pet for each case keeps damage and buffs of the previous one out of the hit count.
    manager->宠物 = Pet();
    auto fight = Fight(13);
    EXPECT_EQ(fight->round, 1);
    EXPECT_EQ(fight->currentState, TurnState::PlayerTurn);
    EXPECT_EQ(PetOf(*fight).energy, 3);
    fight->PlayerAtkAction();
    EXPECT_EQ(PetOf(*fight).energy, 2);
    c.before(*fight);
    const int hpBefore = PetOf(*fight).hp;
    // No views are attached here, so the enemy's turn runs to its end inside this call and the
    // results can be checked without running frames.
    fight->RoleTurnEnd();
    EXPECT_EQ(hpBefore - PetOf(*fight).hp, c.petHits * fight->enemy->atk);
    EXPECT_EQ(fight->round, c.round);
    EXPECT_EQ(fight->currentState, TurnState::PlayerTurn);
    EXPECT_EQ(PetOf(*fight).energy, 3) << "energy is full again";
    // Shackles are used up by the turn they skip; a leftover count would cost a further turn.
    EXPECT_EQ(fight->enemy->shacklesCount, 0);
    EXPECT_EQ(PetOf(*fight).shacklesCount, 0);
  }
}

TEST_F(MazeFightRulesTest, AttacksNeedThePlayersTurnAndEnergyAndCostHungerDownToZero) {
  auto fight = Fight(16);
  HeroLogic& pet = PetOf(*fight);
  pet.hunger = 25;
  engine::LogCapture log;
  // Each attack costs 10 hunger: 25, 15, 5, and then 0 instead of -5. The same three attacks use
  // up the 3 energy, which is why the fourth is refused.
  for (int expected : {15, 5, 0}) {
    fight->PlayerAtkAction();
    EXPECT_EQ(pet.hunger, expected);
  }
  const int enemyHp = fight->enemy->hp;
  fight->PlayerAtkAction();
  EXPECT_EQ(fight->enemy->hp, enemyHp) << "no fourth attack";
  EXPECT_EQ(GreenLines(log).back(), "体力值不足以进行攻击行为了！");

  // Energy is refilled so that only the turn state is left as a reason to refuse the attack.
  pet.energy = 3;
  fight->currentState = TurnState::EnemyTurn;
  fight->PlayerAtkAction();
  EXPECT_EQ(fight->enemy->hp, enemyHp) << "not in the enemy's turn";
  fight->currentState = TurnState::PlayerTurn;
  // A cost of 4 exceeds the 3 energy and must take nothing; the cost of 2 then leaves 1, which
  // also shows that the refusal was free.
  EXPECT_FALSE(fight->PlayerUseItemAction(4));
  EXPECT_TRUE(fight->PlayerUseItemAction(2));
  EXPECT_EQ(pet.energy, 1);
}

TEST_F(MazeFightRulesTest, KillingTheEnemySavesAtOnceThenDropsAndTheWayBackSavesAgain) {
  game::DataMgr::data->mazePat = manager->宠物->RoleData;
  auto fight = Fight(13);
  // The value is set on the combatant, not on the saved record, so reading 77 back shows that the
  // pet was written to its record before the save.
  PetOf(*fight).hp = 77;
  fight->enemy->hp = 1;
  fight->PlayerAtkAction();
  ASSERT_TRUE(fight->enemy->isDie);
  EXPECT_TRUE(fight->fightEnded);
  auto saved = Reloaded();
  ASSERT_TRUE(saved) << "saved at the death";
  EXPECT_EQ(saved->mazePat->Hp(), 77) << "after the pet was written back";

  // Until the way back nothing moves: no attack, no end-round, no second end.
  std::filesystem::remove(game.data.Path() / engine::SaveStore::FileOf("PlayerData"));
  const int energy = PetOf(*fight).energy;
  fight->PlayerAtkAction();
  fight->RoleTurnEnd();
  manager->MazeFightEnd(false);
  EXPECT_EQ(PetOf(*fight).energy, energy);
  EXPECT_EQ(fight->round, 1);
  // The state has not moved to FightEnd yet, as that comes a second after the death. In this gap
  // fightEnded alone marks the fight as over.
  EXPECT_EQ(fight->currentState, TurnState::PlayerTurn);
  EXPECT_FALSE(Reloaded()) << "the fight ends once";

  AfterASecond();
  EXPECT_EQ(fight->currentState, TurnState::FightEnd);
  // Coin and hit points change after the first save, so the reload can only match if the way back
  // writes again.
  game::DataMgr::data->coin = 7;
  PetOf(*fight).hp = 70;
  // In the FightEnd state the same call that ends a turn takes the way back and saves.
  fight->RoleTurnEnd();
  saved = Reloaded();
  ASSERT_TRUE(saved) << "saved on the way back";
  EXPECT_EQ(saved->coin, 7);
  EXPECT_EQ(saved->mazePat->Hp(), 70);
}

TEST_F(MazeFightRulesTest, ThePetDyingEndsTheFightASecondLaterWithFullHpWrittenToTheSave) {
  game::DataMgr::data->mazePat = manager->宠物->RoleData;
  auto fight = Fight(13);
  HeroLogic& pet = PetOf(*fight);
  // Five hit points are fewer than one enemy hit takes, so the first attack kills, and the result
  // is held at 0.
  pet.hp = 5;
  fight->RoleTurnEnd();
  ASSERT_TRUE(pet.isDie);
  EXPECT_EQ(pet.hp, 0);
  EXPECT_EQ(fight->currentState, TurnState::EnemyTurn) << "the turn machine stopped at the death";
  EXPECT_TRUE(StoredSave().empty()) << "nothing is written at the death";
  AfterASecond();
  EXPECT_EQ(pet.hp, pet.maxHp);
  EXPECT_FALSE(pet.isDie);
  EXPECT_EQ(manager->MazeF, nullptr);
  auto saved = Reloaded();
  ASSERT_TRUE(saved) << "the refilled pet is saved";
  EXPECT_EQ(saved->mazePat->Hp(), pet.maxHp) << "a restart does not bring back the hit points it fell with";
  auto next = Fight(14);
  EXPECT_EQ(next->player->hp, next->player->maxHp);
  pet.hp = 50;
  // Healing after the refill depends on the death flag being cleared along with the hit points: 50
  // + 5 = 55.
  pet.RestoreHp(5);
  EXPECT_EQ(pet.hp, 55) << "healing works again after the refill";
}

TEST_F(MazeFightRulesTest, LeavingTheMazeWritesTheSave) {
  game::DataMgr::data->coin = 9;
  manager->ExitMaze();
  auto saved = Reloaded();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin, 9);
}

TEST_F(MazeFightRulesTest, TheRestSiteHealsTwentyUpToTheMaximum) {
  // From 95 the heal stops at the maximum of 100 instead of reaching 115, and a full pet stays at
  // 100.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{95, 100}, {50, 70}, {100, 100}}) {
    manager->宠物->hp = from;
    manager->CampfireEvent();
    EXPECT_EQ(manager->宠物->hp, to) << from;
  }
}

TEST_F(MazeFightRulesTest, AMissingEnemyRoleMakesNoFightAndEnemiesFollowTheSeed) {
  engine::LogCapture log;
  EXPECT_EQ(manager->CreateFight(999), nullptr);
  EXPECT_EQ(manager->MazeF, nullptr);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);

  auto draw = [&] {
    std::vector<int> enemies;
    for (int i = 0; i < 12; ++i) enemies.push_back(manager->CreatNewMazeFight()->enemy->RoleData->configID);
    return enemies;
  };
  // Seeding again with the same number must repeat the whole list of twelve enemies. The fixed
  // seed also keeps the checks that both 13 and 14 turn up repeatable.
  game.engine->GetRandom().Seed(42);
  auto first = draw();
  game.engine->GetRandom().Seed(42);
  EXPECT_EQ(draw(), first);
  EXPECT_NE(std::count(first.begin(), first.end(), 13), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), 14), 0);
  EXPECT_EQ(manager->CreatNewMazeFightBoss()->enemy->RoleData->configID, 16);
}

// With views the hits wait for the attack clip; a pet shackled at the enemy's last hit must not stall
// the enemy's next attack.
TEST_F(MazeFightRulesTest, WithViewsHitsFollowTheAttackClipAndASkippedTurnDoesNotStall) {
  game.engine->GetScene().Create("FrameController").Add<framework::FrameController>();
  auto view = [&](const char* set) {
    engine::SceneObject& object = game.engine->GetScene().Create(set);
    object.Add<engine::Image>();
    object.Add<framework::FrameAnimator>();
    object.Add<framework::FrameList>();
    auto& render = object.Add<game::HeroRender>();
    render.SetFrameList(set, true);
    return &render;
  };
  auto fight = Fight(13);
  fight->player->render = view("Slime");
  fight->enemy->render = view("XieZi");
  // Advances the logic by hand, timers first and then the frame animation, so clips and the waits
  // tied to them move by an exact number of steps.
  auto steps = [](int n) {
    for (int i = 0; i < n; ++i) {
      framework::LogicTimerManager::Instance().OnLogicFrameUpdate();
      framework::FrameController::This->OnLogicFrameUpdate();
    }
  };
  const int enemyHp = fight->enemy->hp;
  fight->PlayerAtkAction();
  EXPECT_TRUE(fight->player->onAtk);
  EXPECT_EQ(fight->enemy->hp, enemyHp) << "the hit lands at the clip's end";
  fight->PlayerAtkAction();
  EXPECT_EQ(fight->player->energy, 2) << "no second attack while one runs";
  steps(20);
  EXPECT_FALSE(fight->player->onAtk);
  EXPECT_EQ(fight->enemy->hp, enemyHp - fight->player->atk);

  fight->player->AddBuff(MazeBuff(7, 1, 1));
  const int petHp = fight->player->hp;
  fight->RoleTurnEnd();
  // Enough steps for two enemy attack clips, with the pet's skipped turn between them. The round
  // goes from 1 to 3, as in the case without views.
  steps(60);
  EXPECT_EQ(petHp - fight->player->hp, 2 * fight->enemy->atk);
  EXPECT_EQ(fight->round, 3);
  EXPECT_EQ(fight->currentState, TurnState::PlayerTurn);
  EXPECT_FALSE(fight->enemy->onAtk);

  // The view needs its link back to the hero, since destroying it has to clear the hero's render
  // pointer; otherwise the hero would keep pointing at a destroyed view.
  fight->player->render->HeroLogic = fight->player;
  fight->player->render->Object().Destroy();
  Frames(1);
  EXPECT_EQ(fight->player->render, nullptr) << "a closed window's view is forgotten";
}

}  // namespace
