/*
 * Checks integer maths against fixed expected values, mostly through tables whose rows carry a
 * label or input for the failure message. The expectations pin rounding to the nearest whole
 * number with halves going away from zero, and defined results for zero divisors, negative roots
 * and values at the ends of the integer range. Angles and ratios come back as VFactor fractions,
 * and vectors treat 1000 as one unit. The geometry cases also fix what the output arguments hold
 * after a miss, so callers may rely on them being written.
 */
#include "math/FixInt/IntMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Compares the two terms and not the value, because VFactor's own equality takes 1/2 and 2/4 as
// the same. The denominator is part of what is checked.
void ExpectFactor(const VFactor& f, std::int64_t nom, std::int64_t den, const char* what) {
  EXPECT_EQ(f.nom, nom) << what;
  EXPECT_EQ(f.den, den) << what;
}

TEST(IntMath, RootsDivisionsAndBounds) {
  // Results of the int, long and yes-or-no functions all widen to 64 bits, so one table can hold
  // them.
  struct Case {
    const char* what;
    std::int64_t got, want;
  };
  // The root of LLONG_MAX is 3037000499, too large for 32 signed bits, so Sqrt gives -1257966797
  // while SqrtLong keeps the full value. Division rounds halves outwards: 2.5 becomes 3 and -3.5
  // becomes -4. Lerp rounds too: 1000 * 2 / 3 is 666.67 and gives 667. Zero and INT_MIN count as
  // powers of two, having at most one bit set. The next power above 2^30 is 2^31, which wraps to
  // INT_MIN.
  const Case cases[] = {
      {"Sqrt 0", IntMath::Sqrt(0), 0},
      {"Sqrt negative", IntMath::Sqrt(-5), 0},
      {"Sqrt 15 floors", IntMath::Sqrt(15), 3},
      {"Sqrt 16", IntMath::Sqrt(16), 4},
      {"Sqrt below 2^32", IntMath::Sqrt(0xFFFFFFFFll), 65535},
      {"Sqrt 2^32", IntMath::Sqrt(0x100000000ll), 65536},
      {"Sqrt of the top keeps the low 32 bits", IntMath::Sqrt(LLONG_MAX),
       static_cast<std::int32_t>(3037000499u)},
      {"SqrtLong of the top", IntMath::SqrtLong(LLONG_MAX), 3037000499},
      {"SqrtLong negative", IntMath::SqrtLong(LLONG_MIN), 0},
      {"Sqrt32", IntMath::Sqrt32(UINT32_MAX), 65535},
      {"Sqrt64", static_cast<std::int64_t>(IntMath::Sqrt64(UINT64_MAX)), 4294967295},
      {"Divide 5 / 2", IntMath::Divide(5, 2), 3},
      {"Divide -5 / 2", IntMath::Divide(-5, 2), -3},
      {"Divide by 0", IntMath::Divide(7, 0), 0},
      {"Divide long", IntMath::Divide(std::int64_t{-7}, std::int64_t{2}), -4},
      {"Divide INT64_MIN by -1", IntMath::Divide(LLONG_MIN, std::int64_t{-1}), LLONG_MIN},
      {"Clamp above", IntMath::Clamp(5, 0, 3), 3},
      {"Clamp below", IntMath::Clamp(-1, 0, 3), 0},
      {"Max", IntMath::Max(2, -3), 2},
      {"Lerp int a third", IntMath::Lerp(0, 1000, 1, 3), 333},
      {"Lerp int two thirds", IntMath::Lerp(0, 1000, 2, 3), 667},
      {"Lerp long", IntMath::Lerp(std::int64_t{10}, std::int64_t{20}, std::int64_t{1}, std::int64_t{2}), 15},
      {"Lerp over 0", IntMath::Lerp(5, 9, 1, 0), 0},
      {"IsPowerOfTwo 0", IntMath::IsPowerOfTwo(0), 1},
      {"IsPowerOfTwo 8", IntMath::IsPowerOfTwo(8), 1},
      {"IsPowerOfTwo 6", IntMath::IsPowerOfTwo(6), 0},
      {"IsPowerOfTwo -1", IntMath::IsPowerOfTwo(-1), 0},
      {"IsPowerOfTwo INT_MIN", IntMath::IsPowerOfTwo(INT_MIN), 1},
      {"CeilPowerOfTwo 5", IntMath::CeilPowerOfTwo(5), 8},
      {"CeilPowerOfTwo 8", IntMath::CeilPowerOfTwo(8), 8},
      {"CeilPowerOfTwo 1", IntMath::CeilPowerOfTwo(1), 1},
      {"CeilPowerOfTwo 0", IntMath::CeilPowerOfTwo(0), 0},
      {"CeilPowerOfTwo past 2^30 wraps", IntMath::CeilPowerOfTwo((1 << 30) + 1), INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // Each component is multiplied by 3 and divided by 2 with the same rounding: 7 becomes 10.5 and
  // then 11.
  EXPECT_EQ(IntMath::Divide(VInt3(1000, -1500, 7), 3, 2), VInt3(1500, -2250, 11));
  EXPECT_EQ(IntMath::Divide(VInt2(5, -5), 3, 2), VInt2(8, -8));
  EXPECT_EQ(IntMath::Divide(VInt3(5, -5, 4), 2), VInt3(3, -3, 2));
  // A zero divisor gives the zero vector, as it gives 0 for plain numbers.
  EXPECT_EQ(IntMath::Divide(VInt3(5, -5, 4), std::int64_t{0}), VInt3(0, 0, 0));
  EXPECT_EQ(IntMath::Divide(VInt2(5, -5), std::int64_t{2}), VInt2(3, -3));
}

TEST(IntMath, TrigonometryAsFactors) {
  // Angles are in ten-thousandths of a radian: a quarter of pi is 0.7854. The argument order is y,
  // x.
  ExpectFactor(IntMath::atan2(1, 1), 7854, 10000, "atan2 1, 1");
  ExpectFactor(IntMath::atan2(-1, -1), -23562, 10000, "atan2 -1, -1");
  // INT_MIN has no positive counterpart in an int, so the sizes must be handled without overflow.
  // Equal arguments must give the angle of -1, -1.
  ExpectFactor(IntMath::atan2(INT_MIN, INT_MIN), -23562, 10000, "atan2 of INT_MIN stays in the table");
  ExpectFactor(IntMath::acos(0, 1), 15708, 10000, "acos 0");
  ExpectFactor(IntMath::acos(1, 1), 0, 10000, "acos 1");
  // A ratio of -3 is taken as -1, whose angle is pi.
  ExpectFactor(IntMath::acos(-3, 1), 31416, 10000, "acos clamps");
  ExpectFactor(IntMath::acos(1, 2), 10472, 10000, "acos 1/2");
  // A zero denominator is read as the ratio 0, which gives a quarter turn.
  ExpectFactor(IntMath::acos(1, 0), 15708, 10000, "acos over 0");
  ExpectFactor(IntMath::sin(15708, 10000), 10000, 10000, "sin of a quarter turn");
  ExpectFactor(IntMath::cos(15708, 10000), 0, 10000, "cos of a quarter turn");
  // The exact sine of 1 is 0.8415 and the cosine 0.5403, yet 8407 and 5415 are expected. The
  // results are coarser than their denominator suggests, so these numbers cannot be replaced by
  // rounded library values.
  ExpectFactor(IntMath::sin(1, 1), 8407, 10000, "sin 1");
  VFactor s, c;
  IntMath::sincos(s, c, 1, 1);
  ExpectFactor(s, 8407, 10000, "sincos s");
  ExpectFactor(c, 5415, 10000, "sincos c");
  // Negating the angle flips the sine and leaves the cosine alone.
  IntMath::sincos(s, c, VFactor(-1, 1));
  ExpectFactor(s, -8407, 10000, "sincos of a factor");
  ExpectFactor(c, 5415, 10000, "sincos of a factor");
}

TEST(IntMath, Transforms) {
  // Axes of length 1000 are unit axes, so products are divided by 1000: 1000 * 1000 / 1000 + 1
  // gives 1001.
  const VInt3 ax(1000, 0, 0), ay(0, 1000, 0), az(0, 0, 1000);
  EXPECT_EQ(IntMath::Transform(VInt3(1000, 2000, 3000), ax, ay, az, VInt3(1, 2, 3)), VInt3(1001, 2002, 3003));
  EXPECT_EQ(IntMath::Transform(VInt3(1, 0, 0), VInt3(500, 0, 0), ay, az, VInt3(0, 0, 0)), VInt3(1, 0, 0))
      << "half of a thousandth rounds away from zero";
  EXPECT_EQ(IntMath::Transform(VInt3(1000, 0, 0), ax, ay, az, VInt3(0, 0, 0), VInt3(2000, 1000, 1000)),
            VInt3(2000, 0, 0));
  // Facing +x: local x turns to -z, local z to +x.
  const VInt3 f(1000, 0, 0);
  EXPECT_EQ(IntMath::Transform(VInt3(1000, 0, 0), f, VInt3(0, 0, 0)), VInt3(0, 0, -1000));
  EXPECT_EQ(IntMath::Transform(VInt3(0, 0, 1000), f, VInt3(5, 5, 5)), VInt3(1005, 5, 5));
  // The scale applies in local space before the turn: x grows from 1000 to 2000 and then ends on
  // -z.
  EXPECT_EQ(IntMath::Transform(VInt3(1000, 0, 0), f, VInt3(0, 0, 0), VInt3(2000, 1000, 1000)),
            VInt3(0, 0, -2000));
}

TEST(IntMath, SegmentsAndPolygons) {
  std::int64_t a, b, c;
  // The result holds a, b and c of a*x + b*y + c = 0. The start (1, 2) gives 4 - 6 + 2 = 0, and so
  // does the end (4, 6) with 16 - 18 + 2.
  IntMath::SegvecToLinegen(VInt2(1, 2), VInt2(3, 4), a, b, c);
  EXPECT_EQ(std::vector<std::int64_t>({a, b, c}), std::vector<std::int64_t>({4, -3, 2}));

  struct OnSegment {
    std::int64_t x, y;
    bool on;
  };
  // Both ends belong to the segment; one unit past either end does not.
  for (const OnSegment p :
       {OnSegment{5, 0, true}, {10, 0, true}, {0, 0, true}, {-1, 0, false}, {11, 0, false}}) {
    EXPECT_EQ(IntMath::IsPointOnSegment(VInt2(0, 0), VInt2(10, 0), p.x, p.y), p.on) << p.x;
  }

  struct Cross {
    VInt2 src1, vec1, src2, vec2;
    bool hit;
    VInt2 point;
  };
  // A segment is a start and a vector. In the last row the first segment stops at (1, 1), so there
  // is no hit, but the crossing of the lines is still reported.
  const Cross crossings[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, -10}, true, {5, 5}},
      {{0, 0}, {10, 0}, {0, 1}, {10, 0}, false, {0, 0}},    // parallel
      {{0, 0}, {1, 1}, {0, 10}, {10, -10}, false, {5, 5}},  // the lines cross beyond the first segment
  };
  for (const auto& k : crossings) {
    // Starts at a value no row expects, which shows that the point is written on a miss too.
    VInt2 p(99, 99);
    EXPECT_EQ(IntMath::IntersectSegment(k.src1, k.vec1, k.src2, k.vec2, p), k.hit);
    EXPECT_EQ(p, k.point);
  }

  const std::vector<VInt2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A square with a dent from the top down to (5, 4). At y = 8 its right side lies at x = 8.33, so
  // (9, 8) is inside and (8, 8) outside.
  const std::vector<VInt2> notch = {{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
  struct Inside {
    const std::vector<VInt2>* polygon;
    VInt2 p;
    bool in;
  };
  const std::vector<VInt2> two = {{0, 0}, {10, 10}};
  // The border is not uniform: the corner (0, 0) counts as inside, while points on the right and
  // top edges do not. Two points make no polygon.
  for (const Inside k : {Inside{&square, {5, 5}, true},
                         {&square, {15, 5}, false},
                         {&square, {0, 0}, true},
                         {&square, {10, 5}, false},
                         {&square, {5, 10}, false},
                         {&notch, {5, 8}, false},
                         {&notch, {5, 2}, true},
                         {&notch, {9, 8}, true},
                         {&notch, {8, 8}, false},
                         {&two, {5, 5}, false}}) {
    EXPECT_EQ(IntMath::PointInPolygon(k.p, *k.polygon), k.in) << k.p.ToString();
  }
  EXPECT_FALSE(IntMath::PointInPolygon(VInt2(0, 0), {}));

  VInt2 nearPoint(1, 1), projectVec(1, 1);
  // The segment runs from (2, -4) to (10, 4) and meets the bottom edge halfway, at (6, 0), before
  // the right edge at its end.
  EXPECT_TRUE(IntMath::SegIntersectPlg(VInt2(2, -4), VInt2(8, 8), square, nearPoint, projectVec));
  EXPECT_EQ(nearPoint, VInt2(6, 0)) << "the nearer of the two crossings";
  EXPECT_EQ(projectVec, VInt2(4, 0)) << "the rest (4, 4) along the bottom edge";
  EXPECT_TRUE(IntMath::SegIntersectPlg(VInt2(12, 5), VInt2(-10, 0), square, nearPoint, projectVec));
  EXPECT_EQ(nearPoint, VInt2(10, 5));
  EXPECT_EQ(projectVec, VInt2(0, 0)) << "straight into an edge leaves nothing along it";
  EXPECT_FALSE(IntMath::SegIntersectPlg(VInt2(20, 20), VInt2(1, 1), square, nearPoint, projectVec));
  EXPECT_EQ(nearPoint, VInt2::zero);
  EXPECT_EQ(projectVec, VInt2::zero);
  // Refilled with non-zero values, so the zero below proves that the call wrote it even for a
  // polygon of one point.
  nearPoint = projectVec = VInt2(1, 1);
  EXPECT_FALSE(
      IntMath::SegIntersectPlg(VInt2(0, 0), VInt2(1, 1), std::vector<VInt2>{{0, 0}}, nearPoint, projectVec));
  EXPECT_EQ(nearPoint, VInt2::zero);
}

}  // namespace
