#pragma once
// Frame and real time. A frame reports at most 0.25 s however long it really took. With a fixed frame
// time (playtest, tests) every frame reports exactly that, so a run repeats.
#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kMaxFrameTime = 0.25;

  /// Starts a frame that really took `realSeconds`.
  void BeginFrame(double realSeconds);
  /// Starts a frame in which no time passes (input is handled, nothing moves on).
  void BeginStillFrame();
  /// 0 means real time.
  void SetFixedFrameTime(double seconds) { fixed_ = seconds; }
  double FixedFrameTime() const { return fixed_; }

  /// Seconds the current frame reports.
  float FrameTime() const { return static_cast<float>(frameTime_); }
  /// Sum of reported frame times.
  double Time() const { return time_; }
  /// Seconds since start-up, as the wall clock counts (in fixed mode: the reported time).
  double RealTime() const { return realTime_; }
  std::int64_t FrameCount() const { return frames_; }

 private:
  double fixed_ = 0;
  double frameTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace engine
