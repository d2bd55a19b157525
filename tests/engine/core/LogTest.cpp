/*
 * Checks the log's file output against real files in a temporary folder. The log is reached
 * through static calls, so the open file is state shared between tests, and the fixture closes it
 * after each one. The tests cover the text that reaches the file and the listeners, rotation by
 * size, and logging when the file system refuses to cooperate.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("stew-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "stewpot.log";
  }
  void TearDown() override {
    // Closed before the folder is removed, so the next test does not inherit an open file.
    engine::Log::CloseFile();
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir, file;
};

TEST_F(LogFileTest, TheFileGetsPlainTextAndListenersTheLineAsWritten) {
  engine::Log::OpenFile(file);
  engine::LogCapture capture;
  engine::Log::Info("<color=#00ff00>加载存档</color>");
  engine::Log::Info("a <color=#ff0000>red</color> word, and <b>bold</b> stays");
  engine::Log::CloseFile();
  // The file gets a level prefix and loses its colour tags, while other markup such as <b> is
  // kept.
  EXPECT_EQ(Read(file), "[info] 加载存档\n[info] a red word, and <b>bold</b> stays\n");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].text, "<color=#00ff00>加载存档</color>");
  EXPECT_EQ(engine::Log::PlainText("<color=#0000ff>unclosed"), "unclosed");
  // Without a closing '>' this is not a tag, so the text stays as it is.
  EXPECT_EQ(engine::Log::PlainText("a <color= without end"), "a <color= without end");
}

TEST_F(LogFileTest, TheFileRotatesKeepingOneOlderFile) {
  // With "[info] " (7) and the line end (1) each line takes 100 bytes, so ten fill the limit of
  // 1000 exactly.
  const std::string text(92, 'x');
  engine::Log::OpenFile(file, 1000);
  for (int i = 0; i < 25; ++i) engine::Log::Info(text);
  EXPECT_LE(fs::file_size(file), 1000u);
  EXPECT_TRUE(fs::exists(dir / "stewpot.log.1"));
  EXPECT_EQ(fs::file_size(dir / "stewpot.log.1"), 1000u);
  EXPECT_EQ(fs::file_size(file), 500u);  // 25 lines: 10 rotated away twice, 5 in the new file
  EXPECT_FALSE(fs::exists(dir / "stewpot.log.2"));

  // Reopened, it goes on counting from what is there.
  engine::Log::OpenFile(file, 1000);
  // Five lines bring the 500 bytes to 1000 and the sixth rotates, leaving 100.
  for (int i = 0; i < 6; ++i) engine::Log::Info(text);
  EXPECT_EQ(fs::file_size(file), 100u);
  EXPECT_EQ(fs::file_size(dir / "stewpot.log.1"), 1000u);
}

TEST_F(LogFileTest, ALogThatCannotBeWrittenNeverStopsTheGame) {
  // Where the file should be there is a folder, and the older file's place is a folder too.
  fs::create_directories(file);
  engine::Log::OpenFile(file, 100);
  EXPECT_NO_THROW(engine::Log::Info("lost"));
  fs::remove_all(file);

  engine::Log::OpenFile(file, 100);
  // A folder with something in it cannot be replaced by a rename, so rotation fails. Each line is
  // 48 bytes: two fit in 100, and the third forces the attempt.
  fs::create_directories(dir / "stewpot.log.1" / "inside");
  for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(engine::Log::Info(std::string(40, 'y')));
  EXPECT_LE(fs::file_size(file), 100u) << "started over in place when it cannot be renamed";

  fs::remove_all(dir);  // the whole folder gone under it
  EXPECT_NO_THROW(engine::Log::Info("after"));
  engine::LogCapture capture;
  engine::Log::Info("still heard");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "still heard"));
}

}  // namespace
