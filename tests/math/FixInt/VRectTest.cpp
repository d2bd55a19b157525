/*
 * Exercises VRect, an integer rectangle stored as a corner plus a width and height, where the size
 * may be negative. The first test runs one rectangle through a chain of setters, so each
 * expectation depends on the steps before it and the order must be kept. The others cover point
 * and overlap tests with and without inverted sizes, and then equality, hashing and formatting,
 * including the error logged for an unsupported format.
 */
#include "math/FixInt/VRect.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(VRect, EdgesAndCentre) {
  VRect r(0, 0, 10, 10);
  EXPECT_EQ(r.xMax(), 10);
  EXPECT_EQ(r.max(), VInt2(10, 10));
  // Moving a near edge changes the size as well: the right edge stays at 10, so the width becomes
  // 10 - 4 = 6. SetXMax and SetMax keep the near edge instead, and SetPosition and SetX keep the
  // size.
  r.SetXMin(4);
  EXPECT_EQ(r, VRect(4, 0, 6, 10)) << "the far edge stays";
  r.SetYMin(-2);
  EXPECT_EQ(r, VRect(4, -2, 6, 12));
  r.SetXMax(20);
  EXPECT_EQ(r, VRect(4, -2, 16, 12));
  r.SetMin(VInt2(0, 0));
  EXPECT_EQ(r, VRect(0, 0, 20, 10));
  r.SetMax(VInt2(5, 5));
  EXPECT_EQ(r, VRect(0, 0, 5, 5));
  r.SetPosition(VInt2(1, 2));
  r.SetSize(VInt2(3, 4));
  EXPECT_EQ(r, VRect(1, 2, 3, 4));
  EXPECT_EQ(r.position(), VInt2(1, 2));
  EXPECT_EQ(r.size(), VInt2(3, 4));
  r.SetX(7);
  r.SetY(8);
  r.SetWidth(10);
  r.SetHeight(7);
  EXPECT_EQ(r.x() + r.y() + r.width() + r.height(), 32);
  // Half the height is an integer division: 8 + 7 / 2 = 11. SetCenter subtracts the same half, so
  // y becomes 0 - 3 = -3.
  EXPECT_EQ(r.center(), VInt2(12, 11));
  r.SetCenter(VInt2(0, 0));
  EXPECT_EQ(r, VRect(-5, -3, 10, 7));
  EXPECT_EQ(r.min(), VInt2(-5, -3));
  EXPECT_EQ(VRect::MinMaxRect(1, 2, 5, 7), VRect(1, 2, 4, 5));
  VRect s;
  s.Set(1, 2, 3, 4);
  EXPECT_EQ(VRect(s), VRect(1, 2, 3, 4));
  // A negative size is turned round so that the corner is the smaller end: y = 10 - 4 = 6 with
  // height 4.
  EXPECT_EQ(VRect::OrderMinMax(VRect(10, 10, -10, -4)), VRect(0, 6, 10, 4));
  EXPECT_EQ(VRect::OrderMinMax(VRect(1, 1, 2, 2)), VRect(1, 1, 2, 2));
}

TEST(VRect, ContainsAndOverlaps) {
  const VRect square(0, 0, 10, 10), inverted(10, 10, -10, -10);
  struct Contains {
    VRect rect;
    VInt3 p;
    bool plain, inverse;
  };
  // The near edge belongs to the rectangle and the far edge does not, and z is ignored, as the 99
  // shows. With the inverse flag a negative size is accepted and the rule follows the stored
  // corner: for the inverted square, 10 is inside and 0 is outside. Without the flag an inverted
  // rectangle contains none of these points.
  const Contains points[] = {
      {square, {10, 5, 0}, false, false},  {square, {0, 0, 0}, true, true},
      {square, {9, 9, 99}, true, true},    {square, {-1, 5, 0}, false, false},
      {inverted, {5, 5, 0}, false, true},  {inverted, {10, 10, 0}, false, true},
      {inverted, {0, 0, 0}, false, false},
  };
  for (const auto& c : points) {
    EXPECT_EQ(c.rect.Contains(c.p), c.plain) << c.p.ToString();
    EXPECT_EQ(c.rect.Contains(VInt2(c.p.x, c.p.y)), c.plain) << c.p.ToString();
    EXPECT_EQ(c.rect.Contains(c.p, false), c.plain) << c.p.ToString();
    EXPECT_EQ(c.rect.Contains(c.p, true), c.inverse) << c.p.ToString();
  }
  struct Overlap {
    VRect a, b;
    bool plain, inverse;
  };
  const Overlap overlaps[] = {
      {square, {10, 0, 5, 5}, false, false},  // touching edges do not overlap
      {square, {9, 9, 5, 5}, true, true},
      {square, {0, -5, 10, 5}, false, false},
      {inverted, {5, 5, 1, 1}, false, true},
  };
  for (const auto& c : overlaps) {
    EXPECT_EQ(c.a.Overlaps(c.b), c.plain);
    EXPECT_EQ(c.a.Overlaps(c.b, true), c.inverse);
    EXPECT_EQ(c.a.Overlaps(c.b, false), c.plain);
  }
}

TEST(VRect, EqualityHashAndText) {
  EXPECT_TRUE(VRect(1, 2, 3, 4) != VRect(1, 2, 3, 5));
  EXPECT_TRUE(VRect(1, 2, 3, 4).Equals(std::any(VRect(1, 2, 3, 4))));
  EXPECT_FALSE(VRect(1, 2, 3, 4).Equals(std::any()));
  EXPECT_FALSE(VRect(1, 2, 3, 4).Equals(std::any(VInt2(1, 2))));
  // The hash is x ^ (width << 2) ^ (y >> 2) ^ (height >> 1), here 1 ^ 8 ^ 2 ^ 3. The inputs are
  // chosen so that each part shows up as a different number.
  EXPECT_EQ(VRect(1, 8, 2, 6).GetHashCode(), 1 ^ 8 ^ 2 ^ 3);
  EXPECT_EQ(VRect(0, -8, -1, 0).GetHashCode(), -4 ^ -2 ^ 0) << "shifts are arithmetic, << wraps";

  struct Text {
    const char* format;
    const char* text;
  };
  const VRect r(1, -2, 10, 10);
  // F sets the number of decimals, D pads with leading zeros, and the letter's case makes no
  // difference for F.
  for (const Text t : {Text{"F2", "(x:1.00, y:-2.00, width:10.00, height:10.00)"},
                       {"F0", "(x:1, y:-2, width:10, height:10)"},
                       {"f1", "(x:1.0, y:-2.0, width:10.0, height:10.0)"},
                       {"D3", "(x:001, y:-002, width:010, height:010)"},
                       {"D", "(x:1, y:-2, width:10, height:10)"}}) {
    EXPECT_EQ(r.ToString(t.format), t.text) << t.format;
  }
  EXPECT_EQ(VRect(0, 0, 10, 10).ToString(), "(x:0.00, y:0.00, width:10.00, height:10.00)");

  // The capture has to exist before the call it observes. An unknown format still returns the
  // plain integers, and logs one error that names the format.
  engine::LogCapture log;
  EXPECT_EQ(r.ToString("X4"), "(x:1, y:-2, width:10, height:10)");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "X4"));
}

}  // namespace
