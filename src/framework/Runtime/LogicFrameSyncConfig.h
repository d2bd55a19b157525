#pragma once
// The logic clock's settings: rules advance in fixed steps of 66 ms, whatever the drawing rate.
#include <cstdint>

namespace framework {

struct LogicFrameSyncConfig {
  /// Logic steps run since start-up; the step driver adds one at the end of every step.
  static inline std::int64_t logicFrameid = 0;
  /// The step in seconds, for float timers.
  static constexpr float logicFrameInterval = 0.066f;
  /// The same step in whole milliseconds, for integer timers.
  static constexpr std::int32_t logicFrameIntervalms = 66;
};

/// A logic-layer service: made, then ended, in this order.
class ILogicBehaviour {
 public:
  virtual ~ILogicBehaviour() = default;
  virtual void OnCreate() = 0;
  virtual void OnDestory() = 0;
};

}  // namespace framework
