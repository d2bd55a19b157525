/*
 * Checks how a Sequence lays several tweens, pauses and callbacks on one timeline and plays them
 * as a single tween. The fixture advances an engine in fixed steps of 1/8 s and keeps its own
 * clock, now, in step with it. The tests look at the values at chosen times, at start values under
 * looping, at kills and vanished targets, and at the placements that are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

// An eighth is exact in binary, so summed frame times meet the expected moments without rounding.
constexpr float kFrame = 0.125f;

// Setters for value tweens.
std::function<void(float)> Into(float& value) {
  return [&value](float v) { value = v; };
}

class SequenceTest : public ::testing::Test {
 protected:
  // Takes a time since the start of the test, not a length: RunTo(3) after RunTo(2) runs one
  // second. The clock moves before the frame runs, so a callback that reads now sees the time this
  // frame reaches.
  void RunTo(float seconds) {
    while (now < seconds - 1e-4f) {
      now += kFrame;
      engine.Frame(0);
    }
  }
  Tween Linear(float& into, float seconds) {
    return tweens.Value(0, 1, Into(into), seconds).SetEase(Ease::Linear);
  }
  float now = 0;
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = kFrame}};
  engine::Tweens& tweens = engine.Get<engine::Tweens>();
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<float> calls;
  Sequence s = tweens.NewSequence();
  // Resulting spans: a from 0 to 1, b joined to it from 0 to 0.5, c from 1 to 2, d from 0.25 to
  // 0.75, then a pause up to 2.5, where the callback sits. Insert does not move the point where
  // the next Append goes.
  s.Append(Linear(a, 1))
      .Join(Linear(b, 0.5f))
      .Append(Linear(c, 1))
      .Insert(0.25f, Linear(d, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back(now); });
  int completed = 0;
  s.OnComplete([&] { ++completed; });
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  EXPECT_EQ(tweens.Count(), 1u);  // the placed tweens run inside it

  struct Expect {
    float at, a, b, c, d;
  };
  const Expect expects[] = {
      {0.25f, 0.25f, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0, 0.5f}, {1.5f, 1, 1, 0.5f, 1}, {2.0f, 1, 1, 1, 1}};
  for (const Expect& e : expects) {
    RunTo(e.at);
    SCOPED_TRACE(e.at);
    EXPECT_FLOAT_EQ(a, e.a);
    EXPECT_FLOAT_EQ(b, e.b);
    EXPECT_FLOAT_EQ(c, e.c);
    EXPECT_FLOAT_EQ(d, e.d);
  }
  EXPECT_TRUE(calls.empty());
  RunTo(3);
  EXPECT_EQ(calls, std::vector<float>{2.5f});
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(SequenceTest, PlacedTweensReadTheirStartWhenTheyBegin) {
  struct Case {
    int loops;
    LoopType type;
    float at, x;
  };
  // Out to 100 in 1 s, back to 20 in 1 s; the second leg starts from where the first left the box.
  const Case cases[] = {
      {1, LoopType::Restart, 1.5f, 60}, {2, LoopType::Yoyo, 2.5f, 60},    {2, LoopType::Yoyo, 3.5f, 50},
      {2, LoopType::Yoyo, 4.0f, 0},     {2, LoopType::Restart, 2.5f, 50}, {2, LoopType::Restart, 4.0f, 20},
  };
  for (const Case& c : cases) {
    engine::Engine local{engine::EngineSettings{.fixedFrameTime = kFrame}};
    auto& tw = local.Get<engine::Tweens>();
    auto& box = local.GetScene().Create("box");
    Sequence s = tw.NewSequence();
    s.Append(tw.Move(box, {100, 0}, 1).SetEase(Ease::Linear))
        .Append(tw.Move(box, {20, 0}, 1).SetEase(Ease::Linear));
    s.SetLoops(c.loops, c.type);
    for (int i = 0; i < static_cast<int>(c.at / kFrame); ++i) local.Frame(0);
    EXPECT_FLOAT_EQ(box.Position().x, c.x) << c.loops << " loops at " << c.at;
  }
}

TEST_F(SequenceTest, LoopsRepeatCallbacksAndKillingEndsThePlacedTweens) {
  int atStart = 0, atEnd = 0, innerKilled = 0;
  float v = 0;
  Sequence s = tweens.NewSequence();
  s.AppendCallback([&] { ++atStart; })
      .Append(Linear(v, 0.5f).OnKill([&] { ++innerKilled; }))
      .AppendCallback([&] { ++atEnd; });
  s.SetLoops(3);
  // One loop lasts 0.5 s, so at 0.875 s the start callback has run for two loops and the end
  // callback for one.
  RunTo(0.875f);
  EXPECT_EQ(atStart, 2);
  EXPECT_EQ(atEnd, 1);
  s.Kill();
  EXPECT_EQ(innerKilled, 1);
  RunTo(3);
  EXPECT_EQ(atStart, 2);
}

TEST_F(SequenceTest, APlacedTweenWhoseTargetGoesEndsQuietlyAndTheRestPlays) {
  engine::LogCapture log;
  auto& box = engine.GetScene().Create("box");
  int boxCalls = 0, done = 0;
  float after = 0;
  Sequence s = tweens.NewSequence();
  // Both callbacks would raise boxCalls, so the 0 below shows that a lost target triggers neither.
  s.Append(tweens.Move(box, {100, 0}, 1).OnComplete([&] { ++boxCalls; }).OnKill([&] { ++boxCalls; }));
  s.Append(Linear(after, 1)).OnComplete([&] { ++done; });
  RunTo(0.5f);
  box.Destroy();
  RunTo(3);
  EXPECT_EQ(boxCalls, 0);
  // The second tween keeps its place from 1 to 2 s and finishes, although the first ended early.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(SequenceTest, RefusesWhatCannotBePlaced) {
  float v = 0;
  Sequence s = tweens.NewSequence();
  // An endless tween has no length, so nothing could be placed after it.
  EXPECT_THROW(s.Append(Linear(v, 1).SetLoops(-1)), std::logic_error);
  Tween placed = Linear(v, 1);
  s.Append(placed);
  EXPECT_THROW(s.Append(placed), std::logic_error);
  Tween running = Linear(v, 1);
  // Two frames are enough for both s and running to have begun, which the two checks below depend
  // on.
  RunTo(0.25f);
  EXPECT_THROW(tweens.NewSequence().Append(running), std::logic_error);
  EXPECT_THROW(s.Append(Linear(v, 1)), std::logic_error);  // s has begun
}

}  // namespace
