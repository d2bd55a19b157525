/*
 * Drives sliders, scroll views, input fields and toggles with simulated pointer, wheel, key and
 * text input, and checks the values and rectangles that result. Input is fed to the engine's input
 * object and takes effect when a frame runs, so the helpers pair each pointer change with a frame.
 * Widget trees are built by hand at a 1920 by 1080 screen, which makes the expected numbers
 * computable from box positions. Parts are handed to a widget through setters, except in the last
 * test, where the widget finds them by name.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::SceneObject;

class WidgetsTest : public uitest::UiTest {
 protected:
  // Boxes are placed with y going up from the bottom, pointer positions have y going down from the
  // top. At(310, 440) gives the pointer position {310, 640}, so tests can use the same coordinates
  // for both.
  static glm::vec2 At(float x, float y) { return {x, 1080 - y}; }
  void Move(glm::vec2 p) {
    input.PointerMoved(p);
    Frame();
  }
  // Runs a frame for the press and another for the release, so a click is Press(true) followed by
  // Press(false), with the widget seeing the two edges in separate frames.
  void Press(bool down) {
    if (down)
      input.PointerDown(engine::PointerButton::Left);
    else
      input.PointerUp(engine::PointerButton::Left);
    Frame();
  }
  engine::EventSystem& events = engine.Get<engine::EventSystem>();
};

TEST_F(WidgetsTest, SliderFollowsThePointerAndKeepsItsRange) {
  SceneObject& o = Box("volume", {960, 540}, {1000, 40});  // spans x 460..1460
  o.Add<engine::Image>();
  auto& slider = o.Add<engine::Slider>();
  // Get returns a pointer, and [0] dereferences it just as * does further down.
  auto& fill = Box("fill", {0, 0}, {0, 0}, &o).Get<engine::RectBox>()[0];
  auto& handle = Box("handle", {0, 0}, {30, 30}, &o).Get<engine::RectBox>()[0];
  slider.SetFillBox(&fill);
  slider.SetHandleBox(&handle);
  slider.SetRange(0, 10);
  std::vector<float> seen;
  slider.OnValueChanged().Connect([&](float v) { seen.push_back(v); });

  // The slider maps the pointer's place along its 1000 wide box to the range: (560 - 460) / 1000 *
  // 10 = 1, and x 960 gives 5.
  Move(At(560, 540));
  Press(true);  // a press sets the value at once
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  Move(At(960, 540));
  Move(At(2000, 530));  // past the end: clamped
  Press(false);
  // One call for each change of value; the release adds none, since the value is still 10.
  EXPECT_EQ(seen, (std::vector<float>{1, 5, 10}));
  // Fill and handle follow the value through their anchors, as a fraction of the range: 10 of 10
  // is 1.
  EXPECT_EQ(fill.AnchorMax().x, 1);
  EXPECT_EQ(handle.AnchorMin().x, 1);

  slider.SetWholeNumbers(true);
  // Rounded to the nearest whole number, here 3. The handle's centre then lies three tenths along
  // the box, at 460 + 300.
  slider.SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider.Value(), 3);
  EXPECT_NEAR(handle.WorldRect().Center().x, 460 + 300, 0.01);
  // A value set from code is held to the range just like one from the pointer.
  slider.SetValue(-5);
  EXPECT_FLOAT_EQ(slider.Value(), 0);

  SceneObject& v = Box("zoom", {300, 540}, {40, 400});  // spans y 340..740
  v.Add<engine::Image>();
  auto& vertical = v.Add<engine::Slider>();
  vertical.SetDirection(engine::SliderDirection::BottomToTop);
  auto& vHandle = *Box("Handle", {0, 0}, {30, 30}, &v).Get<engine::RectBox>();
  vertical.SetHandleBox(&vHandle);
  vertical.SetRange(0, 10);
  // The press is 100 above the lower end of a 400 high box: a quarter of the range, so 2.5. The
  // handle's anchor moves on y and stays 0 on x.
  Move(At(310, 440));
  Press(true);
  Press(false);
  EXPECT_FLOAT_EQ(vertical.Value(), 2.5f);
  EXPECT_EQ(vHandle.AnchorMin(), glm::vec2(0, 0.25f));
}

// A viewport 300 high over content 1000 high, holding ten rows of 100. The content's anchored y is
// the scroll offset: 0 shows the first rows and 700, the difference in height, shows the last.
// Each row carries a button, so a drag begins on something clickable.
class ScrollTest : public WidgetsTest {
 protected:
  ScrollTest() {
    viewport = &Box("list", {960, 540}, {400, 300});  // x 760..1160, y 390..690
    viewport->Add<engine::Image>();
    scroll = &viewport->Add<engine::ScrollView>();
    SceneObject& c = scene.Create("content", viewport);
    content = &c.Add<engine::RectBox>();
    // Anchored along the viewport's top edge and stretched across it: a size delta of 0 on x means
    // full width, while on y it is the height itself. With the pivot at the top, a positive y
    // moves the content up.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 1000});
    scroll->SetContent(content);
    for (int i = 0; i < 10; ++i) {
      SceneObject& row = scene.Create("row" + std::to_string(i), &c);
      auto& b = row.Add<engine::RectBox>();
      b.SetAnchors({0, 1}, {1, 1});
      b.SetPivot({0.5f, 1});
      // Row i hangs 100 * i below the content's top. Unscrolled, row 3 starts at 690 - 300 = 390
      // on screen.
      b.SetAnchoredPosition({0, -100.0f * i});
      b.SetSizeDelta({0, 100});
      row.Add<engine::Image>();
      row.Add<engine::Button>();
    }
  }
  SceneObject* viewport = nullptr;
  engine::ScrollView* scroll = nullptr;
  engine::RectBox* content = nullptr;
};

TEST_F(ScrollTest, DragAndWheelScrollWithinTheContent) {
  EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 0));
  Move(At(960, 500));
  Press(true);
  Move(At(960, 620));  // drag up by 120: shows later rows
  Move(At(960, 650));
  Press(false);
  // The content follows the pointer from where it was pressed: 650 - 500 = 150.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
  int clicked = 0;
  scene.FindPath("UIRoot/list/content/row1")->Get<engine::Button>()->OnClick().Connect([&] { ++clicked; });
  EXPECT_EQ(clicked, 0);  // the drag over the rows clicked nothing

  struct Case {
    float wheel;
    float y;
  };
  // The cases build on each other, starting at 150. One wheel unit moves the content by 40: 150 -
  // 40 = 110; then 110 + 4000 is cut to 700, and 700 - 4000 to 0.
  const Case cases[] = {{1, 110}, {-100, 700}, {100, 0}};  // clamped at both ends: 1000 - 300
  for (const Case& c : cases) {
    input.Wheel(c.wheel);
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.y) << c.wheel;
  }
  scroll->ScrollBy({50, -20});  // vertical only, and not above the top
  EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 0));

  // Content that shrinks while scrolled comes back to the top.
  scroll->ScrollBy({0, 500});
  // Content of 100 in a viewport of 300 leaves nothing to scroll, so the furthest offset is 0. No
  // scroll call follows: the frame alone corrects the old offset.
  content->SetSizeDelta({0, 100});
  Frame();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreClippedForDrawingAndHits) {
  // Row 3 spans y 390..290 on screen, below the viewport's bottom at 390.
  SceneObject* row3 = scene.FindPath("UIRoot/list/content/row3");
  SceneObject* row1 = scene.FindPath("UIRoot/list/content/row1");
  EXPECT_EQ(events.HitTest(At(960, 540)), row1);
  // The point lies within row 3's own rectangle but outside the viewport, so the hit must be
  // refused by the clip.
  EXPECT_NE(events.HitTest(At(960, 340)), row3);
  // Rows wholly outside are left out; a clip that cuts nothing is dropped, so that it splits no batch.
  auto clipsDrawn = [&] {
    // Collects the overlay into a fresh list and reports, in drawing order, which items carry a
    // clip. Any clip present must equal the viewport's rectangle.
    engine::DrawList list;
    canvases.SubmitOverlay(list, {1920, 1080});
    std::vector<bool> clipped;
    for (const auto& item : list.Items()) {
      clipped.push_back(item.clip.has_value());
      if (item.clip) {
        EXPECT_EQ(item.clip->min, glm::vec2(760, 390));
        EXPECT_EQ(item.clip->max, glm::vec2(1160, 690));
      }
    }
    return clipped;
  };
  EXPECT_EQ(clipsDrawn(), (std::vector<bool>{false, false, false, false}));  // the viewport, rows 0 to 2
  Move(At(960, 540));
  // Two units of 40 scroll by 80. Row 0 now spans y 670..770 and is cut by the top at 690; row 3
  // spans 370..470 and is cut by the bottom at 390. Rows 1 and 2 lie wholly inside and need no
  // clip.
  input.Wheel(-2);  // row 3 scrolls into view
  Frame();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 80);
  EXPECT_EQ(events.HitTest(At(960, 450))->Name(), "row3");
  EXPECT_EQ(clipsDrawn(), (std::vector<bool>{false, true, false, false, true}));  // rows 0 and 3 cut
}

TEST_F(WidgetsTest, InputFieldTakesChineseAndBackspacesWholeCharacters) {
  SceneObject& o = Box("name", {960, 540}, {600, 80});
  o.Add<engine::Image>();
  auto& field = o.Add<engine::InputField>();
  SceneObject& label = Box("label", {300, 40}, {580, 70}, &o);
  auto& text = label.Add<engine::Text>();
  field.SetTextComponent(&text);
  SceneObject& hint = Box("hint", {300, 40}, {580, 70}, &o);
  auto& placeholder = hint.Add<engine::Text>();
  placeholder.SetString("输入名字");
  field.SetPlaceholder(&placeholder);
  std::vector<std::string> changed, ended;
  field.OnValueChanged().Connect([&](const std::string& s) { changed.push_back(s); });
  field.OnEndEdit().Connect([&](const std::string& s) { ended.push_back(s); });

  input.Text("ignored");  // not focused yet
  Frame();
  EXPECT_EQ(field.String(), "");
  Move(At(960, 540));
  Press(true);
  Press(false);
  ASSERT_TRUE(field.IsEditing());
  EXPECT_EQ(events.Focused(), &o);
  // The caret is attached while the field is being edited, so its place before any text can be
  // measured as the starting point.
  SceneObject& caretObject = Box("caret", {0, 0}, {3, 10}, &label);
  auto& caret = caretObject.Add<engine::Image>();
  field.SetCaret(&caret);
  float start = caret.Box().WorldRect().Center().x;
  input.Text("炖锅");
  Frame();
  float afterTwo = caret.Box().WorldRect().Center().x;
  EXPECT_GT(afterTwo - start, 40);  // two wide characters
  input.Text("a");
  Frame();
  EXPECT_EQ(field.String(), "炖锅a");
  EXPECT_EQ(text.ShownText(), "炖锅a");
  EXPECT_FALSE(placeholder.Enabled());
  for (int i = 0; i < 2; ++i) {
    // The key is released after each frame, so the second round counts as a new press.
    input.KeyDown("Backspace");
    Frame();
    input.KeyUp("Backspace");
  }
  // Each of these Chinese characters takes three bytes in UTF-8; removing single bytes would leave
  // a broken string.
  EXPECT_EQ(field.String(), "炖");
  // One of two equally wide characters is left, so the caret stands at half the earlier distance.
  EXPECT_NEAR(caret.Box().WorldRect().Center().x - start, (afterTwo - start) / 2, 2);
  input.KeyDown("Return");
  Frame();
  EXPECT_FALSE(field.IsEditing());
  EXPECT_FALSE(caret.Enabled());
  // Two characters arriving in one text input make one change, and each backspace makes one. The
  // text sent before focus appears nowhere.
  EXPECT_EQ(changed, (std::vector<std::string>{"炖锅", "炖锅a", "炖锅", "炖"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"炖"}));

  // The limit counts characters, typed or set; integers take digits and a leading minus.
  field.SetCharacterLimit(3);
  field.SetString("食谱加载");
  EXPECT_EQ(field.String(), "食谱加");
  // Return ended the editing, so the field has to be clicked again before it takes keys.
  Move(At(960, 540));
  Press(true);
  Press(false);
  // The caret goes to the start, so that the keys below act before the first character and not
  // after the last.
  input.KeyDown("Home");
  Frame();
  input.Text("好吃");
  Frame();
  EXPECT_EQ(field.String(), "食谱加");  // full: the typed text is dropped, the rest kept
  input.KeyDown("Backspace");           // nothing before the caret at the start
  // Delete removes the character after the caret, leaving two, which makes room under the limit of
  // 3 for the one typed next.
  input.KeyDown("Delete");
  Frame();
  input.Text("汤");
  Frame();
  EXPECT_EQ(field.String(), "汤谱加");
  field.EndEdit();
  field.SetContentType(engine::ContentType::Integer);
  // Zero means no limit: the result below has four characters, one more than the former limit. The
  // letter and the second minus are dropped.
  field.SetCharacterLimit(0);
  field.SetString("-1a2-3");
  EXPECT_EQ(field.String(), "-123");
}

// Built as a template would be: fields only, parts found by their names.
TEST_F(WidgetsTest, PartsAreFoundByName) {
  SceneObject& s = Box("slider", {960, 200}, {400, 40});
  auto& slider = s.Add<engine::Slider>();
  slider.SetRange(0, 4);
  auto& fill = *Box("Fill", {0, 0}, {0, 0}, &s).Get<engine::RectBox>();
  SceneObject& f = Box("field", {960, 500}, {400, 80});
  f.Add<engine::Image>();
  auto& field = f.Add<engine::InputField>();
  auto& text = Box("Text", {200, 40}, {380, 60}, &f).Add<engine::Text>();
  auto& hint = Box("Placeholder", {200, 40}, {380, 60}, &f).Add<engine::Text>();
  field.SetString("<b>汤</b>");
  SceneObject& group = Box("modes", {960, 800}, {600, 100});
  group.Add<engine::ToggleGroup>();
  auto& toggle = Box("easy", {100, 50}, {100, 100}, &group).Add<engine::Toggle>();
  auto& check = Box("Checkmark", {50, 50}, {40, 40}, &toggle.Object()).Add<engine::Image>();
  // A frame runs before the checks, with no setter called for any part; the widgets have matched
  // their children by name by then.
  Frame();

  slider.SetValue(1);
  // 1 in a range of 0 to 4 is a quarter.
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
  EXPECT_EQ(text.ShownText(), "<b>汤</b>");  // typed text is never read as tags
  EXPECT_FALSE(hint.Enabled());
  EXPECT_FALSE(check.Enabled());
  toggle.SetIsOn(true);
  EXPECT_TRUE(check.Enabled());
  // The toggle picks up the group from its parent object.
  EXPECT_EQ(toggle.Group(), group.Get<engine::ToggleGroup>());
}

}  // namespace
