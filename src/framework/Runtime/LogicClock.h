#pragma once
// The fixed logic step driver: rendered time accumulates, and whole 66 ms steps run while the next one
// is due strictly before it. Single-precision times and no cap, so a long frame is caught up in full.
#include <functional>

#include "framework/Runtime/LogicFrameSyncConfig.h"

namespace framework {

class LogicClock {
 public:
  /// Adds a rendered frame; runs `step` once per due step, then moves the due time on by 0.066 s and
  /// adds one to `LogicFrameSyncConfig::logicFrameid`. Returns the steps run.
  int Advance(float frameTime, const std::function<void()>& step);

  float AccumulatedTime() const { return mAccLogicRunTiem; }
  float NextStepTime() const { return mNextLogicRunTiem; }

 private:
  float mAccLogicRunTiem = 0;
  float mNextLogicRunTiem = 0;
};

}  // namespace framework
