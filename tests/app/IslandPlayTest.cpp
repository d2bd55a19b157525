// The island played as the playtest plays it: the house opens it, a tree and a sheep are collected into
// the bag, the drop goes under the pointer, the bar's home button and a fight from the main building lead
// away; after a restart the trees and sheep stand as the map draws them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Map/MapManager.h"
#include "game/Map/UIMap.h"
#include "game/MapScripts/MapManager.h"
#include "support/GameRig.h"
#include "support/HostTaps.h"

namespace {

class IslandPlayTest : public stewtest::GameRig {
 protected:
  void ToIsland() {
    Run(1);
    ASSERT_TRUE(game::DataMgr::data);
    game::DataMgr::data->jqIndex = 5;
    ASSERT_TRUE(stewtest::TapOn(*host, "HouseButton"));
    Run(1);
  }
  int BagCount(int id) {
    int n = 0;
    for (const auto& stack : game::DataMgr::data->playerBag.Items)
      if (stack.itemID == id) n += stack.count;
    return n;
  }
  // The names of the island's trees and sheep that show.
  std::set<std::string> Resources() {
    std::set<std::string> out;
    const engine::Json seen = host->See();
    for (auto& o : seen["objects"]) {
      std::string path = o["path"];
      auto at = path.rfind('/');
      std::string name = at == std::string::npos ? path : path.substr(at + 1);
      if (name.rfind("Tree_", 0) == 0 || name.rfind("Sheep_", 0) == 0) out.insert(name);
    }
    return out;
  }
  bool Tappable(const std::string& tail) {
    const engine::Json seen = host->See();
    for (auto& o : seen["objects"]) {
      std::string path = o["path"];
      if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
        return o["tappable"].get<bool>();
    }
    return false;
  }
};

TEST_F(IslandPlayTest, TheHouseOpensTheIslandWhereTreesAndSheepFillTheBag) {
  engine::LogCapture log;
  ToIsland();
  EXPECT_TRUE(Shows("UIIsland"));
  EXPECT_TRUE(Shows("UIPublic"));
  EXPECT_FALSE(Shows("UIMazeStart"));
  EXPECT_TRUE(Tappable("Tree_6_5"));
  EXPECT_TRUE(Tappable("Sheep_5_7"));
  EXPECT_TRUE(Tappable("MainCity/Body"));
  EXPECT_TRUE(Tappable("HomeButton"));

  ASSERT_TRUE(stewtest::TapOn(*host, "Tree_6_5"));
  Run(1);
  EXPECT_EQ(BagCount(2), 1);
  EXPECT_EQ(Resources().count("Tree_6_5"), 0u) << "the tree has gone";
  ASSERT_TRUE(stewtest::TapOn(*host, "Sheep_5_7"));
  Run(1);
  EXPECT_EQ(BagCount(5), 1);

  // The drops sit where the two stood; the pointer passing over one takes it.
  glm::vec2 at;
  std::string error;
  ASSERT_TRUE(host->Locate("Drop", at, error)) << error;
  log.Take();
  host->GetEngine().Get<engine::Input>().PointerMoved(at);
  host->Frame(1.0 / 60);
  bool said = false;
  for (auto& line : log.Take()) said |= line.text.find("Picked up: Drop") != std::string::npos;
  EXPECT_TRUE(said);
  Run(0.3);
  EXPECT_EQ(BagCount(2) + BagCount(5), 2) << "the pickup adds nothing";

  // Over a window the island takes no taps: the bag (key B) covers the middle of the island.
  auto& input = host->GetEngine().Get<engine::Input>();
  input.KeyDown("B");
  host->StillFrame();
  input.KeyUp("B");
  Run(0.5);
  ASSERT_TRUE(Shows("UIBag"));
  const std::set<std::string> before = Resources();
  for (int y = 300; y <= 800; y += 100)
    for (int x = 700; x <= 1200; x += 100)
      ASSERT_TRUE(stewtest::TapOn(*host, std::to_string(x) + "," + std::to_string(y)));
  Run(1.5);
  EXPECT_EQ(BagCount(2) + BagCount(5), 2) << "nothing collected through the bag";
  EXPECT_EQ(Resources(), before);
  EXPECT_TRUE(Shows("UIBag"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IslandPlayTest, HomeAndTheMainBuildingLeadAwayAndARestartRegrowsTheMap) {
  ToIsland();
  const std::set<std::string> drawn = Resources();
  EXPECT_GE(drawn.size(), 20u) << "14 trees and 6 sheep, and the first refill";
  ASSERT_TRUE(stewtest::TapOn(*host, "HomeButton"));
  Run(0.5);
  EXPECT_TRUE(Shows("UIMazeStart"));
  EXPECT_FALSE(Shows("UIIsland"));
  EXPECT_TRUE(Resources().empty()) << "nothing of the island shows behind the title";

  ASSERT_TRUE(stewtest::TapOn(*host, "HouseButton"));
  Run(0.5);
  ASSERT_TRUE(stewtest::TapOn(*host, "Tree_6_5"));
  Run(1);
  ASSERT_TRUE(stewtest::TapOn(*host, "MainCity"));
  Run(1);
  EXPECT_TRUE(Shows("UIMazeFightWindow"));
  EXPECT_FALSE(Shows("UIIsland"));
  const auto uids = game::DataMgr::data->buildDic.Size();
  EXPECT_EQ(uids, 5u);
  // Leaving the maze (离开迷宫, on the map a won fight returns to) goes home to the title, not back to the
  // island.
  ASSERT_TRUE(framework::UIModule::Instance().PopUpWindow<game::UIMap>());
  auto maps = host->GetEngine().GetScene().FindComponents<game::Map::MapManager>(true);
  ASSERT_EQ(maps.size(), 1u);
  maps[0]->ExitMap();
  Run(1);
  EXPECT_TRUE(Shows("UIMazeStart"));
  EXPECT_FALSE(Shows("UIIsland"));
  EXPECT_FALSE(Shows("UIMazeFightWindow"));

  // A new launch on the same folder: the chopped tree stands again, the buildings keep their records.
  host->Quit();
  host.reset();
  app::Options o;
  o.dataDir = dir;
  o.seedGiven = true;
  o.seed = 7;
  host = std::make_unique<app::Host>(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
  host->Start();
  Run(1);
  EXPECT_EQ(BagCount(2), 1) << "the bag is saved";
  ASSERT_TRUE(stewtest::TapOn(*host, "HouseButton"));
  Run(1);
  EXPECT_EQ(Resources().count("Tree_6_5"), 1u);
  EXPECT_EQ(game::DataMgr::data->buildDic.Size(), uids);
  int uid = 0;
  for (const auto& [cell, build] : game::DataMgr::data->buildDic) EXPECT_EQ(build->uid, ++uid);
}

}  // namespace
