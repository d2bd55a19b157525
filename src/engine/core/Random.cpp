/*
 * Each draw steps a 64-bit state and mixes the value from before the step into 32 bits, which the
 * range functions scale.
 */
#include "engine/core/Random.h"

namespace engine {

// PCG32 (XSH RR).
void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  NextU32();
}

std::uint32_t Random::NextU32() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined when rot is 0, into a shift of 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because max - min can overflow int. For Range(10, 16), a draw of 2^31 gives 6 *
  // 2^31 >> 32 = 3, so 13.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift reduction: unbiased enough for games and identical everywhere.
  auto r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::Value() {
  // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
  float v = static_cast<float>(NextU32() >> 8) / 16777215.0f;
  return v;
}

float Random::Range(float min, float max) {
  float t = Value();
  float span = max - min;
  float scaled = span * t;
  return min + scaled;
}

}  // namespace engine
