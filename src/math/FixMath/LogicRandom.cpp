/*
 * Hands the fixed-point draw to FixIntMath, passing this object's own generator.
 */
#include "math/FixMath/LogicRandom.h"

#include "math/FixMath/FixIntMath.h"

FixMath::FixInt LogicRandom::Range(FixMath::FixInt min, FixMath::FixInt max) {
  return FixMath::FixIntMath::Range(random, min, max);
}
