#pragma once
// Base64 with the standard alphabet and "=" padding. Decoding is strict: no white space, the length a
// multiple of four, padding only at the end, no stray bits in the last character.
#include "engine/platform/crypto/Bytes.h"

namespace engine::crypto {

std::string Base64Encode(ByteView data);
inline std::string Base64Encode(std::string_view text) { return Base64Encode(View(text)); }
ByteResult Base64Decode(std::string_view text);

}  // namespace engine::crypto
