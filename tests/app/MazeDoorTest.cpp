// The maze door, tapped again while the hero is already walking to it: the game enters the maze once. A
// second entry used to build a new map under a fight that the first entry had opened again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "StewPaths.h"
#include "app/Host.h"
#include "engine/core/Log.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Map/MapManager.h"
#include "support/HostTaps.h"

namespace {

namespace fs = std::filesystem;

TEST(MazeDoor, TappedTwiceOnTheWayInEntersTheMazeOnce) {
  fs::path dir = fs::temp_directory_path() / ("stewpot-door-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::LogCapture log;
  {
    app::Options o;
    o.dataDir = dir;
    o.seedGiven = true;
    o.seed = 7;
    app::Host host(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host.Start();
    auto run = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host.Frame(1.0 / 60);
    };
    run(1);
    ASSERT_TRUE(game::DataMgr::data);
    game::DataMgr::data->jqIndex = 5;  // the story told: the door leads into the maze
    ASSERT_TRUE(stewtest::TapOn(host, "MazeDoorButton"));
    run(0.5);
    ASSERT_TRUE(stewtest::TapOn(host, "MazeDoorButton"));
    run(2);  // the walk takes 2 s
    auto managers = host.GetEngine().GetScene().FindComponents<game::Map::MapManager>();
    ASSERT_EQ(managers.size(), 1u);
    std::shared_ptr<game::Map::Map> entered = managers[0]->CurrentMap();
    ASSERT_TRUE(entered) << "the hero reached the door";
    run(2);
    EXPECT_EQ(managers[0]->CurrentMap(), entered) << "the maze was entered a second time";
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  fs::remove_all(dir);
}

}  // namespace
