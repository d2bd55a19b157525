/*
 * Implements the vector's conversions, lengths, products, quarter turns and clamping. Lengths take
 * the 64-bit square sum through IntMath::Sqrt, and scaling by a ratio goes through
 * IntMath::Divide, which multiplies first and so rounds once per component. sqrMagnitude and Dot
 * stay in 32 bits and suit small components, while their Long counterparts widen first.
 */
#include "math/FixInt/VInt2.h"

#include "math/FixInt/IntMath.h"
#include "math/FixInt/VInt3.h"

using namespace FixMath::Wrap;

VInt2::VInt2(const FixMath::Float2& v) {
  const float sx = v.x * 1000.0f, sy = v.y * 1000.0f;
  x = FixMath::RoundToInt32(static_cast<double>(sx));
  y = FixMath::RoundToInt32(static_cast<double>(sy));
}

VInt2::operator FixMath::Float2() const {
  const float fx = static_cast<float>(x) * 0.001f, fy = static_cast<float>(y) * 0.001f;
  return {fx, fy};
}

std::int32_t VInt2::sqrMagnitude() const { return Add32(Mul32(x, x), Mul32(y, y)); }
std::int64_t VInt2::sqrMagnitudeLong() const { return Add(Mul(x, x), Mul(y, y)); }
std::int32_t VInt2::magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }

void VInt2::Normalize() {
  // The factor 100 keeps two more decimal digits in the integer root: (1, 1) has root 141 and
  // becomes (709, 709), where an unscaled root of 1 would give (1000, 1000).
  const std::int64_t lx = Mul(x, 100), ly = Mul(y, 100);
  const std::int64_t m = IntMath::Sqrt(Add(Mul(lx, lx), Mul(ly, ly)));
  if (m == 0) return;
  x = Low32(IntMath::Divide(Mul(lx, 1000), m));
  y = Low32(IntMath::Divide(Mul(ly, 1000), m));
}

VInt2 VInt2::normalized() const {
  VInt2 v = *this;
  v.Normalize();
  return v;
}

std::int32_t VInt2::Dot(const VInt2& a, const VInt2& b) { return Add32(Mul32(a.x, b.x), Mul32(a.y, b.y)); }
std::int64_t VInt2::DotLong(const VInt2& a, const VInt2& b) { return Add(Mul(a.x, b.x), Mul(a.y, b.y)); }
// Positive when b lies counterclockwise from a: (1, 0) and (0, 1) give 1.
std::int64_t VInt2::DetLong(const VInt2& a, const VInt2& b) { return Sub(Mul(a.x, b.y), Mul(a.y, b.x)); }

VInt2 VInt2::Rotate(const VInt2& v, int r) {
  // The % operator keeps the sign of r, so 4 is added before the second remainder: -1 becomes 3,
  // the matrix starts at index 12, and (1, 0) turns into (0, 1).
  const int residue = ((r % 4) + 4) % 4;
  const auto i = static_cast<size_t>(4 * residue);
  const auto& R = Rotations;
  return {Add32(Mul32(v.x, R[i]), Mul32(v.y, R[i + 1])), Add32(Mul32(v.x, R[i + 2]), Mul32(v.y, R[i + 3]))};
}

VInt2 VInt2::Min(const VInt2& a, const VInt2& b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
VInt2 VInt2::Max(const VInt2& a, const VInt2& b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
void VInt2::Min(const VInt2& r) { *this = Min(*this, r); }
void VInt2::Max(const VInt2& r) { *this = Max(*this, r); }

VInt2 VInt2::ClampMagnitude(const VInt2& v, int maxLength) {
  // Comparing squares spares short vectors the root and returns the zero vector before any
  // division. (3000, 4000) with limit 1000 has m = 5000 and becomes (600, 800).
  if (v.sqrMagnitudeLong() <= Mul(maxLength, maxLength)) return v;
  const std::int64_t m = v.magnitude();
  return {Low32(IntMath::Divide(Mul(v.x, maxLength), m)), Low32(IntMath::Divide(Mul(v.y, maxLength), m))};
}

VInt2 VInt2::FromInt3XZ(const VInt3& o) { return {o.x, o.z}; }
VInt3 VInt2::ToInt3XZ(const VInt2& o) { return {o.x, 0, o.y}; }

VInt2 operator*(const VInt2& v, const VFactor& f) { return IntMath::Divide(v, f.nom, f.den); }
// Swapping the terms divides by the factor; a zero factor reaches Divide as b = 0 and gives (0,
// 0).
VInt2 operator/(const VInt2& v, const VFactor& f) { return IntMath::Divide(v, f.den, f.nom); }

bool VInt2::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<VInt2>(&obj);
  return other != nullptr && *other == *this;
}

std::int32_t VInt2::GetHashCode() const { return Add32(Mul32(x, 49157), Mul32(y, 98317)); }

std::string VInt2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
