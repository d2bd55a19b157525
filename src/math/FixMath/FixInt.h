#pragma once
// FixInt: the logic layer's deterministic scalar, one 64-bit raw value with 10 fraction bits (one = raw
// 1024). Every operation is integer arithmetic that wraps; its rounding is written where it is decided.
#include <any>
#include <cstdint>
#include <limits>
#include <string>

#include "math/FixMath/Float.h"
#include "math/FixMath/Wrap.h"

namespace FixMath {

class FixInt {
 public:
  static constexpr int SHIFT = 10;
  static constexpr std::int64_t MUTIPLE = 1024;
  static constexpr std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();
  static const FixInt One;
  static const FixInt Zero;

  std::int64_t value = 0;

  constexpr FixInt() = default;
  /// An int is shifted left by 10 in 32 bits, so magnitudes of 2^21 or more wrap before widening.
  constexpr FixInt(int v) : value(Wrap::Shl32(v, SHIFT)) {}
  /// A long is the raw value itself (long 1 is 1/1024).
  constexpr FixInt(std::int64_t raw) : value(raw) {}
  /// v × 1024 in single precision, rounded half to even.
  FixInt(float v);
  /// v × 1024 in double precision, rounded half to even.
  FixInt(double v);

  constexpr std::int64_t Value() const { return value; }
  /// Whole part, toward minus infinity.
  constexpr std::int64_t RawLong() const { return value >> SHIFT; }
  /// Whole part toward minus infinity, its low 32 bits.
  constexpr std::int32_t RawInt() const { return Wrap::Low32(value >> SHIFT); }
  /// The low 32 bits of the raw value, not divided.
  constexpr std::int32_t IntValue() const { return Wrap::Low32(value); }
  double RawDouble() const;
  /// The value rounded half to even at the second decimal.
  float RawFloat() const;
  /// Reads a table result, whose raw holds ten-thousandths.
  float SinCosFloat() const;

  explicit operator float() const { return RawFloat(); }
  explicit operator double() const { return RawFloat(); }

  friend constexpr FixInt operator+(FixInt a, FixInt b) { return FixInt(Wrap::Add(a.value, b.value)); }
  friend constexpr FixInt operator-(FixInt a, FixInt b) { return FixInt(Wrap::Sub(a.value, b.value)); }
  /// Raw product / 1024, truncated toward zero.
  friend constexpr FixInt operator*(FixInt a, FixInt b) {
    return FixInt(Wrap::Mul(a.value, b.value) / MUTIPLE);
  }
  /// (raw << 10) / divisor, truncated toward zero; a zero divisor gives zero.
  friend constexpr FixInt operator/(FixInt a, FixInt b) {
    return b.value == 0 ? FixInt() : FixInt(Wrap::Div(Wrap::Shl(a.value, SHIFT), b.value));
  }
  /// Remainder with the dividend's sign; a zero divisor gives the dividend.
  friend constexpr FixInt operator%(FixInt a, FixInt b) {
    return b.value == 0 ? a : FixInt(Wrap::Rem(a.value, b.value));
  }
  friend constexpr FixInt operator>>(FixInt a, int count) { return FixInt(Wrap::Shr(a.value, count)); }
  friend constexpr FixInt operator<<(FixInt a, int count) { return FixInt(Wrap::Shl(a.value, count)); }
  constexpr FixInt operator-() const { return FixInt(Wrap::Neg(value)); }

  friend constexpr bool operator==(FixInt a, FixInt b) { return a.value == b.value; }
  friend constexpr bool operator!=(FixInt a, FixInt b) { return a.value != b.value; }
  friend constexpr bool operator<(FixInt a, FixInt b) { return a.value < b.value; }
  friend constexpr bool operator>(FixInt a, FixInt b) { return a.value > b.value; }
  friend constexpr bool operator<=(FixInt a, FixInt b) { return a.value <= b.value; }
  friend constexpr bool operator>=(FixInt a, FixInt b) { return a.value >= b.value; }

  /// False for an empty box or another type.
  bool Equals(const std::any& obj) const;
  constexpr bool Equals(FixInt other) const { return value == other.value; }
  /// Low 32 bits xor high 32 bits of the raw.
  constexpr std::int32_t GetHashCode() const { return Wrap::Low32(value) ^ Wrap::Low32(value >> 32); }
  constexpr int CompareTo(FixInt other) const {
    return value < other.value ? -1 : value > other.value ? 1 : 0;
  }
  /// `RawFloat` as general float text.
  std::string ToString() const;
  /// `RawFloat` with two decimals.
  std::string ToStringFloat() const;
};

inline constexpr FixInt FixInt::One = FixInt(std::int64_t{1024});
inline constexpr FixInt FixInt::Zero = FixInt(std::int64_t{0});

}  // namespace FixMath
