/*
 * Pins the fixed-point math functions to exact raw results, mostly through tables of input and
 * expected value. Ordinary values count in steps of 1/1024, so 1.0 is raw 1024, but sines, cosines
 * and angles come back in steps of 1/10000. The tables mix both scales, and they also fix what
 * happens on zero divisors, values out of range and sums that wrap. Cosine calls write to the log
 * as well, so that check runs under a log capture.
 */
#include "math/FixMath/FixIntMath.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"

namespace {

using FixMath::ArithmeticError;
using FixMath::FixInt;
using FixMath::FixIntMath;

// The 64-bit parameter selects the constructor that takes a raw as it is. FixInt(5) with a plain
// int would scale to raw 5120 instead.
FixInt Raw(std::int64_t raw) { return FixInt(raw); }

TEST(FixIntMath, BoundsAndRounding) {
  struct Case {
    const char* what;
    FixInt got;
    FixInt want;
  };
  // Clamp(5, 8, 2) has crossed bounds: testing the lower one first gives 8, while testing the
  // upper one first would give 2. Floor and Ceiling go by value and not by magnitude, so -5.5
  // becomes -6 and -5. A power of -2 is One over the square: 1024 / 4 = 256. INT_MIN as a count
  // has no positive counterpart in an int, so it cannot simply be negated.
  const Case cases[] = {
      {"Abs of negative", FixIntMath::Abs(Raw(-5)), Raw(5)},
      {"Abs of zero", FixIntMath::Abs(Raw(0)), Raw(0)},
      {"Abs of INT64_MIN wraps", FixIntMath::Abs(Raw(LLONG_MIN)), Raw(LLONG_MIN)},
      {"Max", FixIntMath::Max(Raw(-1), Raw(3)), Raw(3)},
      {"Min", FixIntMath::Min(Raw(-1), Raw(3)), Raw(-1)},
      {"Clamp below", FixIntMath::Clamp(Raw(-9), Raw(0), Raw(10)), Raw(0)},
      {"Clamp above", FixIntMath::Clamp(Raw(11), Raw(0), Raw(10)), Raw(10)},
      {"Clamp inside", FixIntMath::Clamp(Raw(4), Raw(0), Raw(10)), Raw(4)},
      {"Clamp tests the lower bound first", FixIntMath::Clamp(Raw(5), Raw(8), Raw(2)), Raw(8)},
      {"Floor 5.5", FixIntMath::Floor(FixInt(5.5)), FixInt(5)},
      {"Floor -5.5", FixIntMath::Floor(FixInt(-5.5)), FixInt(-6)},
      {"Ceiling 5.5", FixIntMath::Ceiling(FixInt(5.5)), FixInt(6)},
      {"Ceiling 5.0", FixIntMath::Ceiling(FixInt(5)), FixInt(5)},
      {"Ceiling -5.5", FixIntMath::Ceiling(FixInt(-5.5)), FixInt(-5)},
      {"Round 2.5 to even", FixIntMath::Round(FixInt(2.5)), FixInt(2)},
      {"Round 3.5 to even", FixIntMath::Round(FixInt(3.5)), FixInt(4)},
      {"Round -2.5 to even", FixIntMath::Round(FixInt(-2.5)), FixInt(-2)},
      // 2.499 reads as 2.50 at two decimals before the whole-number rounding.
      {"Round goes through two decimals", FixIntMath::Round(Raw(2559)), FixInt(2)},
      {"Round 2.51", FixIntMath::Round(Raw(2570)), FixInt(3)},
      {"Pow 1", FixIntMath::Pow(FixInt(3), 1), FixInt(3)},
      {"Pow even", FixIntMath::Pow(FixInt(3), 4), FixInt(81)},
      {"Pow odd", FixIntMath::Pow(FixInt(2), 5), FixInt(32)},
      {"Pow 0 is One", FixIntMath::Pow(FixInt(7), 0), FixInt::One},
      {"Pow negative is One over", FixIntMath::Pow(FixInt(2), -2), Raw(256)},
      {"Pow INT_MIN count stays defined", FixIntMath::Pow(FixInt::One, INT_MIN), FixInt::One},
      {"Pow truncates each product", FixIntMath::Pow(Raw(1536), 3), Raw(3456)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.value, c.want.value) << c.what;
}

TEST(FixIntMath, SquareRoot) {
  struct Case {
    std::int64_t raw, root;
  };
  // In raws the root is the square root of raw × 1024, cut to a whole step: 2048 gives √2097152 =
  // 1448.15, so 1448, and raw 1 gives √1024 = 32.
  const Case cases[] = {{16384, 4096}, {25 * 1024, 5 * 1024}, {1024, 1024}, {2048, 1448}, {0, 0}, {1, 32}};
  for (const auto& c : cases) EXPECT_EQ(FixIntMath::Sqrt(Raw(c.raw)).value, c.root) << c.raw;

  // The round count steps up at 400.0 and 4000.0.
  struct Rounds {
    std::int64_t raw;
    int rounds;
  };
  // Each limit is tried at the last raw below the step and the first above it. The call without a
  // count must match the call with that count given by hand.
  for (const Rounds r : {Rounds{409600, 8}, {409601, 12}, {4096000, 12}, {4096001, 16}}) {
    EXPECT_EQ(FixIntMath::Sqrt(Raw(r.raw)).value, FixIntMath::Sqrt(Raw(r.raw), r.rounds).value) << r.raw;
  }
  // The true root is about raw 64763, so two rounds leave a result nearly eight times too large.
  // That is why the default count has to grow with the input.
  EXPECT_EQ(FixIntMath::Sqrt(Raw(4096001), 2).value, 514684) << "few rounds stay far from the root";

  // A try block rather than EXPECT_THROW, because the message is checked too. ADD_FAILURE is
  // reached only if nothing was thrown.
  try {
    FixIntMath::Sqrt(Raw(-1));
    ADD_FAILURE() << "a negative input throws";
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), "sqrt error");
  }
  // A raw near the top wraps in the first step, and the result goes negative.
  try {
    FixIntMath::Sqrt(Raw(LLONG_MAX));
    ADD_FAILURE() << "an overflowing root throws";
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), "Overflow");
  }
}

