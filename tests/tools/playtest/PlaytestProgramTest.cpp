// The playtest program itself: commands in, one JSON line out for each, and the end of input quits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "StewPaths.h"
#include "engine/core/Json.h"

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the program did not exit by itself, for example when a signal ended it.
struct Run {
  int exitCode = -1;
  std::vector<engine::Json> answers;
  std::string errors;
};

// Runs the built program through the shell and returns once it has ended. Input comes from a file,
// so the end of input follows the last command. The directory carries the process id, which keeps
// test processes running side by side apart.
Run Playtest(const std::string& commands, const std::string& options = "") {
  fs::path dir = fs::temp_directory_path() / ("stewpot-playtest-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // program reads it.
  std::ofstream(dir / "in.txt") << commands;
  // options goes in as plain text and the shell splits it, so "--scene nowhere" arrives as two
  // arguments.
  std::string cmd = std::string(STEW_BUILD_DIR) + "/playtest --data-dir " + (dir / "data").string() + " " +
                    options + " < " + (dir / "in.txt").string() + " > " + (dir / "out.txt").string() +
                    " 2> " + (dir / "err.txt").string();
  Run run;
  int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream out(dir / "out.txt");
  // Each line is parsed on its own, which holds the program to one JSON value per line and nothing
  // else on standard output.
  for (std::string line; std::getline(out, line);) run.answers.push_back(engine::Json::parse(line));
  std::stringstream err;
  err << std::ifstream(dir / "err.txt").rdbuf();
  run.errors = err.str();
  fs::remove_all(dir);
  return run;
}

TEST(PlaytestProgram, AnswersEachLineAndQuitsAtTheEndOfInput) {
  // The unknown "fly" stands in the middle to show that a refused command does not end the
  // session: "shot" after it is still answered. No "quit" is sent, so the exit code 0 comes from
  // the end of input.
  auto run = Playtest("wait 1\nsee\nstats\nfly\nshot " +
                      (fs::temp_directory_path() / "pt-title.png").string() + "\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Stops the test here, since the checks below index the answers.
  ASSERT_EQ(run.answers.size(), 5u) << run.errors;
  EXPECT_EQ(run.answers[0]["ok"], true);
  EXPECT_TRUE(run.answers[1]["windows"].is_array());
  EXPECT_FALSE(run.answers[1]["objects"].empty());
  EXPECT_GE(run.answers[2]["objects"].get<int>(), 10);
  EXPECT_EQ(run.answers[3]["ok"], false);
  EXPECT_GT(run.answers[4]["drawCalls"].get<int>(), 0);
  for (auto& a : run.answers) EXPECT_TRUE(a["log"].is_array());
}

TEST(PlaytestProgram, AWrongSceneIsRefusedNamingIt) {
  auto run = Playtest("", "--scene nowhere");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("nowhere"), std::string::npos) << run.errors;
  // The refusal goes to standard error alone; standard output stays empty.
  EXPECT_TRUE(run.answers.empty());
}

// SIGINT and SIGTERM end the game the way closing the window does: quit hooks, then exit 0.
TEST(PlaytestProgram, QuitSignalsRunTheQuitHooksAndExitZero) {
  for (int signal : {SIGTERM, SIGINT}) {
    fs::path dir = fs::temp_directory_path() /
                   ("stewpot-signal-" + std::to_string(::getpid()) + "-" + std::to_string(signal));
    // A log left by an earlier run under the same process id would end the wait below too soon and
    // could satisfy the check for the closing line.
    fs::remove_all(dir);
    // Both strings are made before the fork, so the child has nothing left to do but plain system
    // calls.
    std::string program = std::string(STEW_BUILD_DIR) + "/playtest";
    std::string dataDir = dir.string();
    // The parent keeps the write end open, so the child meets no end of input and only the signal
    // can end it.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The playtest waits on its input, which stays open, until the signal comes.
      ::dup2(input[0], 0);
      ::close(input[1]);
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      ::execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    // Wait until the game is up (its log exists), then signal it.
    for (int i = 0; i < 200 && !fs::exists(dir / "stewpot.log"); ++i) ::usleep(20000);
    ::usleep(300000);
    ::kill(child, signal);
    // The write end is closed only after the wait. Closing it earlier would end the input, which
    // also makes the program exit with 0 and would hide a signal that did nothing.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    EXPECT_TRUE(WIFEXITED(status)) << signal;
    // This also catches a program that could not be started, because the child then leaves with
    // 127.
    EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
    std::stringstream log;
    log << std::ifstream(dir / "stewpot.log").rdbuf();
    // The exit code alone does not show that the hooks ran; the log line does.
    EXPECT_NE(log.str().find("closing: running the quit hooks"), std::string::npos) << signal;
    fs::remove_all(dir);
  }
}

}  // namespace
