/*
 * Integer-only maths for roots, scaled division, interpolation, table trigonometry, point
 * transforms and 2D segment and polygon tests. Fractions are carried as a numerator over a
 * denominator or as values scaled by 1000 or 10000, and no floating point is used. Division goes
 * through FixIntMath::Divide, which keeps rounding the same throughout. The geometry builds up in
 * layers: segments become line equations, IntersectSegment solves two of them, and SegIntersectPlg
 * repeats that over a polygon's edges.
 */
#include "math/FixInt/IntMath.h"

#include "math/FixMath/FixIntMath.h"

using namespace FixMath::Wrap;

namespace {

// Finds the root rounded down, one binary digit per round, by subtracting trial values. The input
// must be below 4 to the power of `rounds`. For 10 in two rounds, bit 4 fits and leaves 6 with
// result 4; then 5 fits and leaves 1 with result 3.
std::uint64_t BitPairSqrt(std::uint64_t a, int rounds) {
  std::uint64_t result = 0;
  std::uint64_t bit = std::uint64_t{1} << (2 * rounds - 2);
  for (int i = 0; i < rounds; ++i) {
    if (a >= result + bit) {
      a -= result + bit;
      result = (result >> 1) + bit;
    } else {
      result >>= 1;
    }
    bit >>= 2;
  }
  return result;
}

// Below 2^32 the root fits in 16 bits, so half the rounds are enough.
std::uint64_t SqrtAny(std::uint64_t a) { return BitPairSqrt(a, a < (std::uint64_t{1} << 32) ? 16 : 32); }

}  // namespace

// Zero and negative input give 0. Inputs must stay below 2^62 for the root to fit the signed
// result; SqrtLong covers the rest.
std::int32_t IntMath::Sqrt(std::int64_t a) {
  return a <= 0
             ? 0
             : static_cast<std::int32_t>(static_cast<std::uint32_t>(SqrtAny(static_cast<std::uint64_t>(a))));
}
std::int64_t IntMath::SqrtLong(std::int64_t a) {
  return a <= 0 ? 0 : static_cast<std::int64_t>(SqrtAny(static_cast<std::uint64_t>(a)));
}
std::uint32_t IntMath::Sqrt32(std::uint32_t a) { return static_cast<std::uint32_t>(BitPairSqrt(a, 16)); }
std::uint64_t IntMath::Sqrt64(std::uint64_t a) { return SqrtAny(a); }

std::int32_t IntMath::Divide(std::int32_t a, std::int32_t b) { return FixMath::FixIntMath::Divide(a, b); }
std::int64_t IntMath::Divide(std::int64_t a, std::int64_t b) { return FixMath::FixIntMath::Divide(a, b); }

VInt3 IntMath::Divide(const VInt3& a, std::int64_t m, std::int64_t b) {
  // Multiplies in 64 bits before dividing, so the fraction is not lost early: 5 * 4 / 10 gives 2.
  // Each quotient has to fit in 32 bits.
  return {Low32(Divide(Mul(a.x, m), b)), Low32(Divide(Mul(a.y, m), b)), Low32(Divide(Mul(a.z, m), b))};
}
VInt2 IntMath::Divide(const VInt2& a, std::int64_t m, std::int64_t b) {
  return {Low32(Divide(Mul(a.x, m), b)), Low32(Divide(Mul(a.y, m), b))};
}
VInt3 IntMath::Divide(const VInt3& a, std::int32_t b) {
  return {Divide(a.x, b), Divide(a.y, b), Divide(a.z, b)};
}
VInt3 IntMath::Divide(const VInt3& a, std::int64_t b) {
  return {Low32(Divide(std::int64_t{a.x}, b)), Low32(Divide(std::int64_t{a.y}, b)),
          Low32(Divide(std::int64_t{a.z}, b))};
}
VInt2 IntMath::Divide(const VInt2& a, std::int64_t b) {
  return {Low32(Divide(std::int64_t{a.x}, b)), Low32(Divide(std::int64_t{a.y}, b))};
}

std::int32_t IntMath::Lerp(std::int32_t src, std::int32_t dest, std::int32_t nom, std::int32_t den) {
  // Divides once at the end, so rounding happens once: from 10 to 20 at 1/2 is (20 + 10) / 2 = 15.
  // The ratio is not clamped, so values outside 0 to 1 run past the ends. The products are 32-bit
  // here; larger values need the 64-bit overload.
  return Divide(Add32(Mul32(src, den), Mul32(Sub32(dest, src), nom)), den);
}
std::int64_t IntMath::Lerp(std::int64_t src, std::int64_t dest, std::int64_t nom, std::int64_t den) {
  return Divide(Add(Mul(src, den), Mul(Sub(dest, src), nom)), den);
}

