/*
 * Checks the easing curves by value, at their ends, by symmetry and by name. Evaluate maps a
 * progress from 0 to 1 to an eased value, which may leave that range in between for the back and
 * elastic curves. A table pins sample points, while the tests that loop over kAll check rules
 * shared by the listed curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// Written out by hand: a new curve has to be added here to be covered by the end-point and name
// tests.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                         Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
                         Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce};

TEST(Ease, ValuesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked by hand, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125. The In and Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 =
  // 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.9f, 0.988125f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EndsArePinnedAndInputIsClamped) {
  for (Ease e : kAll) {
    // Compared exactly, without a tolerance, so a tween finishes on its end value and not merely
    // near it.
    EXPECT_EQ(engine::Evaluate(e, 0), 0) << engine::EaseName(e);
    EXPECT_EQ(engine::Evaluate(e, 1), 1) << engine::EaseName(e);
    EXPECT_EQ(engine::Evaluate(e, -2), 0) << engine::EaseName(e);
    EXPECT_EQ(engine::Evaluate(e, 3), 1) << engine::EaseName(e);
  }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack, Ease::InOutElastic,
                 Ease::InOutBounce})
    for (float t : {0.1f, 0.3f, 0.45f}) {
      // InOutQuad at 0.3 gives 0.18 and at 0.7 gives 0.82, which add up to 1.
      EXPECT_NEAR(engine::Evaluate(e, t) + engine::Evaluate(e, 1 - t), 1.0f, 1e-5f) << engine::EaseName(e);
    }
}

TEST(Ease, NamesReadBack) {
  for (Ease e : kAll) EXPECT_EQ(engine::EaseByName(engine::EaseName(e)), e);
  // An unknown name gives an empty result, not some default curve.
  EXPECT_FALSE(engine::EaseByName("Wobble"));
}

}  // namespace
