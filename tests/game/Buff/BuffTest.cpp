// Real-time buffs on small actors: timed firings, durations and firing counts on the logic step, the
// trigger chance, stacking, the behaviours by buff type, and hook passes that a firing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Buff/Buff.h"
#include "game/Buff/BuffData.h"
#include "game/Buff/BuffManager.h"
#include "game/Buff/BuffSystem.h"
#include "game/Config/RecordPackage.h"
#include "game/DataLayer/BalanceTables.h"
#include "game/LogicLayer/LogicActor.h"

namespace {

using game::Buff;
using game::BuffManager;
using game::BuffState;
using game::LogicActor;

enum : int { kTimed = 501, kLasting = 502, kOnce = 503, kPoison = 504, kTwice = 505, kDelayed = 506 };
enum : int { kHeal = 507, kRecover = 508, kSingle = 509, kPoisonNow = 510 };

// Builds a full record from defaults that make a buff do nothing by itself: with -1 it has no
// timed firing, no end and no limit on firings. A probability of 100 takes chance out of the other
// tests.
engine::Json Record(int id, engine::Json fields) {
  engine::Json r{{"buffid", id},           {"buffName", "测试" + std::to_string(id)},
                 {"buffIntervalms", -1},   {"buffDurationms", -1},
                 {"buffTriggerCount", -1}, {"buffTriggerProbability", 100},
                 {"maxStackingNum", 1}};
  // Runs after the defaults are in place, so the given fields override them.
  r.update(fields);
  return r;
}

/// An actor whose death ends every buff it carries, as a role's does.
class Fighter : public LogicActor {
 public:
  void Die() override {
    // The base marks the actor dead first; the buffs are cleared after that, possibly while one of
    // them is still firing.
    LogicActor::Die();
    ClearBuff();
  }
};

class BuffTest : public ::testing::Test {
 protected:
  // The records must all be in the package before the game engine is built from its path.
  BuffTest() {
    auto add = [&](int id, engine::Json fields) {
      package.Add("buffs/" + std::to_string(id) + ".json", std::to_string(id), "BuffConfig",
                  Record(id, fields));
    };
    add(kTimed, {{"buffIntervalms", 200}});
    add(kLasting, {{"buffDurationms", 1000}});
    add(kOnce, {{"buffIntervalms", 0}, {"buffDurationms", 66}});
    add(kPoison, {{"buffType", 14}, {"buffCallType", 2}, {"maxStackingNum", 3}, {"buffDurationms", 5000}});
    add(kTwice, {{"buffIntervalms", 66}, {"buffTriggerCount", 2}});
    add(kDelayed, {{"buffDelay", 100}, {"buffIntervalms", 0}});
    add(kHeal, {{"buffType", 4}, {"buffIntervalms", 0}});
    add(kRecover, {{"buffType", 13}, {"buffIntervalms", 0}, {"damageRate", 3}});
    add(kSingle, {{"buffIntervalms", 500}});
    add(kPoisonNow, {{"buffType", 14}, {"buffIntervalms", 0}});
    game = std::make_unique<stewtest::GameEngine>(package.Path());
  }

  static std::shared_ptr<Fighter> Actor(int hp = 100) {
    auto a = std::make_shared<Fighter>();
    a->hp = a->maxHp = VInt(hp);
    return a;
  }
  // One manager serves every test and case, so buffs left in it would go on into the next case
  // unless cleared.
  BuffManager& Manager() { return BuffManager::Instance(); }
  // Each logic step counts 66 ms of buff time.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Manager().OnLogicFrameUpdate();
  }

  stewtest::RecordPackage package;
  // Declared after package, so it is destroyed first and the package outlives the engine that
  // reads from it.
  std::unique_ptr<stewtest::GameEngine> game;
};

