/*
 * Plays named clips through a FrameList and checks which sprite is on screen after a given number
 * of logic steps. The clips are animators on an inactive child object; playing one copies its
 * sprites and timing into the single display animator, which is the only one stepped. A completion
 * callback travels with a Play call and runs in the step that shows the last sprite. Failed
 * lookups are seen through captured log errors and by the old clip running on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Tool/Frame/FrameList.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using framework::FrameAnimator;
using framework::FrameList;
using servicetest::MakeSprites;

// One clip for Figure to build. The same name may be given twice to provoke the duplicate report.
struct ClipEntry {
  std::string name;
  int sprites;
};

class FrameListTest : public servicetest::ServiceFixture {
 protected:
  /// A figure whose display animator plays clips kept on an inactive child, one clip object each.
  FrameList& Figure(const std::string& name, const std::vector<ClipEntry>& clips, bool random = false) {
    Controller();
    engine::SceneObject& o = Dormant(name);
    o.Add<engine::SpriteRenderer>();
    o.Add<FrameAnimator>();
    auto& list = o.Add<FrameList>();
    list.frameType = framework::FrameAnName::Slime;
    list.randomPlay = random;
    // The store stays inactive when its parent is activated below, so the clips on it never
    // register with the controller and serve only as data to copy from.
    engine::SceneObject& store = Dormant("Clips", &o);
    int n = 0;
    for (const ClipEntry& c : clips) {
      // The running number keeps object names apart when two clips share a name, such as
      // SlimeIdle#0 and SlimeIdle#1. The list goes by frameName, not by the object name.
      auto& clip = scene.Create(c.name + "#" + std::to_string(n++), &store).Add<FrameAnimator>();
      clip.frameName = c.name;
      clip.frameSprites = MakeSprites(name + c.name, c.sprites);
      // 0.06 s is shorter than the 0.066 s logic step, so each step passes one sprite interval.
      clip.播放时长 = 0.06f * static_cast<float>(c.sprites);  // a sprite a step
      clip.循环播放 = random;
      clip.自动剔除 = false;  // copied into the display animator with the clip  // a one-shot clip would stop
                              // the random chain after its last sprite
      list.animators.emplace_back(&clip);
      if (random) list.randomList.emplace_back(&clip);
    }
    // Activation comes last because the list starts on it: the clips must be in place for the
    // first one to be on show when Figure returns.
    o.SetActive(true);
    return list;
  }
  std::string Shown(FrameList& list) { return list.curShowFrame->sp->GetSprite()->address; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Controller().OnLogicFrameUpdate();
  }
};

TEST_F(FrameListTest, TheFirstClipPlaysAndClipsPlayByName) {
  FrameList& slime = Figure("Slime", {{"SlimeIdle", 4}, {"SlimeHurt", 3}});
  EXPECT_EQ(Shown(slime), "SlimeSlimeIdle_0");
  EXPECT_EQ(slime.curShowFrame->frameSprites.size(), 4u);
  EXPECT_EQ(controller->listCount, 1) << "only the display animator is stepped";

  std::vector<int> done;
  // Stays 0 during Play, so a completion fired too early would be recorded as 0 instead of 3.
  int step = 0;
  slime.Play("SlimeHurt", [&] { done.push_back(step); });
  // Three sprites need three steps; the three extra steps would reveal a second completion or a
  // restart.
  for (step = 1; step <= 6; ++step) Steps(1);
  EXPECT_EQ(done, (std::vector<int>{3})) << "completion in the step that shows the last sprite";
  EXPECT_EQ(Shown(slime), "SlimeSlimeHurt_2");
  EXPECT_TRUE(slime.curShowFrame->isStop);

  // A null completion replaces the earlier one.
  slime.Play("SlimeHurt", [&] { done.push_back(-1); });
  slime.Play("SlimeHurt");
  Steps(3);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(FrameListTest, UnknownAndRepeatedNamesAreReportedAndChangeNothing) {
  // Capturing must begin before Figure, since the duplicate is reported while the list is being
  // set up.
  LogCapture log;
  FrameList& slime = Figure("Slime", {{"SlimeIdle", 4}, {"SlimeIdle", 2}, {"SlimeWalk", 6}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "加入了重复的动画名字,请检查下动画队列"));
  EXPECT_EQ(slime.anDic.At("SlimeIdle")->frameSprites.size(), 4u) << "the first clip of a name stays";

  slime.Play("SlimeWalk");
  // Two steps leave sprite 1 on screen. After the failed Play one more step must show sprite 2; a
  // restarted clip would show sprite 0.
  Steps(2);
  slime.Play("SlimeDance");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SlimeDance动画未找到,请检查动画列表"));
  EXPECT_EQ(slime.curShowFrame->frameSprites.size(), 6u) << "the current clip plays on";
  Steps(1);
  EXPECT_EQ(Shown(slime), "SlimeSlimeWalk_2");
}

TEST_F(FrameListTest, RandomClipsFollowOneAnotherForGood) {
  // The next clip is copied in the step that shows the last sprite, so only the earlier ones stay on screen.
  FrameList& tree = Figure("Tree", {{"TreeIdle", 3}, {"TreeSway", 3}}, true);
  std::vector<std::string> seen;
  // 40 steps hold about 13 clips of three sprites, enough to expect both names to be drawn.
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    seen.push_back(tree.curShowFrame->sp->GetSprite()->address);
  }
  EXPECT_FALSE(tree.curShowFrame->isStop);
  // Sprite 1 is the proof that a clip was really stepped: sprite 0 already appears when a clip is
  // merely copied.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "TreeTreeIdle_1"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "TreeTreeSway_1"), seen.end());

  LogCapture log;
  tree.randomList.clear();
  tree.PlayRandom();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "当前无可随机播放动画!请检查配置"));
}

TEST_F(FrameListTest, InitTakesAnotherSetsClips) {
  FrameList& source = Figure("Swordsman", {{"SwordsmanIdle", 2}, {"SwordsmanAttack", 3}});
  source.frameType = framework::FrameAnName::Swordsman;
  FrameList& role = Figure("Role", {{"Old", 1}});

  LogCapture log;
  // Without the refresh the figure type is taken over, but names still cannot be looked up.
  role.Init(source, false);
  role.Play("SwordsmanAttack");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SwordsmanAttack动画未找到")) << "no name map without a refresh";
  EXPECT_EQ(role.curShowFrame->frameType, framework::FrameAnName::Swordsman);

  role.Init(source, true);
  role.Play("SwordsmanAttack");
  EXPECT_EQ(Shown(role), "SwordsmanSwordsmanAttack_0");
  // Two means the role's own clip "Old" was replaced, not added to. The random list is empty
  // because the source has none.
  EXPECT_EQ(role.animators.size(), 2u);
  EXPECT_TRUE(role.randomList.empty());
  EXPECT_EQ(framework::ClipName(framework::FrameAnName::Swordsman, "Idle"), "SwordsmanIdle");
}

}  // namespace
