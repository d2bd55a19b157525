/*
 * Drives a headless app::Host against a throwaway data folder and checks what it reports, logs and
 * leaves on disk. Each test creates the folder before the host, so the host is destroyed first and
 * its files can still be inspected afterwards.
 */
#include "app/Host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "StewPaths.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps parallel test processes apart, but two of these alive in one process would
// share a path and delete each other's files. The constructor clears leftovers of an aborted run
// and does not create the folder.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("stewpot-host-" + std::to_string(::getpid()));
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

app::Options Headless(const fs::path& data) {
  app::Options o;
  o.dataDir = data;
  o.seedGiven = true;
  o.seed = 3;
  return o;
}

// The title window comes up headless over the dark shop, and quitting runs the quit hooks once.
TEST(Host, TheTitleShowsAndQuittingRunsTheQuitHooks) {
  TempDir dir;
  // Declared outside the host's block so that messages logged while the host is being destroyed
  // are counted too.
  engine::LogCapture log;
  {
    app::Host host(Headless(dir.path), STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host.Start();
    for (int i = 0; i < 60; ++i) host.Frame(1.0 / 60);
    auto seen = host.See();
    std::vector<std::string> paths;
    for (auto& o : seen["objects"]) paths.push_back(o["path"]);
    for (const char* expected :
         {"UIRoot/UIMazeStart/UIContent/bg4Image", "UIRoot/UIMazeStart/UIContent/bg5Image",
          "UIRoot/UIMazeStart/UIContent/TitleText", "UIRoot/UIMazeStart/UIContent/StartGameButton"})
      EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
    bool titled = false;
    for (auto& o : seen["objects"]) titled = titled || o["text"] == "炖锅小馆";
    EXPECT_TRUE(titled);

    glm::vec2 at;
    std::string error;
    EXPECT_TRUE(host.Locate("StartGameButton", at, error));
    EXPECT_FALSE(host.Locate("Lighthouse", at, error));
    EXPECT_NE(error.find("Lighthouse"), std::string::npos);

    host.GetEngine().Get<engine::Preferences>().SetInt("volume", 7);
    host.Quit();
    // The repeated call is deliberate: an exception logged by a second quit would fail the count
    // at the end.
    host.Quit();
    EXPECT_TRUE(host.GetEngine().QuitRequested());
  }
  // Checked after the host's scope has closed, so whatever it writes up to its destruction is on
  // disk.
  EXPECT_TRUE(fs::exists(dir.path / "preferences.json")) << "the quit hooks save the preferences";
  EXPECT_TRUE(fs::exists(dir.path / "stewpot.log"));
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// A restart in one process, as the tests and the random play make it: the second game loads the save the
// first one left, with no trace of the first one's roles.
TEST(Host, ASecondHostInOneProcessStartsClean) {
  TempDir dir;
  engine::LogCapture log;
  // The folder stands outside the loop and the host inside it: the second run finds the first
  // one's files, yet the two hosts never exist together.
  for (int run = 0; run < 2; ++run) {
    app::Host host(Headless(dir.path), STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host.Start();
    host.Frame(1.0 / 60);
    host.Quit();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST(Host, ShotsHoldAtEveryAspect) {
  TempDir dir;
  // The height stays at 1080 while the width grows from 4:3 through 16:9 to 21:9, so a failure
  // points to horizontal layout.
  for (glm::ivec2 size : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)}) {
    auto o = Headless(dir.path);
    o.size = size;
    app::Host host(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host.Start();
    host.Frame(1.0 / 60);
    auto seen = host.See();
    for (auto& obj : seen["objects"])
      if (obj["path"] != "UIRoot/UIMazeStart/UIMask") {
        // Nothing of the title window leaves the screen, whatever its aspect.
        EXPECT_GE(obj["rect"][0].get<int>(), 0) << size.x << " " << obj["path"];
        // The rect holds left, top, width and height, so the right edge is a sum: at width 1440,
        // an object at 1400 that is 60 wide ends at 1460 and fails.
        EXPECT_LE(obj["rect"][0].get<int>() + obj["rect"][2].get<int>(), size.x)
            << size.x << " " << obj["path"];
        EXPECT_GE(obj["rect"][1].get<int>(), 0) << size.x << " " << obj["path"];
        EXPECT_LE(obj["rect"][1].get<int>() + obj["rect"][3].get<int>(), size.y)
            << size.x << " " << obj["path"];
      }
    // The width in the name keeps the pictures apart, since all sizes share one folder.
    fs::path png = dir.path / ("title-" + std::to_string(size.x) + ".png");
    EXPECT_GT(host.Shot(png), 0);
    EXPECT_GT(fs::file_size(png), 10000u);
  }
}

}  // namespace
