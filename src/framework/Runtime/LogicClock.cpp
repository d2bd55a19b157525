/*
 * Turns frames of uneven length into whole logic steps by comparing two running times.
 */
#include "framework/Runtime/LogicClock.h"

namespace framework {

int LogicClock::Advance(float frameTime, const std::function<void()>& step) {
  mAccLogicRunTiem += frameTime;
  int steps = 0;
  // The due time starts at 0, so a first frame of 0.1 s runs two steps, due at 0 and 0.066, and
  // leaves 0.132 as the next.
  while (mNextLogicRunTiem < mAccLogicRunTiem) {
    if (step) step();
    mNextLogicRunTiem += LogicFrameSyncConfig::logicFrameInterval;
    LogicFrameSyncConfig::logicFrameid += 1;
    ++steps;
  }
  return steps;
}

}  // namespace framework
