/*
 * Opens a fixture window over a fresh WindowRig per scenario and checks what the window base class
 * does for it: keeping listeners, animating open and close, and sliding the content. Input is
 * simulated by calling the controls directly. Time passes only through rig.Run, so a value read
 * straight after PopUpWindow is the animation's starting state. Listener checks look at both
 * sides, the window's own lists and the handler counts on the controls.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/Runtime/WindowRig.h"

namespace {

using windowtest::FixtureA;
using windowtest::FixtureWindow;
using windowtest::journal;
using windowtest::WindowRig;

TEST(WindowBaseTest, DataComponentWiresButtonsAndInputFieldsToTheirHandlers) {
  WindowRig rig({{"FixtureWindow", 0}});
  auto& ui = WindowRig::Module();
  FixtureWindow* w = ui.PopUpWindow<FixtureWindow>();
  ASSERT_NE(w, nullptr);
  engine::Button* close = w->dataCompt->CloseButton.Get();
  engine::InputField* field = w->dataCompt->NameInputField.Get();
  close->Click();
  field->SetString("小饭");
  field->BeginEdit();
  field->EndEdit();
  EXPECT_EQ(w->heard, (std::vector<std::string>{"close", "change 小饭", "end 小饭"}));
  EXPECT_EQ(w->mAllButtonList.size(), 1u);
  EXPECT_EQ(w->mInputList.size(), 1u);

  // A second handler replaces the first, and the button is listed once.
  int other = 0;
  // The close button already carries the handler wired by InitComponent. If this call added
  // instead of replacing, the next click would also push a fourth entry into heard.
  w->AddButtonClickListener(close, [&] { ++other; });
  // A null button is ignored: the list stays at one entry and other is raised only by the real
  // click.
  w->AddButtonClickListener(nullptr, [&] { ++other; });
  close->Click();
  EXPECT_EQ(other, 1);
  EXPECT_EQ(w->heard.size(), 3u);
  EXPECT_EQ(w->mAllButtonList.size(), 1u);

  // Destruction leaves no handler behind.
  ui.DestroyWindow<FixtureWindow>();
  EXPECT_EQ(close->OnClick().Count(), 0u);
  EXPECT_EQ(field->OnValueChanged().Count(), 0u);
  EXPECT_EQ(field->OnEndEdit().Count(), 0u);
}

TEST(WindowBaseTest, ToggleHandlersGetTheStateAndTheToggle) {
  WindowRig rig({{"FixtureA", 0}});
  FixtureA* w = WindowRig::Module().PopUpWindow<FixtureA>();
  auto& toggle = w->nodula->Find("UIContent")->Add<engine::Toggle>();
  std::vector<std::pair<bool, engine::Toggle*>> heard;
  w->AddToggleClickListener(&toggle, [&](bool on, engine::Toggle* t) { heard.push_back({on, t}); });
  toggle.SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<std::pair<bool, engine::Toggle*>>{{true, &toggle}}));
  // Called directly instead of through the module, so the toggle is still there to have its
  // handlers counted.
  w->OnDestroy();
  EXPECT_EQ(toggle.OnValueChanged().Count(), 0u);
  EXPECT_TRUE(w->mToggleList.empty());
}

// Sorting orders up to 90 open and close at once; above, the content pops in and shrinks out.
TEST(WindowBaseTest, OpenAndCloseAnimateOnlyAboveOrderNinety) {
  struct Case {
    int order;
    bool animated;
  };
  for (Case c : {Case{90, false}, Case{91, true}}) {
    SCOPED_TRACE(c.order);
    WindowRig rig({{"FixtureA", c.order}}, /*singleMask=*/false);
    auto& ui = WindowRig::Module();
    FixtureA* w = ui.PopUpWindow<FixtureA>();
    engine::SceneObject& content = *w->mUIContent;
    // No frame has run yet. Order 91 starts at scale 0.8 with a clear mask, while order 90 is
    // already at its final state.
    EXPECT_EQ(content.LocalScale().x, c.animated ? 0.8f : 1.0f);
    EXPECT_EQ(w->mUIMask->Alpha(), c.animated ? 0.0f : 1.0f);
    rig.Run(0.1);
    if (c.animated) {
      EXPECT_GT(w->mUIMask->Alpha(), 0.0f);
      EXPECT_LT(w->mUIMask->Alpha(), 1.0f);
    }
    // Together with the 0.1 s above this makes 0.35 s, enough for the opening to finish.
    rig.Run(0.25);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w->mUIMask->Alpha(), 1.0f);

    // Drops the entries from opening, so the count below covers the two HideWindow calls alone.
    journal.clear();
    w->HideWindow();
    EXPECT_EQ(w->Visible, c.animated);  // visible, and clickable, until the close animation ends
    w->HideWindow();                    // a second close during the animation hides only once
    rig.Run(0.25);
    EXPECT_FALSE(w->Visible);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixtureA.OnHide"), 1);
    // An animated close leaves the content at 1.1, so a later open cannot rely on finding scale 1.
    EXPECT_FLOAT_EQ(content.LocalScale().x, c.animated ? 1.1f : 1.0f);
  }
}

TEST(WindowBaseTest, DisabledAnimationOpensAtOnce) {
  WindowRig rig({{"FixtureA", 200}}, /*singleMask=*/false);
  auto& ui = WindowRig::Module();
  FixtureA* w = ui.PopUpWindow<FixtureA>();
  rig.Run(0.4);
  ui.HideWindow(w);
  // Set after an animated open and a close that has had no frame to run; the next open must still
  // show the content at full scale.
  w->mDisableAnim = true;
  ui.PopUpWindow<FixtureA>();
  EXPECT_EQ(w->mUIContent->LocalScale().x, 1.0f);
  w->HideWindow();
  EXPECT_FALSE(w->Visible);
}

TEST(WindowBaseTest, SlidesMoveTheContentFromWhereItIsAndCallBack) {
  struct Case {
    void (framework::WindowBase::*slide)(float, float, std::function<void()>);
    glm::vec2 end;
  };
  const Case cases[] = {
      {&framework::WindowBase::LeftInAnimation, {110, 20}},
      {&framework::WindowBase::LeftOutAnimation, {-90, 20}},
      {&framework::WindowBase::DownInAnimation, {10, 120}},
      {&framework::WindowBase::DownOutAnimation, {10, -80}},
  };
  for (const Case& c : cases) {
    WindowRig rig({{"FixtureA", 0}});
    FixtureA* w = WindowRig::Module().PopUpWindow<FixtureA>();
    // With a distance of 100 from (10, 20), LeftIn ends at x = 10 + 100 = 110 and DownOut at y =
    // 20 - 100 = -80; the other axis keeps its value.
    w->mUIContent->SetLocalPosition({10, 20, 0});
    int done = 0;
    (w->*c.slide)(100, 0.3f, [&] { ++done; });
    // Nine frames are half of the 0.3 s slide, so the callback must wait. The twelve that follow
    // pass its end.
    rig.Run(0.15);
    EXPECT_EQ(done, 0);
    rig.Run(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(w->mUIContent->LocalPosition().x, c.end.x, 1e-3);
    EXPECT_NEAR(w->mUIContent->LocalPosition().y, c.end.y, 1e-3);
  }
}

}  // namespace
