/*
 * Checks single tweens: when they read their start, how they loop, how they end and what their
 * callbacks may do. A tween is made through Tweens, configured by chained setters and then stepped
 * by Engine.Frame in steps of 1/8 s. Calls counts the callbacks of a tween, and Tweens::Count
 * shows which ones are still held. Later tests cover targets that disappear, callbacks that throw
 * or start and kill tweens, pausing and time scale, and identical results from repeated runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

// Frames of 1/8 s: every time below is exact in binary.
constexpr float kFrame = 0.125f;

// Setters for value tweens.
std::function<void(float)> Into(float& value) {
  return [&value](float v) { value = v; };
}
// For tweens whose value does not matter, just their timing or lifetime.
std::function<void(float)> Idle() {
  return [](float) {};
}

class TweenTest : public ::testing::Test {
 protected:
  // Runs on by a length of time from wherever the test stands. Adding 0.5 rounds to the nearest
  // number of frames, so 0.25 s gives 2.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine.Frame(0);
  }
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = kFrame}};
  engine::Scene& scene = engine.GetScene();
  engine::Tweens& tweens = engine.Get<engine::Tweens>();
};

// Its callbacks capture this, so the object must stay where it is and outlive the tween it
// watches.
struct Calls {
  int complete = 0, kill = 0, step = 0, update = 0;
  void Watch(Tween& t) {
    t.OnComplete([this] { ++complete; }).OnKill([this] { ++kill; }).OnStep([this] { ++step; });
    t.OnUpdate([this] { ++update; });
  }
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutByDefault) {
  auto& box = scene.Create("box");
  box.SetPosition({0, 0, 3});
  tweens.Move(box, {100, 0}, 1).SetDelay(0.5f);
  Run(0.25f);
  box.SetPosition({60, 0, 3});  // moved during the delay: the tween starts from here
  // The first 0.25 s uses up the rest of the delay; the other 0.5 s is half of the move.
  Run(0.25f + 0.5f);
  // Half way with quadratic ease-out: 60 + 40 * 0.75.
  EXPECT_FLOAT_EQ(box.Position().x, 90);
  // The target has just x and y, so the box keeps its own depth.
  EXPECT_FLOAT_EQ(box.Position().z, 3);
  Run(0.5f);
  EXPECT_FLOAT_EQ(box.Position().x, 100);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStartRead) {
  auto& box = scene.Create("box");
  box.SetLocalScale({2, 2, 1});
  tweens.Scale(box, {1, -1}, 0.5f).SetRelative();
  // Changed after the tween was made but before it begins, so the offsets apply to 3: 3 + 1 = 4
  // and 3 - 1 = 2.
  box.SetLocalScale({3, 3, 1});
  Run(0.5f);
  EXPECT_EQ(glm::vec2(box.LocalScale()), glm::vec2(4, 2));
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCountTheirSteps) {
  struct Case {
    int loops;
    LoopType type;
    float at;
    float value;  // a 0 -> 8 linear tween of 1 s a loop
    int steps;
    bool active;
  };
  // At 1.25 s the second loop is a quarter done: Restart gives 8 * 0.25 = 2, Yoyo runs back and
  // gives 8 * 0.75 = 6. Two Yoyo loops end at 0, three at 8. The last loop counts as a step as
  // well, and the endless tween has made 10 steps by 10.5 s and is half way through a forward
  // loop.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25f, 2, 1, true}, {3, LoopType::Yoyo, 1.25f, 6, 1, true},
      {3, LoopType::Yoyo, 3.0f, 8, 3, false},    {2, LoopType::Yoyo, 5.0f, 0, 2, false},
      {2, LoopType::Restart, 2.0f, 8, 2, false}, {-1, LoopType::Yoyo, 10.5f, 4, 10, true},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so no tween or time carries over from the one before.
    engine::Engine local{engine::EngineSettings{.fixedFrameTime = kFrame}};
    float value = -1;
    Calls calls;
    Tween t = local.Get<engine::Tweens>().Value(0, 8, Into(value), 1);
    t.SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    calls.Watch(t);
    for (int i = 0; i < static_cast<int>(c.at / kFrame); ++i) local.Frame(0);
    SCOPED_TRACE(testing::Message() << c.loops << " loops to " << c.at << " s");
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(calls.step, c.steps);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(calls.complete, c.active ? 0 : 1);
    EXPECT_EQ(calls.kill, c.active ? 0 : 1);
  }
}

TEST_F(TweenTest, KillAndCompleteRunTheRightCallbacks) {
  enum Action { Natural, Kill, KillCompleting, Complete, KillById, KillByTarget };
  struct Case {
    Action action;
    int complete;
    float value;
  };
  // The tween is linear from 0 to 10 over 1 s and is acted on at 0.5 s. A plain kill leaves it at
  // 5 without OnComplete, while a completing end takes it to 10 first. OnKill runs once in each
  // case.
  const Case cases[] = {{Natural, 1, 10},  {Kill, 0, 5},     {KillCompleting, 1, 10},
                        {Complete, 1, 10}, {KillById, 0, 5}, {KillByTarget, 1, 10}};
  for (const Case& c : cases) {
    float value = 0;
    Calls calls;
    auto& owner = scene.Create("owner");
    Tween t =
        tweens.Value(0, 10, Into(value), 1, engine::TweenTarget(owner)).SetEase(Ease::Linear).SetId("t");
    calls.Watch(t);
    tweens.Value(0, 1, Idle(), 10).SetId("other");  // another id and no target: left running
    Run(0.5f);
    switch (c.action) {
      case Natural:
        Run(1);
        break;
      case Kill:
        t.Kill();
        break;
      case KillCompleting:
        t.Kill(true);
        break;
      case Complete:
        t.Complete();
        break;
      case KillById:
        // Returns how many tweens were ended; the one with the id "other" is not among them.
        EXPECT_EQ(tweens.Kill("t"), 1);
        break;
      case KillByTarget:
        EXPECT_EQ(tweens.KillTarget(owner, true), 1);
        break;
    }
    Run(0.5f);
    t.Kill();  // a second end changes nothing
    SCOPED_TRACE(static_cast<int>(c.action));
    EXPECT_EQ(calls.complete, c.complete);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_FALSE(t.IsActive());
    // What remains is the "other" tween, which KillAll then clears so that the next case starts
    // from none.
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.KillAll();
  }
}

TEST_F(TweenTest, CompletingAnEndlessTweenStopsAtTheEndOfItsLoop) {
  float value = 0;
  Calls calls;
  Tween t = tweens.Value(0, 10, Into(value), 1).SetLoops(-1, LoopType::Yoyo);
  calls.Watch(t);
  Run(1.5f);
  // There is no final loop to jump to, so the tween goes to the end of the loop it is in.
  t.Complete();
  EXPECT_FLOAT_EQ(value, 0);  // the second loop runs back
  EXPECT_EQ(calls.complete, 1);
  EXPECT_EQ(calls.kill, 1);
}

// A minimal fade target: a component that stores its alpha in a plain field the test can read.
struct Glass : engine::Component, engine::Fadable {
  float alpha = 1;
  float Alpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
  STEW_REFLECT(Glass, engine::Component)
};

TEST_F(TweenTest, AGoneTargetEndsItsTweenWithoutCallbacks) {
  engine::LogCapture log;
  auto& box = scene.Create("box");
  auto& glass = scene.Create("glass").Add<Glass>();
  auto owner = std::make_shared<int>(0);
  Calls calls;
  // One tween for each kind of target: a scene object, a component and an object held by a
  // shared_ptr.
  std::vector<Tween> all = {tweens.Move(box, {10, 0}, 1), tweens.Fade(glass, 0, 1),
                            tweens.Value(0, 1, Idle(), 1, engine::TweenTarget(owner, "owner"))};
  for (Tween& t : all) calls.Watch(t);
  Run(0.25f);
  int updates = calls.update;
  box.Destroy();
  glass.Destroy();
  // The tween does not keep its owner alive, so this reset ends it at once, unlike the scene
  // targets, which go at the end of a frame.
  owner.reset();
  Run(0.25f);  // destruction lands at the end of the first of these frames
  Run(1);
  // A target that goes away counts as neither completion nor kill, so no ending callback can touch
  // what is gone.
  EXPECT_EQ(calls.complete + calls.kill + calls.step, 0);
  EXPECT_EQ(calls.update, updates + 2);  // the frame of Destroy still runs the two scene targets
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedWithItsTargetAndOthersRun) {
  engine::LogCapture log;
  auto& box = scene.Create("island").Add<Glass>();
  auto& child = scene.Create("crate", &box.Object());
  int completed = 0;
  float other = 0;
  tweens.Fade(box, 0, 0.5f).OnUpdate([] { throw std::runtime_error("bad fade"); }).OnComplete([&] {
    ++completed;
  });
  tweens.Move(child, {4, 0}, 0.5f).OnComplete([] { throw std::runtime_error("bad move"); });
  tweens.Value(0, 1, Into(other), 1);
  Run(1);
  // A component target is logged as its object's path with the type in brackets; a scene object,
  // as below, by its path alone.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "island (Glass): bad fade"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "island/crate: bad move"));
  // The update callback threw on every frame, yet the tween kept stepping, reached its end value
  // and ran OnComplete.
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(box.alpha, 0);
  EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  float a = 0, b = 0, c = 0;
  int bKilled = 0;
  Tween tb = tweens.Value(0, 1, Into(b), 2).SetId("b").OnKill([&] { ++bKilled; });
  Tween tc;
  tweens.Value(0, 1, Into(a), 0.5f).OnComplete([&] {
    tweens.Kill("b");
    tc = tweens.Value(0, 1, Into(c), 0.5f).SetEase(Ease::Linear);
  });
  // Declared ahead of its tween so that the callback can capture the handle by reference and kill
  // the tween from inside its own update.
  Tween self;
  int selfUpdates = 0;
  self = tweens.Value(0, 1, Idle(), 1).OnUpdate([&] {
    ++selfUpdates;
    self.Kill();
  });
  Run(0.5f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(bKilled, 1);
  EXPECT_LT(b, 1);
  // Killing itself during its first update stops it at once: no second update follows.
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_EQ(c, 0);  // made during the step: first steps next frame
  // The first tween has finished, b and self were killed, and the one started by the callback is
  // left.
  EXPECT_EQ(tweens.Count(), 1u);
  Run(0.25f);
  // Two frames make 0.25 s, half of its 0.5 s.
  EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, PauseAndTimeScale) {
  float scaled = 0, unscaled = 0, paused = 0;
  tweens.Value(0, 1, Into(scaled), 1).SetEase(Ease::Linear);
  tweens.Value(0, 1, Into(unscaled), 1).SetEase(Ease::Linear).SetUnscaledTime();
  Tween p = tweens.Value(0, 1, Into(paused), 1).SetEase(Ease::Linear);
  tweens.SetTimeScale(0.5f);
  Run(0.25f);
  p.Pause();
  Run(0.5f);
  // After 0.75 s at half speed the scaled tween stands at 0.375 and the unscaled one at 0.75. The
  // paused one took part in the first 0.25 s, so it stays at 0.125.
  EXPECT_FLOAT_EQ(scaled, 0.375f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  EXPECT_FLOAT_EQ(paused, 0.125f);
  EXPECT_EQ(tweens.Count(), 3u);  // paused ones still count
  p.Play();
  Run(0.25f);
  // The pause is not caught up: another 0.25 s at half speed adds 0.125.
  EXPECT_FLOAT_EQ(paused, 0.25f);
}

TEST(TweenRepeat, AFixedFrameTimeGivesTheSameValuesEachRun) {
  // Builds a complete engine on each call, so the two recordings share no state.
  auto run = [] {
    engine::Engine e{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
    auto& tw = e.Get<engine::Tweens>();
    auto& box = e.GetScene().Create("box");
    std::vector<float> seen;
    tw.Move(box, {300, -40}, 0.7f).SetEase(Ease::InOutElastic).SetLoops(3, LoopType::Yoyo);
    tw.Rotate(box, 90, 1.1f).SetEase(Ease::OutBounce).SetDelay(0.3f);
    // 150 frames of 1/60 s make 2.5 s, enough to pass the end of the three 0.7 s loops and of the
    // delayed rotation at 1.4 s.
    for (int i = 0; i < 150; ++i) {
      e.Frame(0.5);  // the real time is ignored
      seen.insert(seen.end(), {box.Position().x, box.Position().y, box.Rotation()});
    }
    return seen;
  };
  // Compared without a tolerance: the two runs have to agree in every recorded float.
  EXPECT_EQ(run(), run());
}

}  // namespace
