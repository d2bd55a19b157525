#pragma once
// The whole game on the main scene, headless, from a new data folder with seed 7: the rig of the tests
// that play it through the host as the playtest does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StewPaths.h"
#include "app/Host.h"

namespace stewtest {

class GameRig : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("stewpot-game-" + std::to_string(::getpid()));
  std::unique_ptr<app::Host> host;

  void SetUp() override {
    std::filesystem::remove_all(dir);
    app::Options o;
    o.dataDir = dir;
    o.seedGiven = true;
    o.seed = 7;
    host = std::make_unique<app::Host>(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host->Start();
  }
  void TearDown() override {
    host.reset();
    std::filesystem::remove_all(dir);
  }
  /// Runs frames of 1/60 s, as the playtest's `wait` does.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host->Frame(1.0 / 60);
  }
  /// Whether `see` lists the window as visible.
  bool Shows(const std::string& window) {
    auto seen = host->See();
    for (auto& w : seen["windows"])
      if (w.get<std::string>() == window) return true;
    return false;
  }
};

}  // namespace stewtest
