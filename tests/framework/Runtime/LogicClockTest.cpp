#include <gtest/gtest.h>

#include "framework/Runtime/LogicClock.h"
#include "framework/Runtime/LogicTimer.h"

namespace {

using framework::LogicClock;
using framework::LogicFrameSyncConfig;

TEST(LogicClockTest, WholeStepsRunWhileTheNextIsDueStrictlyEarlier) {
  LogicClock clock;
  auto before = LogicFrameSyncConfig::logicFrameid;
  int ran = 0;
  EXPECT_EQ(clock.Advance(0.2f, [&] { ++ran; }), 4);  // due at 0, 0.066, 0.132 and 0.198
  EXPECT_EQ(ran, 4);
  EXPECT_EQ(LogicFrameSyncConfig::logicFrameid, before + 4);
  EXPECT_FLOAT_EQ(clock.NextStepTime(), 0.264f);

  EXPECT_EQ(clock.Advance(0.0f, [&] { ++ran; }), 0);
  EXPECT_EQ(clock.Advance(0.06f, [&] { ++ran; }), 0);  // 0.26 is not yet past 0.264
  EXPECT_EQ(clock.Advance(0.01f, [&] { ++ran; }), 1);
  EXPECT_EQ(clock.Advance(10.0f, nullptr), 151);  // no cap: a long frame is caught up in full
  EXPECT_EQ(LogicFrameSyncConfig::logicFrameid, before + 156);

  LogicClock exact;  // the due time equal to the accumulated time: no step
  EXPECT_EQ(exact.Advance(0.0f, nullptr), 0);
}

TEST(LogicClockTest, DrivesTheTimersInLogicTime) {
  auto& timers = framework::LogicTimerManager::Instance();
  timers.OnDestory();
  LogicClock clock;
  int fired = 0;
  timers.DelayCall(
      VInt(100), [&] { ++fired; }, 3);
  // Sixty frames a second: steps come every fourth frame or so, and the timer every second step.
  for (int frame = 0; frame < 60 && fired < 3; ++frame)
    clock.Advance(1.0f / 60, [&] { timers.OnLogicFrameUpdate(); });
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(timers.Count(), 0u);
}

}  // namespace
