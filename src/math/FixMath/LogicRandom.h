#pragma once
// LogicRandom: the seeded random source of the logic layer. The same seed drawn in the same order gives
// the same results on every machine.
#include <cstdint>

#include "math/FixMath/FixInt.h"
#include "math/FixMath/SplitMix64.h"

class LogicRandom {
 public:
  explicit LogicRandom(int seedid) : seedid(seedid), random(seedid) {}

  /// A draw in [min, max); min = max gives min.
  int Range(int min, int max) { return random.Range(min, max); }
  /// A raw value drawn from [min.raw, max.raw) (the low 32 bits of each), exact below 2^24.
  FixMath::FixInt Range(FixMath::FixInt min, FixMath::FixInt max);

  int seedid;
  FixMath::SplitMix64 random;
};
