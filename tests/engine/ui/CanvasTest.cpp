/*
 * Builds small widget trees through the shared UI fixture and checks what the canvases hand to a
 * DrawList. The drawing tests follow one path: create boxes with graphics, call SubmitOverlay into
 * an empty list, then read its items, vertices or the batches made from it. Graphics are told
 * apart by their red channel and atlas pages by address or id, so a wrong order shows up as a
 * wrong sequence of numbers. The last two tests cover fields read from JSON, which must make a
 * text rebuild its mesh, and a camera canvas, whose screen position comes from an installed pair
 * of mapping functions.
 */
#include "engine/render/Batches.h"
#include "engine/render/Material.h"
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
  // Items are in draw order only once sorted. Each one finds its own vertices through firstVertex,
  // so the vertex array is never walked in step with the items.
  list.Sort();
  std::vector<int> out;
  for (auto& item : list.Items()) out.push_back(list.Vertices()[item.firstVertex].colour.r);
  return out;
}

TEST_F(CanvasTest, DrawsByCanvasOrderThenTreeOrderAndSkipsInactive) {
  auto image = [&](const char* name, int red, SceneObject* parent) -> SceneObject& {
    SceneObject& o = Box(name, {100, 100}, {50, 50}, parent);
    // A red of n / 255 comes back from the vertex as the byte n, which makes it usable as an id.
    o.Add<Image>().SetColour({red / 255.0f, 0, 0, 1});
    return o;
  };
  SceneObject& panel = image("panel", 1, nullptr);
  image("icon", 2, &panel);
  image("later", 3, nullptr);
  // Red 9 is in neither expected order below, so drawing this inactive object would fail both
  // checks.
  SceneObject& hidden = image("hidden", 9, nullptr);
  hidden.SetActive(false);
  SceneObject& overRoot = scene.Create("over");
  overRoot.Add<engine::Canvas>().SetSortingOrder(-1);  // below the main canvas
  image("back", 4, &overRoot);

  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(RedsInDrawOrder(list), (std::vector<int>{4, 1, 2, 3}));
  panel.SetAsLastSibling();  // siblings reorder; a child stays right after its parent
  // The same list is used again, so it is emptied for the second check to see the second
  // submission alone.
  list.Clear();
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(RedsInDrawOrder(list), (std::vector<int>{4, 3, 1, 2}));
}

