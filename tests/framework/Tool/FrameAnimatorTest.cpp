#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using framework::FrameAnimator;
using servicetest::MakeSprites;

class FrameAnimatorTest : public servicetest::ServiceFixture {
 protected:
  /// A registered animator with its own sprite renderer, not culled, stopped until played.
  FrameAnimator& Animator(const std::string& name, int sprites, float duration, bool loop = false) {
    Controller();
    engine::SceneObject& o = Dormant(name);
    o.Add<engine::SpriteRenderer>();
    auto& ani = o.Add<FrameAnimator>();
    ani.frameName = name;
    ani.frameSprites = MakeSprites(name, sprites);
    ani.播放时长 = duration;
    ani.循环播放 = loop;
    ani.自动剔除 = false;
    o.SetActive(true);
    return ani;
  }

  struct Trace {
    std::vector<int> advances;   // steps in which a sprite was shown
    std::vector<int> completes;  // steps in which onComplete ran
    std::vector<std::string> shown;
  };
  /// Runs `steps` logic steps after Play; a step counts as an advance when the next index moved.
  Trace Run(FrameAnimator& ani, int steps) {
    Trace t;
    int step = 0;
    ani.onComplete = [&] { t.completes.push_back(step); };
    ani.Play();
    for (step = 1; step <= steps; ++step) {
      int before = ani.frameIndex;
      Controller().OnLogicFrameUpdate();
      if (ani.frameIndex != before) {
        t.advances.push_back(step);
        t.shown.push_back(ani.sp->GetSprite()->address);
      }
    }
    return t;
  }
};

