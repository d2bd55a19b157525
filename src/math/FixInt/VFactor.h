/*
 * Carries ratios through integer math without rounding: the fraction operators only multiply and
 * add the 64-bit terms, and precision is given up in readers such as roundInt and single, in the
 * int product and in strip. Results are not reduced and a denominator may become negative or zero,
 * so terms can grow from step to step and the ordering operators have to allow for the sign.
 * Exactness holds while the products fit 64 bits.
 */
#pragma once
// VFactor: an exact rational nom/den in 64 bits. Comparisons use cross products, reversed when exactly
// one denominator is not positive.
#include <any>
#include <cstdint>
#include <limits>
#include <string>

#include "math/FixMath/Wrap.h"

struct VFactor {
  std::int64_t nom = 0;
  std::int64_t den = 1;

  static const VFactor zero;
  static const VFactor one;
  static const VFactor pi;
  static const VFactor twoPi;
  static constexpr std::int64_t mask_ = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t upper_ = 16777215;

  constexpr VFactor() = default;
  constexpr VFactor(std::int64_t n, std::int64_t d) : nom(n), den(d) {}

  /// nom / den rounded half away from zero (0 for den 0), low 32 bits.
  std::int32_t roundInt() const;
  /// nom / den truncated (0 for den 0), low 32 bits.
  std::int32_t integer() const;
  float single() const;
  // A zero denominator counts as negative, as it does in the ordering operators: 1/0 is negative
  // here and -1/0 positive.
  constexpr bool IsPositive() const { return nom != 0 && (nom > 0) == (den > 0); }
  constexpr bool IsNegative() const { return nom != 0 && (nom > 0) != (den > 0); }
  constexpr bool IsZero() const { return nom == 0; }
  // Each sign stays with its term, so -1/2 becomes 2/-1, and a zero value becomes a fraction with
  // denominator 0.
  constexpr VFactor Inverse() const { return {den, nom}; }
  /// Halves both terms while both exceed `upper_` (sign bit ignored); at most 63 halvings.
  void strip();

  friend bool operator==(const VFactor& a, const VFactor& b) { return Cross(a, b) == Cross(b, a); }
  friend bool operator!=(const VFactor& a, const VFactor& b) { return !(a == b); }
  friend bool operator<(const VFactor& a, const VFactor& b) { return Less(a, b); }
  friend bool operator>(const VFactor& a, const VFactor& b) { return Less(b, a); }
  friend bool operator<=(const VFactor& a, const VFactor& b) { return !Less(b, a); }
  friend bool operator>=(const VFactor& a, const VFactor& b) { return !Less(a, b); }

  friend bool operator==(const VFactor& a, std::int64_t b) { return a.nom == FixMath::Wrap::Mul(a.den, b); }
  friend bool operator!=(const VFactor& a, std::int64_t b) { return !(a == b); }
  friend bool operator<(const VFactor& a, std::int64_t b) { return Order(a, b) < 0; }
  friend bool operator>(const VFactor& a, std::int64_t b) { return Order(a, b) > 0; }
  friend bool operator<=(const VFactor& a, std::int64_t b) { return Order(a, b) <= 0; }
  friend bool operator>=(const VFactor& a, std::int64_t b) { return Order(a, b) >= 0; }

  friend VFactor operator+(const VFactor& a, const VFactor& b) {
    using namespace FixMath::Wrap;
    // The common denominator is the plain product, so 1/2 + 1/4 gives 6/8 and repeated sums
    // lengthen both terms.
    return {Add(Mul(a.nom, b.den), Mul(b.nom, a.den)), Mul(a.den, b.den)};
  }
  friend VFactor operator-(const VFactor& a, const VFactor& b) {
    using namespace FixMath::Wrap;
    return {Sub(Mul(a.nom, b.den), Mul(b.nom, a.den)), Mul(a.den, b.den)};
  }
  friend VFactor operator+(const VFactor& a, std::int64_t b) {
    return {FixMath::Wrap::Add(a.nom, FixMath::Wrap::Mul(a.den, b)), a.den};
  }
  friend VFactor operator-(const VFactor& a, std::int64_t b) {
    return {FixMath::Wrap::Sub(a.nom, FixMath::Wrap::Mul(a.den, b)), a.den};
  }
  friend VFactor operator*(const VFactor& a, std::int64_t b) { return {FixMath::Wrap::Mul(a.nom, b), a.den}; }
  // Multiplying the denominator avoids rounding; a negative b can leave it negative, and b = 0
  // leaves 0, which roundInt and integer read as 0.
  friend VFactor operator/(const VFactor& a, std::int64_t b) { return {a.nom, FixMath::Wrap::Mul(a.den, b)}; }
  VFactor operator-() const { return {FixMath::Wrap::Neg(nom), den}; }
  /// Divide(i × nom, den), low 32 bits.
  friend std::int32_t operator*(std::int32_t i, const VFactor& f);

  /// False for an empty box or another type, else ==.
  bool Equals(const std::any& obj) const;
  std::int32_t GetHashCode() const;
  /// `single` as general float text.
  std::string ToString() const;

 private:
  static std::int64_t Cross(const VFactor& a, const VFactor& b) { return FixMath::Wrap::Mul(a.nom, b.den); }
  static bool Less(const VFactor& a, const VFactor& b) {
    // Multiplying an inequality by one negative denominator flips it. For 1/-2 and 1/3 the
    // products are 3 and -2, and 3 > -2 reports that -1/2 is the smaller.
    const bool reversed = (a.den <= 0) != (b.den <= 0);
    return reversed ? Cross(a, b) > Cross(b, a) : Cross(a, b) < Cross(b, a);
  }
  /// -1, 0 or 1 as a compares with b.
  static int Order(const VFactor& a, std::int64_t b) {
    const std::int64_t lhs = a.nom, rhs = FixMath::Wrap::Mul(a.den, b);
    const int order = lhs < rhs ? -1 : lhs > rhs ? 1 : 0;
    // For 3/-2 against -1, lhs 3 exceeds rhs 2, and the flip returns -1 because -1.5 is below -1.
    return a.den <= 0 ? -order : order;
  }
};

// Defined after the struct because a constexpr object needs the complete type; inside it, these
// members can only be declared const.
inline constexpr VFactor VFactor::zero = VFactor(0, 1);
inline constexpr VFactor VFactor::one = VFactor(1, 1);
inline constexpr VFactor VFactor::pi = VFactor(31416, 10000);
inline constexpr VFactor VFactor::twoPi = VFactor(62832, 10000);
