// The layout that carries every widget (templates/engine/widgets.json): it builds, it keeps its parts
// apart and on the panel from 4:3 to 21:9, it draws in one batch per page, and its widgets work.
#include <gtest/gtest.h>

#include <filesystem>

#include "StewPaths.h"
#include "engine/assets/Template.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::SceneObject;
using engine::UiRect;

// Loads the shipped template from the package directory into a headless engine. The UI and render
// types are registered before the template is read and instantiated. `root` is a plain pointer
// into the instantiated tree and owns nothing, while `layout` is declared after `engine` and so is
// released before it.
class WidgetsLayoutTest : public ::testing::Test {
 protected:
  WidgetsLayoutTest() {
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    layout =
        engine::Template::FromFile(std::filesystem::path(STEW_PACKAGE_DIR) / "templates/engine/widgets.json",
                                   "templates/engine/widgets.json");
    root = &engine::Instantiate(*layout);
  }
  // Input and renderer each hold a screen size, so both are set to the same one. The frame after
  // that, with no elapsed time, lets the layout settle before a test reads rectangles; call this
  // before measuring anything.
  void SetScreen(glm::ivec2 size) {
    engine.Get<engine::Input>().SetScreenSize(size);
    engine.Get<engine::Renderer>().SetScreenSize(size);
    engine.Frame(0);
  }
  // Turns position and size into two corners: {100, 50, 200, 40} becomes min {100, 50}, max {300,
  // 90}. An object without a screen rectangle records a failure with its path and yields an empty
  // rectangle, so the loop goes on to the other parts. The object must have a RectBox.
  static UiRect ScreenRect(SceneObject& o) {
    auto r = engine::ScreenRectOf(*o.Get<engine::RectBox>());
    EXPECT_TRUE(r) << o.Path();
    return r ? UiRect{{r->x, r->y}, {r->x + r->z, r->y + r->w}} : UiRect{};
  }

  engine::Engine engine{
      engine::EngineSettings{.packageDir = STEW_PACKAGE_DIR, .fixedFrameTime = 1.0 / 60, .headless = true}};
  std::shared_ptr<const engine::Template> layout;
  SceneObject* root = nullptr;
};

TEST_F(WidgetsLayoutTest, PartsStayApartAndOnThePanelAtEveryAspect) {
  SceneObject* panel = root->Find("Panel");
  ASSERT_NE(panel, nullptr);
  // 16:9, 4:3 and 21:9 at one height, so that width alone changes between the passes.
  for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1440, 1080), glm::ivec2(2520, 1080)}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    SetScreen(screen);
    UiRect inside = ScreenRect(*panel);
    std::vector<std::pair<std::string, UiRect>> parts;
    for (size_t i = 0; i < panel->ChildCount(); ++i) {
      SceneObject& part = *panel->Child(i);
      UiRect r = ScreenRect(part);
      // The toggle's label stands to the right of its box.
      if (SceneObject* label = part.Find("Label"); label && part.Name() == "SoundToggle") {
        // The toggle is measured as the union of its box and label; otherwise a label running into
        // a neighbour would go unnoticed.
        UiRect l = ScreenRect(*label);
        r = {glm::min(r.min, l.min), glm::max(r.max, l.max)};
      }
      // Clear of the panel's frame.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(r.min, inside.min + 30.0f)) &&
                  glm::all(glm::lessThanEqual(r.max, inside.max - 30.0f)))
          << part.Name();
      // Two rectangles overlap when they do so on both axes. The comparisons are strict, so parts
      // that just touch, such as x 0..100 and 100..200, pass.
      for (auto& [name, other] : parts)
        EXPECT_FALSE(r.min.x < other.max.x && other.min.x < r.max.x && r.min.y < other.max.y &&
                     other.min.y < r.max.y)
            << part.Name() << " overlaps " << name;
      // Added after the comparison, so a part is not tested against itself and each pair is tested
      // once.
      parts.emplace_back(part.Name(), r);
    }
  }
  // Every text shows all its characters in the fonts it names.
  SetScreen({1920, 1080});
  // Walks the whole tree from the root with an explicit stack, so texts nested at any depth are
  // reached.
  std::vector<SceneObject*> open{root};
  while (!open.empty()) {
    SceneObject* o = open.back();
    open.pop_back();
    for (size_t i = 0; i < o->ChildCount(); ++i) open.push_back(o->Child(i));
    if (auto* t = o->Get<engine::Text>()) {
      // The mesh is asked for first, so that the glyph count is read after the text has been
      // built.
      t->Mesh();
      EXPECT_EQ(t->MissingGlyphs(), 0) << o->Path();
    }
  }
}

TEST_F(WidgetsLayoutTest, DrawsOneBatchForEachPageAndItsWidgetsWork) {
  SetScreen({1920, 1080});
  auto file = std::filesystem::path(testing::TempDir()) / "widgets.png";
  int calls = engine.Get<engine::Renderer>().Shot(file);
  // file_size throws if the file does not exist, so a shot that wrote nothing fails here too.
  EXPECT_TRUE(std::filesystem::file_size(file) > 0);
  // One call for each page in use: the ui atlas, the regular and the bold glyph pages.
  EXPECT_EQ(calls, 3);

  auto* toggle = root->Find("Panel/SoundToggle")->Get<engine::Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(toggle->Checkmark()->Enabled());
  auto* slider = root->Find("Panel/VolumeSlider")->Get<engine::Slider>();
  slider->SetValue(0.25f);
  // The fill's right anchor is the value's share of the range, which is 0.25 for a range of 0 to
  // 1.
  EXPECT_EQ(slider->FillBox()->AnchorMax().x, 0.25f);
  auto* field = root->Find("Panel/NameField")->Get<engine::InputField>();
  EXPECT_TRUE(field->Placeholder()->Enabled());
  field->SetString("Pip");
  EXPECT_EQ(field->TextComponent()->ShownText(), "Pip");
  EXPECT_FALSE(field->Placeholder()->Enabled());
  auto* pantry = root->Find("Panel/Pantry")->Get<engine::ScrollView>();
  // The starting offset is kept because the template need not place the content at zero; the
  // distance scrolled is measured from it.
  float top = pantry->Content()->AnchoredPosition().y;
  pantry->ScrollBy({0, 5000});  // clamped to the last row
  engine.Frame(0);
  // The furthest scroll is the content's height less the viewport's, when the last row meets the
  // viewport's lower edge.
  EXPECT_FLOAT_EQ(pantry->Content()->AnchoredPosition().y - top,
                  pantry->Content()->Rect().Size().y - pantry->Viewport()->Rect().Size().y);
}

}  // namespace
