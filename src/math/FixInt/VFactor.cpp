/*
 * Reads a fraction out as a rounded, truncated or float value, shortens its terms, and supports
 * boxed comparison, hashing and text. The integer readers give 0 for a zero denominator, while
 * single divides unchecked and yields infinity or NaN there.
 */
#include "math/FixInt/VFactor.h"

#include "math/FixInt/IntMath.h"
#include "math/FixMath/Float.h"

using namespace FixMath::Wrap;

std::int32_t VFactor::roundInt() const { return Low32(IntMath::Divide(nom, den)); }

std::int32_t VFactor::integer() const { return den == 0 ? 0 : Low32(Div(nom, den)); }

float VFactor::single() const {
  return static_cast<float>(static_cast<double>(nom) / static_cast<double>(den));
}

void VFactor::strip() {
  // A negative term keeps its high bits under the shift, so the halvings are bounded.
  for (int i = 0; i < 63 && (nom & mask_) > upper_ && (den & mask_) > upper_; ++i) {
    // Shifting both terms together keeps the ratio, apart from the low bits dropped: 2^25 / 2^26
    // ends as 2^23 / 2^24.
    nom >>= 1;
    den >>= 1;
  }
}

std::int32_t operator*(std::int32_t i, const VFactor& f) {
  return Low32(IntMath::Divide(Mul(i, f.nom), f.den));
}

bool VFactor::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<VFactor>(&obj);
  return other != nullptr && *other == *this;
}

std::int32_t VFactor::GetHashCode() const {
  return (Low32(nom) ^ Low32(nom >> 32)) ^ (Low32(den) ^ Low32(den >> 32));
}

std::string VFactor::ToString() const { return FixMath::FormatGeneral(single()); }
