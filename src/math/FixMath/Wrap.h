#pragma once
// Two's-complement integer steps that wrap instead of overflowing, and divisions that never trap:
// the same bits on every machine, with no undefined behaviour.
#include <cstdint>

namespace FixMath::Wrap {

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Sub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Neg(std::int64_t a) {
  return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a));
}
/// Shift counts are taken & 63.
constexpr std::int64_t Shl(std::int64_t a, int count) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << (count & 63));
}
constexpr std::int64_t Shr(std::int64_t a, int count) { return a >> (count & 63); }
/// Truncating division; INT64_MIN / -1 gives INT64_MIN. The caller decides what a zero divisor means.
constexpr std::int64_t Div(std::int64_t a, std::int64_t b) { return b == -1 ? Neg(a) : a / b; }
/// Remainder with the dividend's sign; % -1 gives 0.
constexpr std::int64_t Rem(std::int64_t a, std::int64_t b) { return b == -1 ? 0 : a % b; }

constexpr std::int32_t Add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Neg32(std::int32_t a) {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}
constexpr std::int32_t Shl32(std::int32_t a, int count) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << (count & 31));
}
constexpr std::int32_t Div32(std::int32_t a, std::int32_t b) { return b == -1 ? Neg32(a) : a / b; }
/// The low 32 bits, as a signed int.
constexpr std::int32_t Low32(std::int64_t a) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(a)));
}

}  // namespace FixMath::Wrap