// A power of two shares no bits with the number below it, as with 8 and 7. Zero also returns true.
bool IntMath::IsPowerOfTwo(std::int32_t x) { return (x & Sub32(x, 1)) == 0; }

std::int32_t IntMath::CeilPowerOfTwo(std::int32_t x) {
  // Starting one lower keeps exact powers unchanged. The shifts then fill every bit below the
  // highest: 5 becomes 4, then 7, then 8. Zero wraps around and comes back as 0.
  std::uint32_t v = static_cast<std::uint32_t>(x) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<std::int32_t>(v + 1u);
}

VFactor IntMath::atan2(std::int32_t y, std::int32_t x) { return {FixMath::TableAtan2(y, x), 10000}; }

VFactor IntMath::acos(std::int64_t nom, std::int64_t den) {
  // Maps a ratio from -1 to 1 onto entries 0 to 1024, so 1/2 reads entry 768. The clamp keeps a
  // ratio slightly outside that range within the table.
  const std::int64_t index = Clamp(Add(512, Divide(Mul(nom, 512), den)), 0, 1024);
  return {AcosLookupTable::table[static_cast<size_t>(index)], 10000};
}

VFactor IntMath::sin(std::int64_t nom, std::int64_t den) {
  return {SinCosLookupTable::sin_table[static_cast<size_t>(SinCosLookupTable::getIndex(nom, den))], 10000};
}
VFactor IntMath::cos(std::int64_t nom, std::int64_t den) {
  return {SinCosLookupTable::cos_table[static_cast<size_t>(SinCosLookupTable::getIndex(nom, den))], 10000};
}
void IntMath::sincos(VFactor& s, VFactor& c, std::int64_t nom, std::int64_t den) {
  const auto index = static_cast<size_t>(SinCosLookupTable::getIndex(nom, den));
  s = VFactor(SinCosLookupTable::sin_table[index], 10000);
  c = VFactor(SinCosLookupTable::cos_table[index], 10000);
}
void IntMath::sincos(VFactor& s, VFactor& c, const VFactor& angle) { sincos(s, c, angle.nom, angle.den); }

VInt3 IntMath::Transform(const VInt3& p, const VInt3& ax, const VInt3& ay, const VInt3& az, const VInt3& t) {
  auto one = [&](int i) {
    // The axes are in thousandths, so the sum is divided by 1000 before the unscaled translation
    // is added. The sum is 32-bit, which limits how large the points may be.
    const std::int32_t sum = Add32(Add32(Mul32(ax[i], p.x), Mul32(ay[i], p.y)), Mul32(az[i], p.z));
    return Add32(Divide(sum, 1000), t[i]);
  };
  return {one(0), one(1), one(2)};
}

VInt3 IntMath::Transform(const VInt3& p, const VInt3& ax, const VInt3& ay, const VInt3& az, const VInt3& t,
                         const VInt3& scale) {
  const std::int64_t px = Mul(p.x, scale.x), py = Mul(p.y, scale.y), pz = Mul(p.z, scale.z);
  auto one = [&](int i) {
    const std::int64_t sum = Add(Add(Mul(ax[i], px), Mul(ay[i], py)), Mul(az[i], pz));
    // Axis and scale each carry a factor of 1000, hence the million: 5 * 2000 * 1000 becomes 10.
    return Add32(Low32(Divide(sum, std::int64_t{1000000})), t[i]);
  };
  return {one(0), one(1), one(2)};
}

VInt3 IntMath::Transform(const VInt3& point, const VInt3& forward, const VInt3& trans) {
  // The side axis comes from up and forward, but up itself is not recomputed, so forward is
  // expected to be level.
  return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans);
}
VInt3 IntMath::Transform(const VInt3& point, const VInt3& forward, const VInt3& trans, const VInt3& scale) {
  return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans, scale);
}

// Gives a, b and c with a*x + b*y + c = 0 along the segment's line. Source (1, 2) and vector (3,
// 4) give 4, -3 and 2.
void IntMath::SegvecToLinegen(const VInt2& segSrc, const VInt2& segVec, std::int64_t& a, std::int64_t& b,
                              std::int64_t& c) {
  a = segVec.y;
  b = -std::int64_t{segVec.x};
  c = Sub(Mul(segSrc.y, segVec.x), Mul(segSrc.x, segVec.y));
}

