#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::DrawList;
using engine::Image;
using engine::SceneObject;

using CanvasTest = uitest::UiTest;

// What each drawn item's first vertex is tinted with tells which image it came from.
std::vector<int> RedsInDrawOrder(DrawList& list) {
  list.Sort();
  std::vector<int> out;
  for (auto& item : list.Items()) out.push_back(list.Vertices()[item.firstVertex].colour.r);
  return out;
}

TEST_F(CanvasTest, DrawsByCanvasOrderThenTreeOrderAndSkipsInactive) {
  auto image = [&](const char* name, int red, SceneObject* parent) -> SceneObject& {
    SceneObject& o = Box(name, {100, 100}, {50, 50}, parent);
    o.Add<Image>().SetColour({red / 255.0f, 0, 0, 1});
    return o;
  };
  SceneObject& panel = image("panel", 1, nullptr);
  image("icon", 2, &panel);
  image("later", 3, nullptr);
  SceneObject& hidden = image("hidden", 9, nullptr);
  hidden.SetActive(false);
  SceneObject& overRoot = scene.Create("over");
  overRoot.Add<engine::Canvas>().SetSortingOrder(-1);  // below the main canvas
  image("back", 4, &overRoot);

  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(RedsInDrawOrder(list), (std::vector<int>{4, 1, 2, 3}));
  panel.SetAsLastSibling();  // siblings reorder; a child stays right after its parent
  list.Clear();
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(RedsInDrawOrder(list), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(CanvasTest, NestedGroupsMultiplyAlphaWithoutRebuilding) {
  SceneObject& outer = Box("outer", {500, 500}, {400, 400});
  auto& outerGroup = outer.Add<engine::CanvasGroup>();
  outerGroup.SetAlpha(0.5f);
  SceneObject& inner = Box("inner", {200, 200}, {100, 100}, &outer);
  inner.Add<engine::CanvasGroup>().SetAlpha(0.5f);
  auto& image = inner.Add<Image>();
  image.SetColour({1, 1, 1, 0.8f});
  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  ASSERT_EQ(list.Vertices().size(), 4u);
  EXPECT_EQ(list.Vertices()[0].colour.a, 51);  // 204 x 0.25
  outerGroup.SetAlpha(1);
  list.Clear();
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(list.Vertices()[0].colour.a, 102);
  EXPECT_EQ(image.MeshBuilds(), 1);
}

TEST_F(CanvasTest, FieldsReadFromJsonRebuildTheMesh) {
  engine::RegisterUiTypes();
  SceneObject& o = Box("title", {500, 500}, {800, 100});
  auto& text = static_cast<engine::Text&>(o.AddByName("Text"));
  text.SetString("old");
  text.Mesh();
  engine::JsonReader reader("title.json");
  reader.Read(engine::Json::parse(R"({"text": "开始游戏", "fontSize": 40, "alignment": 4})"), text);
  EXPECT_EQ(text.ShownText(), "开始游戏");
  EXPECT_EQ(text.ShownSize(), 40);
  EXPECT_EQ(text.MeshBuilds(), 2);
  EXPECT_THROW(reader.Read(engine::Json::parse(R"({"colour": "red"})"), text), engine::FieldError);
}

TEST_F(CanvasTest, CameraCanvasMapsThroughTheInstalledMapping) {
  SceneObject& worldRoot = scene.Create("worldUi");
  auto& worldCanvas = worldRoot.Add<engine::Canvas>();
  worldCanvas.SetRenderMode(engine::RenderMode::Camera);
  auto& camera = scene.Create("camera").Add<engine::RectBox>();  // stands in for a camera component
  worldCanvas.SetCamera(&camera);
  worldRoot.SetLocalPosition({10000, 0, 0});
  SceneObject& sign = Box("sign", {0, 0}, {100, 100}, &worldRoot);
  sign.Get<engine::RectBox>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  sign.Add<Image>();
  canvases.SetCameraMapping(
      [](const engine::Component&, glm::vec2 px) {
        return std::optional(glm::vec2(px.x + 9000, 1080 - px.y));
      },
      [](const engine::Component&, glm::vec2 w) { return std::optional(glm::vec2(w.x - 9000, 1080 - w.y)); });
  canvases.Refresh();
  auto rect = engine::ScreenRectOf(*sign.Get<engine::RectBox>());
  ASSERT_TRUE(rect);
  EXPECT_EQ(*rect, glm::vec4(950, 1030, 100, 100));
  // Overlay drawing leaves it to the camera.
  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_TRUE(list.Items().empty());
}

}  // namespace
