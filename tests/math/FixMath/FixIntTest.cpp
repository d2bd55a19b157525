/*
 * Fixes the behaviour of the number type at the level of its raw 64-bit value, where 1.0 is 1024
 * steps. The operand's C++ type decides its meaning: an int or a floating value is scaled, while a
 * 64-bit integer is taken as a raw. The tests follow a value from construction through read-outs,
 * operators, comparison and hashing to text. They also pin the edges, where results wrap or take a
 * fixed value instead of failing.
 */
#include "math/FixMath/FixInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using FixMath::FixInt;
// Besides being the lowest raw, this is the expected result for floating input that has no 64-bit
// value, such as NaN, 1e300 and both infinities.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

FixInt Raw(std::int64_t raw) { return FixInt(raw); }

TEST(FixInt, ConstructorsFollowTheirOperandRule) {
  struct Case {
    const char* what;
    FixInt value;
    std::int64_t raw;
  };
  // An int is scaled in 32 bits before widening: 2^21 × 1024 = 2^31 wraps to -2^31, so 2^21 - 1 is
  // the largest int that converts correctly. 2^-11 is half a step, which makes these rows exact
  // ties: 0.5 goes to 0, 1.5 to 2 and 2.5 to 2.
  const Case cases[] = {
      {"int 1", FixInt(1), 1024},
      {"long 1 is a raw", FixInt(std::int64_t{1}), 1},
      {"int -1", FixInt(-1), -1024},
      {"int 2^21 wraps in 32 bits", FixInt(1 << 21), -(std::int64_t{1} << 31)},
      {"int 2^21 - 1", FixInt((1 << 21) - 1), (std::int64_t{1} << 31) - 1024},
      {"float 0.5", FixInt(0.5f), 512},
      {"float half a step ties to even 0", FixInt(std::ldexp(1.0f, -11)), 0},
      {"float one and a half steps ties to even 2", FixInt(3 * std::ldexp(1.0f, -11)), 2},
      {"float five halves of a step", FixInt(5 * std::ldexp(1.0f, -11)), 2},
      {"float -1.5 steps", FixInt(-3 * std::ldexp(1.0f, -11)), -2},
      {"double 0.0001 is raw 0", FixInt(0.0001), 0},
      {"double -2.5", FixInt(-2.5), -2560},
      {"float +inf", FixInt(std::numeric_limits<float>::infinity()), kMin},
      {"float -inf", FixInt(-std::numeric_limits<float>::infinity()), kMin},
      {"double NaN", FixInt(std::nan("")), kMin},
      {"double beyond 64 bits", FixInt(1e300), kMin},
      {"double 2^53 steps", FixInt(std::ldexp(1.0, 43)), std::int64_t{1} << 53},
      // The float product is rounded to single precision before widening.
      {"float 16777217 steps", FixInt(16777217.0f / 1024.0f), 16777216},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.value, c.raw) << c.what;
}

TEST(FixInt, ReadOuts) {
  struct Case {
    std::int64_t raw;
    std::int64_t rawLong;
    std::int32_t rawInt, intValue;
    float rawFloat;
  };
  // The integer read-outs shift down, so -1.5 reads as -2. The float is rounded to two decimals:
  // 1023 / 1024 = 0.999 reads as 1, 5 / 1024 = 0.0049 as 0 and 10 / 1024 = 0.0098 as 0.01.
  // intValue is the low 32 bits of the raw itself, not of the whole part.
  const Case cases[] = {
      {-1, -1, -1, -1, 0.0f},
      {-1536, -2, -2, -1536, -1.5f},
      {1536, 1, 1, 1536, 1.5f},
      {1023, 0, 0, 1023, 1.0f},
      {5, 0, 0, 5, 0.0f},
      {10, 0, 0, 10, 0.01f},
      {kMin, kMin >> 10, 0, 0, -9007199254740992.0f},
      // Beyond 32 bits: the low 32 bits of the whole part.
      {(std::int64_t{1} << 42) + 3 * 1024, std::int64_t{1} << 32 | 3, 3, 3 * 1024, 4294967300.0f},
  };
  for (const auto& c : cases) {
    const FixInt v = Raw(c.raw);
    EXPECT_EQ(v.Value(), c.raw);
    EXPECT_EQ(v.RawLong(), c.rawLong) << c.raw;
    EXPECT_EQ(v.RawInt(), c.rawInt) << c.raw;
    EXPECT_EQ(v.IntValue(), c.intValue) << c.raw;
    EXPECT_EQ(v.RawFloat(), c.rawFloat) << c.raw;
    EXPECT_EQ(static_cast<float>(v), c.rawFloat) << c.raw;
    EXPECT_EQ(static_cast<double>(v), static_cast<double>(c.rawFloat)) << "double gives the two decimals too";
  }
  // RawDouble skips the rounding to two decimals, so a single step survives here although RawFloat
  // reads it as 0.
  EXPECT_EQ(Raw(-1536).RawDouble(), -1.5);
  EXPECT_EQ(Raw(1).RawDouble(), 1.0 / 1024);
  EXPECT_EQ(Raw(5415).SinCosFloat(), 0.5415f);
  // Negative zero compares equal to 0.0f, so the table cannot see the sign and it needs a check of
  // its own.
  EXPECT_TRUE(std::signbit(Raw(-1).RawFloat())) << "rounds to a negative zero, which the text hides";
}

