#pragma once
// AES with 128-, 192- or 256-bit keys in CBC or ECB mode, always with PKCS#7 padding. Empty data or an
// empty key is a programming error and throws std::invalid_argument; every other refusal (a key of
// another length, an IV that is not 16 bytes in CBC, ciphertext that does not decrypt) comes back as an
// error in the result.
#include "engine/platform/crypto/Bytes.h"

namespace engine::crypto {

enum class AesMode { Cbc, Ecb };

/// `iv` is ignored in ECB.
ByteResult AesEncrypt(ByteView data, ByteView key, ByteView iv, AesMode mode = AesMode::Cbc);
ByteResult AesDecrypt(ByteView data, ByteView key, ByteView iv, AesMode mode = AesMode::Cbc);

}  // namespace engine::crypto