TEST_F(FrameAnimatorTest, ClipsAdvanceOnTheLogicClock) {
  struct Case {
    const char* name;
    int sprites;
    float duration;
    bool loop;
    float pause;  // both ends of the random pause
    int steps;
    std::vector<int> advances, completes;
  };
  const Case cases[] = {
      // 0.1 s a sprite against 0.066 s steps: 0.132, then 0.098 + 0.066, ...
      {"Once", 4, 0.4f, false, 0, 12, {2, 4, 5, 7}, {7}},
      // The pause counts against the accumulated time: the first one lasts until that passes 1 s; the
      // surplus then carries the clip on a sprite a step, so the next pauses are short.
      {"Paused", 2, 0.2f, true, 1, 25, {2, 4, 19, 20, 22, 23, 25}, {4, 20, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameAnimator& ani = Animator(c.name, c.sprites, c.duration, c.loop);
    ani.最小播放间隔 = ani.最大播放间隔 = c.pause;
    Trace t = Run(ani, c.steps);
    EXPECT_EQ(t.advances, c.advances);
    EXPECT_EQ(t.completes, c.completes);
    EXPECT_EQ(t.shown.front(), std::string(c.name) + "_0");
  }
}

TEST_F(FrameAnimatorTest, AOneShotClipStopsAndPlayRestartsIt) {
  FrameAnimator& ani = Animator("Hit", 2, 0.132f);
  Trace first = Run(ani, 10);
  EXPECT_EQ(first.advances, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ani.isStop);
  EXPECT_EQ(ani.frameIndex, 0);

  // Pause keeps the place; Play goes on from it for a loop, from the start for a one-shot.
  ani.Play();
  Controller().OnLogicFrameUpdate();
  ani.Pause();
  for (int i = 0; i < 5; ++i) Controller().OnLogicFrameUpdate();
  EXPECT_EQ(ani.frameIndex, 1);
  ani.Stop();
  EXPECT_EQ(ani.frameIndex, 0);
  EXPECT_EQ(ani.curFrameTime, 0);
}

TEST_F(FrameAnimatorTest, FrameEventsCountDownTheirLoops) {
  struct Case {
    int loop;
    int fired;
  };
  for (Case c : {Case{2, 2}, Case{0, 4}}) {
    SCOPED_TRACE(c.loop);
    FrameAnimator& ani = Animator("Walk" + std::to_string(c.loop), 2, 0.132f, true);
    int fired = 0;
    ani.SetFrameEvent(
        1, [&] { ++fired; }, c.loop);
    Run(ani, 8);  // four passes of sprite 1
    EXPECT_EQ(fired, c.fired);
  }
}

TEST_F(FrameAnimatorTest, CopyingAClipTakesItsSpritesAndTimingOnly) {
  FrameAnimator& shown = Animator("Shown", 1, 1);
  FrameAnimator& clip = Animator("Clip", 3, 0.3f, true);
  clip.timeScale = 2;
  clip.最大播放间隔 = 0.5f;
  bool done = false;
  shown.onComplete = [&] { done = true; };
  shown.isStop = true;
  shown.ShowSpriteChange(clip);
  EXPECT_EQ(shown.sp->GetSprite(), clip.frameSprites[0]) << "the first sprite shows at once";
  EXPECT_EQ(shown.frameSprites, clip.frameSprites);
  EXPECT_FLOAT_EQ(shown.frameIntervals, 0.1f);
  EXPECT_TRUE(shown.循环播放);
  EXPECT_EQ(shown.timeScale, 2);
  EXPECT_EQ(shown.最大播放间隔, 0.5f);
  EXPECT_EQ(shown.frameName, "Shown");
  EXPECT_TRUE(shown.isStop);
  ASSERT_TRUE(shown.onComplete);
}

TEST_F(FrameAnimatorTest, RemovalSwapsTheLastIntoTheHole) {
  FrameAnimator& a = Animator("A", 1, 1);
  FrameAnimator& b = Animator("B", 1, 1);
  FrameAnimator& c = Animator("C", 1, 1);
  auto& ctl = Controller();
  ASSERT_EQ(ctl.listCount, 3);
  EXPECT_EQ((std::vector<int>{a.listIndex, b.listIndex, c.listIndex}), (std::vector<int>{0, 1, 2}));

  b.Play();
  b.frameIndex = 1;
  b.Object().SetActive(false);  // unregisters, which stops and rewinds it
  EXPECT_EQ(ctl.listCount, 2);
  EXPECT_EQ(ctl.listAni[1].GetOrNull(), &c);
  EXPECT_EQ(c.listIndex, 1);
  EXPECT_FALSE(ctl.listAni[2]);
  EXPECT_TRUE(b.isStop);
  EXPECT_EQ(b.frameIndex, 0);

  ctl.RemoveFrameAni(b);  // no longer registered: nothing happens
  EXPECT_EQ(ctl.listCount, 2);
  EXPECT_EQ(ctl.listAni[0].GetOrNull(), &a);

  b.Object().SetActive(true);  // the free slot is written over
  EXPECT_EQ(ctl.listAni.size(), 3u);
  EXPECT_EQ(b.listIndex, 2);
  EXPECT_TRUE(b.isStop) << "not played on enable unless it plays by itself";
}

TEST_F(FrameAnimatorTest, AnAnimatorRemovedDuringItsStepMakesNoneSkipped) {
  // One-sprite clips of one step each: every registered animator shows its sprite in every step.
  FrameAnimator& a = Animator("A", 1, 0.066f, true);
  FrameAnimator& b = Animator("B", 1, 0.066f, true);
  FrameAnimator& c = Animator("C", 1, 0.066f, true);
  FrameAnimator& d = Animator("D", 1, 0.066f, true);
  std::vector<std::string> stepped;
  for (FrameAnimator* ani : {&a, &b, &c, &d}) {
    ani->Play();
    ani->SetFrameEvent(
        0, [&stepped, ani] { stepped.push_back(ani->frameName); }, 0);
  }
  // B leaves in its own step (D moves into its slot); C then takes A out behind the index.
  b.SetFrameEvent(
      0,
      [&] {
        stepped.push_back("B");
        b.Object().SetActive(false);
      },
      0);
  c.SetFrameEvent(
      0,
      [&] {
        stepped.push_back("C");
        a.Object().SetActive(false);
      },
      0);
  Controller().OnLogicFrameUpdate();
  std::sort(stepped.begin(), stepped.end());
  EXPECT_EQ(stepped, (std::vector<std::string>{"A", "B", "C", "D"})) << "each once, none skipped";
  EXPECT_EQ(Controller().listCount, 2);

  stepped.clear();
  Controller().OnLogicFrameUpdate();
  std::sort(stepped.begin(), stepped.end());
  EXPECT_EQ(stepped, (std::vector<std::string>{"C", "D"}));
}

TEST_F(FrameAnimatorTest, ACulledAnimatorWaitsWhileNoCameraSeesIt) {
  engine.Get<engine::Renderer>().SetScreenSize({200, 100});
  scene.Create("Main Camera").Add<engine::Camera>().SetOrthoSize(50);  // sees x -100..100
  FrameAnimator& ani = Animator("Far", 2, 0.132f, true);
  ani.自动剔除 = true;
  ani.sp->SetSprite(ani.frameSprites[0]);  // as a template sets it
  ani.Object().SetPosition({500, 0, 0});
  ani.Play();
  for (int i = 0; i < 5; ++i) Controller().OnLogicFrameUpdate();
  EXPECT_FALSE(ani.isBecameVisible);
  EXPECT_EQ(ani.frameIndex, 0);
  EXPECT_EQ(ani.curFrameTime, 0) << "no time gathers while culled";

  ani.Object().SetPosition({50, 0, 0});
  Controller().OnLogicFrameUpdate();
  EXPECT_TRUE(ani.isBecameVisible);
  EXPECT_EQ(ani.frameIndex, 1);
}

TEST_F(FrameAnimatorTest, ClipSpritesComeFromTheBakedFigures) {
  auto idle = framework::ClipSprites("Slime", "Idle");
  ASSERT_EQ(idle.size(), 4u);
  for (std::size_t i = 0; i < idle.size(); ++i)
    EXPECT_EQ(idle[i]->address, "figures/SlimeIdle_" + std::to_string(i));
  EXPECT_EQ(framework::ClipSprites("Slime", "Die").size(), 5u);
  EXPECT_TRUE(framework::ClipSprites("Slime", "Dance").empty());
}

}  // namespace
