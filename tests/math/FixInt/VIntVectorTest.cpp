/*
 * Checks the integer vectors VInt2 and VInt3, whose components count thousandths when converted
 * from or to float vectors. Each test fills a table with results computed up front and then
 * compares them in one loop, with the row's label in the failure message. The expected values
 * mostly probe the borders: 32-bit wrap against 64-bit results, ties in rounding, zero-length
 * vectors and floats that do not fit an int. Rounding depends on the operand, since float
 * operations send ties to the even number while VFactor operations send them away from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "math/FixInt/IntMath.h"
#include "math/FixInt/VInt2.h"
#include "math/FixInt/VInt3.h"
#include "math/FixInt/VLine.h"

namespace {

// Lets integer results sit in a table of doubles: inside braces a run-time integer does not
// convert to double without a cast.
template <class T>
double D(T v) {
  return static_cast<double>(v);
}

// Serves as the expected result of a float that does not fit an int, and as the one negative int
// whose negation wraps back to itself.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

TEST(VInt2, Members) {
  struct Case {
    const char* what;
    std::int64_t got, want;
  };
  // 50000^2 * 2 is 5000000000, and taking 2^32 off leaves 705032704, the value the 32-bit version
  // must return. The hash row uses (1, 1), so the expected sum is simply the two multipliers.
  const Case scalars[] = {
      {"sqrMagnitude", VInt2(3, 4).sqrMagnitude(), 25},
      {"sqrMagnitude wraps in 32 bits", VInt2(50000, 50000).sqrMagnitude(), 705032704},
      {"sqrMagnitudeLong", VInt2(50000, 50000).sqrMagnitudeLong(), 5000000000},
      {"magnitude", VInt2(3, 4).magnitude(), 5},
      {"magnitude floors", VInt2(1, 1).magnitude(), 1},
      {"Dot", VInt2::Dot({1, 2}, {3, 4}), 11},
      {"DotLong", VInt2::DotLong({50000, 0}, {50000, 0}), 2500000000},
      {"DetLong", VInt2::DetLong({1, 2}, {3, 4}), -2},
      {"GetHashCode", VInt2(1, 1).GetHashCode(), 49157 + 98317},
  };
  for (const auto& c : scalars) EXPECT_EQ(c.got, c.want) << c.what;

  // Called on an object, Min and Max overwrite it component by component; the static forms used in
  // the table return a new vector.
  VInt2 inPlaceMin(5, -5), inPlaceMax(5, -5);
  inPlaceMin.Min(VInt2(1, 1));
  inPlaceMax.Max(VInt2(1, 1));
  struct Vec {
    const char* what;
    VInt2 got, want;
  };
  // Normalizing (1, 1) gives 709 rather than 707, because the root is cut to 1.41 before dividing:
  // 1000 / 1.41 = 709.2. Rotate counts quarter turns that send (x, y) to (y, -x), modulo 4, so -1
  // acts as 3 and INT_MIN, a multiple of 4, turns nothing. A VFactor of 1/2 makes 1.5 into 2 and
  // -1.5 into -2, and the float 0.0625 scales to 62.5 and goes to the even 62.
  const Vec vectors[] = {
      {"normalized to 1000", VInt2(3, 4).normalized(), {600, 800}},
      {"normalized zero", VInt2(0, 0).normalized(), {0, 0}},
      {"normalized by the floor root", VInt2(1, 1).normalized(), {709, 709}},
      {"Rotate 1", VInt2::Rotate({1000, 0}, 1), {0, -1000}},
      {"Rotate 2", VInt2::Rotate({1000, 0}, 2), {-1000, 0}},
      {"Rotate 4 is none", VInt2::Rotate({3, 7}, 4), {3, 7}},
      {"Rotate -1 acts as 3", VInt2::Rotate({1000, 0}, -1), {0, 1000}},
      {"Rotate INT_MIN", VInt2::Rotate({3, 7}, std::numeric_limits<int>::min()), {3, 7}},
      {"Min", VInt2::Min({1, 9}, {2, -9}), {1, -9}},
      {"Max", VInt2::Max({1, 9}, {2, -9}), {2, 9}},
      {"Min in place", inPlaceMin, {1, -5}},
      {"Max in place", inPlaceMax, {5, 1}},
      {"ClampMagnitude long", VInt2::ClampMagnitude({3000, 4000}, 1000), {600, 800}},
      {"ClampMagnitude short", VInt2::ClampMagnitude({3, 4}, 5), {3, 4}},
      {"FromInt3XZ", VInt2::FromInt3XZ(VInt3(1, 2, 3)), {1, 3}},
      {"sum", VInt2(1, 2) + VInt2(3, 4), {4, 6}},
      {"difference", VInt2(1, 2) - VInt2(3, 5), {-2, -3}},
      {"negation", -VInt2(1, kIntMin), {-1, kIntMin}},
      {"times int", VInt2(3, -4) * 3, {9, -12}},
      {"times factor", VInt2(3, -3) * VFactor(1, 2), {2, -2}},
      {"over factor", VInt2(3, -3) / VFactor(1, 2), {6, -6}},
      {"from a float vector", VInt2(FixMath::Float2(0.0625f, -0.1875f)), {62, -188}},
  };
  for (const auto& c : vectors) EXPECT_EQ(c.got, c.want) << c.what << ": " << c.got.ToString();

  // The second component lands in z, and y is filled with 0.
  EXPECT_EQ(VInt2::ToInt3XZ({1, 3}), VInt3(1, 0, 3));
  EXPECT_EQ(static_cast<FixMath::Float2>(VInt2(1000, -2000)), FixMath::Float2(1.0f, -2.0f));
  EXPECT_TRUE(VInt2(1, 2) != VInt2(1, 3));
  EXPECT_TRUE(VInt2(1, 2).Equals(std::any(VInt2(1, 2))));
  EXPECT_FALSE(VInt2(1, 2).Equals(std::any()));
  EXPECT_FALSE(VInt2(1, 2).Equals(std::any(VInt3(1, 2, 0)))) << "another type is false, not an error";
  EXPECT_EQ(VInt2(1, -2).ToString(), "(1, -2)");
  // The second member is kept as a direction, not as an end point: it stays (3, 4) and does not
  // become the difference (2, 2).
  const VLine line{{1, 2}, {3, 4}};
  EXPECT_EQ(line.direction, VInt2(3, 4));
}

TEST(VInt3, ConstructionReadOutsAndMagnitudes) {
  EXPECT_EQ(VInt3(FixMath::Float3(0.0625f, -0.1875f, 1.5f)), VInt3(62, -188, 1500)) << "ties go to even";
  // Infinity, 3e6 * 1000 = 3e9 and NaN are the three ways to miss the int range, and they share
  // one result.
  EXPECT_EQ(VInt3(FixMath::Float3(std::numeric_limits<float>::infinity(), 3e6f, std::nanf(""))),
            VInt3(kIntMin, kIntMin, kIntMin));
  EXPECT_EQ(VInt3(1000, -2000, 500).vec3(), FixMath::Float3(1.0f, -2.0f, 0.5f));
  EXPECT_EQ(static_cast<FixMath::Float3>(VInt3(1000, 0, 0)), FixMath::Float3(1.0f, 0, 0));
  EXPECT_EQ(VInt3::one, VInt3(1000, 1000, 1000));
  EXPECT_EQ(VInt3::half + VInt3::forward + VInt3::up + VInt3::right, VInt3(1500, 1500, 1500));

  // Indexes 0 and 1 are x and y; anything else, negative numbers included, reaches z. The write
  // through 9 is therefore read back through -1.
  VInt3 v(1, 2, 3);
  v[0] = 7;
  v[9] = 8;
  EXPECT_EQ(v, VInt3(7, 2, 8)) << "any index past 1 is z";
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[-1], 8);
  EXPECT_EQ(v.xz(), VInt2(7, 8));

  struct Case {
    const char* what;
    double got, want;
  };
  // The names differ in units and width. The world and safeSqr forms divide by 1000 per unit of
  // length, so (1000, 2000, 2000) gives 1 + 4 + 4 = 9, while safeMagnitude stays in raw units. The
  // 2D, cost and XZ forms leave out y. The right angle is compared with pi / 2 narrowed to float,
  // because the result has only float precision.
  const Case cases[] = {
      {"magnitude", D(VInt3(2, 3, 6).magnitude()), 7},
      {"magnitude2D", D(VInt3(3, 100, 4).magnitude2D()), 5},
      {"costMagnitude", D(VInt3(3, 100, 4).costMagnitude()), 5},
      {"sqrMagnitudeLong", static_cast<double>(VInt3(50000, 50000, 0).sqrMagnitudeLong()), 5e9},
      {"sqrMagnitudeLong2D", static_cast<double>(VInt3(3, 100, 4).sqrMagnitudeLong2D()), 25},
      {"unsafeSqrMagnitude wraps", D(VInt3(50000, 50000, 0).unsafeSqrMagnitude()), 705032704},
      {"sqrMagnitude in double", VInt3(50000, 50000, 0).sqrMagnitude(), 5e9},
      {"safeMagnitude", VInt3(2, 3, 6).safeMagnitude(), 7},
      {"worldMagnitude", VInt3(0, 2000, 0).worldMagnitude(), 2},
      {"safeSqrMagnitude", VInt3(1000, 2000, 2000).safeSqrMagnitude(), 9},
      {"Dot", D(VInt3::Dot({1, 2, 3}, {4, 5, 6})), 32},
      {"DotLong", static_cast<double>(VInt3::DotLong({50000, 0, 0}, {50000, 0, 0})), 2.5e9},
      {"DotXZLong", static_cast<double>(VInt3::DotXZLong({1, 2, 3}, {4, 5, 6})), 22},
      {"XZSqrMagnitude", static_cast<double>(VInt3(1, 2, 3).XZSqrMagnitude({4, 6, 7})), 25},
      {"Angle of a right angle", VInt3::Angle({1000, 0, 0}, {0, 1000, 0}),
       static_cast<float>(std::numbers::pi / 2)},
      {"Angle of one direction", VInt3::Angle({1000, 0, 0}, {5, 0, 0}), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(VInt3(1, 2, 3).IsEqualXZ({1, 9, 3}));
  EXPECT_FALSE(VInt3(1, 2, 3).IsEqualXZ({1, 2, 4}));
}

TEST(VInt3, VectorOperations) {
  // DivBy2 changes the vector itself and returns a reference to it, hence the address check.
  VInt3 halved(-3, 5, 4);
  VInt3& same = halved.DivBy2();
  EXPECT_EQ(&same, &halved);
  VInt3 normalizedTo(3, 4, 0), zero;
  normalizedTo.NormalizeTo(1000);
  zero.NormalizeTo(1000);
  // Normalize scales to length 1000 and returns the length from before; a zero vector stays zero
  // and returns 0, so no division by zero takes place.
  VInt3 normalized(3, 4, 0), zero2;
  const std::int64_t oldLength = normalized.Normalize();
  EXPECT_EQ(oldLength, 5);
  EXPECT_EQ(zero2.Normalize(), 0);

  struct Case {
    const char* what;
    VInt3 got, want;
  };
  // DivBy2 floors, so -3 becomes -2. Cross divides by 1000 and rounds, so 1 * 500 / 1000 = 0.5
  // becomes 1. RotateY drops y and rescales to length 1000 even for a turn of 0, which makes (3,
  // 0, 4) into (600, 0, 800). In the float Lerp the half is rounded before the sum, so x is 1,
  // where the exact 1.5 would round to 2. Halving 5 gives 2 by float and 3 by VFactor. Dividing by
  // 0.0f yields infinities and NaN, which turn into INT_MIN.
  const Case cases[] = {
      {"abs", VInt3(-1, 2, -3).abs(), {1, 2, 3}},
      {"DivBy2 shifts", halved, {-2, 2, 2}},
      {"Cross", VInt3::Cross({1000, 0, 0}, {0, 1000, 0}), {0, 0, 1000}},
      {"Cross rounds", VInt3::Cross({1, 0, 0}, {0, 500, 0}), {0, 0, 1}},
      {"NormalizeTo", normalizedTo, {600, 800, 0}},
      {"NormalizeTo zero", zero, {0, 0, 0}},
      {"Normalize", normalized, {600, 800, 0}},
      {"Normal2D", VInt3(1, 2, 3).Normal2D(), {3, 2, -1}},
      {"MoveTowards far", VInt3::MoveTowards({0, 0, 0}, {3000, 4000, 0}, 1000), {600, 800, 0}},
      {"MoveTowards exactly there", VInt3::MoveTowards({0, 0, 0}, {3000, 4000, 0}, 5000), {3000, 4000, 0}},
      {"RotateY a quarter", VInt3(1000, 5, 0).RotateY(VFactor(15708, 10000)), {0, 0, -1000}},
      {"RotateY 90 degrees", VInt3(1000, 5, 0).RotateY(90), {0, 0, -1000}},
      {"RotateY 0 scales to 1000", VInt3(3, 0, 4).RotateY(0), {600, 0, 800}},
      {"Lerp float rounds each product", VInt3::Lerp({1, 0, 0}, {2, -1000, 5}, 0.5f), {1, -500, 2}},
      {"Lerp factor", VInt3::Lerp({0, 0, 0}, {1000, -1000, 2}, VFactor(1, 3)), {333, -333, 1}},
      {"Lerp nom den", VInt3::Lerp({0, 0, 0}, {1000, -1000, 2}, 2, 3), {667, -667, 1}},
      {"sum", VInt3(1, 2, 3) + VInt3(1, 1, 1), {2, 3, 4}},
      {"difference", VInt3(1, 2, 3) - VInt3(1, 1, 1), {0, 1, 2}},
      {"negation", -VInt3(1, -2, kIntMin), {-1, 2, kIntMin}},
      {"times int", VInt3(1, -2, 3) * 2, {2, -4, 6}},
      {"times VInt3", VInt3(1, -2, 3) * VInt3(2, 3, 4), {2, -6, 12}},
      {"times float ties to even", VInt3(3, -3, 5) * 0.5f, {2, -2, 2}},
      {"times double", VInt3(3, -3, 5) * 0.5, {2, -2, 2}},
      {"times float vector", VInt3(3, -3, 5) * FixMath::Float3(0.5f, 1.0f, 2.0f), {2, -3, 10}},
      {"over float", VInt3(5, -5, 3) / 2.0f, {2, -2, 2}},
      {"over float zero", VInt3(5, -5, 0) / 0.0f, {kIntMin, kIntMin, kIntMin}},
      {"times factor", VInt3(3, -3, 5) * VFactor(1, 2), {2, -2, 3}},
      {"over factor", VInt3(3, -3, 5) / VFactor(1, 2), {6, -6, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what << ": " << c.got.ToString();

  // The angle is in radians with a numerator in ten-thousandths: pi / 2 is 1.5708 when rounded.
  const VFactor right = VInt3::AngleInt({1000, 0, 0}, {0, 1000, 0});
  EXPECT_EQ(right.nom, 15708);
  EXPECT_EQ(VInt3::AngleInt({1000, 0, 0}, {1000, 0, 0}).nom, 0);
}

TEST(VInt3, EqualityHashAndText) {
  EXPECT_TRUE(VInt3(1, 2, 3).Equals(std::any(VInt3(1, 2, 3))));
  EXPECT_FALSE(VInt3(1, 2, 3).Equals(std::any(VInt3(1, 2, 4))));
  EXPECT_FALSE(VInt3(1, 2, 3).Equals(std::any()));
  EXPECT_FALSE(VInt3(1, 2, 3).Equals(std::any(VInt2(1, 2))));
  EXPECT_TRUE(VInt3(1, 2, 3) != VInt3(1, 2, 4));
  EXPECT_EQ(VInt3(1, 1, 1).GetHashCode(), 73856093 ^ 19349663 ^ 83492791);
  // 73856093 * 1000 exceeds 32 bits, so the expected value is multiplied as unsigned, where
  // wrapping is defined, and only then cast to signed.
  EXPECT_EQ(VInt3(1000, 0, 0).GetHashCode(), static_cast<std::int32_t>(73856093u * 1000u));
  EXPECT_EQ(VInt3(1, -2, 3).ToString(), "( 1, -2, 3)");
  // The conversion to std::string is implicit, and the text has a space after the opening bracket
  // only.
  const std::string text = VInt3(0, 0, 7);
  EXPECT_EQ(text, "( 0, 0, 7)");
}

}  // namespace
