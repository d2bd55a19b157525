#pragma once
// Message digests (MD5, SHA-1) and the SHA-1 key derivation that older save and bundle formats use.
#include <array>

#include "engine/platform/crypto/Bytes.h"

namespace engine::crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha1Digest = std::array<std::uint8_t, 20>;

Md5Digest Md5(ByteView data);
std::string Md5Hex(ByteView data);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(View(text)); }

Sha1Digest Sha1(ByteView data);
std::string Sha1Hex(ByteView data);
inline std::string Sha1Hex(std::string_view text) { return Sha1Hex(View(text)); }

/// `length` key bytes from a password: the first 20 are PBKDF1 over SHA-1 (T1 = SHA1(password || salt),
/// Ti = SHA1(Ti-1), Tc after `iterations`); block k >= 1 beyond them is SHA1(decimal k || Tc-1), with
/// T0 = password || salt. Fewer than one iteration counts as one.
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, size_t length);

}  // namespace engine::crypto
