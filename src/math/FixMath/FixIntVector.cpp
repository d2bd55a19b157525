/*
 * Carries the vector operations that need a root, a float factor or text; the two- and
 * three-component types follow the same steps. Lengths go through sqrMagnitude and
 * FixIntMath::Sqrt, and Normalize and ClampMagnitude build on them. Products and quotients
 * truncate one by one, so the order of operations is part of the result, and rearranging a formula
 * can change its raw values.
 */
#include "math/FixMath/FixIntVector.h"

#include "math/FixMath/FixIntMath.h"

namespace FixMath {

namespace {

// Truncates where FixInt(float) would round: 0.9999 gives raw 1023, not 1024.
FixInt LerpFactor(float t) {
  const float scaled = t * 1024.0f;
  return FixInt(TruncToInt64(static_cast<double>(scaled)));
}

// Exact for maxLength up to 1448, whose square 2096704 is below 2^21, the bound at which the int
// constructor wraps.
FixInt SquaredLength(int maxLength) { return FixInt(Wrap::Mul32(maxLength, maxLength)); }

// A reciprocal of 0.0001 or less is never taken; its raw is 0, so a real square root always passes.
const FixInt kNormalizeFloor = FixInt(0.0001);

}  // namespace

const FixIntVector2 FixIntVector2::zeroVector{0.0f, 0.0f};
const FixIntVector2 FixIntVector2::oneVector{1.0f, 1.0f};
const FixIntVector2 FixIntVector2::upVector{0.0f, 1.0f};
const FixIntVector2 FixIntVector2::downVector{0.0f, -1.0f};
const FixIntVector2 FixIntVector2::leftVector{-1.0f, 0.0f};
const FixIntVector2 FixIntVector2::rightVector{1.0f, 0.0f};

const FixIntVector3 FixIntVector3::zeroVector{0.0f, 0.0f, 0.0f};
const FixIntVector3 FixIntVector3::oneVector{1.0f, 1.0f, 1.0f};
const FixIntVector3 FixIntVector3::upVector{0.0f, 1.0f, 0.0f};
const FixIntVector3 FixIntVector3::downVector{0.0f, -1.0f, 0.0f};
const FixIntVector3 FixIntVector3::leftVector{-1.0f, 0.0f, 0.0f};
const FixIntVector3 FixIntVector3::rightVector{1.0f, 0.0f, 0.0f};
const FixIntVector3 FixIntVector3::forwardVector{0.0f, 0.0f, 1.0f};
const FixIntVector3 FixIntVector3::backVector{0.0f, 0.0f, -1.0f};

FixInt FixIntVector2::magnitude() const { return FixIntMath::Sqrt(sqrMagnitude()); }

// Works per component, so the result may equal neither input: (1,5) and (3,2) give (1,2).
FixIntVector2 FixIntVector2::Min(const FixIntVector2& a, const FixIntVector2& b) {
  return {FixIntMath::Min(a.x, b.x), FixIntMath::Min(a.y, b.y)};
}
FixIntVector2 FixIntVector2::Max(const FixIntVector2& a, const FixIntVector2& b) {
  return {FixIntMath::Max(a.x, b.x), FixIntMath::Max(a.y, b.y)};
}

FixIntVector2 FixIntVector2::Lerp(const FixIntVector2& a, const FixIntVector2& b, float t) {
  const FixInt f = LerpFactor(t);
  // With t = 0.25 the factor is raw 256, so going from 0 to 10 gives 10240 * 256 / 1024 = 2560,
  // which is 2.5.
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

FixIntVector2 FixIntVector2::ClampMagnitude(const FixIntVector2& vector, int maxLength) {
  if (vector.sqrMagnitude() > SquaredLength(maxLength)) {
    const FixInt m = vector.magnitude();
    // Dividing before multiplying keeps the truncation of the quotient: (6,8) limited to 5 has m =
    // 10, quotients of raw 614 and 819, and ends at raw (3070,4095), just inside the limit. A
    // vector exactly at the limit skips this and comes back unchanged.
    return {(vector.x / m) * maxLength, (vector.y / m) * maxLength};
  }
  return vector;
}

void FixIntVector2::Normalize() {
  const FixInt s = sqrMagnitude();
  // Components smaller than raw 32 square to zero, so a vector made only of such components also
  // returns unchanged here.
  if (s == FixInt::Zero) return;
  const FixInt m = FixIntMath::Sqrt(s);
  if (m < kNormalizeFloor) return;
  // One reciprocal serves all components. For (3,4) m is raw 5120 and r is 1048576 / 5120 = 204,
  // giving raw (612,816), slightly shorter than one. Lengths up to 1024 leave r a raw of at least
  // 1.
  const FixInt r = FixInt(1) / m;
  x = x * r;
  y = y * r;
}

FixIntVector2 FixIntVector2::normalized() const {
  FixIntVector2 v = *this;
  v.Normalize();
  return v;
}

bool FixIntVector2::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<FixIntVector2>(&obj);
  return other != nullptr && *other == *this;
}

std::string FixIntVector2::ToString() const { return Concat("(", x.ToString(), ",", y.ToString(), ")"); }

std::string FixIntVector2::ToStringFloat() const {
  return Concat("x:", FormatGeneral(x.RawFloat()), " y:", FormatGeneral(y.RawFloat()));
}

FixInt FixIntVector3::magnitude() const { return FixIntMath::Sqrt(sqrMagnitude()); }

// Operand order sets the sign: right cross up gives forward, and up cross right gives back.
FixIntVector3 FixIntVector3::Cross(const FixIntVector3& l, const FixIntVector3& r) {
  return {l.y * r.z - l.z * r.y, l.z * r.x - l.x * r.z, l.x * r.y - l.y * r.x};
}

FixIntVector3 FixIntVector3::Min(const FixIntVector3& a, const FixIntVector3& b) {
  return {FixIntMath::Min(a.x, b.x), FixIntMath::Min(a.y, b.y), FixIntMath::Min(a.z, b.z)};
}
FixIntVector3 FixIntVector3::Max(const FixIntVector3& a, const FixIntVector3& b) {
  return {FixIntMath::Max(a.x, b.x), FixIntMath::Max(a.y, b.y), FixIntMath::Max(a.z, b.z)};
}

FixIntVector3 FixIntVector3::Lerp(const FixIntVector3& a, const FixIntVector3& b, float t) {
  const FixInt f = LerpFactor(t);
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

FixIntVector3 FixIntVector3::ClampMagnitude(const FixIntVector3& vector, int maxLength) {
  if (vector.sqrMagnitude() > SquaredLength(maxLength)) {
    const FixInt m = vector.magnitude();
    return {(vector.x / m) * maxLength, (vector.y / m) * maxLength, (vector.z / m) * maxLength};
  }
  return vector;
}

// Follows the two-component steps, so (0,0,7) has m = raw 7168 and r = raw 146 and ends at raw
// 1022 in z. Code that needs a length of exactly one cannot rely on this result.
void FixIntVector3::Normalize() {
  const FixInt s = sqrMagnitude();
  if (s == FixInt::Zero) return;
  const FixInt m = FixIntMath::Sqrt(s);
  if (m < kNormalizeFloor) return;
  const FixInt r = FixInt(1) / m;
  x = x * r;
  y = y * r;
  z = z * r;
}

FixIntVector3 FixIntVector3::normalized() const {
  FixIntVector3 v = *this;
  v.Normalize();
  return v;
}

bool FixIntVector3::Equals(const std::any& obj) const {
  // Matches only a box holding exactly a FixIntVector3; a boxed FixIntVector2 or Float3 yields
  // null and compares unequal.
  const auto* other = std::any_cast<FixIntVector3>(&obj);
  return other != nullptr && *other == *this;
}

std::string FixIntVector3::ToString() const {
  return Concat("(", x.ToString(), ",", y.ToString(), ",", z.ToString(), ")");
}

// FixInt::ToString is itself FormatGeneral of RawFloat, so this gives the same text as ToString;
// in the two-component type the two layouts differ.
std::string FixIntVector3::ToStringFloat() const {
  return Concat("(", FormatGeneral(x.RawFloat()), ",", FormatGeneral(y.RawFloat()), ",",
                FormatGeneral(z.RawFloat()), ")");
}

}  // namespace FixMath
