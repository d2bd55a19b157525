/*
 * Each conversion checks its rounded value against the target range before casting, because an
 * out-of-range cast is undefined in C++. The text functions settle sign and special cases around
 * the standard formatter's digits.
 */
#include "math/FixMath/Float.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace FixMath {

namespace {
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo31 = 2147483648.0;
}  // namespace

std::int64_t RoundToInt64(double v) {
  const double r = std::nearbyint(v);
  // Written as a negated range test so that NaN, which fails both comparisons, also takes this
  // exit. The upper bound is strict: 2^63 is an exact double but one more than the largest int64.
  if (!(r >= -kTwo63 && r < kTwo63)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::int32_t RoundToInt32(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -kTwo31 && r < kTwo31)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

std::int64_t TruncToInt64(double v) {
  const double r = std::trunc(v);
  if (!(r >= -kTwo63 && r < kTwo63)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string FormatGeneral(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  // Shortest round-trip digits first, then laid out by our own rule.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  const auto e = sci.find('e');
  std::string digits = sci.substr(0, e);
  const int exponent = std::stoi(sci.substr(e + 1));
  // From here the value is bare digits plus an exponent: 1234.5 arrives as 1.2345e+03 and becomes
  // "12345" with exponent 3, so the point goes back after four digits.
  if (digits.size() > 1) digits.erase(1, 1);  // drop the point
  std::string out = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      // 0.00123 has digits "123" and exponent -3, so two zeros follow the point.
      out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
      // Whole numbers are padded: 1200 has digits "12" and exponent 3, so two zeros are added.
      out += digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
             digits.substr(static_cast<size_t>(exponent + 1));
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (count > 1) out += "." + digits.substr(1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return out + exp;
}

std::string FormatFixed(double v, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s(buf);
  // Catches small negatives that round away: -0.004 with two decimals prints "-0.00" and loses its
  // sign, while "-0.01" holds another digit and keeps it.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace FixMath
