/*
 * Checks the two fixed-point vector types component by component, mostly as raws where 1.0 is
 * 1024. The expected numbers depend on the order of the steps: each product or quotient is
 * truncated by itself, so two routes to the same length can differ by a few steps. Other cases
 * cover the shared constants, zero components, a limit that wraps, and equality and hashing.
 * Conversion to floats and text works at two decimals, so those checks expect small raws to
 * vanish.
 */
#include "math/FixMath/FixIntVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec3.hpp>

namespace {

using FixMath::FixInt;
using FixMath::FixIntVector2;
using FixMath::FixIntVector3;

FixInt Raw(std::int64_t raw) { return FixInt(raw); }
// Integer arguments arrive here as 64-bit values, so they are raws and are not scaled by 1024.
FixIntVector3 Raws(std::int64_t x, std::int64_t y, std::int64_t z) { return {Raw(x), Raw(y), Raw(z)}; }

// Compares the components one at a time, so a failure tells which one is off, and what tells for
// which call.
void ExpectRaws(const FixIntVector3& v, std::int64_t x, std::int64_t y, std::int64_t z, const char* what) {
  EXPECT_EQ(v.x.value, x) << what;
  EXPECT_EQ(v.y.value, y) << what;
  EXPECT_EQ(v.z.value, z) << what;
}

TEST(FixIntVector, SharedValuesAndConstructors) {
  ExpectRaws(FixIntVector3::one(), 1024, 1024, 1024, "one");
  ExpectRaws(FixIntVector3::back(), 0, 0, -1024, "back");
  ExpectRaws(FixIntVector3::left(), -1024, 0, 0, "left");
  ExpectRaws(FixIntVector3(0.5f, 3 * std::ldexp(1.0f, -11), -1.0f), 512, 2, -1024, "floats tie to even");
  ExpectRaws(FixIntVector3(FixMath::Float3(1.5f, 0, 0)), 1536, 0, 0, "float vector");
  ExpectRaws(FixIntVector3(glm::vec3(0.25f, -2.0f, 1.0f)), 256, -2048, 1024, "the engine's vector");
  // Raw -1 is about -0.001, which becomes zero at two decimals.
  EXPECT_EQ(Raws(1536, 0, -1).ToVector3().As<glm::vec3>(), glm::vec3(1.5f, 0.0f, 0.0f));
  EXPECT_EQ(FixIntVector2::down(), FixIntVector2(Raw(0), Raw(-1024)));
  EXPECT_EQ(FixIntVector2::right().x.value, 1024);
}

TEST(FixIntVector, TheSharedValuesCarryTheirNamesAndThePropertiesHandThemOut) {
  // Holds a reference to the shared constant, the value its property returns, and a vector built
  // by hand. The first check ties the constant to its name, the second ties the property to the
  // constant, so a swapped pair shows in one or the other.
  struct Named3 {
    const FixIntVector3& shared;
    FixIntVector3 property;
    FixIntVector3 built;
  } three[] = {
      {FixIntVector3::zeroVector, FixIntVector3::zero(), {0.0f, 0.0f, 0.0f}},
      {FixIntVector3::oneVector, FixIntVector3::one(), {1.0f, 1.0f, 1.0f}},
      {FixIntVector3::upVector, FixIntVector3::up(), {0.0f, 1.0f, 0.0f}},
      {FixIntVector3::downVector, FixIntVector3::down(), {0.0f, -1.0f, 0.0f}},
      {FixIntVector3::leftVector, FixIntVector3::left(), {-1.0f, 0.0f, 0.0f}},
      {FixIntVector3::rightVector, FixIntVector3::right(), {1.0f, 0.0f, 0.0f}},
      {FixIntVector3::forwardVector, FixIntVector3::forward(), {0.0f, 0.0f, 1.0f}},
      {FixIntVector3::backVector, FixIntVector3::back(), {0.0f, 0.0f, -1.0f}},
  };
  for (auto& n : three) {
    EXPECT_EQ(n.shared, n.built) << n.built.ToString();
    EXPECT_EQ(n.property, n.shared) << n.built.ToString();
  }
  // The table builds its expected values from floats; this checks one constant against plain raws,
  // independent of that conversion.
  ExpectRaws(FixIntVector3::forwardVector, 0, 0, 1024, "forwardVector");

  struct Named2 {
    const FixIntVector2& shared;
    FixIntVector2 property;
    FixIntVector2 built;
  } two[] = {
      {FixIntVector2::zeroVector, FixIntVector2::zero(), {0.0f, 0.0f}},
      {FixIntVector2::oneVector, FixIntVector2::one(), {1.0f, 1.0f}},
      {FixIntVector2::upVector, FixIntVector2::up(), {0.0f, 1.0f}},
      {FixIntVector2::downVector, FixIntVector2::down(), {0.0f, -1.0f}},
      {FixIntVector2::leftVector, FixIntVector2::left(), {-1.0f, 0.0f}},
      {FixIntVector2::rightVector, FixIntVector2::right(), {1.0f, 0.0f}},
  };
  for (auto& n : two) {
    EXPECT_EQ(n.shared, n.built) << n.built.ToString();
    EXPECT_EQ(n.property, n.shared) << n.built.ToString();
  }
  EXPECT_EQ(FixIntVector2::oneVector.y.value, 1024);
}

TEST(FixIntVector, MagnitudesProductsAndNormalize) {
  const FixIntVector3 v(3.0f, 4.0f, 0.0f);
  EXPECT_EQ(v.sqrMagnitude(), FixInt(25));
  EXPECT_EQ(FixIntVector3::SqrMagnitude(v), v.SqrMagnitude());
  EXPECT_EQ(v.magnitude(), FixInt(5));
  EXPECT_EQ(FixIntVector3::Distance(v, FixIntVector3::zero()), FixInt(5));
  EXPECT_EQ(FixIntVector2::Distance(FixIntVector2(3.0f, 0.0f), FixIntVector2(0.0f, 4.0f)), FixInt(5));
  EXPECT_EQ(Raws(1, 1, 1).sqrMagnitude().value, 0) << "each square truncates on its own";
  // The three products are cut separately and then added: 1536 × 2048 / 1024 = 3072, -1024 × 512 /
  // 1024 = -512, and 1.
  EXPECT_EQ(FixIntVector3::Dot(Raws(1536, -1024, 1), Raws(2048, 512, 1024)).value, 3072 - 512 + 1);
  ExpectRaws(FixIntVector3::Cross(FixIntVector3::right(), FixIntVector3::up()), 0, 0, 1024, "x cross y");
  ExpectRaws(FixIntVector3::Min(Raws(1, 9, -3), Raws(2, -9, 3)), 1, -9, -3, "min");
  ExpectRaws(FixIntVector3::Max(Raws(1, 9, -3), Raws(2, -9, 3)), 2, 9, 3, "max");

  // 1024 × 1024 / 5120 = 204.8 is cut to 204 first; then 204 × 3 = 612 and 204 × 4 = 816. The
  // result has length 1020, a little short of One.
  ExpectRaws(v.normalized(), 612, 816, 0, "reciprocal of 5 is raw 204, then multiplied in");
  FixIntVector3 zero;
  // Normalize changes the vector in place, while normalized leaves its source alone. A zero length
  // must give the zero vector and not fail.
  zero.Normalize();
  ExpectRaws(zero, 0, 0, 0, "zero stays");
  ExpectRaws(FixIntVector3::up().normalized(), 0, 1024, 0, "an axis stays exact");
  FixIntVector2 w(3.0f, 4.0f);
  w.Normalize();
  EXPECT_EQ(w, FixIntVector2(Raw(612), Raw(816)));
}

TEST(FixIntVector, LerpAndClampMagnitude) {
  const FixIntVector3 a = Raws(0, 0, 0), b = Raws(1024, -1024, 2048);
  ExpectRaws(FixIntVector3::Lerp(a, b, 0.5f), 512, -512, 1024, "half way");
  ExpectRaws(FixIntVector3::Lerp(a, b, 1.5f), 1536, -1536, 3072, "t is not clamped");
  // 0.0009 × 1024 = 0.92 is cut to 0, whereas the FixInt constructor would round it to 1. A very
  // small t therefore does not move at all.
  ExpectRaws(FixIntVector3::Lerp(a, b, 0.0009f), 0, 0, 0, "factor truncates to raw 0");
  EXPECT_EQ(FixIntVector2::Lerp({Raw(0), Raw(0)}, {Raw(1024), Raw(0)}, 0.25f).x.value, 256);

  const FixIntVector3 v(3.0f, 4.0f, 0.0f);
  ExpectRaws(FixIntVector3::ClampMagnitude(v, 0), 0, 0, 0, "length 0");
  ExpectRaws(FixIntVector3::ClampMagnitude(v, 5), 3072, 4096, 0, "exactly maxLength² is kept");
  // Each component is divided by the length directly: 3072 × 1024 / 5120 = 614.4 and 4096 × 1024 /
  // 5120 = 819.2. This differs from normalized, which multiplies by a reciprocal already cut and
  // gives 612 and 816.
  ExpectRaws(FixIntVector3::ClampMagnitude(v, 1), 614, 819, 0, "(c / m) × 1");
  // 1449² shifted by 10 wraps negative in 32 bits, so even a short vector is "clamped" (scaled up).
  ExpectRaws(FixIntVector3::ClampMagnitude(v, 1449), 614 * 1449, 819 * 1449, 0, "wrapped maxLength²");
  // 1448² × 1024 = 2147024896 stays just below 2^31 = 2147483648, so this is the largest limit
  // that is compared correctly.
  ExpectRaws(FixIntVector3::ClampMagnitude(v, 1448), 3072, 4096, 0, "1448² still fits");
  EXPECT_EQ(FixIntVector2::ClampMagnitude(FixIntVector2(3.0f, 4.0f), 1), FixIntVector2(Raw(614), Raw(819)));
}

TEST(FixIntVector, ScalarOperators) {
  const FixIntVector3 v = Raws(2048, -1024, 0);
  ExpectRaws(v * FixInt(2), 4096, -2048, 0, "times");
  ExpectRaws(FixInt(2) * v, 4096, -2048, 0, "scalar first");
  ExpectRaws(v / FixInt(2), 1024, -512, 0, "divided");
  // The scalar is divided by each component: 4 / 2 = 2 and 4 / -1 = -4. The zero component follows
  // the rule of FixInt that dividing by zero gives 0.
  ExpectRaws(FixInt(4) / v, 2048, -4096, 0, "scalar over a zero component gives 0");
  ExpectRaws(v + v - Raws(1, 1, 1), 4095, -2049, -1, "sum and difference");
  EXPECT_EQ(FixInt(1) / FixIntVector2(Raw(0), Raw(512)), FixIntVector2(Raw(0), Raw(2048)));
}

TEST(FixIntVector, EqualityHashAndText) {
  const FixIntVector3 a = Raws(5, 6, 7), b = Raws(5, 6, 8);
  // Equal hashes do not mean equal vectors: vectors that differ only in z collide, and equality
  // has to tell them apart.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode()) << "z is not hashed";
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.Equals(std::any(Raws(5, 6, 7))));
  // A boxed vector of the other size is unequal, even though x and y match.
  EXPECT_FALSE(a.Equals(std::any(FixIntVector2(Raw(5), Raw(6)))));
  EXPECT_FALSE(a.Equals(std::any()));
  EXPECT_FALSE(FixIntVector2(Raw(5), Raw(6)).Equals(std::any(a)));
  EXPECT_EQ(FixIntVector2(Raw(1), Raw(2)).GetHashCode(), 3);
  EXPECT_EQ(FixIntVector2(Raw(-1), Raw(1)).GetHashCode(), 1) << "hash of -1 is 0";

  EXPECT_EQ(Raws(1536, -1, 1024).ToString(), "(1.5,0,1)");
  EXPECT_EQ(Raws(1536, -2560, 10).ToStringFloat(), "(1.5,-2.5,0.01)");
  EXPECT_EQ(FixIntVector2(Raw(1536), Raw(-1)).ToString(), "(1.5,0)");
  // The two-component type labels its parts in this text, unlike the bracketed form of the
  // three-component type.
  EXPECT_EQ(FixIntVector2(Raw(1536), Raw(2048)).ToStringFloat(), "x:1.5 y:2");
  const FixMath::Float3 f = Raws(1029, -1536, 0).ToVector3();
  // 1029 / 1024 = 1.0049 comes out as 1.0, so converting to floats and back can lose steps.
  EXPECT_EQ(f, FixMath::Float3(1.0f, -1.5f, 0.0f)) << "two decimals, not the full value";
}

}  // namespace
