#pragma once
// CRC-32 as zip and PNG compute it.
#include <cstdint>

#include "engine/platform/crypto/Bytes.h"

namespace engine::crypto {

std::uint32_t Crc32(ByteView data);
/// Of the text's UTF-8 bytes.
inline std::uint32_t Crc32(std::string_view utf8) { return Crc32(View(utf8)); }

}  // namespace engine::crypto
