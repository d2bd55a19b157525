// Runs both number families over fixed-seed operands and has an independent model (exact integers and
// fractions, in Python) recompute every result bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "StewPaths.h"
#include "math/model/NumberCases.h"

namespace {

// STEW_MODEL_COUNT raises the count for a long run.
int PerOperation() {
  const char* count = std::getenv("STEW_MODEL_COUNT");
  return count ? std::atoi(count) : 4000;
}

TEST(NumberModel, BothFamiliesAgreeWithAnExactModel) {
  const std::filesystem::path model =
      std::filesystem::path(STEW_SOURCE_DIR) / "tests/math/model/number_model.py";
  const std::filesystem::path cases = std::filesystem::path(STEW_BUILD_DIR) / "number_model_cases.txt";
  {
    std::ofstream out(cases);
    number_cases::Write(out, PerOperation());
  }
  // Debian's interpreter first: the model needs nothing beyond its standard library.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command = python + " " + model.string() + " " + cases.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string report;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("agree"), std::string::npos) << report;
}

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run: " + command;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The same lines from an arm64 build of the number code, run under user-mode emulation.
TEST(NumberModel, Arm64WritesTheSameLines) {
  const std::filesystem::path source(STEW_SOURCE_DIR);
  const std::filesystem::path work = std::filesystem::path(STEW_BUILD_DIR) / "number_model_arm64";
  if (!std::filesystem::exists("/usr/bin/aarch64-linux-gnu-g++") ||
      !std::filesystem::exists("/usr/bin/qemu-aarch64")) {
    GTEST_SKIP() << "needs g++-aarch64-linux-gnu and qemu-user";
  }
  std::filesystem::create_directories(work / "include");
  // Only the formatting headers are shared with the host, compiled header-only.
  std::filesystem::remove(work / "include/fmt");
  std::filesystem::create_directory_symlink("/usr/include/fmt", work / "include/fmt");
  {
    std::ofstream driver(work / "driver.cpp");
    driver << "#include <cstdlib>\n#include <iostream>\n#include \"math/model/NumberCases.h\"\n"
           << "int main(int, char** argv) { number_cases::Write(std::cout, std::atoi(argv[1])); }\n";
  }
  std::string sources = (source / "src/engine/core/Log.cpp").string();
  auto newest = std::max({std::filesystem::last_write_time(source / "tests/math/model/NumberCases.h"),
                          std::filesystem::last_write_time(source / "src/engine/core/Log.h"),
                          std::filesystem::last_write_time(source / "src/engine/core/Log.cpp")});
  // The number folders only: the colliders beside them use the scene.
  for (const char* folder : {"src/math/FixMath", "src/math/FixInt"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
      if (entry.path().extension() == ".cpp") sources += " " + entry.path().string();
      newest = std::max(newest, std::filesystem::last_write_time(entry.path()));
    }
  const std::string binary = (work / "driver").string();
  const std::string build =
      "/usr/bin/aarch64-linux-gnu-g++ -std=c++20 -O1 -ffp-contract=off -static -DFMT_HEADER_ONLY -I" +
      (source / "src").string() + " -I" + (source / "tests").string() + " -isystem " +
      (work / "include").string() + " " + (work / "driver.cpp").string() + " " + sources + " -o " + binary +
      " 2>&1";
  // The cross build takes a while: only when the number code changed since the last one.
  const bool fresh = std::filesystem::exists(binary) && std::filesystem::last_write_time(binary) > newest;
  if (!fresh) std::filesystem::remove(binary);
  const std::string errors = fresh ? "" : RunCommand(build);
  ASSERT_TRUE(std::filesystem::exists(binary)) << errors;
  const std::string arm =
      RunCommand("/usr/bin/qemu-aarch64 " + binary + " " + std::to_string(PerOperation()));
  std::ostringstream native;
  number_cases::Write(native, PerOperation());
  EXPECT_EQ(arm.size(), native.str().size());
  EXPECT_TRUE(arm == native.str()) << "the two machines disagree";
}

}  // namespace
