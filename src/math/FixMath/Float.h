#pragma once
// Float to integer and float to text, each written out once: round half to even in the default mode
// (never the away-from-zero rounding), NaN and values outside the target give its minimum.
#include <cstdint>
#include <string>
#include <type_traits>

namespace FixMath {

/// Plain float vectors at the edge of the logic layer; they take and give any vector with x, y (, z).
struct Float2 {
  float x = 0, y = 0;
  constexpr Float2() = default;
  constexpr Float2(float x_, float y_) : x(x_), y(y_) {}
  template <class V>
  requires requires(const V& v) {
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(v.x)>>;
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(v.y)>>;
  }
  constexpr Float2(const V& v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}
  template <class V>
  constexpr V As() const {
    return V(x, y);
  }
  friend constexpr bool operator==(Float2, Float2) = default;
};

struct Float3 {
  float x = 0, y = 0, z = 0;
  constexpr Float3() = default;
  constexpr Float3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  template <class V>
  requires requires(const V& v) {
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(v.x)>>;
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(v.y)>>;
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(v.z)>>;
  }
  constexpr Float3(const V& v)
      : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z)) {}
  template <class V>
  constexpr V As() const {
    return V(x, y, z);
  }
  friend constexpr bool operator==(Float3, Float3) = default;
};

/// v rounded half to even; NaN or outside the 64-bit range gives INT64_MIN.
std::int64_t RoundToInt64(double v);
/// v rounded half to even; NaN or outside the 32-bit range gives INT32_MIN.
std::int32_t RoundToInt32(double v);
/// v truncated toward zero; NaN or outside the 64-bit range gives INT64_MIN.
std::int64_t TruncToInt64(double v);

/// The shortest text that reads back as the same float: fixed digits for decimal exponents
/// -5 .. 14, else "1.5E+20"; negative zero prints "0".
std::string FormatGeneral(float v);
/// `decimals` digits after the point, rounded from the exact value; a negative zero prints unsigned.
std::string FormatFixed(double v, int decimals);

}  // namespace FixMath
