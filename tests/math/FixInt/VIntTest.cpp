/*
 * Pins down the arithmetic of VInt, a number held as a count of 1/1024 in its field i, and sets it
 * beside FixInt, which has the same scale but rounds some operations differently. Compile-time
 * checks first settle which conversions exist; table-driven tests then compare raw integers, so
 * that a rounding error of a single unit shows. Inputs that need an exact bit pattern go through
 * Raw, because the int and float constructors multiply by 1024 and the 64-bit one does not.
 */
#include "math/FixInt/VInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "math/FixMath/FixInt.h"

namespace {

using FixMath::FixInt;

// The two families never turn into each other, implicitly or explicitly.
static_assert(!std::is_convertible_v<VInt, FixInt> && !std::is_constructible_v<FixInt, VInt>);
static_assert(!std::is_convertible_v<FixInt, VInt> && !std::is_constructible_v<VInt, FixInt>);
// Assignment is checked on its own, since an operator= taking the other type could exist without
// any converting constructor.
static_assert(!std::is_assignable_v<FixInt&, VInt> && !std::is_assignable_v<VInt&, FixInt>);
// VInt takes only an int implicitly; a long or a float must be asked for.
static_assert(std::is_convertible_v<int, VInt> && !std::is_convertible_v<std::int64_t, VInt> &&
              !std::is_convertible_v<float, VInt>);

// The 64-bit argument selects the constructor that stores its number unscaled: Raw(1) is 1/1024,
// whereas VInt(1) holds 1024.
VInt Raw(std::int64_t raw) { return VInt(raw); }

TEST(VInt, ConstructionAndReadOuts) {
  struct Case {
    const char* what;
    VInt value;
    std::int64_t raw;
  };
  const VInt implicitOne = 1;
  // An int is scaled in 32 bits, so 2^21 * 1024 = 2^31 wraps to -2^31. The float 3/2048 scales to
  // 1.5 and the tie goes to the even 2; a float whose scaled value does not fit in 32 bits, or
  // NaN, gives INT32_MIN.
  const Case cases[] = {
      {"int", VInt(1), 1024},
      {"implicit int", implicitOne, 1024},
      {"long is raw", VInt(std::int64_t{1}), 1},
      {"int 2^21 wraps", VInt(1 << 21), -(std::int64_t{1} << 31)},
      {"float", VInt(0.5f), 512},
      {"float ties to even", VInt(3 * std::ldexp(1.0f, -11)), 2},
      {"float outside 32 bits", VInt(static_cast<float>(1 << 21)), std::numeric_limits<std::int32_t>::min()},
      {"float NaN", VInt(std::nanf("")), std::numeric_limits<std::int32_t>::min()},
      {"one", VInt::one, 1024},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.i, c.raw) << c.what;
  EXPECT_EQ(static_cast<std::int64_t>(Raw(77)), 77);

  struct ReadOut {
    std::int64_t raw;
    std::int32_t Int, rawInt;
    float rawFloat;
  };
  // Int takes the low 32 bits of the raw value, and RawInt divides those bits by 1024 toward zero.
  // The last row, 2^32 + 2048, therefore reads as 2048 and 2, while RawFloat uses all 64 bits and
  // gives 4194306.
  const ReadOut readOuts[] = {
      {-1536, -1536, -1, -1.5f},
      {1536, 1536, 1, 1.5f},
      {-1, -1, 0, -1.0f / 1024},
      {(std::int64_t{1} << 32) + 2048, 2048, 2, 4194306.0f},
  };
  for (const auto& r : readOuts) {
    EXPECT_EQ(Raw(r.raw).Int(), r.Int) << r.raw;
    EXPECT_EQ(Raw(r.raw).RawInt(), r.rawInt) << r.raw;
    EXPECT_EQ(Raw(r.raw).RawFloat(), r.rawFloat) << r.raw;
    EXPECT_EQ(static_cast<float>(Raw(r.raw)), r.rawFloat) << r.raw;
  }
  EXPECT_EQ(Raw(-1536).ToString(), "-1.5");
  EXPECT_EQ(Raw(1).ToString(), "0.0009765625") << "not rounded";
}

TEST(VInt, Operators) {
  struct Case {
    const char* what;
    VInt got;
    std::int64_t raw;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // A plain int operand is scaled first, so Raw(3) + 2 is 3 + 2048. Multiplying divides by 1024
  // afterwards and dividing multiplies by it beforehand: 3072 * 512 / 1024 and 3072 * 1024 / 2048
  // are both 1536. Shift counts work modulo 64, so 65 acts as 1. INT64_MIN >> 1 is expected to be
  // positive, as negate, shift, negate gives: the first negation wraps to the same value, the
  // shift yields -2^62, the second negation 2^62.
  const Case cases[] = {
      {"sum", Raw(3) + 2, 2051},
      {"difference", Raw(3) - Raw(5), -2},
      {"negation wraps", -Raw(kMin), kMin},
      {"product", Raw(3072) * Raw(512), 1536},
      {"product truncates toward zero", Raw(-3) * Raw(1), 0},
      {"quotient", Raw(3072) / 2, 1536},
      {"zero divisor", Raw(3072) / Raw(0), 0},
      {"INT64_MIN / -1", Raw(kMin >> 10) / Raw(-1), kMin},
      {">> rounds toward zero", Raw(-1536) >> 1, -768},
      {"-1 >> 1 is 0", Raw(-1) >> 1, 0},
      {"1 >> 1 is 0", Raw(1) >> 1, 0},
      {"-3 >> 1", Raw(-3) >> 1, -1},
      {"count masked", Raw(-4) >> 65, -2},
      {"INT64_MIN >> 1", Raw(kMin) >> 1, std::int64_t{1} << 62},
      {"<<", Raw(-3) << 2, -12},
      {"Min", VInt::Min(Raw(-1), Raw(2)), -1},
      {"Max", VInt::Max(Raw(-1), Raw(2)), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.i, c.raw) << c.what;
  EXPECT_TRUE(Raw(1024) == 1 && Raw(1) != 1 && Raw(-1) < 0 && Raw(1) > 0 && Raw(5) >= Raw(5) &&
              Raw(5) <= Raw(5));
  EXPECT_EQ(Raw(1).CompareTo(Raw(2)), -1);
  EXPECT_EQ(Raw(2).CompareTo(Raw(1)), 1);
  // The high half is folded onto the low half: 5 ^ 3 = 6.
  EXPECT_EQ(Raw(0x500000003).GetHashCode(), 6);
  EXPECT_TRUE(Raw(4).Equals(std::any(Raw(4))));
  EXPECT_FALSE(Raw(4).Equals(std::any()));
  EXPECT_FALSE(Raw(4).Equals(std::any(FixInt(std::int64_t{4})))) << "another type is false, not an error";
}

// The rounding paths in which the families differ, side by side.
TEST(VInt, RoundsWhereFixIntDoesNot) {
  using V = VInt;
  using F = FixInt;
  using I = std::int64_t;
  constexpr I kIntMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* what;
    I vint, fixInt, wantVInt, wantFixInt;
  };
  // Raw -1536 is -1.5, which VInt cuts to -1 and FixInt floors to -2; right shifts differ in the
  // same way, but only when a set bit is lost, so -1536 >> 1 agrees. Products and quotients
  // truncate toward zero in both families.
  const Case cases[] = {
      {"whole part of -1.5", V(I{-1536}).RawInt(), F(I{-1536}).RawInt(), -1, -2},
      {"whole part of -1/1024", V(I{-1}).RawInt(), F(I{-1}).RawInt(), 0, -1},
      {"whole part of 1.5", V(I{1536}).RawInt(), F(I{1536}).RawInt(), 1, 1},
      {"shift of -1536", (V(I{-1536}) >> 1).i, (F(I{-1536}) >> 1).value, -768, -768},
      {"shift of -1", (V(I{-1}) >> 1).i, (F(I{-1}) >> 1).value, 0, -1},
      {"shift of -3", (V(I{-3}) >> 1).i, (F(I{-3}) >> 1).value, -1, -2},
      {"float 2^21 into 32 / 64 bits", V(2097152.0f).i, F(2097152.0f).value, kIntMin, I{1} << 31},
      {"float tie", V(5 * std::ldexp(1.0f, -11)).i, F(5 * std::ldexp(1.0f, -11)).value, 2, 2},
      {"product truncation", (V(I{-3}) * V(I{1})).i, (F(I{-3}) * F(I{1})).value, 0, 0},
      {"quotient truncation", (V(I{-1}) / V(3)).i, (F(I{-1}) / F(3)).value, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.vint, c.wantVInt) << c.what;
    EXPECT_EQ(c.fixInt, c.wantFixInt) << c.what;
  }
  // The float read-outs: full precision against two decimals.
  EXPECT_EQ(V(I{1030}).RawFloat(), 1030.0f / 1024);
  // 1030 / 1024 is about 1.00586, which becomes 1.01 at two decimals.
  EXPECT_EQ(F(I{1030}).RawFloat(), 1.01f);
}

}  // namespace
