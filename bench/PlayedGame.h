#pragma once
// The game on a new data folder with a fixed seed, headless, driven by the playtest's protocol as a player
// drives it; and the thread's processor time, which other work on a shared machine does not move.
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "StewPaths.h"
#include "app/Host.h"
#include "playtest/HostGame.h"
#include "playtest/Protocol.h"

namespace bench {

inline double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class PlayedGame {
 public:
  /// `name` keeps the data folders of two benchmarks apart.
  explicit PlayedGame(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("stewpot-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    app::Options o;
    o.dataDir = dir_;
    o.seedGiven = true;
    o.seed = 7;
    host_ = std::make_unique<app::Host>(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host_->Start();
    game_ = std::make_unique<playtest::HostGame>(*host_);
    protocol_ = std::make_unique<playtest::Protocol>(*game_);
  }
  ~PlayedGame() {
    protocol_.reset();
    game_.reset();
    host_.reset();
    std::filesystem::remove_all(dir_);
  }
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;

  /// Runs one command; a refusal ends the benchmark with its error.
  engine::Json Do(const std::string& command) {
    engine::Json answer = protocol_->Handle(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Host> host_;
  std::unique_ptr<playtest::HostGame> game_;
  std::unique_ptr<playtest::Protocol> protocol_;
};

}  // namespace bench
