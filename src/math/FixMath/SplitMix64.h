#pragma once
// The seeded generator of the logic layer: SplitMix64, so a seed gives the same draws on every machine
// and with every standard library.
#include <cstdint>

namespace FixMath {

class SplitMix64 {
 public:
  /// The seed is sign-extended: seed -1 starts from all bits set.
  explicit SplitMix64(std::int32_t seed)
      : state_(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  /// One draw in [min, max): the top 32 bits scaled by the width. min = max draws and gives min;
  /// min > max logs an error naming both, draws nothing and gives min.
  std::int32_t Range(std::int32_t min, std::int32_t max);

 private:
  std::uint64_t state_;
};

}  // namespace FixMath
