#include "engine/ui/Graphic.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::RectBox;
using uitest::UiTest;

using LayoutTest = UiTest;

// A box pinned to the top right corner, a stretched bar along the bottom and a centred panel, on
// screens from 4:3 to 21:9. World units on an overlay canvas are screen pixels from the top left.
TEST_F(LayoutTest, AnchorsHoldAcrossAspects) {
  struct Case {
    glm::ivec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1440, 1080}, 1, 1},           // 4:3, fit height
      {{1920, 1080}, 0.5f, 1},        // the reference
      {{2520, 1080}, 1, 1},           // 21:9, fit height
      {{2560, 1080}, 0.5f, 1.1547f},  // 21:9 blended: sqrt(2560/1920 * 1)
      {{1024, 768}, 0, 1024.0f / 1920},
  };
  auto& corner = scene.Create("corner", &canvasObject).Add<RectBox>();
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetAnchoredPosition({-20, -10});
  corner.SetSizeDelta({200, 90});
  auto& bar = scene.Create("bar", &canvasObject).Add<RectBox>();
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({-40, 100});
  auto& panel = scene.Create("panel", &canvasObject).Add<RectBox>();
  panel.SetSizeDelta({600, 400});

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    canvasObject.Get<engine::CanvasScaler>()->SetMatch(c.match);
    input.SetScreenSize(c.screen);
    Frame();
    EXPECT_NEAR(canvas->EffectiveScale(), c.scale, 1e-3);
    glm::vec2 screen(c.screen);
    float s = c.scale;
    engine::UiRect r = corner.WorldRect();
    EXPECT_NEAR(r.max.x, screen.x - 20 * s, 0.01);
    EXPECT_NEAR(r.min.y, 10 * s, 0.01);
    EXPECT_NEAR(r.Size().x, 200 * s, 0.01);
    r = bar.WorldRect();
    EXPECT_NEAR(r.min.x, 20 * s, 0.01);
    EXPECT_NEAR(r.max.x, screen.x - 20 * s, 0.01);
    EXPECT_NEAR(r.max.y, screen.y, 0.01);
    EXPECT_NEAR(r.Size().y, 100 * s, 0.01);
    r = panel.WorldRect();
    EXPECT_NEAR(r.Center().x, screen.x / 2, 0.01);
    EXPECT_NEAR(r.Center().y, screen.y / 2, 0.01);
    EXPECT_NEAR(r.Size().x, 600 * s, 0.01);
    // The playtest's rectangle: pixels from the top left.
    auto seen = engine::ScreenRectOf(corner);
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->x, screen.x - 220 * s, 0.01);
    EXPECT_NEAR(seen->y, 10 * s, 0.01);
  }
}

TEST_F(LayoutTest, RectIsLocalToThePivotAndNestsInItsParent) {
  auto& outer = scene.Create("outer", &canvasObject).Add<RectBox>();
  outer.SetAnchors({0, 0}, {0, 0});
  outer.SetPivot({0, 0});
  outer.SetAnchoredPosition({100, 100});
  outer.SetSizeDelta({400, 200});
  auto& inner = scene.Create("inner", &outer.Object()).Add<RectBox>();
  inner.SetAnchors({0.5f, 0}, {1, 1});  // the right half
  inner.SetPivot({0.25f, 0.5f});
  inner.SetSizeDelta({-20, -20});  // shrinks around the pivot: 5 off the left, 15 off the right
  Frame();
  engine::UiRect local = inner.Rect();
  EXPECT_EQ(local.min, glm::vec2(-45, -90));  // 180 x 180, a quarter of the width left of the pivot
  EXPECT_EQ(local.max, glm::vec2(135, 90));
  auto corners = inner.WorldCorners();
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(305, 1080 - 110));  // the box's bottom left
  EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(485, 1080 - 290));
}

TEST_F(LayoutTest, RebuildsOnlyWhenSomethingChanged) {
  auto& parent = scene.Create("p", &canvasObject).Add<RectBox>();
  auto& child = scene.Create("c", &parent.Object()).Add<RectBox>();
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeDelta({0, 0});
  Frame();
  int p = parent.Rebuilds(), c = child.Rebuilds();
  unsigned version = child.LayoutVersion();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(parent.Rebuilds(), p);
  EXPECT_EQ(child.Rebuilds(), c);

  parent.SetAnchoredPosition({5, 5});  // moves the parent only: the child's size stays
  Frame();
  EXPECT_EQ(parent.Rebuilds(), p + 1);
  EXPECT_EQ(child.LayoutVersion(), version);

  parent.SetSizeDelta({300, 300});  // resizes both
  Frame();
  EXPECT_NE(child.LayoutVersion(), version);
  EXPECT_EQ(child.Rect().Size(), glm::vec2(300, 300));
}

}  // namespace