TEST(FixInt, OperatorsOnRaws) {
  struct Case {
    const char* what;
    FixInt got;
    std::int64_t raw;
  };
  const FixInt a = Raw(-1536);
  // A product is divided by 1024 and cut toward zero: -1536 × 1 gives -1.5, so -1, where a shift
  // would give -2. A plain int factor multiplies the raw directly. A quotient first scales the
  // dividend by 1024: 1024 × 1024 / -3072 = -341.3, so -341. That scaling pushes raw 2^53 to 2^63,
  // which wraps negative. A shift count keeps its low six bits, so 65 shifts by 1.
  const Case cases[] = {
      {"long 1 adds a step", FixInt(1) + std::int64_t{1}, 1025},
      {"int 1 adds one", Raw(1) + 1, 1025},
      {"int on the left", 2 - Raw(1024), 1024},
      {"float operand", Raw(0) + 0.5f, 512},
      {"double operand", 0.25 * Raw(2048), 512},
      {"times One", a * FixInt::One, -1536},
      {"product truncates toward zero", a * Raw(1), -1},
      {"positive product truncates", Raw(1536) * Raw(1), 1},
      {"int product is int × raw", Raw(7) * 3, 21},
      {"int operand that wraps", Raw(1) * (1 << 21), -(std::int64_t{1} << 31) / 1024},
      {"quotient", Raw(3072) / 2, 1536},
      {"quotient truncates", Raw(-1) / 2, 0},
      {"quotient of mixed signs", Raw(1024) / Raw(-3072), -341},
      {"divided by Zero", Raw(12345) / FixInt::Zero, 0},
      {"dividend shift loses the top bits", Raw(std::int64_t{1} << 53) / FixInt::One, kMin / 1024},
      {"INT64_MIN / -1 wraps", Raw(kMin >> 10) / Raw(-1), kMin},
      {"remainder keeps the dividend's sign", Raw(-7) % Raw(3), -1},
      {"remainder by Zero is the dividend", Raw(-7) % FixInt::Zero, -7},
      {"remainder by -1", Raw(kMin) % Raw(-1), 0},
      {"arithmetic right shift", Raw(-3) >> 1, -2},
      {"shift count masked", Raw(5) << 65, 10},
      {"negation wraps", -Raw(kMin), kMin},
      {"sum wraps", Raw(kMax) + Raw(1), kMin},
      {"product wraps", Raw(kMax) * Raw(2), -2 / 1024},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.value, c.raw) << c.what;

  // Comparisons scale their operands like the constructors do: int 1 equals raw 1024, while a
  // 64-bit 1 equals raw 1.
  EXPECT_TRUE(Raw(1024) == 1);
  EXPECT_TRUE(1 < Raw(1025));
  EXPECT_TRUE(Raw(-1) < Raw(0) && Raw(0) <= Raw(0) && Raw(1) > 0.0f && Raw(1) >= std::int64_t{1});
  EXPECT_TRUE(Raw(1) != 1);
}

TEST(FixInt, EqualityHashAndOrder) {
  EXPECT_TRUE(Raw(5).Equals(std::any(Raw(5))));
  EXPECT_FALSE(Raw(5).Equals(std::any(Raw(6))));
  EXPECT_FALSE(Raw(5).Equals(std::any())) << "an empty box";
  EXPECT_FALSE(Raw(5).Equals(std::any(std::int64_t{5}))) << "another type";
  EXPECT_TRUE(Raw(5).Equals(Raw(5)));
  // The hash is the low 32 bits XOR the high 32 bits. For -1 both halves are all ones, so they
  // cancel to 0.
  EXPECT_EQ(Raw(0x123456789).GetHashCode(), 0x23456789 ^ 0x1);
  EXPECT_EQ(Raw(-1).GetHashCode(), 0);
  EXPECT_EQ(Raw(1).CompareTo(Raw(2)), -1);
  EXPECT_EQ(Raw(2).CompareTo(Raw(2)), 0);
  // Must not be found by subtracting: kMax - kMin wraps to -1 and would report the wrong order.
  EXPECT_EQ(Raw(kMax).CompareTo(Raw(kMin)), 1);
}

TEST(FixInt, Text) {
  struct Case {
    std::int64_t raw;
    const char* general;
    const char* twoDecimals;
  };
  // The first text drops trailing zeros and the second keeps two decimals. Raw -1 rounds to zero
  // and must print without a minus sign.
  const Case cases[] = {
      {1536, "1.5", "1.50"},    {-1, "0", "0.00"},
      {0, "0", "0.00"},         {1024, "1", "1.00"},
      {-2560, "-2.5", "-2.50"}, {10, "0.01", "0.01"},
      {1034, "1.01", "1.01"},   {1024 * 123456, "123456", "123456.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Raw(c.raw).ToString(), c.general) << c.raw;
    EXPECT_EQ(Raw(c.raw).ToStringFloat(), c.twoDecimals) << c.raw;
  }
}

}  // namespace
