/*
 * Hashes whole buffers in one call through OpenSSL's EVP interface, and builds a key derivation on
 * its SHA-1.
 */
#include "engine/platform/crypto/Digest.h"

#include <algorithm>

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

// N must match the size of md's digest, since EVP_Digest writes that many bytes whatever N is.
template <size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, ByteView data) {
  std::array<std::uint8_t, N> out{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr);
  return out;
}

}  // namespace

Md5Digest Md5(ByteView data) { return Digest<16>(EVP_md5(), data); }
std::string Md5Hex(ByteView data) { return Hex(Md5(data)); }

Sha1Digest Sha1(ByteView data) { return Digest<20>(EVP_sha1(), data); }
std::string Sha1Hex(ByteView data) { return Hex(Sha1(data)); }

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, size_t length) {
  Bytes previous(password.begin(), password.end());  // T0
  previous.insert(previous.end(), salt.begin(), salt.end());
  // Stops one round short, so that previous stays Tc-1 for the counter blocks. With 3 iterations
  // the loop hashes twice and the third hash is first.
  for (int i = 1; i < iterations; ++i) {
    Sha1Digest next = Sha1(previous);
    previous.assign(next.begin(), next.end());
  }
  Sha1Digest first = Sha1(previous);  // Tc
  Bytes out(first.begin(), first.end());
  // A length of 48 takes blocks 1 and 2, making 60 bytes, which are then cut.
  for (size_t block = 1; out.size() < length; ++block) {
    std::string counter = std::to_string(block);
    Bytes input(counter.begin(), counter.end());
    input.insert(input.end(), previous.begin(), previous.end());
    Sha1Digest more = Sha1(input);
    out.insert(out.end(), more.begin(), more.end());
  }
  out.resize(length);
  return out;
}

}  // namespace engine::crypto
