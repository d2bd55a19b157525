/*
 * Scales one draw onto a half-open range by multiply and shift, without modulo or retries.
 */
#include "math/FixMath/SplitMix64.h"

#include "engine/core/Log.h"

namespace FixMath {

std::int32_t SplitMix64::Range(std::int32_t min, std::int32_t max) {
  if (min > max) {
    engine::Log::Errorf("Range: min {} is greater than max {}", min, max);
    return min;
  }
  // Subtracting in 64 bits keeps the widest range, 4294967295, from overflowing.
  const std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t offset = ((Next() >> 32) * width) >> 32;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

}  // namespace FixMath
