// `see` on the running game: it lists what shows and nothing else, marks as tappable what a tap there
// reaches, and tells siblings of one name apart for `tap` and `drag`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "StewPaths.h"
#include "app/Host.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/DataMgr/DataMgr.h"
#include "support/GameRig.h"
#include "support/HostTaps.h"

namespace {

namespace fs = std::filesystem;

class See : public stewtest::GameRig {
 protected:
  void SetUp() override {
    GameRig::SetUp();
    Run(1);
  }
  bool Lists(const std::string& tail) {
    glm::vec2 at;
    std::string error;
    return host->Locate(tail, at, error);
  }
};

// Only the entrance row can be taken on a new map: its badges are tappable (the tap reaches their node's
// handler), and the badges of every other row are not.
TEST_F(See, TheMapMarksOnlyTheReachableRowTappable) {
  ASSERT_TRUE(game::DataMgr::data);
  game::DataMgr::data->jqIndex = 5;  // the story told: the door leads into the maze
  ASSERT_TRUE(stewtest::TapOn(*host, "MazeDoorButton"));
  Run(3);
  ASSERT_TRUE(Shows("UIMap"));
  int reachable = 0, others = 0;
  engine::Json seen = host->See();
  for (auto& o : seen["objects"]) {
    std::string path = o["path"];  // .../Node_X_Y/Badge, Y the row
    if (!path.ends_with("/Badge") || path.find("/Node_") == std::string::npos) continue;
    std::string node = path.substr(0, path.size() - 6);
    bool entrance = node.ends_with("_0");
    EXPECT_EQ(o["tappable"], entrance) << path;
    ++(entrance ? reachable : others);
  }
  EXPECT_GT(reachable, 0);
  EXPECT_GT(others, 0);
}

// A dialogue that has closed leaves nothing on the list, and its button is no longer reached by name.
TEST_F(See, AClosedDialogueIsNoLongerListedNorReachedByName) {
  engine::LogCapture log;
  ASSERT_TRUE(stewtest::TapOn(*host, "StartGameButton"));
  Run(2);
  ASSERT_TRUE(Shows("UIDialogue"));
  EXPECT_TRUE(Lists("UIDialogue/UIContent/NextDiaButton"));
  for (int line = 0; line < 30 && Shows("UIDialogue"); ++line) {
    ASSERT_TRUE(stewtest::TapOn(*host, "NextDiaButton"));
    Run(0.5);
  }
  ASSERT_FALSE(Shows("UIDialogue"));
  engine::Json seen = host->See();
  for (auto& o : seen["objects"])
    EXPECT_EQ(o["path"].get<std::string>().find("UIDialogue/"), std::string::npos) << o["path"];
  EXPECT_FALSE(Lists("NextDiaButton"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Three buttons of one name under one parent are "Twin", "Twin#2" and "Twin#3"; each name reaches its own,
// and a faded group hides what is under it from the list and from taps.
TEST_F(See, SiblingsOfOneNameAreToldApartAndAFadedGroupHides) {
  engine::Scene& scene = host->GetEngine().GetScene();
  engine::SceneObject& root = scene.Create("Panel");
  root.Add<engine::Canvas>().SetSortingOrder(500);
  root.Add<engine::CanvasScaler>();
  int clicks[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& twin = scene.Create("Twin", &root);
    auto& box = twin.Add<engine::RectBox>();
    box.SetAnchors({0, 0}, {0, 0});
    box.SetAnchoredPosition({300.0f + 400.0f * static_cast<float>(i), 500});
    box.SetSizeDelta({200, 100});
    twin.Add<engine::Image>();
    twin.Add<engine::Button>().OnClick().Connect([&clicks, i] { ++clicks[i]; });
  }
  std::vector<std::string> listed;
  engine::Json seen = host->See();
  for (auto& o : seen["objects"])
    if (o["path"].get<std::string>().starts_with("Panel/")) {
      listed.push_back(o["path"]);
      EXPECT_TRUE(o["tappable"]) << o["path"];
    }
  EXPECT_EQ(listed, (std::vector<std::string>{"Panel/Twin", "Panel/Twin#2", "Panel/Twin#3"}));
  ASSERT_TRUE(stewtest::TapOn(*host, "Twin#3"));
  ASSERT_TRUE(stewtest::TapOn(*host, "Twin"));
  ASSERT_TRUE(stewtest::TapOn(*host, "Panel/Twin#3"));
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 0);
  EXPECT_EQ(clicks[2], 2);
  EXPECT_FALSE(Lists("Twin#4"));

  root.Add<engine::CanvasGroup>().SetAlpha(0);
  EXPECT_FALSE(Lists("Twin"));
  EXPECT_FALSE(Lists("Twin#2"));
}

}  // namespace
