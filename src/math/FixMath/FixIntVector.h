#pragma once
// FixIntVector2 and FixIntVector3: vectors of FixInt. Every component step is the FixInt operation, so
// products truncate on their own and a normalized vector carries the truncation of both of its steps.
#include <any>
#include <cstdint>
#include <string>

#include "math/FixMath/FixInt.h"

namespace FixMath {

struct FixIntVector2 {
  FixInt x, y;

  constexpr FixIntVector2() = default;
  constexpr FixIntVector2(FixInt x_, FixInt y_) : x(x_), y(y_) {}
  /// Each component through the float rule (×1024, ties to even).
  FixIntVector2(float x_, float y_) : x(x_), y(y_) {}

  /// The shared read-only values, built with the float constructor (one is raw 1024); the properties
  /// below hand them out. Nothing may read them while statics are still being made.
  static const FixIntVector2 zeroVector, oneVector, upVector, downVector, leftVector, rightVector;
  static FixIntVector2 zero() { return zeroVector; }
  static FixIntVector2 one() { return oneVector; }
  static FixIntVector2 up() { return upVector; }
  static FixIntVector2 down() { return downVector; }
  static FixIntVector2 left() { return leftVector; }
  static FixIntVector2 right() { return rightVector; }

  FixInt sqrMagnitude() const { return x * x + y * y; }
  FixInt SqrMagnitude() const { return sqrMagnitude(); }
  static FixInt SqrMagnitude(const FixIntVector2& a) { return a.sqrMagnitude(); }
  FixInt magnitude() const;
  static FixInt Distance(const FixIntVector2& a, const FixIntVector2& b) { return (a - b).magnitude(); }
  static FixInt Dot(const FixIntVector2& a, const FixIntVector2& b) { return a.x * b.x + a.y * b.y; }
  static FixIntVector2 Min(const FixIntVector2& a, const FixIntVector2& b);
  static FixIntVector2 Max(const FixIntVector2& a, const FixIntVector2& b);
  /// Factor raw = t × 1024 truncated; t is not clamped.
  static FixIntVector2 Lerp(const FixIntVector2& a, const FixIntVector2& b, float t);
  /// Scales down when the squared magnitude exceeds maxLength² (a 32-bit product, then the int rule).
  static FixIntVector2 ClampMagnitude(const FixIntVector2& vector, int maxLength);
  /// In place; the zero vector stays as it is.
  void Normalize();
  FixIntVector2 normalized() const;

  friend FixIntVector2 operator+(const FixIntVector2& a, const FixIntVector2& b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend FixIntVector2 operator-(const FixIntVector2& a, const FixIntVector2& b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend FixIntVector2 operator*(const FixIntVector2& a, FixInt s) { return {a.x * s, a.y * s}; }
  friend FixIntVector2 operator*(FixInt s, const FixIntVector2& a) { return {s * a.x, s * a.y}; }
  friend FixIntVector2 operator/(const FixIntVector2& a, FixInt s) { return {a.x / s, a.y / s}; }
  friend FixIntVector2 operator/(FixInt s, const FixIntVector2& a) { return {s / a.x, s / a.y}; }
  friend bool operator==(const FixIntVector2& a, const FixIntVector2& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const FixIntVector2& a, const FixIntVector2& b) { return !(a == b); }

  /// False for an empty box or another type.
  bool Equals(const std::any& obj) const;
  std::int32_t GetHashCode() const { return Wrap::Add32(x.GetHashCode(), y.GetHashCode()); }
  /// "(x,y)" with each component's general text.
  std::string ToString() const;
  /// "x:{x} y:{y}" of the two-decimal values.
  std::string ToStringFloat() const;
};

struct FixIntVector3 {
  FixInt x, y, z;

  constexpr FixIntVector3() = default;
  constexpr FixIntVector3(FixInt x_, FixInt y_, FixInt z_) : x(x_), y(y_), z(z_) {}
  FixIntVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  /// From a float vector, by the float rule per component.
  explicit FixIntVector3(const Float3& v) : x(v.x), y(v.y), z(v.z) {}

  /// The shared read-only values, as for FixIntVector2.
  static const FixIntVector3 zeroVector, oneVector, upVector, downVector, leftVector, rightVector,
      forwardVector, backVector;
  static FixIntVector3 zero() { return zeroVector; }
  static FixIntVector3 one() { return oneVector; }
  static FixIntVector3 up() { return upVector; }
  static FixIntVector3 down() { return downVector; }
  static FixIntVector3 left() { return leftVector; }
  static FixIntVector3 right() { return rightVector; }
  static FixIntVector3 forward() { return forwardVector; }
  static FixIntVector3 back() { return backVector; }

  FixInt sqrMagnitude() const { return x * x + y * y + z * z; }
  FixInt SqrMagnitude() const { return sqrMagnitude(); }
  static FixInt SqrMagnitude(const FixIntVector3& a) { return a.sqrMagnitude(); }
  FixInt magnitude() const;
  static FixInt Distance(const FixIntVector3& a, const FixIntVector3& b) { return (a - b).magnitude(); }
  static FixInt Dot(const FixIntVector3& a, const FixIntVector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  static FixIntVector3 Cross(const FixIntVector3& lhs, const FixIntVector3& rhs);
  static FixIntVector3 Min(const FixIntVector3& a, const FixIntVector3& b);
  static FixIntVector3 Max(const FixIntVector3& a, const FixIntVector3& b);
  static FixIntVector3 Lerp(const FixIntVector3& a, const FixIntVector3& b, float t);
  static FixIntVector3 ClampMagnitude(const FixIntVector3& vector, int maxLength);
  void Normalize();
  FixIntVector3 normalized() const;

  friend FixIntVector3 operator+(const FixIntVector3& a, const FixIntVector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend FixIntVector3 operator-(const FixIntVector3& a, const FixIntVector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend FixIntVector3 operator*(const FixIntVector3& a, FixInt s) { return {a.x * s, a.y * s, a.z * s}; }
  friend FixIntVector3 operator*(FixInt s, const FixIntVector3& a) { return {s * a.x, s * a.y, s * a.z}; }
  friend FixIntVector3 operator/(const FixIntVector3& a, FixInt s) { return {a.x / s, a.y / s, a.z / s}; }
  friend FixIntVector3 operator/(FixInt s, const FixIntVector3& a) { return {s / a.x, s / a.y, s / a.z}; }
  friend bool operator==(const FixIntVector3& a, const FixIntVector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const FixIntVector3& a, const FixIntVector3& b) { return !(a == b); }

  bool Equals(const std::any& obj) const;
  /// Uses x and y only.
  std::int32_t GetHashCode() const { return Wrap::Add32(x.GetHashCode(), y.GetHashCode()); }
  std::string ToString() const;
  std::string ToStringFloat() const;
  /// The two-decimal values as a float vector.
  Float3 ToVector3() const { return {x.RawFloat(), y.RawFloat(), z.RawFloat()}; }
};

}  // namespace FixMath
