/*
 * Renders whole frames to a PNG and checks single pixels and the number of draw calls. A test adds
 * sprites, submitters or lines, calls Shoot, then reads the picture with At, which shows the last
 * shot until the next one. World points turn into pixels as x = 80 + 10 * x and y = 45 - 10 * y
 * while the screen is 160 x 90 and the camera sits at the origin. Draw calls matter as much as
 * colours here, since they show what was batched together.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Camera;
using engine::SpriteRenderer;
using rendertest::RenderFixture;

// The screen is 160 x 90 pixels and the camera shows 16 x 9 units: ten pixels a unit, y up.
class ShotTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine.Get<engine::Renderer>().SetScreenSize({160, 90});
    camera = &scene.Create("camera").Add<Camera>();
    camera->SetOrthoSize(4.5f);
    camera->SetBackground({0, 0, 0, 1});
  }
  // The object is named after its sprite, and `at` is where the sprite's pivot goes, which is the
  // middle except for quads/green.
  SpriteRenderer& Add(const char* sprite, glm::vec2 at, int order = 0) {
    auto& o = scene.Create(sprite);
    o.SetPosition({at, 0});
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(Sprite(sprite));
    r.SetOrderInLayer(order);
    return r;
  }
  // Draws a frame offscreen and reads it back from the PNG file.
  int Shoot() {
    auto file = dir / "shot.png";
    int calls = engine.Get<engine::Renderer>().Shot(file);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // ASSERT cannot be used in a function that returns a value, so a failed load is recorded and
    // the function leaves early, with the pixels of the previous shot unchanged.
    EXPECT_TRUE(loaded) << IMG_GetError();
    if (!loaded) return calls;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    size = {rgba->w, rgba->h};
    pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    // Copying row by row drops any padding at the row ends, so At can index with y * width + x.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w],
                  static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return calls;
  }
  // Pixels from the top left.
  glm::u8vec4 At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.x + x); }

  Camera* camera = nullptr;
  std::vector<glm::u8vec4> pixels;
  glm::ivec2 size{0};
};

const glm::u8vec4 kBlack{0, 0, 0, 255};

std::string Show(glm::u8vec4 c) {
  // std::to_string takes each byte as a number, so a failed comparison prints "255,0,0,255" and
  // not raw characters.
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}
// Works only where At is in reach. The coordinates are evaluated more than once, so they must have
// no side effects.
#define EXPECT_PIXEL(x, y, colour) EXPECT_EQ(Show(At(x, y)), Show(colour)) << "at " << (x) << "," << (y)

TEST_F(ShotTest, SpritesLandWhereTheCameraSaysInOrder) {
  auto sky = glm::u8vec4(111, 195, 223, 255);
  camera->SetBackground(glm::vec4(sky) / 255.0f);
  Add("quads/red", {-4, 0});        // pixels x 20 .. 60, y 25 .. 65
  Add("quads/blue", {4, 0}, 1);     // pixels x 100 .. 140
  Add("quads/white", {5, 1}, 2);    // over the blue one's top right: x 110 .. 150, y 15 .. 55
  Add("other/yellow", {-4, 3}, 3);  // another atlas: x 20 .. 60, y 0 .. 35, over the red
  auto& flipped =
      Add("quads/green", {-8, -4.5f}, 4);  // pivot bottom left, 2 units square at the screen's bottom left
  flipped.SetColour({1, 1, 1, 0.5f});

  int calls = Shoot();
  ASSERT_EQ(size, glm::ivec2(160, 90));
  // Green shares a page with the first three but has order 4, above yellow's 3, so it cannot join
  // their batch without being drawn too early.
  EXPECT_EQ(calls, 3) << "red, blue and white share a page; yellow is another; green returns to the first";
  EXPECT_EQ(engine.Get<engine::Renderer>().LastDrawCalls(), 3);
  EXPECT_PIXEL(80, 45, sky);
  EXPECT_PIXEL(40, 50, rendertest::kRed);
  EXPECT_PIXEL(40, 20, rendertest::kYellow);
  // Sampled away from the frame's edges, where its neighbours on the page blend in.
  EXPECT_PIXEL(107, 45, rendertest::kBlue);
  // This point lies in both the blue and the white sprite, and the higher order wins.
  EXPECT_PIXEL(130, 30, rendertest::kWhite);
  // Half-transparent green over the sky.
  glm::u8vec4 mixed = At(5, 85);
  // Half of each colour: green gives (195 + 255) / 2 = 225, while red and blue are half the sky's.
  // The tolerance allows for rounding.
  EXPECT_NEAR(mixed.r, 111 / 2, 2);
  EXPECT_NEAR(mixed.g, (195 + 255) / 2, 2);
  EXPECT_NEAR(mixed.b, 223 / 2, 2);
  EXPECT_PIXEL(25, 85, sky);
  EXPECT_TRUE(Sprite("quads/red")->page->glTexture != 0) << "pixels were loaded on first draw";
}

TEST_F(ShotTest, MaterialsTintAndShadeOnlyTheirOwn) {
  auto shared = std::make_shared<engine::Material>("Sprite/Grey");
  auto& grey = Add("quads/red", {-4, 0});
  grey.SetSharedMaterial(shared);
  auto& tinted = Add("quads/white", {4, 0}, 1);
  tinted.SetSharedMaterial(shared);
  // The first InstanceMaterial call makes this renderer's own copy, so the shader and colour set
  // here never touch the grey sprite.
  tinted.InstanceMaterial().SetShader("Sprite");
  tinted.InstanceMaterial().SetColour({0, 1, 0, 1});
  Shoot();
  // Grey by default: red has luma 0.299.
  glm::u8vec4 g = At(40, 45);
  // 0.299 * 255 is about 76, equal in all three channels.
  EXPECT_NEAR(g.r, 76, 2);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_PIXEL(120, 45, rendertest::kGreen);

  // The grey sprite still holds the shared material, so the next shot shows the change; an amount
  // of 0 gives the sprite's own colour back.
  shared->SetFloat("_GreyAmount", 0);
  Shoot();
  EXPECT_PIXEL(40, 45, rendertest::kRed);
  EXPECT_PIXEL(120, 45, rendertest::kGreen);
}

TEST_F(ShotTest, OverlayClipsAndLinesDrawLastInScreenPixels) {
  auto& renderer = engine.Get<engine::Renderer>();
  Add("quads/red", {0, 0});  // pixels x 60 .. 100, y 25 .. 65
  // An overlay works in screen pixels from the top left with y down, so its quads start with the
  // larger y to begin at the bottom left.
  int id = renderer.AddOverlaySubmitter([&](engine::DrawList& list, glm::ivec2 screen) {
    EXPECT_EQ(screen, glm::ivec2(160, 90));
    auto quad = [&](glm::vec2 lo, glm::vec2 hi, glm::u8vec4 c, std::optional<engine::ClipRect> clip) {
      engine::Vertex v[4] = {{{lo.x, hi.y, 0}, {0, 0}, c},
                             {{hi.x, hi.y, 0}, {0, 0}, c},
                             {{hi.x, lo.y, 0}, {0, 0}, c},
                             {{lo.x, lo.y, 0}, {0, 0}, c}};
      // With no page and no material the quad shows its plain vertex colour.
      list.AddQuad({}, nullptr, v, nullptr, clip);
    };
    quad({0, 0}, {10, 10}, rendertest::kWhite, std::nullopt);  // the top-left corner
    // The clip cuts the 10-pixel square at x = 155, so column 152 is blue and 157 stays black.
    quad({150, 80}, {160, 90}, rendertest::kBlue, engine::ClipRect{{150, 80}, {155, 90}});
  });
  engine::Lines::Draw({-7.95f, -4.5f, 0}, {-7.95f, 4.5f, 0}, {0, 1, 0, 1});  // the column at x = 0
  // The listener runs whenever the camera has drawn, and a line queued there still makes it into
  // the same picture. Both lines share one draw call.
  camera->Drawn().Connect([](Camera& c) {
    engine::Lines::Draw({0.05f, -4.5f, 0}, {0.05f, 4.5f, 0}, {0, 1, 0, 1});  // the column at x = 80
    EXPECT_EQ(c.Object().Name(), "camera");
  });
  int calls = Shoot();
  EXPECT_EQ(calls, 4) << "the sprite, the line, and the overlay's two clips";
  EXPECT_PIXEL(5, 5, rendertest::kWhite);
  EXPECT_PIXEL(5, 15, kBlack);
  EXPECT_PIXEL(0, 45, rendertest::kGreen);
  EXPECT_PIXEL(152, 85, rendertest::kBlue);
  EXPECT_PIXEL(157, 85, kBlack);
  EXPECT_PIXEL(80, 45, rendertest::kGreen) << "the line is drawn over the sprite";
  EXPECT_PIXEL(70, 45, rendertest::kRed);

  renderer.RemoveSubmitter(id);
  // The new frame empties the line queue. The line at x = 0 was queued once and goes; the one at x
  // = 80 comes back through the listener.
  engine.Frame(0);
  EXPECT_EQ(Shoot(), 2) << "the sprite, and the line its listener queues again";
  EXPECT_PIXEL(5, 5, kBlack);
  EXPECT_PIXEL(0, 45, kBlack) << "lines queued in an earlier frame are gone";
  EXPECT_PIXEL(80, 45, rendertest::kGreen);
}

TEST_F(ShotTest, CameraSubmittersDrawInWorldUnitsWithWorldClips) {
  auto& ui = scene.Create("ui").Add<Camera>();
  ui.Object().SetPosition({1000, 0, 0});
  ui.SetDepth(1);
  // Without this the second camera would wipe what the first one drew.
  ui.SetClears(false);
  std::vector<std::string> asked;
  engine.Get<engine::Renderer>().AddSubmitter([&](engine::DrawList& list, const Camera& cam) {
    asked.push_back(cam.Object().Name());
    // The submitter is called once for each camera, so it must pick the one it wants itself.
    if (&cam != &ui) return;
    glm::u8vec4 c = rendertest::kYellow;
    // A square of world x 996 .. 1004, clipped to its left half: pixels x 40 .. 80.
    engine::Vertex v[4] = {{{996, -4, 0}, {0, 0}, c},
                           {{1004, -4, 0}, {0, 0}, c},
                           {{1004, 4, 0}, {0, 0}, c},
                           {{996, 4, 0}, {0, 0}, c}};
    // This clip is in world units, unlike an overlay's: it ends at x = 1000, the middle of the
    // second camera's view.
    list.AddQuad({}, nullptr, v, nullptr, engine::ClipRect{{990, -10}, {1000, 10}});
  });
  Add("quads/red", {0, 0});  // seen by the first camera only: pixels x 60 .. 100
  EXPECT_EQ(Shoot(), 2);
  // Cameras are drawn by rising depth, so the one with depth 1 comes second.
  EXPECT_EQ(asked, (std::vector<std::string>{"camera", "ui"}));
  EXPECT_PIXEL(45, 45, rendertest::kYellow);
  EXPECT_PIXEL(75, 45, rendertest::kYellow) << "the second camera draws over the first";
  EXPECT_PIXEL(90, 45, rendertest::kRed) << "outside the clip";
  EXPECT_PIXEL(45, 2, kBlack);
}

TEST_F(ShotTest, TheViewWidensWithTheScreenAndNothingSquashes) {
  Add("quads/red", {0, 0});  // 4 x 4 units
  // The height is fixed at 9 units, so the widths show 16, 12 and 21 units. On the 120-pixel
  // screen the centre is 60 and the sprite covers 40 to 80.
  for (glm::ivec2 screen : {glm::ivec2(160, 90), glm::ivec2(120, 90), glm::ivec2(210, 90)}) {
    engine.Get<engine::Renderer>().SetScreenSize(screen);
    Shoot();
    ASSERT_EQ(size, screen);
    // Still ten pixels a unit both ways: the sprite spans 40 pixels around the centre.
    int cx = screen.x / 2;
    // The right edge blends with the blue frame beside it on the page, but stays inside the sprite.
    EXPECT_PIXEL(cx - 19, 45, rendertest::kRed);
    EXPECT_NE(Show(At(cx + 19, 45)), Show(kBlack)) << screen.x;
    EXPECT_PIXEL(cx - 21, 45, kBlack);
    EXPECT_PIXEL(cx + 21, 45, kBlack);
    // The top edge is at 45 - 20 = 25, so row 26 is inside and row 23 outside, whatever the width.
    EXPECT_PIXEL(cx, 26, rendertest::kRed);
    EXPECT_PIXEL(cx, 23, kBlack);
  }
}

// Fails at either of the two points where the renderer calls a drawable: when asked for its
// bounds, or, with bounds the camera can see, when told to submit.
struct Broken : engine::Drawable {
  bool badBounds = false;
  void Submit(engine::DrawList&, const Camera&) override { throw std::runtime_error("cannot submit"); }
  std::optional<engine::Bounds> WorldBounds() const override {
    if (badBounds) throw std::runtime_error("no bounds");
    return engine::Bounds{{-1, -1}, {1, 1}};
  }
  STEW_REFLECT(Broken, engine::Drawable)
};

TEST_F(ShotTest, AFailingDrawableOrSubmitterIsLoggedAndTheFrameGoesOn) {
  Add("quads/red", {-4, 0});
  scene.Create("broken").Add<Broken>();
  scene.Create("worse").Add<Broken>().badBounds = true;
  engine.Get<engine::Renderer>().AddOverlaySubmitter(
      [](engine::DrawList&, glm::ivec2) { throw std::runtime_error("no overlay"); });
  engine::LogCapture log;
  // One draw call is left, for the red sprite: what throws adds nothing, and it does not stop the
  // others.
  EXPECT_EQ(Shoot(), 1);
  EXPECT_PIXEL(40, 45, rendertest::kRed);
  // The log names the object and then the reflected type in brackets, so the culprit can be found
  // in the scene.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "broken (Broken): cannot submit"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "worse (Broken): no bounds"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "no overlay"));
}

TEST_F(ShotTest, AMissingPageDrawsWhiteAndWarnsOnce) {
  // Removing the file here is early enough, because page pixels are loaded when first drawn and
  // not when the atlas is read.
  std::filesystem::remove(dir / "atlases" / "other_0.png");
  Add("other/yellow", {0, 0});
  engine::LogCapture log;
  Shoot();
  Shoot();
  EXPECT_PIXEL(80, 45, rendertest::kWhite);
  // Two shots but one warning, so the failure is remembered for the page.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "other_0.png"));
  // A shot that cannot be written throws, unlike a page that cannot be read.
  EXPECT_THROW(engine.Get<engine::Renderer>().Shot(dir / "no" / "such" / "folder.png"), std::runtime_error);
}

}  // namespace
