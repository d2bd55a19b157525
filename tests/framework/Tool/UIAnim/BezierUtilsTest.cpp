/*
 * Checks the Bezier functions in fixed point, as closed forms and as a point list, and the float
 * quadratic. Fixed-point results are compared by raw value, with no tolerance, so a change in the
 * order of products or in rounding shows up.
 */
#include <gtest/gtest.h>

#include "framework/Tool/UIAnim/BezierUtils.h"

namespace {

using FixMath::FixInt;
using FixMath::FixIntVector3;
using framework::BezierUtils;

const FixIntVector3 p0(1.3f, -2.7f, 0.1f), p1(5.9f, 3.3f, -1.1f), p2(-4.2f, 7.7f, 2.5f), p3(9.1f, 0.3f, 6.6f);

bool Same(const FixIntVector3& a, const FixIntVector3& b) {
  return a.x.value == b.x.value && a.y.value == b.y.value && a.z.value == b.z.value;
}

TEST(BezierUtilsTest, ClosedFormsHitTheirEndsExactly) {
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, FixInt(0)), p0));
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, FixInt(1)), p1));
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, p2, FixInt(0)), p0));
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, p2, FixInt(1)), p2));
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, p2, p3, FixInt(0)), p0));
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(p0, p1, p2, p3, FixInt(1)), p3));
}

TEST(BezierUtilsTest, QuadraticRoundsEachProductTowardZero) {
  // t = 0.3 is raw 307: a = (717 * 717) / 1024 = 502, b = (614 * 717) / 1024 = 429, c = (307 * 307) / 1024
  // = 92.
  FixInt t(std::int64_t{307});
  // An int argument is a whole number, raw 1024 for 1, while the int64 above is taken as the raw
  // value itself. The weights add up to 1023, so even three equal points give a result one raw
  // unit short of the point, mirrored for -1.
  FixIntVector3 one(FixInt(1), FixInt(-1), FixInt(0));
  FixIntVector3 got = BezierUtils::BezierCurve(one, one, one, t);
  EXPECT_EQ(got.x.value, 502 + 429 + 92);
  EXPECT_EQ(got.y.value, -(502 + 429 + 92));
  EXPECT_EQ(got.z.value, 0);
}

TEST(BezierUtilsTest, ListFormRepeatsLinearSteps) {
  FixInt t(0.37f);
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(nullptr, t), FixIntVector3()));
  std::vector<FixIntVector3> one{p2};
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(&one, t), p2));
  std::vector<FixIntVector3> two{p0, p1};
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(&two, t), BezierUtils::BezierCurve(p0, p1, t)));
  std::vector<FixIntVector3> three{p0, p1, p2};
  // The expected value is built from nested linear steps, not from the quadratic closed form,
  // whose products are cut off at other places and may differ in the last raw units.
  FixIntVector3 steps =
      BezierUtils::BezierCurve(BezierUtils::BezierCurve(p0, p1, t), BezierUtils::BezierCurve(p1, p2, t), t);
  EXPECT_TRUE(Same(BezierUtils::BezierCurve(&three, t), steps));
}

TEST(BezierUtilsTest, FloatQuadraticIsNotClamped) {
  glm::vec3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 4);
  EXPECT_EQ(BezierUtils::BezierCurve(a, b, c, 0.5f), glm::vec3(1, 1, 1));
  // At t = 2 the weights are 1, -4 and 4, so x = -4 * 1 + 4 * 2 = 4, y = -4 * 2 = -8 and z = 4 * 4
  // = 16.
  EXPECT_EQ(BezierUtils::BezierCurve(a, b, c, 2.0f), glm::vec3(4, -8, 16));
}

}  // namespace
