// One run of the maze road on the main scene, by taps as a player makes them: the door opens the map, a
// row-0 enemy node its fight, attacks and end-rounds win it, and 返回地图 saves and brings the map back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StewPaths.h"
#include "app/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/DataMgr/DataMgr.h"
#include "support/GameRig.h"
#include "support/HostTaps.h"

namespace {

namespace fs = std::filesystem;

class MazeRoad : public stewtest::GameRig {
 protected:
  void Tap(const std::string& target) { ASSERT_TRUE(stewtest::TapOn(*host, target)); }
  /// The text of the shown object whose path ends with `name`; empty when none shows.
  std::string Text(const std::string& name) {
    auto seen = host->See();
    for (auto& o : seen["objects"]) {
      std::string path = o["path"];
      if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
        return o.value("text", "");
    }
    return {};
  }
  /// The first enemy node of the entrance row, as the playtest names it.
  std::string EntranceEnemy() {
    auto seen = host->See();
    for (auto& o : seen["objects"]) {
      std::string path = o["path"];
      if (o.value("sprite", "") == "map/node_enemy" && path.ends_with("_0/Badge"))
        return path.substr(path.rfind('/', path.size() - 7) + 1);
    }
    return {};
  }
  engine::Json StoredPet() {
    std::ifstream in(dir / "saves" / "PlayerData.json");
    return engine::Json::parse(in)["mazePat"];
  }
};

TEST_F(MazeRoad, TheDoorTheMapAndAFightWonByTapsSaveAndComeBackToTheMap) {
  engine::LogCapture log;
  Run(1);
  ASSERT_TRUE(game::DataMgr::data);
  game::DataMgr::data->jqIndex = 5;  // the story told: the door leads into the maze

  Tap("MazeDoorButton");
  Run(3);
  ASSERT_TRUE(Shows("UIMap"));
  const std::string node = EntranceEnemy();
  ASSERT_FALSE(node.empty()) << "row 0 of a fresh map holds enemies";
  Tap(node);
  Run(2);
  ASSERT_TRUE(Shows("UIMazeFightWindow"));
  EXPECT_FALSE(Shows("UIMap"));
  EXPECT_EQ(Text("RoundText"), "第1回合");
  EXPECT_EQ(Text("PlayerHpText"), "100/100");
  for (int page = 0; page < 6; ++page) Tap("XinShouButton");  // the first fight's tutorial
  Run(1);

  for (int round = 0; round < 6 && Text("TurnText") != "FightEnd"; ++round) {
    for (int attack = 0; attack < 3 && Text("EnemyHpText").rfind("0/", 0) != 0; ++attack) {
      Tap("PlayerAtkButton");
      Run(1.5);
    }
    if (Text("EnemyHpText").rfind("0/", 0) == 0) break;
    Tap("EndRoundButton");
    Run(3);
  }
  Run(1.5);
  EXPECT_EQ(Text("TurnText"), "FightEnd");
  EXPECT_EQ(Text("EndRoundText"), "返回地图");
  EXPECT_EQ(StoredPet()["inMazeBagDic"].size(), 9u) << "saved at the kill: the nine cells of the grid";

  Tap("EndRoundButton");
  Run(1);
  EXPECT_TRUE(Shows("UIMap"));
  EXPECT_FALSE(Shows("UIMazeFightWindow"));
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
