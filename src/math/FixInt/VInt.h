#pragma once
// VInt: the second deterministic number family, value × 1024 in 64 bits. Its own operator set: RawInt
// and >> round toward zero, the float read-out is not rounded, and it never converts to or from FixInt.
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>

#include "math/FixMath/Wrap.h"

struct VInt {
  static constexpr std::int64_t FIX_MULTIPLE = 1024;
  static const VInt one;

  std::int64_t i = 0;

  constexpr VInt() = default;
  /// The long is the raw value.
  constexpr explicit VInt(std::int64_t raw) : i(raw) {}
  /// Shifted left by 10 in 32 bits, so magnitudes of 2^21 or more wrap.
  constexpr VInt(int v) : i(FixMath::Wrap::Shl32(v, 10)) {}
  /// f × 1024 in single precision, rounded half to even into 32 bits (outside them: the int minimum).
  explicit VInt(float f);
  /// Only an int converts implicitly: a long, an unsigned or a floating value must be asked for.
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, int> && sizeof(T) >= sizeof(int)) VInt(T)
  = delete;

  constexpr explicit operator std::int64_t() const { return i; }
  explicit operator float() const { return RawFloat(); }

  /// The low 32 bits, not divided.
  constexpr std::int32_t Int() const { return FixMath::Wrap::Low32(i); }
  /// The low 32 bits / 1024, toward zero.
  constexpr std::int32_t RawInt() const { return FixMath::Wrap::Low32(i) / 1024; }
  float RawFloat() const;

  friend constexpr VInt operator+(VInt a, VInt b) { return VInt(FixMath::Wrap::Add(a.i, b.i)); }
  friend constexpr VInt operator-(VInt a, VInt b) { return VInt(FixMath::Wrap::Sub(a.i, b.i)); }
  constexpr VInt operator-() const { return VInt(FixMath::Wrap::Neg(i)); }
  friend constexpr VInt operator*(VInt a, VInt b) {
    return VInt(FixMath::Wrap::Mul(a.i, b.i) / FIX_MULTIPLE);
  }
  /// A zero divisor gives raw 0.
  friend constexpr VInt operator/(VInt a, VInt b) {
    return b.i == 0 ? VInt() : VInt(FixMath::Wrap::Div(FixMath::Wrap::Shl(a.i, 10), b.i));
  }
  /// Rounds toward zero: a negative raw is shifted as its magnitude.
  friend constexpr VInt operator>>(VInt a, int moveCount) {
    using namespace FixMath::Wrap;
    return a.i < 0 ? VInt(Neg(Shr(Neg(a.i), moveCount))) : VInt(Shr(a.i, moveCount));
  }
  friend constexpr VInt operator<<(VInt a, int moveCount) { return VInt(FixMath::Wrap::Shl(a.i, moveCount)); }

  friend constexpr bool operator==(VInt a, VInt b) { return a.i == b.i; }
  friend constexpr bool operator!=(VInt a, VInt b) { return a.i != b.i; }
  friend constexpr bool operator<(VInt a, VInt b) { return a.i < b.i; }
  friend constexpr bool operator>(VInt a, VInt b) { return a.i > b.i; }
  friend constexpr bool operator<=(VInt a, VInt b) { return a.i <= b.i; }
  friend constexpr bool operator>=(VInt a, VInt b) { return a.i >= b.i; }

  static constexpr VInt Min(VInt a, VInt b) { return a.i < b.i ? a : b; }
  static constexpr VInt Max(VInt a, VInt b) { return a.i > b.i ? a : b; }

  /// False for an empty box or another type.
  bool Equals(const std::any& o) const;
  constexpr std::int32_t GetHashCode() const {
    return FixMath::Wrap::Low32(i) ^ FixMath::Wrap::Low32(i >> 32);
  }
  constexpr int CompareTo(VInt other) const { return i < other.i ? -1 : i > other.i ? 1 : 0; }
  /// `RawFloat` as general float text.
  std::string ToString() const;
};

inline constexpr VInt VInt::one = VInt(std::int64_t{1024});