// Pages in draw order, one entry a batch: "a" or "b" for the two atlases, "text" for the regular glyph
// page and "bold" for the bold one.
TEST_F(CanvasTest, GraphicsBatchByPageWhereNothingBetweenOverlaps) {
  auto page = [](int id) {
    auto p = std::make_shared<engine::AtlasPage>();
    p->id = id;
    return p;
  };
  // Held for the whole test and shared by every case, because batches are matched to them by
  // address.
  auto a = page(1), b = page(2);
  auto sprite = [](std::shared_ptr<engine::AtlasPage> p) {
    auto s = std::make_shared<engine::Sprite>();
    s->page = std::move(p);
    return engine::SpriteRef(s);
  };
  struct Node {
    char kind;  // 'a', 'b': an image on that atlas; 't': a text; 'r': a text in both faces
    glm::vec2 at;
    int red;
  };
  struct Case {
    const char* what;
    std::vector<Node> nodes;  // 100 x 100 each, in tree order
    std::vector<std::string> batches;
    std::vector<int> order;  // reds in draw order
  };
  // In the first case text 2 overlaps only image 1 and text 4 only image 3. Image 3 can therefore
  // join image 1, and the two texts can share a batch: five nodes, three batches. In the second
  // case image 3 spans the text before it, so it has to stay behind it and page a is drawn twice.
  const Case cases[] = {
      {"cells apart",
       {{'a', {100, 100}, 1},
        {'t', {100, 100}, 2},
        {'a', {300, 100}, 3},
        {'t', {300, 100}, 4},
        {'b', {500, 100}, 5}},
       {"a", "b", "text"},
       {1, 3, 5, 2, 4}},
      {"an image over a text over an image",
       {{'a', {100, 100}, 1}, {'t', {100, 100}, 2}, {'a', {110, 100}, 3}},
       {"a", "text", "a"},
       {1, 2, 3}},
      {"touching edges do not overlap",
       {{'a', {100, 100}, 1}, {'b', {200, 100}, 2}, {'a', {300, 100}, 3}},
       {"a", "b"},
       {1, 3, 2}},
      {"the same page overlapping keeps its order",
       {{'a', {100, 100}, 1}, {'a', {120, 100}, 2}, {'b', {500, 500}, 3}},
       {"a", "b"},
       {1, 2, 3}},
      // The mixed text's last run joins the regular batch that follows it.
      {"a text in two faces", {{'r', {100, 100}, 1}, {'t', {300, 100}, 2}}, {"bold", "text"}, {1, 1, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SceneObject& root = Box("root", {960, 540}, {1920, 1080});
    // Anchors on opposite corners with no size delta stretch the root to its parent's size.
    root.Get<engine::RectBox>()->SetAnchors({0, 0}, {1, 1});
    root.Get<engine::RectBox>()->SetSizeDelta({0, 0});
    // Stays null in cases without a 't' node. The glyph page is known only through such a text, so
    // a page that matches neither atlas nor this one is labelled "bold".
    engine::Text* regular = nullptr;
    for (const Node& n : k.nodes) {
      SceneObject& o = Box("n", n.at, {100, 100}, &root);
      glm::vec4 colour(n.red / 255.0f, 0, 0, 1);
      if (n.kind == 't' || n.kind == 'r') {
        auto& t = o.Add<engine::Text>();
        t.SetString(n.kind == 't' ? "Ag" : "<b>A</b>g");
        t.SetColour(colour);
        if (n.kind == 't') regular = &t;
      } else {
        auto& i = o.Add<Image>();
        i.SetSprite(sprite(n.kind == 'a' ? a : b));
        i.SetColour(colour);
      }
    }
    DrawList list;
    canvases.SubmitOverlay(list, {1920, 1080});
    list.Sort();
    std::vector<std::string> batches;
    for (const engine::Batch& batch : engine::MakeBatches(list))
      batches.push_back(batch.page == a.get()                      ? "a"
                        : batch.page == b.get()                    ? "b"
                        : regular && batch.page == regular->Page() ? "text"
                                                                   : "bold");
    EXPECT_EQ(batches, k.batches);
    EXPECT_EQ(RedsInDrawOrder(list), k.order);
    // Hits still go by tree order.
    std::vector<int> tree, expected;
    // The canvas keeps its own items in tree order while the draw list is regrouped. Adding 0.5
    // rounds to nearest, since a product such as 2.9999 would otherwise be cut down to 2.
    for (auto& item : canvas->Items())
      tree.push_back(static_cast<int>(item.graphic->Colour().r * 255 + 0.5f));
    for (const Node& n : k.nodes) expected.push_back(n.red);
    EXPECT_EQ(tree, expected);
    root.Destroy();
    // Clears this case's nodes out of the scene before the next case builds its own under the same
    // canvas.
    scene.FlushDestroyed();
  }
}

// A graphic that would draw with no alpha at all changes nothing on screen: it takes no draw call and
// splits no batch, unless its material may show without alpha.
TEST_F(CanvasTest, GraphicsThatWouldDrawNoAlphaTakeNoDrawCall) {
  auto page = [](int id) {
    auto p = std::make_shared<engine::AtlasPage>();
    p->id = id;
    auto s = std::make_shared<engine::Sprite>();
    s->page = std::move(p);
    return engine::SpriteRef(s);
  };
  auto a = page(1), b = page(2);
  auto image = [&](glm::vec2 at, const engine::SpriteRef& sprite, SceneObject* parent = nullptr) -> Image& {
    auto& i = Box("n", at, {100, 100}, parent).Add<Image>();
    i.SetSprite(sprite);
    return i;
  };
  image({100, 100}, a);
  SceneObject& group = Box("group", {110, 100}, {100, 100});
  auto& fade = group.Add<engine::CanvasGroup>();
  // Position 50, 50 in the 100 x 100 group is the group's centre, so this image sits at x 110,
  // between those at 100 and 120.
  Image& faded = image({50, 50}, b, &group);  // between the two on page a, overlapping both
  image({120, 100}, a);
  // Submits into a new list on each call, so the result reflects the colours, group alpha and
  // material set just before it.
  auto batches = [&] {
    DrawList list;
    canvases.SubmitOverlay(list, {1920, 1080});
    list.Sort();
    std::vector<int> out;
    for (const engine::Batch& batch : engine::MakeBatches(list)) out.push_back(batch.page->id);
    return out;
  };
  EXPECT_EQ(batches(), (std::vector<int>{1, 2, 1}));
  faded.SetColour({1, 1, 1, 0});
  // With the middle image gone nothing separates the two on page a, and they merge into one batch.
  EXPECT_EQ(batches(), (std::vector<int>{1}));
  faded.SetColour({1, 1, 1, 1});
  // 0.001 x 255 is 0.255, which rounds to 0; the 0.003 below gives 0.765, which rounds to 1.
  fade.SetAlpha(0.001f);  // rounds to no alpha
  EXPECT_EQ(batches(), (std::vector<int>{1}));
  fade.SetAlpha(0.003f);  // one step of alpha
  EXPECT_EQ(batches(), (std::vector<int>{1, 2, 1}));
  fade.SetAlpha(0);
  engine::Material own("Unlit/VertexColour");
  faded.SetMaterial(&own);
  EXPECT_EQ(batches(), (std::vector<int>{1, 2, 1})) << "another shader may show without alpha";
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
  // An image without a sprite is one quad. Asserting the count ends the test before an empty list
  // could be indexed.
  ASSERT_EQ(list.Vertices().size(), 4u);
  EXPECT_EQ(list.Vertices()[0].colour.a, 51);  // 204 x 0.25
  outerGroup.SetAlpha(1);
  list.Clear();
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(list.Vertices()[0].colour.a, 102);
  // The alpha went from 51 to 102 with a single mesh build, so group alpha is applied when
  // submitting and is not baked into the mesh.
  EXPECT_EQ(image.MeshBuilds(), 1);
}

TEST_F(CanvasTest, FieldsReadFromJsonRebuildTheMesh) {
  // Has to run before AddByName, which looks the type up by its name.
  engine::RegisterUiTypes();
  SceneObject& o = Box("title", {500, 500}, {800, 100});
  auto& text = static_cast<engine::Text&>(o.AddByName("Text"));
  text.SetString("old");
  // Forces the first build, so the count of 2 below means the three fields read together cost one
  // rebuild.
  text.Mesh();
  engine::JsonReader reader("title.json");
  reader.Read(engine::Json::parse(R"({"text": "开始游戏", "fontSize": 40, "alignment": 4})"), text);
  EXPECT_EQ(text.ShownText(), "开始游戏");
  EXPECT_EQ(text.ShownSize(), 40);
  EXPECT_EQ(text.MeshBuilds(), 2);
  // A string given for the colour is reported as an error and not skipped.
  EXPECT_THROW(reader.Read(engine::Json::parse(R"({"colour": "red"})"), text), engine::FieldError);
}

TEST_F(CanvasTest, CameraCanvasMapsThroughTheInstalledMapping) {
  SceneObject& worldRoot = scene.Create("worldUi");
  auto& worldCanvas = worldRoot.Add<engine::Canvas>();
  worldCanvas.SetRenderMode(engine::RenderMode::Camera);
  auto& camera = scene.Create("camera").Add<engine::Camera>();
  worldCanvas.SetCamera(&camera);
  // The mapping below subtracts 9000 from world x, so 10000 lands at pixel 1000, within the
  // screen.
  worldRoot.SetLocalPosition({10000, 0, 0});
  SceneObject& sign = Box("sign", {0, 0}, {100, 100}, &worldRoot);
  sign.Get<engine::RectBox>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  sign.Add<Image>();
  // The two functions must be inverses: the first takes pixels to world, the second world to
  // pixels, and both flip y because pixels count down from the top.
  canvases.SetCameraMapping(
      [](const engine::Component&, glm::vec2 px) {
        return std::optional(glm::vec2(px.x + 9000, 1080 - px.y));
      },
      [](const engine::Component&, glm::vec2 w) { return std::optional(glm::vec2(w.x - 9000, 1080 - w.y)); });
  canvases.Refresh();
  auto rect = engine::ScreenRectOf(*sign.Get<engine::RectBox>());
  ASSERT_TRUE(rect);
  // The sign's centre at world 10000, 0 maps to pixel 1000, 1080. Half its size off each way gives
  // the left and top, 950 and 1030, followed by width and height.
  EXPECT_EQ(*rect, glm::vec4(950, 1030, 100, 100));
  // Overlay drawing leaves it to the camera.
  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_TRUE(list.Items().empty());
}

}  // namespace
