/*
 * Converts between the 1024-scaled raw value and float, holding each product in a float so that it
 * is rounded to single precision before further use.
 */
#include "math/FixInt/VInt.h"

#include "math/FixMath/Float.h"

VInt::VInt(float f) {
  const float scaled = f * 1024.0f;
  i = FixMath::RoundToInt32(static_cast<double>(scaled));
}

float VInt::RawFloat() const {
  const float result = static_cast<float>(i) * (1.0f / 1024.0f);
  return result;
}

bool VInt::Equals(const std::any& o) const {
  const auto* other = std::any_cast<VInt>(&o);
  return other != nullptr && other->i == i;
}

std::string VInt::ToString() const { return FixMath::FormatGeneral(RawFloat()); }
