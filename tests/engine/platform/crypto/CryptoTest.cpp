/*
 * Checks AES, the digests, key derivation, Base64 and CRC-32 against published values, round trips
 * and bad input. Expected bytes are written as hex: FromHex turns them into input, and Hex turns
 * results back into text for comparing. The AES and Base64 decoding calls report bad input through
 * a ByteResult, while empty AES data or an empty key throws.
 */
#include <gtest/gtest.h>

#include "engine/platform/crypto/Aes.h"
#include "engine/platform/crypto/Base64.h"
#include "engine/platform/crypto/Crc32.h"
#include "engine/platform/crypto/Digest.h"

namespace {

using namespace engine::crypto;

// Malformed hex fails the test but still returns empty bytes, because ASSERT can't be used in a
// function that returns a value.
Bytes FromHex(std::string_view hex) {
  auto bytes = ParseHex(hex);
  EXPECT_TRUE(bytes) << hex;
  return bytes.value_or(Bytes{});
}

// The range has to lie within the bytes, as nothing here checks it. The casts are there because
// iterator offsets are signed.
Bytes Slice(const Bytes& b, size_t from, size_t count) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
               b.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// NIST SP 800-38A, appendix F: the same four blocks under each key size and mode.
constexpr std::string_view kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
// Passed for the ECB rows as well, where it has no effect on the result.
constexpr std::string_view kIv = "000102030405060708090a0b0c0d0e0f";

// All hex. The length of the key selects the key size: 32, 48 or 64 digits are 16, 24 or 32 bytes.
// The cipher text covers the four plain blocks and leaves out the padding block.
struct AesVector {
  const char* name;
  AesMode mode;
  std::string_view key, cipher;
};

// Other tests take the key of the first row as their 16-byte key, so a 128-bit row has to stay on
// top.
const AesVector kAesVectors[] = {
    {"ECB-128", AesMode::Ecb, "2b7e151628aed2a6abf7158809cf4f3c",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    {"ECB-192", AesMode::Ecb, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
    {"ECB-256", AesMode::Ecb, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"CBC-128", AesMode::Cbc, "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"CBC-192", AesMode::Cbc, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"CBC-256", AesMode::Cbc, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(Aes, PublishedVectorsWithPaddingAndRoundTrip) {
  Bytes plain = FromHex(kPlain), iv = FromHex(kIv);
  for (const AesVector& v : kAesVectors) {
    SCOPED_TRACE(v.name);
    Bytes key = FromHex(v.key);
    ByteResult sealed = AesEncrypt(plain, key, iv, v.mode);
    // Stops on a refusal, since a refused result has no bytes and Slice below would reach past its
    // end.
    ASSERT_TRUE(sealed.Ok()) << sealed.error;
    // Whole blocks gain one block of padding; the blocks before it are the published ones.
    ASSERT_EQ(sealed.bytes.size(), plain.size() + 16);
    EXPECT_EQ(Hex(Slice(sealed.bytes, 0, plain.size())), v.cipher);
    ByteResult opened = AesDecrypt(sealed.bytes, key, iv, v.mode);
    ASSERT_TRUE(opened.Ok()) << opened.error;
    EXPECT_EQ(opened.bytes, plain);
  }
}

TEST(Aes, PadsShortDataAndChainsOnlyInCbc) {
  Bytes key = FromHex(kAesVectors[0].key), iv = FromHex(kIv);
  for (size_t n : {1u, 15u, 16u, 17u}) {
    Bytes data(n, 0x41);
    ByteResult sealed = AesEncrypt(data, key, iv, AesMode::Cbc);
    // Padding is always added, at least one byte of it: 1 and 15 bytes grow to 16, while 16 and 17
    // grow to 32.
    EXPECT_EQ(sealed.bytes.size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(AesDecrypt(sealed.bytes, key, iv, AesMode::Cbc).bytes, data) << n;
  }
  // ECB encrypts each block by itself, so equal blocks stay equal. CBC mixes the previous cipher
  // block into the next one, which makes them differ.
  Bytes twoEqualBlocks(32, 0x07);
  Bytes ecb = AesEncrypt(twoEqualBlocks, key, {}, AesMode::Ecb).bytes;
  Bytes cbc = AesEncrypt(twoEqualBlocks, key, iv, AesMode::Cbc).bytes;
  EXPECT_EQ(Slice(ecb, 0, 16), Slice(ecb, 16, 16));
  EXPECT_NE(Slice(cbc, 0, 16), Slice(cbc, 16, 16));
}

TEST(Aes, RefusalsAreErrorValuesExceptEmptyInput) {
  Bytes key = FromHex(kAesVectors[0].key), iv = FromHex(kIv), data = FromHex(kPlain);
  // No mode is named here; the short iv case below shows that the default mode needs an IV.
  Bytes sealed = AesEncrypt(data, key, iv).bytes;
  Bytes otherKey = key;
  // One changed bit is enough. The sealed bytes hold no check value besides the padding, so a
  // wrong key shows as padding that doesn't fit. The inputs are fixed, which makes the outcome the
  // same on each run.
  otherKey[0] ^= 1;
  Bytes damaged = sealed;
  // 79 bytes remain of 80, which is no longer a multiple of 16.
  damaged.pop_back();
  struct Case {
    const char* name;
    ByteResult result;
  } cases[] = {
      {"short key", AesEncrypt(data, Bytes(10, 1), iv)}, {"long key", AesDecrypt(sealed, Bytes(33, 1), iv)},
      {"short iv", AesEncrypt(data, key, Bytes(8, 0))},  {"not whole blocks", AesDecrypt(damaged, key, iv)},
      {"wrong key", AesDecrypt(sealed, otherKey, iv)},
  };
  // A refusal must also leave the bytes empty, so a caller never gets half a result.
  for (auto& c : cases) {
    EXPECT_FALSE(c.result.Ok()) << c.name;
    EXPECT_TRUE(c.result.bytes.empty()) << c.name;
  }
  EXPECT_TRUE(AesEncrypt(data, key, {}, AesMode::Ecb).Ok());  // ECB needs no IV
  // Empty data and an empty key throw instead of returning an error, in ECB mode too.
  EXPECT_THROW(AesEncrypt({}, key, iv), std::invalid_argument);
  EXPECT_THROW(AesDecrypt({}, key, iv), std::invalid_argument);
  EXPECT_THROW(AesEncrypt(data, {}, iv), std::invalid_argument);
  EXPECT_THROW(AesDecrypt(sealed, {}, iv, AesMode::Ecb), std::invalid_argument);
}

TEST(Digest, Md5AndSha1Vectors) {
  struct Case {
    std::string text;
    const char* md5;
  } md5[] = {
      // RFC 1321, appendix A.5
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The lengths matter: 62 characters leave no room in the first 64-byte block for the padding and
  // length, and 80 characters are more than one block of text.
  for (auto& c : md5) EXPECT_EQ(Md5Hex(c.text), c.md5) << c.text;

  // FIPS 180 examples.
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // 56 characters fill the first block so far that the 8-byte length has to go into a second one.
  EXPECT_EQ(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  Sha1Digest raw = Sha1(View("abc"));
  // The raw digest has its 20 bytes in the order of the hex text, from a9 to 9d.
  EXPECT_EQ(raw[0], 0xa9);
  EXPECT_EQ(raw[19], 0x9d);
}

TEST(Digest, DeriveKeyIsPbkdf1ThenCountedBlocks) {
  Bytes salt = FromHex("78578e5a5d63cb06");
  // The classic PBKDF1-SHA1 vector gives 16 bytes; the full 20 continue it.
  Bytes key = DeriveKey("password", salt, 1000, 20);
  EXPECT_EQ(Hex(key), "dc7fc17de96b3e3737e60afd334b0580b4e35efe");
  // Asking for fewer bytes gives the start of the longer key.
  EXPECT_EQ(Hex(DeriveKey("password", salt, 1000, 16)), "dc7fc17de96b3e3737e60afd334b0580");
  // Past one hash: SHA1("1" || T999), then SHA1("2" || T999).
  Bytes longer = DeriveKey("password", salt, 1000, 48);
  // 48 bytes are 20 + 20 + 8, so the third hash is cut to its first 8 bytes.
  EXPECT_EQ(Hex(longer),
            "dc7fc17de96b3e3737e60afd334b0580b4e35efe"
            "47c649e328e30e1231f1f811d3bf584b3a0fa2ec"
            "f76ef50ee42a0e07");
  // One iteration is SHA1(password || salt) itself.
  Sha1Digest once = Sha1(Bytes{'p', 'w', 0x01, 0x02});
  EXPECT_EQ(DeriveKey("pw", Bytes{0x01, 0x02}, 1, 20), Bytes(once.begin(), once.end()));
  // A count of zero is treated as one iteration.
  EXPECT_EQ(DeriveKey("pw", Bytes{0x01, 0x02}, 0, 20), DeriveKey("pw", Bytes{0x01, 0x02}, 1, 20));
}

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  // Three bytes become four characters. The single f is 01100110: its first six bits are 25, Z,
  // and the other two filled up with zeros are 32, g; two = signs complete the group.
  for (auto [plain, coded] : cases) {
    EXPECT_EQ(Base64Encode(plain), coded);
    ByteResult back = Base64Decode(coded);
    ASSERT_TRUE(back.Ok()) << coded << ": " << back.error;
    EXPECT_EQ(std::string(back.bytes.begin(), back.bytes.end()), plain);
  }
  // Covers zero and the values above 127, which the text cases don't reach.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)).bytes, all);
}

TEST(Base64, RefusesBadInput) {
  // Refused are lengths that are no multiple of four, blanks and line ends, too many = signs, data
  // after the padding, and the - of the URL alphabet. The last two have leftover bits that aren't
  // zero: h is 33, or 100001, and its low four bits belong to no byte.
  for (const char* bad :
       {"Zg=", "Zm9", "Zm 9v", "Zm9v\n", "Z===", "====", "Zg==Zg==", "Zm9-", "Zh==", "Zm9="})
    EXPECT_FALSE(Base64Decode(bad).Ok()) << bad;
}

TEST(Crc32, OfBytesAndText) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  // With no input the starting value of all ones is only inverted at the end, which gives 0.
  EXPECT_EQ(Crc32(""), 0u);
  Bytes utf8{0xe7, 0x8c, 0xab};  // 猫
  // Text is summed as its UTF-8 bytes, so this source file has to be compiled as UTF-8.
  EXPECT_EQ(Crc32("猫"), Crc32(utf8));
  EXPECT_NE(Crc32("猫"), Crc32("犬"));
}

}  // namespace
