#pragma once
// VInt2: an integer 2D vector in thousandths of a unit; divisions round half away from zero.
#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "math/FixInt/VFactor.h"
#include "math/FixMath/Float.h"

struct VInt3;

struct VInt2 {
  std::int32_t x = 0, y = 0;

  static const VInt2 zero;
  /// Four quarter-turn matrices, row by row.
  static constexpr std::array<std::int32_t, 16> Rotations = {1,  0, 0, 1,  0, 1,  -1, 0,
                                                             -1, 0, 0, -1, 0, -1, 1,  0};

  constexpr VInt2() = default;
  constexpr VInt2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
  /// × 1000 rounded half to even.
  explicit VInt2(const FixMath::Float2& v);
  /// × 0.001 in single precision.
  explicit operator FixMath::Float2() const;

  std::int32_t sqrMagnitude() const;
  std::int64_t sqrMagnitudeLong() const;
  std::int32_t magnitude() const;
  /// To length 1000; the zero vector stays.
  void Normalize();
  VInt2 normalized() const;

  static std::int32_t Dot(const VInt2& a, const VInt2& b);
  static std::int64_t DotLong(const VInt2& a, const VInt2& b);
  static std::int64_t DetLong(const VInt2& a, const VInt2& b);
  /// r quarter turns clockwise; a negative r acts as its non-negative residue (-1 as 3).
  static VInt2 Rotate(const VInt2& v, int r);
  static VInt2 Min(const VInt2& a, const VInt2& b);
  static VInt2 Max(const VInt2& a, const VInt2& b);
  void Min(const VInt2& r);
  void Max(const VInt2& r);
  static VInt2 ClampMagnitude(const VInt2& v, int maxLength);
  static VInt2 FromInt3XZ(const VInt3& o);
  static VInt3 ToInt3XZ(const VInt2& o);

  friend VInt2 operator+(const VInt2& a, const VInt2& b) {
    return {FixMath::Wrap::Add32(a.x, b.x), FixMath::Wrap::Add32(a.y, b.y)};
  }
  friend VInt2 operator-(const VInt2& a, const VInt2& b) {
    return {FixMath::Wrap::Sub32(a.x, b.x), FixMath::Wrap::Sub32(a.y, b.y)};
  }
  VInt2 operator-() const { return {FixMath::Wrap::Neg32(x), FixMath::Wrap::Neg32(y)}; }
  friend VInt2 operator*(const VInt2& a, std::int32_t s) {
    return {FixMath::Wrap::Mul32(a.x, s), FixMath::Wrap::Mul32(a.y, s)};
  }
  friend bool operator==(const VInt2& a, const VInt2& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const VInt2& a, const VInt2& b) { return !(a == b); }
  /// IntMath::Divide(v, f.nom, f.den) and (v, f.den, f.nom).
  friend VInt2 operator*(const VInt2& v, const VFactor& f);
  friend VInt2 operator/(const VInt2& v, const VFactor& f);

  /// False for an empty box or another type.
  bool Equals(const std::any& obj) const;
  std::int32_t GetHashCode() const;
  /// "(x, y)".
  std::string ToString() const;
};

inline constexpr VInt2 VInt2::zero = VInt2(0, 0);
