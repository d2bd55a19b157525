/*
 * Checks the camera's mapping between screen pixels, world units and clip space, which drawables
 * it sees, and the order in which cameras draw. The screen size belongs to the Renderer, so each
 * test that depends on it sets it there before asking the camera. The fixture supplies the engine,
 * the scene and the sprites.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Camera;
using rendertest::RenderFixture;

using CameraTest = RenderFixture;

// Positions go through float arithmetic, so they are compared within a thousandth; the text names
// the screen size that failed.
void ExpectNear(glm::vec2 a, glm::vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenAndWorldAgreeAtEveryAspect) {
  auto& obj = scene.Create("camera");
  // Away from the origin, so that a mapping which forgets the camera's position fails.
  obj.SetPosition({100, -20, -10});
  auto& cam = obj.Add<Camera>();
  // This is half the height of the view: around y = -20 it reaches from -560 to 520 on each
  // screen.
  cam.SetOrthoSize(540);
  // The half width is 540 times width / height: 1024 / 768 gives 720, and the upright 1080 / 1920
  // gives 303.75.
  struct Case {
    glm::ivec2 screen;
    float halfWidth;  // the height is kept; the width follows the aspect
  } cases[] = {{{1920, 1080}, 960}, {{1024, 768}, 720}, {{2520, 1080}, 1260}, {{1080, 1920}, 303.75f}};
  for (const Case& c : cases) {
    std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    engine.Get<engine::Renderer>().SetScreenSize(c.screen);
    glm::vec2 s(c.screen);
    engine::Bounds view = cam.VisibleRect();
    ExpectNear(view.min, {100 - c.halfWidth, -560}, what);
    ExpectNear(view.max, {100 + c.halfWidth, 520}, what);
    // Pixels count from the top left: the top-left pixel corner is the view's top-left corner.
    ExpectNear(glm::vec2(cam.ScreenToWorld({0, 0})), {view.min.x, view.max.y}, what);
    ExpectNear(glm::vec2(cam.ScreenToWorld(s)), {view.max.x, view.min.y}, what);
    ExpectNear(glm::vec2(cam.ScreenToWorld(s * 0.5f)), {100, -20}, what);
    EXPECT_EQ(cam.ScreenToWorld({0, 0}).z, 0) << what;
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(13, 700), s * 0.25f})
      ExpectNear(cam.WorldToScreen(cam.ScreenToWorld(p)), p, what);
    // From the middle of the view to its top right corner. The result is x, y, width and height in
    // pixels with y counted from the top, hence y = 0 and half the screen each way.
    glm::vec4 rect = cam.WorldToScreenRect({{100, -20}, {100 + c.halfWidth, 520}});
    ExpectNear(glm::vec2(rect), {s.x / 2, 0}, what);
    ExpectNear(glm::vec2(rect.z, rect.w), s * 0.5f, what);
    // Clip space agrees with the screen mapping.
    glm::vec4 clip = cam.ViewProjection(c.screen) * glm::vec4(view.max.x, view.min.y, 5, 1);
    // The bottom right corner. Clip space has y pointing up, unlike pixels, so it lands on -1. The
    // view is orthographic, so no division by w is needed.
    ExpectNear(glm::vec2(clip), {1, -1}, what);
  }
}

TEST_F(CameraTest, VisibleDrawablesFollowMaskViewAndActivity) {
  engine.Get<engine::Renderer>().SetScreenSize({160, 90});
  auto& cam = scene.Create("camera").Add<Camera>();
  cam.SetOrthoSize(4.5f);  // sees x -8 .. 8, y -4.5 .. 4.5
  auto sprite = [&](const char* name, glm::vec3 at, int layer) -> engine::SpriteRenderer& {
    auto& o = scene.Create(name);
    o.SetPosition(at);
    o.SetLayer(layer);
    auto& r = o.Add<engine::SpriteRenderer>();
    r.SetSprite(Sprite("quads/red"));  // 4 x 4 units about the pivot
    return r;
  };
  auto& inside = sprite("inside", {0, 0, 0}, 0);
  auto& edge = sprite("edge", {9.9f, 0, 0}, 0);  // reaches back to x = 7.9
  // Its left side is at 8.1, just past the view's edge at 8.
  sprite("beyond", {10.1f, 0, 0}, 0);
  auto& masked = sprite("masked", {0, 0, 0}, 5);
  auto& disabled = sprite("disabled", {0, 0, 0}, 0);
  // Disabled here, and without a sprite below: both lie in view, yet neither may be listed.
  disabled.SetEnabled(false);
  scene.Create("empty").Add<engine::SpriteRenderer>();

  auto visible = [&] { return engine.Get<engine::Renderer>().Visible(cam); };
  using List = std::vector<engine::Drawable*>;
  EXPECT_EQ(visible(), (List{&inside, &edge, &masked})) << "every layer by default";
  // Bit n of the mask stands for layer n, so 1 sees layer 0 only and 1 << 5 sees layer 5 only.
  cam.SetCullingMask(1u);
  EXPECT_EQ(visible(), (List{&inside, &edge}));
  cam.SetCullingMask(1u << 5);
  EXPECT_EQ(visible(), (List{&masked}));
  EXPECT_TRUE(cam.SeesLayer(5));
  EXPECT_FALSE(cam.SeesLayer(0));
  // A layer past the last bit of a 32-bit mask is answered with false.
  EXPECT_FALSE(cam.SeesLayer(32));
}

TEST_F(CameraTest, CamerasDrawByDepthAndTheFirstIsMain) {
  auto& ui = scene.Create("ui").Add<Camera>();
  ui.SetDepth(10);
  auto& world = scene.Create("world").Add<Camera>();
  // Its depth of -5 would put it first, but its object is inactive, so it is neither listed nor
  // main. Of the others, world keeps its default depth and comes before ui although it was created
  // later.
  auto& off = scene.Create("off").Add<Camera>();
  off.SetDepth(-5);
  off.Object().SetActive(false);
  auto& renderer = engine.Get<engine::Renderer>();
  EXPECT_EQ(renderer.Cameras(), (std::vector<Camera*>{&world, &ui}));
  EXPECT_EQ(renderer.MainCamera(), &world);
}

}  // namespace
