/*
 * Computes powers, roots, rounded quotients and table trigonometry on raw integers, with floats
 * only in Round, Range and the log line of Cos. The angle functions return table entries as raw
 * ten-thousandths, off the usual 1024 scale, so their results need converting before they are
 * mixed with other FixInt values. Divide also scales the indices for Acos and the arctangent.
 */
#include "math/FixMath/FixIntMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace FixMath {

namespace {

// Halves count until it reaches 1, so count must be at least 1; zero would never stop. Count 5
// becomes a = v^2, then a * a * v grouped as a * (v * a). Each product truncates, so regrouping
// can change the low bits.
FixInt PowPositive(FixInt v, std::uint32_t count) {
  if (count == 1) return v;
  const FixInt a = PowPositive(v, count >> 1);
  return (count & 1) == 0 ? a * a : a * (v * a);
}

}  // namespace

// RawFloat rounds to two decimals first: raw 1535, about 1.499, becomes 1.5 and then 2.
FixInt FixIntMath::Round(FixInt v) { return FixInt(std::nearbyint(static_cast<double>(v.RawFloat()))); }

FixInt FixIntMath::Pow(FixInt v, int count) {
  if (count == 0) return FixInt::One;
  if (count > 0) return PowPositive(v, static_cast<std::uint32_t>(count));
  // Negating as unsigned gives even the smallest int a valid magnitude.
  const std::uint32_t magnitude = 0u - static_cast<std::uint32_t>(count);
  return FixInt::One / PowPositive(v, magnitude);
}

FixInt FixIntMath::Sqrt(FixInt f) {
  const int rounds = f.value <= 409600 ? 8 : f.value <= 4096000 ? 12 : 16;
  return Sqrt(f, rounds);
}

FixInt FixIntMath::Sqrt(FixInt f, int numberIterations) {
  if (f.value < 0) throw ArithmeticError("sqrt error");
  if (f.value == 0) return FixInt::Zero;
  // For 4.0 the raw guesses run 2560, 2099, 2048 and then stay at 2048, which is 2.0.
  FixInt x = (f + FixInt::One) >> 1;
  for (int i = 0; i < numberIterations; ++i) x = (x + f / x) >> 1;
  if (x.value < 0) throw ArithmeticError("Overflow");
  return x;
}

FixInt FixIntMath::Range(SplitMix64& random, FixInt min, FixInt max) {
  const std::int32_t raw = random.Range(min.IntValue(), max.IntValue());
  const float scaled = static_cast<float>(raw) * (1.0f / 1024.0f);
  return FixInt(scaled);
}

std::int64_t FixIntMath::Divide(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  const std::int64_t half = b / 2;
  // Moving a away from zero by half of b turns truncation into rounding: 7 / 2 becomes 8 / 2 = 4,
  // and -7 / 2 becomes -8 / 2 = -4.
  const std::int64_t moved = ((a < 0) != (b < 0)) ? Wrap::Sub(a, half) : Wrap::Add(a, half);
  return Wrap::Div(moved, b);
}

std::int32_t FixIntMath::Divide(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  const std::int32_t half = b / 2;
  const std::int32_t moved = ((a < 0) != (b < 0)) ? Wrap::Sub32(a, half) : Wrap::Add32(a, half);
  return Wrap::Div32(moved, b);
}

FixInt FixIntMath::Sin(FixInt nom) {
  const int index = SinCosLookupTable::getIndex(nom.value >> 10, 1);
  // The 64-bit type selects the raw constructor; an int would be shifted left by 10.
  return FixInt(std::int64_t{SinCosLookupTable::sin_table[static_cast<size_t>(index)]});
}

FixInt FixIntMath::Cos(FixInt nom) {
  const std::int64_t whole = nom.value >> 10;
  const int index = SinCosLookupTable::getIndex(whole, 1);
  const std::int32_t entry = SinCosLookupTable::cos_table[static_cast<size_t>(index)];
  const float result = static_cast<float>(entry) / 10000.0f;
  engine::Log::Info("index:" + std::to_string(index) + "  rawint:" + std::to_string(whole) +
                    " (long)SinCosLookupTable.cos_table[index]:" + std::to_string(entry) +
                    "Result:" + FormatGeneral(result));
  return FixInt(std::int64_t{entry});
}

FixInt FixIntMath::Acos(FixInt nom) {
  const std::int64_t whole = nom.value >> 10;
  const std::int64_t index = std::clamp<std::int64_t>(Wrap::Mul(512, Wrap::Add(whole, 1)), 0, 1024);
  return FixInt(std::int64_t{AcosLookupTable::table[static_cast<size_t>(index)]});
}

FixInt FixIntMath::Acos(FixInt nom, std::int64_t den) {
  const std::int64_t whole = nom.value >> 10;
  // Whole part 3 over 4 gives 512 + 384 = 896; den 0 gives 512, since Divide then returns 0.
  const std::int64_t index =
      std::clamp<std::int64_t>(Wrap::Add(512, Divide(Wrap::Mul(whole, 512), den)), 0, 1024);
  return FixInt(std::int64_t{AcosLookupTable::table[static_cast<size_t>(index)]});
}

// Folds the point into the first quadrant, looks up its angle, then unfolds it: for negative x and
// positive y the result is (entry - 31416) * -1, that is 31416 - entry.
std::int32_t TableAtan2(std::int64_t y, std::int64_t x) {
  std::int64_t offset = 0;
  bool xNegative = false, yNegative = false;
  if (x < 0) {
    x = -x;
    offset = -31416;
    xNegative = true;
  }
  if (y < 0) {
    y = -y;
    yNegative = true;
  }
  const std::int64_t sign = xNegative == yNegative ? 1 : -1;
  const std::int64_t m = std::max(x, y);
  // The larger side becomes 127, so both indices fit the 128-wide rows. At the origin m is 0,
  // Divide returns 0 and the first entry is read.
  const std::int64_t xi = FixIntMath::Divide(x * 127, m);
  const std::int64_t yi = FixIntMath::Divide(y * 127, m);
  const std::int64_t entry = Atan2LookupTable::table[static_cast<size_t>(yi * 128 + xi)];
  return static_cast<std::int32_t>((entry + offset) * sign);
}

FixInt FixIntMath::Atan2(int y, int x) { return FixInt(std::int64_t{TableAtan2(y, x)}); }

}  // namespace FixMath
