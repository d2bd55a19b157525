/*
 * Converts between bytes and base64 text, leaving the conversion itself to OpenSSL.
 * EVP_DecodeBlock tolerates surrounding white space and counts padding as zero bytes, so
 * Base64Decode checks the text first and trims the result afterwards.
 */
#include "engine/platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Encode(ByteView data) {
  // Each started group of three bytes takes four characters, so 4 bytes give 8. The NUL that
  // EVP_EncodeBlock appends lands on the string's own terminator.
  std::string out(4 * ((data.size() + 2) / 3), '\0');
  if (!data.empty())
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  return out;
}

ByteResult Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return {{}, "base64: the length is not a multiple of four"};
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::string_view body = text.substr(0, text.size() - padding);
  for (size_t i = 0; i < body.size(); ++i)
    if (Value(body[i]) < 0) return {{}, "base64: unexpected character at " + std::to_string(i)};
  if (padding > 0) {
    // The unused low bits of the last character must be zero, or two texts would mean the same bytes.
    int last = Value(body.back());
    // "QQ==" passes, as Q is 16 and its low four bits are clear; "QR==" fails, as R is 17.
    if ((padding == 1 && (last & 3)) || (padding == 2 && (last & 15)))
      return {{}, "base64: stray bits before the padding"};
  }
  Bytes out(text.size() / 4 * 3);
  if (!text.empty())
    EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
  // "QQ==" decodes to three bytes, of which only the first is data.
  out.resize(out.size() - padding);
  return {std::move(out), {}};
}

}  // namespace engine::crypto
