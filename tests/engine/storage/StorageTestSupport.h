/*
 * Gives storage tests a directory of their own under the system's temporary path, with helpers to
 * plant, read and look for files without going through the engine's storage code.
 */
#pragma once
// A fresh data folder per test, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace stewtest {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    // The process id and a random number keep test processes that run at the same time apart.
    path_ = std::filesystem::temp_directory_path() /
            ("stew-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same directory a second time, while the other object might still use
  // it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

  void Write(const std::string& rel, const std::string& text) const {
    auto file = path_ / rel;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, so use Has to tell missing from empty.
  std::string Read(const std::string& rel) const {
    std::ifstream in(path_ / rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Has(const std::string& rel) const { return std::filesystem::exists(path_ / rel); }

 private:
  std::filesystem::path path_;
};

}  // namespace stewtest
