/*
 * Implements 3D vector math on integer components in thousandths, with y as the height that the XZ
 * and 2D variants leave out. Lengths, normalizing, turning and the fraction-based interpolation
 * run on integers through IntMath, while the float and double members compute in floating point,
 * and those that return a vector round back to integers. NormalizeTo is the shared last step of
 * MoveTowards and RotateY; it changes the vector in place and returns it, so they call it on a
 * local copy.
 */
#include "math/FixInt/VInt3.h"

#include <algorithm>
#include <cmath>

#include "math/FixInt/IntMath.h"

using namespace FixMath::Wrap;

namespace {

std::int32_t RoundFloat(float v) { return FixMath::RoundToInt32(static_cast<double>(v)); }

}  // namespace

VInt3::VInt3(const FixMath::Float3& p) {
  const float sx = p.x * 1000.0f, sy = p.y * 1000.0f, sz = p.z * 1000.0f;
  x = RoundFloat(sx);
  y = RoundFloat(sy);
  z = RoundFloat(sz);
}

FixMath::Float3 VInt3::vec3() const {
  const float fx = static_cast<float>(x) * 0.001f;
  const float fy = static_cast<float>(y) * 0.001f;
  const float fz = static_cast<float>(z) * 0.001f;
  return {fx, fy, fz};
}

std::int32_t VInt3::magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }
std::int32_t VInt3::magnitude2D() const { return IntMath::Sqrt(sqrMagnitudeLong2D()); }
std::int64_t VInt3::sqrMagnitudeLong() const { return Add(Add(Mul(x, x), Mul(y, y)), Mul(z, z)); }
std::int64_t VInt3::sqrMagnitudeLong2D() const { return Add(Mul(x, x), Mul(z, z)); }
std::int32_t VInt3::unsafeSqrMagnitude() const { return Add32(Add32(Mul32(x, x), Mul32(y, y)), Mul32(z, z)); }

// Squares in double, which cannot overflow for 32-bit components; the result is in squared
// thousandths.
double VInt3::sqrMagnitude() const {
  const double dx = x, dy = y, dz = z;
  return dx * dx + dy * dy + dz * dz;
}
float VInt3::safeMagnitude() const { return static_cast<float>(std::sqrt(sqrMagnitude())); }
float VInt3::worldMagnitude() const {
  const float m = safeMagnitude() * 0.001f;
  return m;
}
// Scales to whole units before squaring, so (1000, 0, 0) gives about 1 where sqrMagnitude gives
// 1000000. The named floats hold each step to single precision.
float VInt3::safeSqrMagnitude() const {
  const float fx = static_cast<float>(x) * 0.001f;
  const float fy = static_cast<float>(y) * 0.001f;
  const float fz = static_cast<float>(z) * 0.001f;
  const float xx = fx * fx, yy = fy * fy, zz = fz * fz;
  const float xy = xx + yy;
  const float sum = xy + zz;
  return sum;
}

VInt3 VInt3::abs() const {
  auto a = [](std::int32_t c) { return c < 0 ? Neg32(c) : c; };
  return {a(x), a(y), a(z)};
}

VInt3& VInt3::DivBy2() {
  // The shift rounds down, unlike Divide: 3 becomes 1 and -3 becomes -2.
  x >>= 1;
  y >>= 1;
  z >>= 1;
  return *this;
}

std::int32_t VInt3::Dot(const VInt3& a, const VInt3& b) {
  return Add32(Add32(Mul32(a.x, b.x), Mul32(a.y, b.y)), Mul32(a.z, b.z));
}
std::int64_t VInt3::DotLong(const VInt3& a, const VInt3& b) {
  return Add(Add(Mul(a.x, b.x), Mul(a.y, b.y)), Mul(a.z, b.z));
}
std::int64_t VInt3::DotXZLong(const VInt3& a, const VInt3& b) { return Add(Mul(a.x, b.x), Mul(a.z, b.z)); }

