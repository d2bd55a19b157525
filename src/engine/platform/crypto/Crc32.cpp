/*
 * Computes CRC-32 with zlib; the inner call with null yields the starting value.
 */
#include "engine/platform/crypto/Crc32.h"

#include <zlib.h>

namespace engine::crypto {

std::uint32_t Crc32(ByteView data) {
  return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), data.data(), data.size()));
}

}  // namespace engine::crypto