// Trace of kTimed with its interval of 200 ms: step 4 brings 264 ms, fires and keeps 64; step 7
// brings 64 + 198 = 262 and keeps 62; step 10 brings 260. Were the remainder dropped, the firings
// would come at 4, 8 and 12.
TEST_F(BuffTest, TimedBuffsFireEndAndLeaveByTheirRecords) {
  struct Case {
    int id;
    int updates;
    std::vector<int> firesAt;  // update steps, counted from the step after the start
    int endsAt;                // 0: still running
  };
  const std::vector<Case> cases{
      {kTimed, 10, {4, 7, 10}, 0},  // the time toward the next firing keeps its remainder
      {kLasting, 16, {}, 16},       // 15 × 66 = 990 ms is not yet 1000
      {kOnce, 3, {1}, 1},           // an interval of 0 fires once and ends at once
      {kTwice, 4, {1, 2}, 2},       // the firing count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto carrier = Actor();
    auto buff = Manager().CraterBuff(c.id, carrier, carrier);
    EXPECT_TRUE(carrier->haveBuffList.empty()) << "attached only by its first step";
    // This step attaches the buff and adds no time to it, which is why firesAt and endsAt count
    // from the next one.
    Step();
    ASSERT_EQ(carrier->haveBuffList.size(), 1u);
    std::vector<int> fired;
    int endedAt = 0;
    for (int u = 1; u <= c.updates && !endedAt; ++u) {
      // The count is compared around the step, so a firing is noticed even in the step that ends
      // the buff.
      const int before = buff->mCurBuffTriggerCount;
      Step();
      if (buff->mCurBuffTriggerCount > before) fired.push_back(u);
      if (buff->buffState == BuffState::End) endedAt = u;
    }
    EXPECT_EQ(fired, c.firesAt);
    EXPECT_EQ(endedAt, c.endsAt);
    if (c.id == kOnce) {
      EXPECT_EQ(buff->mCurAccTime, 0) << "no duration counted";
    }
    if (endedAt) {
      // An ended buff stays listed for the rest of its last step and is taken out of both lists by
      // the next.
      Step();
      EXPECT_TRUE(carrier->haveBuffList.empty());
      EXPECT_TRUE(Manager().mBuffList.empty());
    }
    Manager().OnDestory();
  }

  auto carrier = Actor();
  auto delayed = Manager().CraterBuff(kDelayed, carrier, carrier);
  Step(5);
  EXPECT_EQ(delayed->buffState, BuffState::Delay) << "a delayed buff never starts";
  EXPECT_TRUE(carrier->haveBuffList.empty());
}

TEST_F(BuffTest, TheTriggerChanceIsTheRecordsProbabilityOnTheEnginesDraw) {
  auto carrier = Actor();
  Buff buff(kTimed, carrier, carrier);
  auto config = std::make_shared<game::BuffConfig>();
  // The buff is built without the manager, so its config is set by hand. Both share one object,
  // and each change of the probability below reaches the buff.
  buff.BuffCfg = config;
  // 100 always passes, while 101 is refused just as 0 is.
  for (auto [p, always] : std::vector<std::pair<int, bool>>{{100, true}, {101, false}, {0, false}}) {
    config->buffTriggerProbability = p;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(buff.BuffProbabiltyGet(), always) << p;
  }
  config->buffTriggerProbability = 50;
  int yes = 0;
  for (int i = 0; i < 200; ++i) {
    // A copy of the engine's generator: drawing from it foretells the buff's next number without
    // using it up. A draw from 0 to 99 passes when it is below 50.
    engine::Random peek = game->engine->GetRandom();
    const bool expected = peek.Range(0, 100) < 50;
    EXPECT_EQ(buff.BuffProbabiltyGet(), expected);
    yes += expected;
  }
  // 200 draws at 50 should give about 100; the wide bounds just make sure that both answers occur.
  EXPECT_GT(yes, 60);
  EXPECT_LT(yes, 140);
}

TEST_F(BuffTest, AStackableBuffGainsStacksUpToItsMaximumAndAFreshDuration) {
  auto carrier = Actor();
  // All three are attached in the same step: the first is held, and the other two each add a stack
  // to it and end.
  for (int i = 0; i < 3; ++i) Manager().CraterBuff(kPoison, carrier, carrier);
  Step();
  ASSERT_EQ(carrier->haveBuffList.size(), 1u);
  auto held = carrier->GetSameBuff(kPoison);
  EXPECT_EQ(carrier->GetBuffStackingNum(kPoison), 3);
  Step(5);
  EXPECT_EQ(Manager().mBuffList.size(), 1u) << "the newcomers ended";
  EXPECT_EQ(held->mCurAccTime, 5 * 66);

  // A fourth buff finds the stack full at 3. It still renews the duration, which drops from 330 ms
  // to 0 before this step adds 66.
  Manager().CraterBuff(kPoison, carrier, carrier);
  Step();
  EXPECT_EQ(carrier->GetBuffStackingNum(kPoison), 3);
  EXPECT_EQ(held->mCurAccTime, 66) << "restarted in the step, then counted once";

  auto other = Actor();
  auto a = Manager().CraterBuff(kSingle, other, other);
  auto b = Manager().CraterBuff(kSingle, other, other);
  Step(2);
  EXPECT_EQ(other->GetSameBuffCount(kSingle), 1) << "a buff that does not stack is not attached twice";
  EXPECT_EQ(a->buffState, BuffState::Update) << "the one left out runs on in the manager";
  EXPECT_EQ(b->buffState, BuffState::Update);
  EXPECT_EQ(std::count(Manager().mBuffList.begin(), Manager().mBuffList.end(), a), 1);
}

