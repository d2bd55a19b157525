/*
 * Converts between the raw integer and floating point, and adds text and boxed equality; both text
 * methods go through RawFloat, so they show its two-decimal rounding.
 */
#include "math/FixMath/FixInt.h"

#include <cmath>

namespace FixMath {

FixInt::FixInt(float v) {
  const float scaled = v * 1024.0f;
  value = RoundToInt64(static_cast<double>(scaled));
}

FixInt::FixInt(double v) {
  const double scaled = v * 1024.0;
  value = RoundToInt64(scaled);
}

double FixInt::RawDouble() const { return static_cast<double>(value) * (1.0 / 1024.0); }

float FixInt::RawFloat() const {
  const float whole = static_cast<float>(value) * (1.0f / 1024.0f);
  // Raw 128 is 0.125, or 12.5 hundredths, which ties to even as 12 and returns 0.12.
  const float hundredths = whole * 100.0f;
  const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(hundredths)));
  const float result = rounded / 100.0f;
  return result;
}

float FixInt::SinCosFloat() const {
  const float result = static_cast<float>(value) / 10000.0f;
  return result;
}

bool FixInt::Equals(const std::any& obj) const {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing.
  const auto* other = std::any_cast<FixInt>(&obj);
  return other != nullptr && other->value == value;
}

std::string FixInt::ToString() const { return FormatGeneral(RawFloat()); }

std::string FixInt::ToStringFloat() const { return FormatFixed(RawFloat(), 2); }

}  // namespace FixMath
