/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public functions go
 * through Run, which checks the input, picks the cipher by key length and mode, then makes the
 * init, update and final calls in that order on a context used for that one call. A failing step
 * returns an error with no bytes, so partial output is not handed out.
 */
#include "engine/platform/crypto/Aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

constexpr size_t kBlock = 16;

const EVP_CIPHER* CipherFor(size_t keyBytes, AesMode mode) {
  bool cbc = mode == AesMode::Cbc;
  switch (keyBytes) {
    case 16:
      return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
      return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
      return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
      return nullptr;
  }
}

ByteResult Run(bool encrypt, ByteView data, ByteView key, ByteView iv, AesMode mode) {
  if (data.empty())
    throw std::invalid_argument(encrypt ? "AES: nothing to encrypt" : "AES: nothing to decrypt");
  if (key.empty()) throw std::invalid_argument("AES: empty key");
  const EVP_CIPHER* cipher = CipherFor(key.size(), mode);
  if (!cipher) return {{}, "AES: the key must be 16, 24 or 32 bytes, not " + std::to_string(key.size())};
  if (mode == AesMode::Cbc && iv.size() != kBlock)
    return {{}, "AES: the CBC initial vector must be 16 bytes, not " + std::to_string(iv.size())};
  if (!encrypt && data.size() % kBlock != 0) return {{}, "AES: ciphertext is not a whole number of blocks"};

  // The smart pointer frees the context on every return path below.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  if (!ctx) return {{}, "AES: out of memory"};
  const unsigned char* ivp = mode == AesMode::Cbc ? iv.data() : nullptr;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivp, encrypt ? 1 : 0) != 1)
    return {{}, "AES: could not start the cipher"};
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes encrypt to 32, and so do
  // 20.
  Bytes out(data.size() + kBlock);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
    return {{}, "AES: the cipher failed"};
  // Writes behind what the update produced; when decrypting, this is the step that checks the
  // padding and strips it.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    return {{}, encrypt ? "AES: the cipher failed" : "AES: bad padding (wrong key or damaged data)"};
  out.resize(static_cast<size_t>(written + tail));
  return {std::move(out), {}};
}

}  // namespace

ByteResult AesEncrypt(ByteView data, ByteView key, ByteView iv, AesMode mode) {
  return Run(true, data, key, iv, mode);
}

ByteResult AesDecrypt(ByteView data, ByteView key, ByteView iv, AesMode mode) {
  return Run(false, data, key, iv, mode);
}

}  // namespace engine::crypto
