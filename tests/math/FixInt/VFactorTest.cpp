/*
 * Checks a fraction of two 64-bit integers: reading it out as a whole number, comparing it,
 * calculating with it and shortening its terms. Fractions may have negative denominators, so signs
 * and order follow the value and not the numerator alone. Comparisons go by value, while the
 * arithmetic cases check both terms, which fixes the exact form of a result as well as its size.
 */
#include "math/FixInt/VFactor.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(VFactor, ReadOutsAndSigns) {
  struct Case {
    const char* what;
    std::int64_t got, want;
  };
  // roundInt takes halves away from zero, so 3.5 gives 4 and -3.5 gives -4, while integer drops
  // the fraction. Both give 0 over a zero denominator, and integer does so too where the quotient
  // 2^63 would not fit. An int times a factor is rounded to a whole number: 5 * 1/2 is 2.5 and
  // gives 3.
  const Case cases[] = {
      {"roundInt", VFactor(7, 2).roundInt(), 4},
      {"roundInt negative", VFactor(-7, 2).roundInt(), -4},
      {"roundInt over 0", VFactor(7, 0).roundInt(), 0},
      {"integer truncates", VFactor(7, 2).integer(), 3},
      {"integer negative", VFactor(-7, 2).integer(), -3},
      {"integer over 0", VFactor(7, 0).integer(), 0},
      {"integer of INT64_MIN / -1", VFactor(LLONG_MIN, -1).integer(), 0},
      {"IsPositive", VFactor(1, 2).IsPositive(), 1},
      {"IsPositive both negative", VFactor(-1, -2).IsPositive(), 1},
      {"IsPositive mixed", VFactor(1, -2).IsPositive(), 0},
      {"IsPositive zero", VFactor(0, 1).IsPositive(), 0},
      {"IsNegative mixed", VFactor(1, -2).IsNegative(), 1},
      {"IsNegative zero", VFactor(0, -1).IsNegative(), 0},
      {"IsZero", VFactor(0, 5).IsZero(), 1},
      {"int times factor", 10 * VFactor(1, 3), 3},
      {"int times factor rounds", 5 * VFactor(1, 2), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // A quarter is exact in binary, so plain equality is enough.
  EXPECT_EQ(VFactor(1, 4).single(), 0.25f);
  EXPECT_EQ(VFactor(1, 4).ToString(), "0.25");
  EXPECT_EQ(VFactor::pi.nom, 31416);
  EXPECT_EQ(VFactor::twoPi.nom, 62832);
  EXPECT_EQ(VFactor::twoPi.den, 10000);
  EXPECT_EQ(VFactor::zero.nom + VFactor::one.nom, 1);
  EXPECT_EQ(VFactor::mask_, LLONG_MAX);
  EXPECT_EQ(VFactor::upper_, 16777215);
}

TEST(VFactor, ComparisonsReverseOnlyForOneNegativeDenominator) {
  struct Case {
    VFactor a, b;
    bool less, equal;
  };
  // Multiplying crosswise compares 1/-2 with 1/2 as 2 against -2, which is the wrong way round,
  // since one negative denominator turns the order. With two, as in -1/-2 against -2/-3, the signs
  // cancel: 3 is below 4 and the order holds.
  const Case cases[] = {
      {{1, 2}, {2, 3}, true, false},   {{-1, -2}, {2, 3}, true, false}, {{2, 3}, {1, 2}, false, false},
      {{1, 2}, {2, 4}, false, true},   {{1, -2}, {1, 2}, true, false},  {{-1, -2}, {-2, -3}, true, false},
      {{1, 2}, {-2, -4}, false, true},
  };
  for (const auto& c : cases) {
    const std::string what = c.a.ToString() + " vs " + c.b.ToString();
    // The less and greater checks swap their operands, so one expected flag serves four operators.
    EXPECT_EQ(c.a < c.b, c.less) << what;
    EXPECT_EQ(c.b > c.a, c.less) << what;
    EXPECT_EQ(c.a >= c.b, !c.less) << what;
    EXPECT_EQ(c.b <= c.a, !c.less) << what;
    EXPECT_EQ(c.a == c.b, c.equal) << what;
    EXPECT_EQ(c.a != c.b, !c.equal) << what;
  }
  struct Long {
    VFactor a;
    std::int64_t b;
    // The sign of a compared with b: 1, 0 or -1. The results expected of all six operators follow
    // from it; 5/-2 is -2.5, so it is above -3.
    int order;
  };
  for (const Long c :
       {Long{{5, 2}, 2, 1}, {{5, 2}, 3, -1}, {{4, 2}, 2, 0}, {{5, -2}, 2, -1}, {{5, -2}, -3, 1}}) {
    EXPECT_EQ(c.a < c.b, c.order < 0) << c.a.ToString() << " vs " << c.b;
    EXPECT_EQ(c.a > c.b, c.order > 0) << c.a.ToString() << " vs " << c.b;
    EXPECT_EQ(c.a <= c.b, c.order <= 0) << c.a.ToString() << " vs " << c.b;
    EXPECT_EQ(c.a >= c.b, c.order >= 0) << c.a.ToString() << " vs " << c.b;
    EXPECT_EQ(c.a == c.b, c.order == 0) << c.a.ToString() << " vs " << c.b;
    EXPECT_EQ(c.a != c.b, c.order != 0) << c.a.ToString() << " vs " << c.b;
  }
}

TEST(VFactor, Arithmetic) {
  struct Case {
    const char* what;
    VFactor got;
    std::int64_t nom, den;
  };
  // Both terms are halved together until one is within upper_, which is 2^24 - 1. Three halvings
  // bring the denominator from 2^26 to 2^23 and the numerator to 2^27, and the value stays 16.
  VFactor stripped(std::int64_t{1} << 30, std::int64_t{1} << 26);
  stripped.strip();
  VFactor small(3, 5);
  small.strip();
  VFactor negative(-1, -1);
  negative.strip();  // a negative term never drops below the bound; the halvings still end
  // Sums use the product of the denominators: 1/2 + 1/3 is (3 + 2) / 6. Dividing by a whole number
  // multiplies the denominator and leaves the numerator as it is.
  const Case cases[] = {
      {"sum", VFactor(1, 2) + VFactor(1, 3), 5, 6},
      {"difference", VFactor(1, 2) - VFactor(1, 3), 1, 6},
      {"plus long", VFactor(1, 2) + 1, 3, 2},
      {"minus long", VFactor(1, 2) - 1, -1, 2},
      {"times long", VFactor(1, 2) * 3, 3, 2},
      {"over long", VFactor(1, 2) / 3, 1, 6},
      {"negation", -VFactor(1, 2), -1, 2},
      {"Inverse", VFactor(2, 3).Inverse(), 3, 2},
      {"strip halves both", stripped, std::int64_t{1} << 27, std::int64_t{1} << 23},
      {"strip leaves small terms", small, 3, 5},
      {"strip of negatives", negative, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.nom, c.nom) << c.what;
    EXPECT_EQ(c.got.den, c.den) << c.what;
  }
  // Equality through std::any goes by value as well. An empty any, or one that holds an int, is
  // simply unequal and must not throw.
  EXPECT_TRUE(VFactor(1, 2).Equals(std::any(VFactor(2, 4))));
  EXPECT_FALSE(VFactor(1, 2).Equals(std::any()));
  EXPECT_FALSE(VFactor(1, 2).Equals(std::any(1)));
  EXPECT_EQ(VFactor(1, 2).GetHashCode(), VFactor(1, 2).GetHashCode());
  // Hashes may collide in general; this only asks that this pair differs.
  EXPECT_NE(VFactor(1, 2).GetHashCode(), VFactor(1, 3).GetHashCode());
}

}  // namespace