TEST_F(BuffTest, BehavioursFollowTheBuffType) {
  auto creator = Actor(55);
  creator->atk = VInt(7.5f);
  creator->magic = VInt(4);
  auto carrier = Actor();

  // Poison: the creator's whole attack per stack, before defence.
  Manager().CraterBuff(kPoison, creator, carrier);
  Manager().CraterBuff(kPoison, creator, carrier);
  Step();
  // Poison is tied to this hook and has no interval, so the step before did no damage. Its attack
  // of 7.5 counts as 7, and two stacks make 14.
  carrier->BeforeAtkAction();
  EXPECT_EQ(carrier->hp, VInt(100 - 14));
  carrier->def = VInt(4);
  // Defence comes off the total once, 14 - 4 = 10; taken per stack it would leave 6.
  carrier->BeforeAtkAction();
  EXPECT_EQ(carrier->hp, VInt(100 - 14 - 10));

  auto healed = Actor();
  healed->hp = VInt(10);
  Manager().CraterBuff(kHeal, creator, healed);     // a fifth of 55 hit points: 11
  Manager().CraterBuff(kRecover, creator, healed);  // magic 4 times the rate 3: 12
  // The first step attaches both buffs, the second fires them, as their interval is 0.
  Step(2);
  EXPECT_EQ(healed->hp, VInt(10 + 11 + 12));

  auto self = Actor(200);
  self->hp = VInt(100);
  game::BuffSystem system(self);
  // The actor is both creator and carrier here, so it gains a fifth of its own 200, which is 40.
  system.AddBuff(kHeal);
  Step(2);
  EXPECT_EQ(self->hp, VInt(140)) << "its own buff, from its own maximum";
  ASSERT_EQ(system.mBuffArr.size(), 1u);
}

TEST_F(BuffTest, AFiringThatKillsEndsTheCarriersOtherBuffsAndTheyAreSkipped) {
  // Through a hook: the first poison kills, the death clears the list, the second never fires.
  auto creator = Actor();
  creator->atk = VInt(50);
  auto carrier = Actor(40);
  Manager().CraterBuff(kPoison, creator, carrier);
  Step();
  auto later = Manager().CraterBuff(kTimed, creator, carrier);
  // Moved to the hook by hand, so both buffs fire in the same pass. The poison was attached a step
  // earlier and therefore comes first.
  later->buffCallType = game::CallType::BeforeAtk;
  Step();
  ASSERT_EQ(carrier->haveBuffList.size(), 2u);
  carrier->BeforeAtkAction();
  EXPECT_TRUE(carrier->isDie);
  EXPECT_EQ(later->mCurBuffTriggerCount, 0);
  EXPECT_TRUE(carrier->haveBuffList.empty());
  EXPECT_TRUE(Manager().mBuffList.empty());

  // In the manager's step: a buff cleared by an earlier one in the same step does not run.
  auto victim = Actor(10);
  auto waiting = Manager().CraterBuff(kTimed, creator, victim);
  Step();
  Manager().CraterBuff(kPoisonNow, creator, victim);
  // One step to attach the poison and one to fire it: 50 damage against 10 hit points.
  Step(2);
  EXPECT_TRUE(victim->isDie);
  EXPECT_EQ(waiting->buffState, BuffState::End);
  EXPECT_TRUE(Manager().mBuffList.empty());
}

TEST_F(BuffTest, ATableRowBecomesBuffDataInWholeNumbers) {
  const game::BuffData bleed(game::BuffExl::list.at(2));
  EXPECT_EQ(bleed.buffID, 2);
  EXPECT_EQ(bleed.buffName, "流血");
  EXPECT_EQ(bleed.maxStackingNum, 3);
  EXPECT_EQ(bleed.buffType, game::BuffType::攻击加成);
  EXPECT_EQ(bleed.buffTriggerType, game::CallType::NormalAtk);
  // A buff made from a row starts with one stack, whatever its maximum is.
  EXPECT_EQ(bleed.curStackingNum, 1);
}

}  // namespace
