/*
 * Covers the conversions beneath the fixed-point type: floating values to integers, and floating
 * values to text. The integer part fixes how ties round and what comes back when the result does
 * not fit. The text part fixes the exact characters, including those for zero, for very large and
 * small values and for values that are not finite.
 */
#include "math/FixMath/Float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace FixMath;

TEST(FloatEdge, IntegersRoundHalfToEvenAndFailLow) {
  constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    std::int64_t to64, to32, trunc;
  };
  // Whether a value fits is decided after rounding: 2147483647.5 rounds to 2^31 and fails in 32
  // bits, while -2147483648.5 rounds to the even -2^31 and fits. The minimum is also a valid
  // result, so it does not prove a failure.
  const Case cases[] = {
      {0.5, 0, 0, 0},
      {1.5, 2, 2, 1},
      {2.5, 2, 2, 2},
      {-2.5, -2, -2, -2},
      {-0.5, 0, 0, 0},
      {2147483647.4, 2147483647, 2147483647, 2147483647},
      {2147483647.5, 2147483648, kMin32, 2147483647},
      {-2147483648.5, -2147483648, -2147483648, -2147483648},
      {9223372036854775808.0, kMin64, kMin32, kMin64},
      {-9223372036854775808.0, kMin64, kMin32, kMin64},
      {inf, kMin64, kMin32, kMin64},
      {-inf, kMin64, kMin32, kMin64},
      {std::nan(""), kMin64, kMin32, kMin64},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInt64(c.v), c.to64) << c.v;
    EXPECT_EQ(RoundToInt32(c.v), c.to32) << c.v;
    EXPECT_EQ(TruncToInt64(c.v), c.trunc) << c.v;
  }
}

TEST(FloatEdge, Text) {
  struct General {
    float v;
    const char* text;
  };
  // Negative zero prints without its sign. 1e14 is still written out in full, while 2^53 and 1e-6
  // switch to an exponent of at least two digits.
  for (const General g : {General{0.0f, "0"},
                          {-0.0f, "0"},
                          {1.5f, "1.5"},
                          {0.1f, "0.1"},
                          {-0.0009765625f, "-0.0009765625"},
                          {100.0f, "100"},
                          {123456.79f, "123456.79"},
                          {1e14f, "100000000000000"},
                          {-9007199254740992.0f, "-9.007199E+15"},
                          {1e-6f, "1E-06"},
                          {std::numeric_limits<float>::infinity(), "Infinity"},
                          {std::nanf(""), "NaN"}}) {
    EXPECT_EQ(FormatGeneral(g.v), g.text) << g.text;
  }
  struct Fixed {
    double v;
    int decimals;
    const char* text;
  };
  // The sign goes when the rounded digits are all zero: -0.001 gives 0.00, but -0.006 gives -0.01.
  // The exact ties 2.5 and 0.125 go to the even digit.
  for (const Fixed f : {Fixed{1.5, 2, "1.50"},
                        {-0.0, 2, "0.00"},
                        {-0.001, 2, "0.00"},
                        {-0.006, 2, "-0.01"},
                        {2.5, 0, "2"},
                        {0.125, 2, "0.12"},
                        {12.0, 1, "12.0"}}) {
    EXPECT_EQ(FormatFixed(f.v, f.decimals), f.text) << f.text;
  }
}

}  // namespace
