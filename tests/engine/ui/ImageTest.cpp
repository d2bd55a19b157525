#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Image;
using engine::Vertex;

class ImageTest : public uitest::UiTest {
 protected:
  Image& MakeImage(glm::vec2 size) {
    auto& o = Box("image", {500, 500}, size);
    return o.Add<Image>();
  }
  // Area of the quads, each drawn as the fan (0,1,2), (0,2,3).
  static float Area(const std::vector<Vertex>& mesh) {
    float a = 0;
    auto tri = [](glm::vec3 p, glm::vec3 q, glm::vec3 r) {
      return 0.5f * std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    };
    for (size_t i = 0; i + 3 < mesh.size(); i += 4)
      a += tri(mesh[i].position, mesh[i + 1].position, mesh[i + 2].position) +
           tri(mesh[i].position, mesh[i + 2].position, mesh[i + 3].position);
    return a;
  }
};

TEST_F(ImageTest, RadialFillCoversItsShareInTheRightQuadrants) {
  Image& image = MakeImage({200, 100});  // not square: shares hold in the box's normalised square
  image.SetType(engine::ImageType::Filled);
  image.SetFillMethod(engine::FillMethod::Radial360);
  image.SetFillOrigin(2);  // top
  struct Case {
    float amount;
    bool clockwise;
    float area;
    float signX;  // which side of the centre the filled part lies on (0: both)
  };
  const Case cases[] = {
      {0.25f, true, 5000, 1}, {0.25f, false, 5000, -1}, {0.125f, true, 2500, 1},
      {0.5f, true, 10000, 1}, {1.0f, true, 20000, 0},   {0.0f, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << (c.clockwise ? " clockwise" : " counter"));
    image.SetFillAmount(c.amount);
    image.SetFillClockwise(c.clockwise);
    const auto& mesh = image.Mesh();
    EXPECT_NEAR(Area(mesh), c.area, 1);
    for (const Vertex& v : mesh) {
      if (c.signX != 0) {
        EXPECT_GE(v.position.x * c.signX, -1e-3);
      }
      if (c.amount == 0.25f) {  // a quarter from the top is one of the top quadrants
        EXPECT_GE(v.position.y, -1e-3);
      }
    }
  }
}

TEST_F(ImageTest, LinearFillCutsTheQuadAndItsUvs) {
  Image& image = MakeImage({200, 100});
  image.SetType(engine::ImageType::Filled);
  image.SetFillAmount(0.25f);
  image.SetFillOrigin(1);  // from the right
  const auto& mesh = image.Mesh();
  ASSERT_EQ(mesh.size(), 4u);
  EXPECT_FLOAT_EQ(mesh[0].position.x, 50);
  EXPECT_FLOAT_EQ(mesh[1].position.x, 100);
  EXPECT_FLOAT_EQ(mesh[0].uv.x, 0.75f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInTheBox) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->size = {100, 50};
  Image& image = MakeImage({400, 400});
  image.SetSprite(sprite);
  image.SetPreserveAspect(true);
  const auto& mesh = image.Mesh();
  EXPECT_EQ(glm::vec2(mesh[0].position), glm::vec2(-200, -100));
  EXPECT_EQ(glm::vec2(mesh[2].position), glm::vec2(200, 100));
}

TEST_F(ImageTest, NineSliceKeepsCornersUnscaled) {
  auto page = std::make_shared<engine::AtlasPage>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->address = "ui/panel";
  sprite->page = page;
  sprite->size = {64, 64};
  sprite->uv = {0, 0, 0.5f, 0.5f};
  sprite->border = {16, 8, 16, 24};  // left, bottom, right, top
  Image& image = MakeImage({400, 300});
  image.SetSprite(sprite);
  image.SetType(engine::ImageType::Sliced);
  const auto& mesh = image.Mesh();
  ASSERT_EQ(mesh.size(), 9u * 4);
  // Bottom left corner: 16 x 8 at the box's corner, the sprite's corner texels.
  EXPECT_EQ(glm::vec2(mesh[0].position), glm::vec2(-200, -150));
  EXPECT_EQ(glm::vec2(mesh[2].position), glm::vec2(-184, -142));
  EXPECT_FLOAT_EQ(mesh[2].uv.x, 16.0f / 64 * 0.5f);
  // Top right corner: 16 x 24.
  const Vertex* tr = &mesh[8 * 4];
  EXPECT_EQ(glm::vec2(tr[0].position), glm::vec2(184, 126));
  EXPECT_EQ(glm::vec2(tr[2].position), glm::vec2(200, 150));
  EXPECT_EQ(image.Page(), page.get());
  EXPECT_EQ(image.SpriteName(), "ui/panel");

  // Smaller than its borders: the borders shrink in proportion, nothing overlaps.
  image.Box().SetSizeDelta({16, 64});
  const auto& small = image.Mesh();
  for (const Vertex& v : small) EXPECT_LE(std::abs(v.position.x), 8.0f);
}

struct Shadow : engine::MeshEffect {
  int calls = 0;
  void ModifyMesh(std::vector<Vertex>& mesh) override {
    ++calls;
    std::vector<Vertex> copy = mesh;
    for (auto& v : copy) v.position += glm::vec3(4, -4, 0);
    mesh.insert(mesh.begin(), copy.begin(), copy.end());
  }
  STEW_REFLECT(Shadow, engine::MeshEffect)
};

TEST_F(ImageTest, MeshIsRebuiltOnlyOnChangeAndGoesThroughEffects) {
  Image& image = MakeImage({100, 100});
  auto& shadow = image.Object().Add<Shadow>();
  engine::DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  EXPECT_EQ(image.MeshBuilds(), 1);
  EXPECT_EQ(list.Vertices().size(), 8u);  // the shadow's copy first, then the image

  // Moving, tinting and fading do not rebuild.
  image.Box().SetAnchoredPosition({600, 600});
  image.SetTint({0.5f, 0.5f, 0.5f, 1});
  for (int i = 0; i < 3; ++i) {
    Frame();
    list.Clear();
    canvases.SubmitOverlay(list, {1920, 1080});
  }
  EXPECT_EQ(image.MeshBuilds(), 1);
  EXPECT_FLOAT_EQ(list.Vertices()[4].position.x, 550);  // moved all the same
  EXPECT_EQ(list.Vertices()[4].colour, glm::u8vec4(128, 128, 128, 255));

  // Each of these does, once.
  const std::function<void()> changes[] = {
      [&] {
        image.SetColour({1, 0, 0, 1});
      },
      [&] {
        image.Box().SetSizeDelta({50, 50});
      },
      [&] { image.SetFillAmount(0.5f); },
      [&] { shadow.SetEnabled(false); },
  };
  int builds = 1;
  for (auto& change : changes) {
    change();
    image.Mesh();
    image.Mesh();
    EXPECT_EQ(image.MeshBuilds(), ++builds);
  }
  EXPECT_EQ(image.Mesh().size(), 4u);
  EXPECT_EQ(shadow.calls, 4);  // not called once disabled
}

}  // namespace
