#pragma once
// FixIntMath: static functions over FixInt (absolute value, bounds, rounding, power, square root, a random
// value, rounded integer division) and table trigonometry whose results hold ten-thousandths in the raw.
#include <cstdint>
#include <stdexcept>

#include "math/FixMath/FixInt.h"
#include "math/FixMath/LookupTables.h"
#include "math/FixMath/SplitMix64.h"

namespace FixMath {

/// Thrown by Sqrt only: "sqrt error" for a negative input, "Overflow" for a negative result.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FixIntMath {
 public:
  static FixInt Abs(FixInt v) { return v.value > 0 ? v : -v; }
  static FixInt Max(FixInt a, FixInt b) { return a.value > b.value ? a : b; }
  static FixInt Min(FixInt a, FixInt b) { return a.value < b.value ? a : b; }
  /// The lower bound is tested first.
  static FixInt Clamp(FixInt v, FixInt min, FixInt max) { return v < min ? min : v > max ? max : v; }
  /// `RawFloat` rounded half to even.
  static FixInt Round(FixInt v);
  static FixInt Floor(FixInt v) { return FixInt(static_cast<std::int64_t>(v.value & ~std::int64_t{1023})); }
  static FixInt Ceiling(FixInt v) { return (v.value & 1023) != 0 ? Floor(v) + FixInt::One : v; }
  /// Square-and-multiply with truncating products; count 0 gives One, a negative count One / v^|count|.
  static FixInt Pow(FixInt v, int count);
  /// Newton's method, 8 rounds up to 400.0, 12 up to 4000.0, else 16.
  static FixInt Sqrt(FixInt f);
  static FixInt Sqrt(FixInt f, int numberIterations);
  /// A raw drawn from [min.raw, max.raw) (low 32 bits of each) through the single-precision path.
  static FixInt Range(SplitMix64& random, FixInt min, FixInt max);
  /// a / b rounded half away from zero; b = 0 gives 0.
  static std::int64_t Divide(std::int64_t a, std::int64_t b);
  static std::int32_t Divide(std::int32_t a, std::int32_t b);
  /// The whole part of nom is the angle in radians; its fraction is dropped.
  static FixInt Sin(FixInt nom);
  /// As Sin; also writes one information line per call.
  static FixInt Cos(FixInt nom);
  /// Only the whole parts -1, 0 and 1 are told apart.
  static FixInt Acos(FixInt nom);
  /// The cosine is (whole part of nom) / den.
  static FixInt Acos(FixInt nom, std::int64_t den);
  /// -31416..31416; the inputs are taken as 64-bit magnitudes, so INT_MIN is safe.
  static FixInt Atan2(int y, int x);
};

/// The table arctangent shared by both number families: ten-thousandths of a radian.
std::int32_t TableAtan2(std::int64_t y, std::int64_t x);

}  // namespace FixMath
