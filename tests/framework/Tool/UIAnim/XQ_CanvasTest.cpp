/*
 * Starts canvas motions on a headless engine and reads the object's position, scale, rotation or
 * colour right after the call, during the delay and after the end. The fixture gives each test its
 * own engine with one object, and time passes through Run, so nothing moves between two checks.
 * Checks that fall on a turning point of a loop use a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "framework/Tool/UIAnim/XQ_Canvas.h"

namespace {

using engine::Ease;
using framework::XQ_Canvas;

class XQ_CanvasTest : public ::testing::Test {
 protected:
  XQ_CanvasTest() : engine_(Settings()), obj_(engine_.GetScene().Create("Panel")) {}
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.headless = true;
    s.fixedFrameTime = 1.0 / 60;
    return s;
  }
  /// Frames of 1/60 s for about `seconds`.
  void Run(double seconds) {
    // Rounds to whole frames: 0.48 s is 28.8 frames and runs as 29, which is 0.483 s.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine_.Frame(1.0 / 60);
  }
  // Declared before obj_, because obj_ is created in this engine's scene during construction.
  engine::Engine engine_;
  engine::SceneObject& obj_;
};

TEST_F(XQ_CanvasTest, ScaleHidesAtOnceAndPopsInAfterTheDelay) {
  auto& box = obj_.Add<engine::RectBox>();
  // A delay of 0.5 s, then 0.3 s of growth from 0 to 1. The checks fall after 29, 38 and 51
  // frames: 0.483 s (waiting), 0.633 s (growing) and 0.85 s (done).
  XQ_Canvas::UIScale(box, 0.5f, 0.3f, 0, 1);
  EXPECT_EQ(obj_.LocalScale(), glm::vec3(0));
  Run(0.48);
  EXPECT_EQ(obj_.LocalScale().x, 0);
  Run(0.15);
  EXPECT_GT(obj_.LocalScale().x, 0);
  Run(0.22);
  EXPECT_FLOAT_EQ(obj_.LocalScale().x, 1);
}

// The sideways slides first jump by 30, then travel 80 the other way: UILeftIn goes to 100 - 30 =
// 70 and on to 150, with z cleared. UIUpOut and UIDownOut start where the object stands and keep
// its z. The last two also clear x; UIUpToDown jumps to 50 + 30 = 80 and falls 100 to -20.
TEST_F(XQ_CanvasTest, DelayedSlidesSetTheirStartThenMoveFromThere) {
  struct Case {
    const char* name;
    std::function<void(engine::SceneObject&, XQ_Canvas::Callback)> start;
    glm::vec3 atOnce, end;
  };
  // Every case starts at (100, 50, 7).
  const Case cases[] = {
      {"UILeftIn",
       [](auto& o, auto cb) { XQ_Canvas::UILeftIn(o, 0.2f, 30, 80, 0.3f, Ease::Linear, cb); },
       {70, 50, 0},
       {150, 50, 0}},
      {"UIRightOut",
       [](auto& o, auto cb) { XQ_Canvas::UIRightOut(o, 0.2f, 30, 80, 0.3f, Ease::Linear, cb); },
       {70, 50, 0},
       {150, 50, 0}},
      {"UILeftOut",
       [](auto& o, auto cb) { XQ_Canvas::UILeftOut(o, 0.2f, 30, 80, 0.3f, Ease::OutBack, cb); },
       {130, 50, 0},
       {50, 50, 0}},
      {"UIRightIn",
       [](auto& o, auto cb) { XQ_Canvas::UIRightIn(o, 0.2f, 30, 80, 0.3f, Ease::OutBack, cb); },
       {130, 50, 0},
       {50, 50, 0}},
      {"UIUpOut",
       [](auto& o, auto cb) { XQ_Canvas::UIUpOut(o, 0.2f, 40, 0.3f, Ease::Linear, cb); },
       {100, 50, 7},
       {100, 90, 7}},
      {"UIDownOut",
       [](auto& o, auto cb) { XQ_Canvas::UIDownOut(o, 0.2f, 40, 0.3f, Ease::Linear, cb); },
       {100, 50, 7},
       {100, 10, 7}},
      {"UIUpToDown",
       [](auto& o, auto cb) {
         // Takes no callback, so the case reports itself done to meet the shared count of 1 below.
         XQ_Canvas::UIUpToDown(o, 0.2f, 30, 100, 0.3f, Ease::Linear);
         cb();
       },
       {0, 80, 0},
       {0, -20, 0}},
      {"UIDownToUp",
       [](auto& o, auto cb) {
         XQ_Canvas::UIDownToUp(o, 0.2f, 30, 100, 0.3f, Ease::Linear);
         cb();
       },
       {0, 20, 0},
       {0, 120, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    obj_.SetLocalPosition({100, 50, 7});
    int done = 0;
    c.start(obj_, [&] { ++done; });
    EXPECT_EQ(obj_.LocalPosition(), c.atOnce);
    // 11 frames, 0.183 s of the 0.2 s delay; the 24 frames that follow pass the end at 0.5 s.
    Run(0.18);
    EXPECT_EQ(obj_.LocalPosition(), c.atOnce);  // still waiting out the delay
    Run(0.4);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(obj_.LocalPosition().x, c.end.x, 1e-3);
    EXPECT_NEAR(obj_.LocalPosition().y, c.end.y, 1e-3);
    EXPECT_EQ(obj_.LocalPosition().z, c.end.z);
  }
}

TEST_F(XQ_CanvasTest, RectangleRisesBackAndImageFades) {
  auto& box = obj_.Add<engine::RectBox>();
  auto& image = obj_.Add<engine::Image>();
  box.SetAnchoredPosition({5, 40});
  XQ_Canvas::UIUpOut(box, 0.1f, 0.2f);
  XQ_Canvas::UIFade(box, 0.1f, 0.2f, 0.0f, 0.8f);
  EXPECT_EQ(box.AnchoredPosition(), glm::vec2(5, -40));
  EXPECT_EQ(image.Colour().a, 0);
  Run(0.4);
  EXPECT_NEAR(box.AnchoredPosition().y, 40, 1e-3);
  EXPECT_NEAR(image.Colour().a, 0.8f, 1e-5);
}

TEST_F(XQ_CanvasTest, ClickBounceEndsAtTheEndValueEvenWhenCutShort) {
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    engine_.Get<engine::Tweens>().SetTimeScale(0.5f);  // the bounce ignores the time scale
    obj_.SetLocalScale(glm::vec3(3));
    engine::Tween first = XQ_Canvas::ClickBtnScaleEffect(obj_, 0.2f, 0.8f, 1.2f);
    EXPECT_EQ(obj_.LocalScale().x, 1);
    Run(0.1);
    EXPECT_LT(obj_.LocalScale().x, 1);
    if (cut) first.Kill();
    // Uncut, 0.45 s have now passed. A bounce that obeyed the time scale of 0.5 would have had
    // 0.225 s, barely past its 0.2 s dip.
    Run(cut ? 0.25 : 0.35);
    EXPECT_FLOAT_EQ(obj_.LocalScale().x, 1.2f);
    EXPECT_FALSE(first.IsActive());
  }
}

TEST_F(XQ_CanvasTest, ARepeatedClickRestartsTheBounceAlone) {
  XQ_Canvas::ClickBtnScaleEffect(obj_, 0.2f, 0.8f, 1.2f);
  Run(0.1);
  XQ_Canvas::ClickBtnScaleEffect(obj_, 0.2f, 0.8f, 1.2f);
  // The second click replaces the running bounce; two tweens would fight over one scale.
  EXPECT_EQ(engine_.Get<engine::Tweens>().Count(), 1u);
  EXPECT_EQ(obj_.LocalScale().x, 1);
  // Counted from the second click this is the bottom of the dip; counted from the first, the scale
  // would already be rising.
  Run(0.2);
  EXPECT_NEAR(obj_.LocalScale().x, 0.8f, 1e-3);
}

TEST_F(XQ_CanvasTest, EndlessMotionsKeepLooping) {
  engine::Tween breathe = XQ_Canvas::BreatheEffect(obj_, 0.5f, 1.2f, Ease::Linear, engine::LoopType::Yoyo);
  Run(0.5);
  EXPECT_NEAR(obj_.LocalScale().x, 1.2f, 1e-3);
  Run(0.5);
  EXPECT_NEAR(obj_.LocalScale().x, 1.0f, 1e-3);
  Run(5);
  EXPECT_TRUE(breathe.IsActive());
  breathe.Kill();

  auto& other = engine_.GetScene().Create("Float");
  other.SetLocalPosition({0, 10, 0});
  XQ_Canvas::FloatUpAndDown(other, 20, 1, Ease::Linear, engine::LoopType::Yoyo);
  Run(0.5);
  EXPECT_NEAR(other.LocalPosition().y, 20, 1e-3);  // InOutQuad whatever the ease given: halfway at half time
  Run(0.5);
  EXPECT_NEAR(other.LocalPosition().y, 30, 1e-3);

  auto& shaken = engine_.GetScene().Create("Shake");
  shaken.SetRotation(350);
  XQ_Canvas::ShakeAnimation(shaken, 10, 0.5f, Ease::Linear, engine::LoopType::Yoyo);
  Run(0.25);
  EXPECT_NEAR(shaken.Rotation(), 360, 1e-2);  // the short way: through 360, not back through 180
}

// A round takes a little over 4 s: the rocking is at 7 degrees after 1 s and back at 0 by 4 s,
// then the turn shows as the x scale shrinking and opening again.
TEST_F(XQ_CanvasTest, TurnRocksTwiceThenTurnsOnce) {
  XQ_Canvas::TakeTurn(obj_, 0, Ease::Linear, engine::LoopType::Restart);
  Run(1);
  EXPECT_NEAR(obj_.Rotation(), 7, 1e-3);
  Run(3);
  EXPECT_NEAR(obj_.Rotation(), 0, 1e-3);
  Run(0.2);
  EXPECT_LT(obj_.LocalScale().x, 0.9f);  // edge-on part of the way round
  Run(0.15);
  EXPECT_NEAR(obj_.LocalScale().x, 1, 1e-3);
  Run(1);
  EXPECT_NEAR(obj_.Rotation(), 7, 0.2);  // and again
}

}  // namespace
