#pragma once
// Byte strings for the crypto wrappers, and the result of an operation that can refuse its input.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The bytes of a text, as they are (UTF-8 stays UTF-8).
inline ByteView View(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Bytes, or the reason there are none.
struct ByteResult {
  Bytes bytes;
  std::string error;
  bool Ok() const { return error.empty(); }
};

/// Lower-case hex, two digits a byte.
std::string Hex(ByteView bytes);
/// Either case; empty for an odd length or a non-hex digit.
std::optional<Bytes> ParseHex(std::string_view hex);

}  // namespace engine::crypto
