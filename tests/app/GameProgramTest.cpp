// The game program itself, started as a player starts it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StewPaths.h"

namespace {

namespace fs = std::filesystem;

struct Ended {
  int exitCode = -1;
  double seconds = 0;
  std::vector<std::string> errorLines;
};

/// Runs build/stewpot with `environment` changes ("NAME=value", or "NAME" to unset), killing it after
/// 30 s; stdout is dropped.
Ended RunGame(const std::vector<std::string>& environment) {
  fs::path dir = fs::temp_directory_path() / ("stewpot-game-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string unset, set;  // env takes its -u options before the assignments
  for (const auto& e : environment) (e.find('=') == std::string::npos ? unset += " -u " : set += " ") += e;
  std::string env = "env" + unset + set;
  std::string cmd = env + " timeout -s KILL 30 " + std::string(STEW_BUILD_DIR) + "/stewpot --data-dir " +
                    (dir / "data").string() + " > /dev/null 2> " + (dir / "err.txt").string();
  auto start = std::chrono::steady_clock::now();
  int status = std::system(cmd.c_str());
  Ended out;
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(dir / "err.txt");
  for (std::string line; std::getline(err, line);) out.errorLines.push_back(line);
  fs::remove_all(dir);
  return out;
}

TEST(GameProgram, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
  Ended run = RunGame({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_LT(run.seconds, 20);
  ASSERT_EQ(run.errorLines.size(), 1u) << (run.errorLines.empty() ? "" : run.errorLines[0]);
  EXPECT_EQ(run.errorLines[0], "stewpot: no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

TEST(GameProgram, ADisplayThatIsNotThereIsNoDisplayEither) {
  // SDL finds no X server there and would fall back on its offscreen driver.
  Ended run = RunGame({"DISPLAY=:7391", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_LT(run.seconds, 20);
  ASSERT_FALSE(run.errorLines.empty());
  EXPECT_EQ(run.errorLines.back(), "stewpot: no display: only SDL's offscreen driver could be started");
}

/// Waits up to `seconds` for `child` to end; its exit code, or -1 when it did not end in time.
int WaitFor(pid_t child, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    ::usleep(10000);
  }
  return -1;
}

pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
  pid_t child = ::fork();
  if (child == 0) {
    for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    ::unsetenv("SDL_VIDEODRIVER");  // a real window on the X server
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

TEST(GameProgram, SigtermEndsAWindowedGameWithinTwoSecondsHavingSaved) {
  if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb for a window";
  std::string display = ":" + std::to_string(400 + ::getpid() % 500);
  pid_t server = Start({"/usr/bin/Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {});
  ASSERT_GT(server, 0);
  fs::path dir = fs::temp_directory_path() / ("stewpot-window-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ::usleep(1500000);  // the server comes up
  pid_t game =
      Start({std::string(STEW_BUILD_DIR) + "/stewpot", "--data-dir", dir.string(), "--size", "640x360"},
            {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"});
  ASSERT_GT(game, 0);
  // Up once the title shows: its start-up lines are in the log.
  auto log = [&] {
    std::stringstream s;
    s << std::ifstream(dir / "stewpot.log").rdbuf();
    return s.str();
  };
  for (int i = 0; i < 600 && log().find("新存档") == std::string::npos; ++i) ::usleep(50000);
  ::usleep(1000000);
  ASSERT_EQ(WaitFor(game, 0), -1) << "the game ended by itself:\n" << log();
  auto start = std::chrono::steady_clock::now();
  ::kill(game, SIGTERM);
  int code = WaitFor(game, 2.0);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (code == -1) {
    ::kill(game, SIGKILL);
    WaitFor(game, 5);
  }
  ::kill(server, SIGTERM);
  WaitFor(server, 5);
  EXPECT_EQ(code, 0) << "ended after " << took << " s";
  EXPECT_NE(log().find("closing: running the quit hooks"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "saves/PlayerData.json"));
  fs::remove_all(dir);
}

}  // namespace