VInt3 VInt3::Cross(const VInt3& l, const VInt3& r) {
  // Two factors in thousandths give millionths, and dividing by 1000 restores the scale: (1000, 0,
  // 0) and (0, 1000, 0) give (0, 0, 1000). The products are 32-bit, so this suits direction
  // vectors; two components of 50000 already exceed the range.
  return {IntMath::Divide(Sub32(Mul32(l.y, r.z), Mul32(l.z, r.y)), 1000),
          IntMath::Divide(Sub32(Mul32(l.z, r.x), Mul32(l.x, r.z)), 1000),
          IntMath::Divide(Sub32(Mul32(l.x, r.y), Mul32(l.y, r.x)), 1000)};
}

float VInt3::Angle(const VInt3& lhs, const VInt3& rhs) {
  const double cosine = static_cast<double>(Dot(lhs, rhs)) /
                        (static_cast<double>(lhs.magnitude()) * static_cast<double>(rhs.magnitude()));
  // The magnitudes are rounded down, so the quotient can pass 1, outside the domain of acos: (1,
  // 1, 0) with itself gives 2 / (1 × 1) = 2, which is clamped to 1 and yields angle 0.
  return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

VFactor VInt3::AngleInt(const VInt3& lhs, const VInt3& rhs) {
  // The cosine is handed over as an undivided fraction, which keeps this variant free of floating
  // point.
  return IntMath::acos(DotLong(lhs, rhs), Mul(lhs.magnitude(), rhs.magnitude()));
}

VInt3& VInt3::NormalizeTo(std::int32_t newMagn) {
  // Scaling by 100 refines the integer root, and since the same factor is in the numerators it
  // cancels out. A zero vector has no direction and is left as it is.
  const std::int64_t lx = Mul(x, 100), ly = Mul(y, 100), lz = Mul(z, 100);
  const std::int64_t m = IntMath::SqrtLong(Add(Add(Mul(lx, lx), Mul(ly, ly)), Mul(lz, lz)));
  if (m == 0) return *this;
  x = Low32(IntMath::Divide(Mul(lx, newMagn), m));
  y = Low32(IntMath::Divide(Mul(ly, newMagn), m));
  z = Low32(IntMath::Divide(Mul(lz, newMagn), m));
  return *this;
}

std::int64_t VInt3::Normalize() {
  // Here the scale is 128, so that the shift at the end can remove it. For (300, 400, 0) the root
  // is 64000, x becomes 300 × 128000 / 64000 = 600 and y 800, and the result is the former length,
  // 64000 >> 7 = 500.
  const std::int64_t lx = Mul(x, 128), ly = Mul(y, 128), lz = Mul(z, 128);
  const std::int64_t m = IntMath::SqrtLong(Add(Add(Mul(lx, lx), Mul(ly, ly)), Mul(lz, lz)));
  if (m == 0) return 0;
  x = Low32(IntMath::Divide(Mul(x, 128000), m));
  y = Low32(IntMath::Divide(Mul(y, 128000), m));
  z = Low32(IntMath::Divide(Mul(z, 128000), m));
  return m >> 7;
}

VInt3 VInt3::MoveTowards(const VInt3& from, const VInt3& to, std::int32_t dt) {
  VInt3 d = to - from;
  // A target within one step is returned as it is, so the move cannot overshoot. From the origin
  // towards (3000, 4000, 0) with dt 1000, the result is (600, 800, 0).
  if (DotLong(d, d) > std::int64_t{Mul32(dt, dt)}) return from + d.NormalizeTo(dt);
  return to;
}

VInt3 VInt3::RotateY(const VFactor& radians) const {
  VFactor s, c;
  IntMath::sincos(s, c, radians);
  // Sine and cosine may have different denominators, so both are brought to their product and each
  // component is divided only once.
  const std::int64_t sn = Mul(s.nom, c.den), cn = Mul(c.nom, s.den), den = Mul(c.den, s.den);
  // A positive angle turns +z towards +x: at a quarter turn (0, 0, 1000) becomes (1000, 0, 0). The
  // height is set to 0 and the length to 1000, so the result is a flat direction and not a rotated
  // position.
  VInt3 r(Low32(IntMath::Divide(Add(Mul(x, cn), Mul(z, sn)), den)), 0,
          Low32(IntMath::Divide(Sub(Mul(z, cn), Mul(x, sn)), den)));
  return r.NormalizeTo(1000);
}

// Degrees × 3.1416 / 180 with both terms scaled by 10000: 90 gives 2827440 / 1800000 = 1.5708.
VInt3 VInt3::RotateY(std::int32_t degree) const { return RotateY(VFactor(Mul(degree, 31416), 1800000)); }

VInt3 VInt3::Lerp(const VInt3& a, const VInt3& b, float f) {
  const float keep = 1.0f - f;
  auto one = [&](std::int32_t ca, std::int32_t cb) {
    const float pa = static_cast<float>(ca) * keep;
    const float pb = static_cast<float>(cb) * f;
    // Each weighted end is rounded before the sum, so the result can differ by one from rounding
    // the total: 1 and 2 at f = 0.5 give 0 + 1 = 1.
    return Add32(RoundFloat(pa), RoundFloat(pb));
  };
  return {one(a.x, b.x), one(a.y, b.y), one(a.z, b.z)};
}

VInt3 VInt3::Lerp(const VInt3& a, const VInt3& b, const VFactor& f) {
  auto one = [&](std::int32_t ca, std::int32_t cb) {
    // The difference and its product are 64-bit. f is not clamped, so values outside 0 to 1
    // extrapolate, and a zero denominator returns a.
    return Add32(ca, Low32(IntMath::Divide(Mul(Sub(cb, ca), f.nom), f.den)));
  };
  return {one(a.x, b.x), one(a.y, b.y), one(a.z, b.z)};
}

VInt3 VInt3::Lerp(const VInt3& a, const VInt3& b, std::int32_t nom, std::int32_t den) {
  auto one = [&](std::int32_t ca, std::int32_t cb) {
    // The 32-bit product requires (cb - ca) × nom to fit an int. From 0 to 10 at 1/4 the step is
    // 10 / 4, rounded to 3.
    return Add32(ca, IntMath::Divide(Mul32(Sub32(cb, ca), nom), den));
  };
  return {one(a.x, b.x), one(a.y, b.y), one(a.z, b.z)};
}

std::int64_t VInt3::XZSqrMagnitude(const VInt3& rhs) const {
  // The subtraction is widened to 64 bits, so points at opposite ends of the int range still give
  // the right difference.
  const std::int64_t dx = Sub(x, rhs.x), dz = Sub(z, rhs.z);
  return Add(Mul(dx, dx), Mul(dz, dz));
}

VInt3 operator*(const VInt3& a, float f) {
  const float px = static_cast<float>(a.x) * f, py = static_cast<float>(a.y) * f,
              pz = static_cast<float>(a.z) * f;
  return {RoundFloat(px), RoundFloat(py), RoundFloat(pz)};
}
VInt3 operator*(const VInt3& a, double f) {
  using FixMath::RoundToInt32;
  // The products stay in double, which holds every 32-bit component exactly, whereas the float
  // overloads round large components first.
  return {RoundToInt32(a.x * f), RoundToInt32(a.y * f), RoundToInt32(a.z * f)};
}
VInt3 operator*(const VInt3& a, const FixMath::Float3& f) {
  const float px = static_cast<float>(a.x) * f.x, py = static_cast<float>(a.y) * f.y;
  const float pz = static_cast<float>(a.z) * f.z;
  return {RoundFloat(px), RoundFloat(py), RoundFloat(pz)};
}
VInt3 operator/(const VInt3& a, float f) {
  const float px = static_cast<float>(a.x) / f, py = static_cast<float>(a.y) / f,
              pz = static_cast<float>(a.z) / f;
  return {RoundFloat(px), RoundFloat(py), RoundFloat(pz)};
}

VInt3 operator*(const VInt3& v, const VFactor& f) { return IntMath::Divide(v, f.nom, f.den); }
VInt3 operator/(const VInt3& v, const VFactor& f) { return IntMath::Divide(v, f.den, f.nom); }

bool VInt3::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<VInt3>(&obj);
  return other != nullptr && *other == *this;
}

std::int32_t VInt3::GetHashCode() const {
  return Mul32(x, 73856093) ^ Mul32(y, 19349663) ^ Mul32(z, 83492791);
}

std::string VInt3::ToString() const {
  return "( " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}
