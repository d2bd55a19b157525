#pragma once
// IntMath: integer functions of the VInt family: floor square roots, division rounded half away from
// zero, interpolation, powers of two, table trigonometry as VFactor, transforms and 2D segment tests.
#include <cstdint>
#include <span>

#include "math/FixInt/VFactor.h"
#include "math/FixInt/VInt2.h"
#include "math/FixInt/VInt3.h"
#include "math/FixMath/LookupTables.h"

class IntMath {
 public:
  /// Floor of the square root; 0 for a <= 0.
  static std::int32_t Sqrt(std::int64_t a);
  static std::int64_t SqrtLong(std::int64_t a);
  static std::uint32_t Sqrt32(std::uint32_t a);
  static std::uint64_t Sqrt64(std::uint64_t a);

  /// a / b rounded half away from zero; b = 0 gives 0.
  static std::int32_t Divide(std::int32_t a, std::int32_t b);
  static std::int64_t Divide(std::int64_t a, std::int64_t b);
  /// Each component Divide(c × m, b) in 64 bits.
  static VInt3 Divide(const VInt3& a, std::int64_t m, std::int64_t b);
  static VInt2 Divide(const VInt2& a, std::int64_t m, std::int64_t b);
  static VInt3 Divide(const VInt3& a, std::int32_t b);
  static VInt3 Divide(const VInt3& a, std::int64_t b);
  static VInt2 Divide(const VInt2& a, std::int64_t b);

  static std::int64_t Clamp(std::int64_t a, std::int64_t min, std::int64_t max) {
    return a < min ? min : a > max ? max : a;
  }
  static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
  /// Divide(src × den + (dest − src) × nom, den).
  static std::int32_t Lerp(std::int32_t src, std::int32_t dest, std::int32_t nom, std::int32_t den);
  static std::int64_t Lerp(std::int64_t src, std::int64_t dest, std::int64_t nom, std::int64_t den);
  /// 0 counts as a power of two.
  static bool IsPowerOfTwo(std::int32_t x);
  static std::int32_t CeilPowerOfTwo(std::int32_t x);

  static VFactor atan2(std::int32_t y, std::int32_t x);
  static VFactor acos(std::int64_t nom, std::int64_t den);
  static VFactor sin(std::int64_t nom, std::int64_t den);
  static VFactor cos(std::int64_t nom, std::int64_t den);
  static void sincos(VFactor& s, VFactor& c, std::int64_t nom, std::int64_t den);
  static void sincos(VFactor& s, VFactor& c, const VFactor& angle);

  /// Axes in thousandths: Divide(axis_x.c × p.x + axis_y.c × p.y + axis_z.c × p.z, 1000) + trans.c.
  static VInt3 Transform(const VInt3& point, const VInt3& axis_x, const VInt3& axis_y, const VInt3& axis_z,
                         const VInt3& trans);
  /// The point scaled per component first, 64-bit sums, Divide(·, 1000000) + trans.c.
  static VInt3 Transform(const VInt3& point, const VInt3& axis_x, const VInt3& axis_y, const VInt3& axis_z,
                         const VInt3& trans, const VInt3& scale);
  /// Axes Cross(up, forward), up, forward.
  static VInt3 Transform(const VInt3& point, const VInt3& forward, const VInt3& trans);
  static VInt3 Transform(const VInt3& point, const VInt3& forward, const VInt3& trans, const VInt3& scale);

  /// The line a x + b y + c = 0 through the segment.
  static void SegvecToLinegen(const VInt2& segSrc, const VInt2& segVec, std::int64_t& a, std::int64_t& b,
                              std::int64_t& c);
  /// For a point on the segment's line: whether it lies between the ends.
  static bool IsPointOnSegment(const VInt2& segSrc, const VInt2& segVec, std::int64_t x, std::int64_t y);
  static bool IntersectSegment(const VInt2& seg1Src, const VInt2& seg1Vec, const VInt2& seg2Src,
                               const VInt2& seg2Vec, VInt2& interPoint);
  /// Even-odd rule; under 3 points is never inside.
  static bool PointInPolygon(const VInt2& pnt, std::span<const VInt2> plg);
  /// The crossing nearest to segSrc over the polygon's edges, and the rest of the segment beyond it
  /// projected on that edge.
  static bool SegIntersectPlg(const VInt2& segSrc, const VInt2& segVec, std::span<const VInt2> plg,
                              VInt2& nearPoint, VInt2& projectVec);
};