bool IntMath::IsPointOnSegment(const VInt2& segSrc, const VInt2& segVec, std::int64_t x, std::int64_t y) {
  const std::int64_t dx = Sub(x, segSrc.x), dy = Sub(y, segSrc.y);
  const std::int64_t along = Add(Mul(dx, segVec.x), Mul(dy, segVec.y));
  const std::int64_t lengthSq = Add(Mul(segVec.x, segVec.x), Mul(segVec.y, segVec.y));
  // Expects a point already on the segment's line. The first test rejects points behind the start,
  // the second those beyond the end; both ends count as inside.
  return along >= 0 && Add(Mul(dx, dx), Mul(dy, dy)) <= lengthSq;
}

bool IntMath::IntersectSegment(const VInt2& seg1Src, const VInt2& seg1Vec, const VInt2& seg2Src,
                               const VInt2& seg2Vec, VInt2& interPoint) {
  std::int64_t a1, b1, c1, a2, b2, c2;
  SegvecToLinegen(seg1Src, seg1Vec, a1, b1, c1);
  SegvecToLinegen(seg2Src, seg2Vec, a2, b2, c2);
  const std::int64_t det = Sub(Mul(a1, b2), Mul(a2, b1));
  // Zero means parallel lines, which includes overlapping segments and segments of no length.
  if (det == 0) {
    interPoint = VInt2::zero;
    return false;
  }
  const std::int64_t x = Divide(Sub(Mul(b1, c2), Mul(b2, c1)), det);
  const std::int64_t y = Divide(Sub(Mul(a2, c1), Mul(a1, c2)), det);
  interPoint = VInt2(Low32(x), Low32(y));
  // interPoint already holds the crossing of the full lines, so it is meaningful as a hit only
  // when this returns true.
  return IsPointOnSegment(seg1Src, seg1Vec, x, y) && IsPointOnSegment(seg2Src, seg2Vec, x, y);
}

bool IntMath::PointInPolygon(const VInt2& pnt, std::span<const VInt2> plg) {
  if (plg.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = plg.size() - 1; i < plg.size(); j = i++) {
    const VInt2& cur = plg[i];
    const VInt2& prev = plg[j];
    // Counting one end of an edge but not the other keeps a shared corner from being counted
    // twice. Level edges never qualify, so dy below is not zero.
    const bool spans = (prev.y <= pnt.y && pnt.y < cur.y) || (cur.y <= pnt.y && pnt.y < prev.y);
    if (!spans) continue;
    // The point is left of the edge's crossing with its row, compared exactly by cross-multiplying.
    const std::int64_t dy = Sub(cur.y, prev.y);
    const std::int64_t lhs = Mul(Sub(pnt.x, prev.x), dy);
    const std::int64_t rhs = Mul(Sub(cur.x, prev.x), Sub(pnt.y, prev.y));
    if (dy > 0 ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

bool IntMath::SegIntersectPlg(const VInt2& segSrc, const VInt2& segVec, std::span<const VInt2> plg,
                              VInt2& nearPoint, VInt2& projectVec) {
  nearPoint = VInt2::zero;
  projectVec = VInt2::zero;
  if (plg.size() < 2) return false;
  bool found = false;
  std::int64_t nearest = 0;
  VInt2 edge;
  for (size_t k = 0; k < plg.size(); ++k) {
    const VInt2 e = plg[(k + 1) % plg.size()] - plg[k];
    VInt2 p;
    if (!IntersectSegment(segSrc, segVec, plg[k], e, p)) continue;
    // Squared distance orders the hits just as well and needs no root. On a tie the earlier edge
    // is kept.
    const std::int64_t d = VInt2::DotLong(p - segSrc, p - segSrc);
    if (!found || d < nearest) {
      found = true;
      nearest = d;
      nearPoint = p;
      edge = e;
    }
  }
  if (!found) return false;
  // The part of the movement beyond the hit is projected onto the edge that was struck. A rest of
  // (6, 6) on edge (0, 20) gives 120 / 400 of the edge, or (0, 6). The length cannot be zero,
  // because IntersectSegment rejects such edges.
  const VInt2 rest = segSrc + segVec - nearPoint;
  const std::int64_t along = VInt2::DotLong(edge, rest);
  const std::int64_t lengthSq = VInt2::DotLong(edge, edge);
  projectVec =
      VInt2(Low32(Divide(Mul(edge.x, along), lengthSq)), Low32(Divide(Mul(edge.y, along), lengthSq)));
  return true;
}
