#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Runtime/LogicTimer.h"

namespace {

using framework::LogicTimerManager;

class LogicTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { timers.OnDestory(); }
  void TearDown() override { timers.OnDestory(); }
  /// Runs `steps` logic steps; returns the steps (from 1) in which `fired` grew.
  std::vector<int> Run(int steps, const int& fired) {
    std::vector<int> at;
    for (int step = 1; step <= steps; ++step) {
      int before = fired;
      timers.OnLogicFrameUpdate();
      for (int i = before; i < fired; ++i) at.push_back(step);
    }
    return at;
  }
  LogicTimerManager& timers = LogicTimerManager::Instance();
};

TEST_F(LogicTimerTest, FiresAfterItsDelayInWholeStepsThenLeaves) {
  struct Case {
    int delayMs, loop;
    std::vector<int> firesAt;
    bool stays;  // still listed after the run
  };
  const Case cases[] = {
      {0, 1, {1}, false},          // the next step, and gone at its end
      {66, 1, {1}, false},         // one step reaches the delay exactly
      {67, 1, {2}, false},         // 66 < 67: one more step
      {100, 3, {2, 4, 6}, false},  // the excess is dropped after each firing
      {200, 2, {4, 8}, false},     // ceil(200 / 66) = 4 steps a firing
      {0, 0, {}, true},            // can never fire: stays until OnDestory
      {66, -2, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delayMs << " loop " << c.loop);
    timers.OnDestory();
    int fired = 0;
    timers.DelayCall(
        VInt(c.delayMs), [&fired] { ++fired; }, c.loop);
    EXPECT_EQ(Run(10, fired), c.firesAt);
    EXPECT_EQ(timers.Count(), c.stays ? 1u : 0u);
  }
  timers.OnDestory();
  EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(LogicTimerTest, TimersAddedByACallbackAreSteppedInTheSamePass) {
  std::vector<std::string> journal;
  timers.DelayCall(
      VInt(0),
      [&] {
        journal.push_back("a");
        timers.DelayCall(
            VInt(66), [&] { journal.push_back("b"); }, 1);  // its first 66 ms count at once
        timers.DelayCall(
            VInt(132), [&] { journal.push_back("c"); }, 1);  // one step more
      },
      1);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(timers.Count(), 1u);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(LogicTimerTest, ACallbackThatDestroysEveryTimerItsOwnTooIsSafe) {
  // The callback owns a large capture, so a freed timer or callback would be touched afterwards.
  std::vector<int> heard;
  auto payload = std::make_shared<std::vector<int>>(1000, 7);
  timers.DelayCall(
      VInt(0),
      [this, &heard, payload] {
        timers.OnDestory();
        heard.push_back(payload->back());
      },
      3);
  timers.DelayCall(
      VInt(0), [&heard] { heard.push_back(2); }, 1);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(heard, std::vector<int>{7});  // the other timer went with the list
  EXPECT_EQ(timers.Count(), 0u);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(heard, std::vector<int>{7});
  EXPECT_EQ(payload.use_count(), 1);  // the destroyed timer let go of its callback

  // A callback may start anew after destroying: the new timer is kept and fires later.
  timers.DelayCall(
      VInt(0),
      [this, &heard] {
        timers.OnDestory();
        timers.DelayCall(
            VInt(66), [&heard] { heard.push_back(9); }, 1);
      },
      1);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(timers.Count(), 1u);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(heard, (std::vector<int>{7, 9}));
}

TEST_F(LogicTimerTest, TimerWithoutCallbackStillCountsItsFirings) {
  timers.DelayCall(VInt(66), nullptr, 2);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(timers.Count(), 1u);
  timers.OnLogicFrameUpdate();
  EXPECT_EQ(timers.Count(), 0u);
}

}  // namespace
