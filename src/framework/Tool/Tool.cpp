/*
 * Holds the untemplated half of the encrypted object files, plus a stopwatch. The templates in the
 * header call CheckKey first, then pass serialized bytes to WriteEncrypted or take them from
 * ReadDecrypted; those two don't check the key string themselves. The stopwatch is one start time
 * shared by all callers of Watch.
 */
#include "framework/Tool/Tool.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/crypto/Aes.h"

namespace framework {

namespace {
std::chrono::steady_clock::time_point& WatchStart() {
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}
}  // namespace

void Tool::CheckKey(std::string_view keyString) {
  if (keyString.size() != 16) throw std::invalid_argument("the key string must be 16 characters");
  // The cast matters where char is signed: byte 0xC3 would be -61 there and pass the comparison.
  for (char c : keyString)
    if (static_cast<unsigned char>(c) > 0x7f) throw std::invalid_argument("the key string must be ASCII");
}

void Tool::WriteEncrypted(const std::filesystem::path& fileName, const nrbf::Bytes& plain,
                          std::string_view keyString) {
  auto key = engine::crypto::View(keyString);
  auto sealed = engine::crypto::AesEncrypt(plain, key, key);
  if (!sealed.Ok()) throw std::runtime_error("encryption failed: " + sealed.error);
  // Written beside, synced, then renamed over: a crash leaves the old file or the new one.
  std::filesystem::path temp = fileName;
  temp += ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + temp.string());
  std::size_t done = 0;
  // write may take fewer bytes than asked: if 60 of 100 go out, the next round sends 40 from
  // offset 60.
  while (done < sealed.bytes.size()) {
    ssize_t n = ::write(fd, sealed.bytes.data() + done, sealed.bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      std::filesystem::remove(temp);
      throw std::runtime_error("cannot write " + temp.string());
    }
    done += static_cast<std::size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  // Renaming only after a successful fsync keeps unsynced data from replacing the old file.
  if (synced) std::filesystem::rename(temp, fileName, ec);
  if (!synced || ec) {
    // The error_code overload does not throw on a failed removal, so the caller still gets the
    // error below.
    std::filesystem::remove(temp, ec);
    throw std::runtime_error("cannot replace " + fileName.string());
  }
}

nrbf::Bytes Tool::ReadDecrypted(const std::filesystem::path& fileName, std::string_view keyString) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + fileName.string());
  nrbf::Bytes sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // PKCS#7 padding makes even an empty plaintext one full block, so a complete file is never
  // empty.
  if (sealed.empty()) throw std::runtime_error(fileName.string() + " is empty");
  auto key = engine::crypto::View(keyString);
  auto plain = engine::crypto::AesDecrypt(sealed, key, key);
  if (!plain.Ok()) throw std::runtime_error(fileName.string() + ": " + plain.error);
  return std::move(plain.bytes);
}

std::int64_t Tool::Watch(const char* msg, std::int64_t cost) {
  auto now = std::chrono::steady_clock::now();
  std::int64_t ms = 0;
  if (msg) {
    // The first call of the run starts the watch here, so it measures 0.
    ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - WatchStart()).count();
    if (ms > cost) engine::Log::Info(fmt::format("{} total: {} ms", msg, ms));
  }
  // The clock is read anew, so time spent logging is not counted in the next interval.
  WatchStart() = std::chrono::steady_clock::now();
  return ms;
}

}  // namespace framework
