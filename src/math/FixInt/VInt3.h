#pragma once
// VInt3: an integer 3D vector in thousandths of a unit (a logic position); divisions round half away
// from zero and float products round half to even.
#include <any>
#include <cstdint>
#include <string>

#include "math/FixInt/VFactor.h"
#include "math/FixInt/VInt2.h"
#include "math/FixMath/Float.h"

struct VInt3 {
  std::int32_t x = 0, y = 0, z = 0;

  static constexpr std::int32_t Precision = 1000;
  static constexpr float FloatPrecision = 1000.0f;
  static constexpr float PrecisionFactor = 0.001f;
  static const VInt3 zero;
  static const VInt3 one;
  static const VInt3 half;
  static const VInt3 forward;
  static const VInt3 up;
  static const VInt3 right;

  constexpr VInt3() = default;
  constexpr VInt3(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}
  /// Each component × 1000 in single precision, rounded half to even (outside 32 bits: the int minimum).
  explicit VInt3(const FixMath::Float3& position);

  /// 0 is x, 1 is y, anything else z.
  std::int32_t& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  std::int32_t operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

  /// × 0.001 in single precision.
  FixMath::Float3 vec3() const;
  explicit operator FixMath::Float3() const { return vec3(); }
  VInt2 xz() const { return {x, z}; }

  std::int32_t magnitude() const;
  std::int32_t costMagnitude() const { return magnitude2D(); }
  std::int32_t magnitude2D() const;
  std::int64_t sqrMagnitudeLong() const;
  std::int64_t sqrMagnitudeLong2D() const;
  std::int32_t unsafeSqrMagnitude() const;
  double sqrMagnitude() const;
  float safeMagnitude() const;
  float worldMagnitude() const;
  float safeSqrMagnitude() const;
  VInt3 abs() const;

  /// Halves each component (arithmetic shift), in place.
  VInt3& DivBy2();
  static std::int32_t Dot(const VInt3& a, const VInt3& b);
  static std::int64_t DotLong(const VInt3& a, const VInt3& b);
  static std::int64_t DotXZLong(const VInt3& a, const VInt3& b);
  /// Each component of the cross product brought back with Divide(·, 1000).
  static VInt3 Cross(const VInt3& lhs, const VInt3& rhs);
  /// Radians, in double from the 32-bit dot.
  static float Angle(const VInt3& lhs, const VInt3& rhs);
  static VFactor AngleInt(const VInt3& lhs, const VInt3& rhs);
  /// Scales to length newMagn in place; the zero vector stays.
  VInt3& NormalizeTo(std::int32_t newMagn);
  /// Scales to length 1000 in place and returns the old length; the zero vector stays and gives 0.
  std::int64_t Normalize();
  VInt3 Normal2D() const { return {z, y, FixMath::Wrap::Neg32(x)}; }
  static VInt3 MoveTowards(const VInt3& from, const VInt3& to, std::int32_t dt);
  /// Turned about y and scaled to length 1000, y dropped.
  VInt3 RotateY(const VFactor& radians) const;
  VInt3 RotateY(std::int32_t degree) const;
  static VInt3 Lerp(const VInt3& a, const VInt3& b, float f);
  static VInt3 Lerp(const VInt3& a, const VInt3& b, const VFactor& f);
  static VInt3 Lerp(const VInt3& a, const VInt3& b, std::int32_t factorNom, std::int32_t factorDen);
  std::int64_t XZSqrMagnitude(const VInt3& rhs) const;
  bool IsEqualXZ(const VInt3& rhs) const { return x == rhs.x && z == rhs.z; }

  friend VInt3 operator+(const VInt3& a, const VInt3& b) {
    using namespace FixMath::Wrap;
    return {Add32(a.x, b.x), Add32(a.y, b.y), Add32(a.z, b.z)};
  }
  friend VInt3 operator-(const VInt3& a, const VInt3& b) {
    using namespace FixMath::Wrap;
    return {Sub32(a.x, b.x), Sub32(a.y, b.y), Sub32(a.z, b.z)};
  }
  VInt3 operator-() const {
    using namespace FixMath::Wrap;
    return {Neg32(x), Neg32(y), Neg32(z)};
  }
  friend VInt3 operator*(const VInt3& a, std::int32_t s) {
    using namespace FixMath::Wrap;
    return {Mul32(a.x, s), Mul32(a.y, s), Mul32(a.z, s)};
  }
  friend VInt3 operator*(const VInt3& a, const VInt3& b) {
    using namespace FixMath::Wrap;
    return {Mul32(a.x, b.x), Mul32(a.y, b.y), Mul32(a.z, b.z)};
  }
  /// Per component in that precision, rounded half to even.
  friend VInt3 operator*(const VInt3& a, float f);
  friend VInt3 operator*(const VInt3& a, double f);
  friend VInt3 operator*(const VInt3& a, const FixMath::Float3& f);
  friend VInt3 operator/(const VInt3& a, float f);
  friend bool operator==(const VInt3& a, const VInt3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const VInt3& a, const VInt3& b) { return !(a == b); }
  friend VInt3 operator*(const VInt3& v, const VFactor& f);
  friend VInt3 operator/(const VInt3& v, const VFactor& f);

  /// False for an empty box or another type.
  bool Equals(const std::any& obj) const;
  std::int32_t GetHashCode() const;
  /// "( x, y, z)".
  std::string ToString() const;
  operator std::string() const { return ToString(); }
};

inline constexpr VInt3 VInt3::zero = VInt3(0, 0, 0);
inline constexpr VInt3 VInt3::one = VInt3(1000, 1000, 1000);
inline constexpr VInt3 VInt3::half = VInt3(500, 500, 500);
inline constexpr VInt3 VInt3::forward = VInt3(0, 0, 1000);
inline constexpr VInt3 VInt3::up = VInt3(0, 1000, 0);
inline constexpr VInt3 VInt3::right = VInt3(1000, 0, 0);
