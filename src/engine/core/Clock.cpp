/*
 * Moves the clock on by one frame, with clamped time or with none.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realSeconds) {
  double reported = fixed_ > 0 ? fixed_ : realSeconds;
  frameTime_ = std::clamp(reported, 0.0, kMaxFrameTime);
  time_ += frameTime_;
  // Unclamped in real-time mode: a 2 s stall adds 0.25 to time_ but 2 here.
  realTime_ += fixed_ > 0 ? frameTime_ : realSeconds;
  ++frames_;
}

void Clock::BeginStillFrame() {
  frameTime_ = 0;
  ++frames_;
}

}  // namespace engine