TEST(FixIntMath, DivideRoundsHalfAwayFromZero) {
  struct Case {
    std::int64_t a, b, want;
  };
  // Rounding moves the dividend by half the divisor toward its sign, then truncates: 8 / 3 becomes
  // (8 + 1) / 3 = 3, and 7 / 3 becomes 8 / 3 = 2. A zero divisor gives 0. LLONG_MIN / -1 has no
  // 64-bit result and must come back as LLONG_MIN.
  const Case cases[] = {
      {5, 2, 3},
      {-5, 2, -3},
      {5, -2, -3},
      {-5, -2, 3},
      {4, 0, 0},
      {7, 3, 2},
      {8, 3, 3},
      {0, -2, 0},
      {LLONG_MIN, -1, LLONG_MIN},
      {LLONG_MIN, 1, LLONG_MIN},
      // The move toward the sign wraps.
      {LLONG_MAX, 2, LLONG_MIN / 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixIntMath::Divide(c.a, c.b), c.want) << c.a << " / " << c.b;
    // The 32-bit overload gets the same rows where the dividend fits an int; a cast would change
    // the others. Its own limits follow below the loop.
    if (c.a >= INT_MIN && c.a <= INT_MAX) {
      EXPECT_EQ(FixIntMath::Divide(static_cast<int>(c.a), static_cast<int>(c.b)), c.want)
          << c.a << " / " << c.b;
    }
  }
  EXPECT_EQ(FixIntMath::Divide(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(FixIntMath::Divide(INT_MAX, 2), INT_MIN / 2) << "the move toward the sign wraps in 32 bits";
}

TEST(FixIntMath, Trigonometry) {
  using FixMath::SinCosLookupTable;
  struct Index {
    std::int64_t nom, den;
    int index;
  };
  // A full turn is 4096 entries, so 1.5708 rad is entry 1024. One radian is 651.9 entries, cut to
  // 651, and -1 wraps round to 4096 - 651 = 3445. A zero denominator gives entry 0.
  const Index indices[] = {{15708, 10000, 1024}, {1, 1, 651},      {-1, 1, 3445}, {7, 0, 0}, {0, 1, 0},
                           {LLONG_MIN, -1, 0},   {62832, 10000, 0}};
  for (const auto& c : indices) EXPECT_EQ(SinCosLookupTable::getIndex(c.nom, c.den), c.index) << c.nom;

  // The table entry lies slightly below 1 rad, hence 0.8407 and not 0.8415. The value is in
  // ten-thousandths, so it has to be read with SinCosFloat and not as an ordinary FixInt.
  EXPECT_EQ(FixIntMath::Sin(FixInt(1)).value, 8407);
  EXPECT_EQ(FixIntMath::Sin(FixInt(1.75)).value, 8407) << "the fraction is dropped";
  EXPECT_EQ(FixIntMath::Sin(FixInt(-1)).value, -8407);
  EXPECT_FLOAT_EQ(FixIntMath::Sin(FixInt(1)).SinCosFloat(), 0.8407f);
  {
    // The block ends the capture before the remaining checks. The log text is compared as a whole,
    // down to the missing space before Result.
    engine::LogCapture log;
    EXPECT_EQ(FixIntMath::Cos(FixInt(1)).value, 5415);
    EXPECT_EQ(FixIntMath::Cos(FixInt(0)).value, 10000);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << "one line per call";
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text,
              "index:651  rawint:1 (long)SinCosLookupTable.cos_table[index]:5415Result:0.5415");
    EXPECT_EQ(lines[1].text, "index:0  rawint:0 (long)SinCosLookupTable.cos_table[index]:10000Result:1");
  }

  struct Atan {
    int y, x;
    std::int64_t want;
  };
  // Angles in ten-thousandths of a radian, with y first: 7854 is π/4 and -23562 is -3π/4. The
  // origin gives 0. INT_MIN cannot be negated in 32 bits, yet its rows must still land on the axis
  // or the diagonal.
  const Atan atans[] = {{0, 0, 0},
                        {1, 1, 7854},
                        {0, -1, 31416},
                        {-1, -1, -23562},
                        {1, 0, 15708},
                        {-1, 0, -15708},
                        {0, 5, 0},
                        {-1, 1, -7854},
                        {1, -1, 23562},
                        {INT_MIN, 0, -15708},
                        {0, INT_MIN, 31416},
                        {INT_MIN, INT_MIN, -23562},
                        {INT_MAX, INT_MIN, 23562}};
  for (const auto& c : atans) EXPECT_EQ(FixIntMath::Atan2(c.y, c.x).value, c.want) << c.y << ", " << c.x;

  struct Acos {
    FixInt nom;
    std::int64_t want;
  };
  // Only the whole part counts and it is rounded down, so 0.5 acts as 0 and -0.5 as -1. Whole
  // numbers beyond the range are held to -1 and 1.
  for (const Acos c : {Acos{FixInt(-1), 31416},
                       {FixInt(0), 15708},
                       {FixInt(1), 0},
                       {FixInt(0.5), 15708},
                       {FixInt(-0.5), 31416},
                       {FixInt(9), 0},
                       {FixInt(-9), 31416}}) {
    EXPECT_EQ(FixIntMath::Acos(c.nom).value, c.want) << c.nom.value;
  }
  struct AcosDen {
    FixInt nom;
    std::int64_t den, want;
  };
  // The denominator makes fractions possible: 1 / 2 gives arccos 0.5 = 1.0472 rad. 5 / 2 is held
  // to 1, and a zero denominator gives π/2 whatever the numerator.
  for (const AcosDen c : {AcosDen{FixInt(3), 0, 15708},
                          {FixInt(1), 2, 10472},
                          {FixInt(-1), 2, 20944},
                          {FixInt(5), 2, 0},
                          {FixInt(1), -1, 31416}}) {
    EXPECT_EQ(FixIntMath::Acos(c.nom, c.den).value, c.want) << c.nom.value << " / " << c.den;
  }
}

TEST(FixIntMath, RangeDrawsRaws) {
  // A fixed seed makes the draws the same on each run. The upper bound is excluded, so raws run
  // from 512 to 1023, but equal bounds return that bound.
  FixMath::SplitMix64 random(10);
  for (int i = 0; i < 200; ++i) {
    const FixInt v = FixIntMath::Range(random, FixInt(0.5), FixInt(1));
    EXPECT_GE(v.value, 512);
    EXPECT_LT(v.value, 1024);
  }
  EXPECT_EQ(FixIntMath::Range(random, FixInt(3), FixInt(3)), FixInt(3));
}

}  // namespace
