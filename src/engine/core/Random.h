#pragma once
// The engine's uniform random source. Same seed, same numbers, on every machine: the generator and the
// range reductions are our own, not the standard library's distributions.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint32_t NextU32();
  /// An integer in [min, max); `min` when the range is empty.
  int Range(int min, int max);
  /// A float in [min, max].
  float Range(float min, float max);
  /// A float in [0, 1].
  float Value();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
