// The colliders scene as the player and the playtest drive it: the package's scene file in a headless
// engine, with taps, drags and keys going through the input and the hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StewPaths.h"
#include "app/Registration.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ColliderDemo/DemoLegend.h"
#include "game/ColliderDemo/DemoSelection.h"
#include "math/FixIntPhysics3D/AABBTest.h"
#include "math/FixIntPhysics3D/ColliderGizmos.h"

namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

// Legend lines are compared as whole strings, so the order of the two names and the three spaces
// before the second one are part of what is expected.
const std::string kBoxBox = "box1 \xe4\xb8\x8e   box2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kBoxCylinder =
    "box1 \xe4\xb8\x8e   cylinder1 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kSpheres =
    "sphere1 \xe4\xb8\x8e   sphere2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
// This pair does not touch in the starting scene. The line appears only after a test drags sphere2
// onto box1.
const std::string kBoxSphere = "box1 \xe4\xb8\x8e   sphere2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";

// Each test gets a new engine with the scene loaded afresh, so moves, tints and selections made in
// one test do not carry into the next.
class ColliderScene : public ::testing::Test {
 protected:
  ColliderScene() {
    app::RegisterTypes();
    e.Get<engine::Input>();
    e.Get<engine::SceneFiles>();
    e.LoadScene("colliders");
    // One frame has already run when a test body starts, so the legend and the outlines can be
    // read at once.
    Frame();
  }

  engine::Input& In() { return e.Get<engine::Input>(); }
  // As the playtest runs a frame: the input's edges last one frame.
  void Frame() {
    // The order matters: input set before Frame() is read by the engine frame, and BeginFrame()
    // ends its edges afterwards. The other way round, a press would be over before the scene saw
    // it.
    e.Frame(1.0 / 60);
    In().BeginFrame();
  }
  SceneObject* Obj(const char* name) { return e.GetScene().Find(name); }
  // The projection uses the main camera as it is now, so a pixel has to be worked out again after
  // the piece moves or the screen size changes.
  glm::vec2 PixelOf(glm::vec3 world) { return e.Get<engine::Renderer>().MainCamera()->WorldToScreen(world); }
  glm::vec2 PixelOf(const char* name) { return PixelOf(Obj(name)->Position()); }
  // Move, press and release each get a frame of their own, so the scene sees them as three
  // separate steps.
  void Tap(glm::vec2 at) {
    In().PointerMoved(at);
    Frame();
    In().PointerDown(engine::PointerButton::Left);
    Frame();
    In().PointerUp(engine::PointerButton::Left);
    Frame();
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    In().PointerMoved(from);
    Frame();
    In().PointerDown(engine::PointerButton::Left);
    Frame();
    for (int i = 1; i <= 12; ++i) {
      // The pointer goes in twelve equal steps. From x 0 to x 120, step 3 is at 30, and step 12
      // lands exactly on the target before the button is released.
      In().PointerMoved(from + (to - from) * (static_cast<float>(i) / 12));
      Frame();
    }
    In().PointerUp(engine::PointerButton::Left);
    Frame();
  }
  // The key is down for one frame and up for the next, so two calls in a row count as two presses.
  void Key(const char* name) {
    In().KeyDown(name);
    Frame();
    In().KeyUp(name);
    Frame();
  }
  const Lines& Legend() { return e.GetScene().FindComponent<game::DemoLegend>()->Shown(); }
  bool LegendHas(const std::string& line) {
    // begin() and end() come from two separate calls, which works only because Legend() returns a
    // reference to one list, not a copy.
    return std::find(Legend().begin(), Legend().end(), line) != Legend().end();
  }
  game::DemoSelection& Selection() { return *e.GetScene().FindComponent<game::DemoSelection>(); }
  SceneObject* HitAt(glm::vec2 pixels) { return e.Get<engine::EventSystem>().HitTest(pixels); }
  // Takes the name of the object that carries the gizmo, such as "box2Outline", not that of the
  // box. Bounds from (-4, -1) to (-2, 1) give the centre (-3, 0).
  glm::vec2 OutlineCentre(const char* name) {
    auto bounds = Obj(name)->Get<FixIntPhysics::BoxColliderGizmo>()->WorldBounds();
    return (bounds->min + bounds->max) * 0.5f;
  }

  // The fixed seed and frame time make runs repeatable, and headless lets the scene run without a
  // window.
  engine::Engine e{engine::EngineSettings{
      .packageDir = STEW_PACKAGE_DIR, .seed = 1, .fixedFrameTime = 1.0 / 60, .headless = true}};
};

TEST_F(ColliderScene, TheLegendShowsTheLinesOfTheLastFrame) {
  // The capture starts after the fixture's own frame, so the count of 3 below covers exactly one
  // frame: one entry for each line in the legend.
  engine::LogCapture log;
  Frame();
  EXPECT_EQ(Legend(), (Lines{kBoxBox, kBoxCylinder, kSpheres}));
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
  // The panel has six line objects and three collisions fill Line1 to Line3. Line4 to Line6 must
  // exist but be inactive, so no stale text shows.
  for (int i = 0; i < 6; ++i) {
    SceneObject* line = e.GetScene().FindPath("Legend/Panel/Line" + std::to_string(i + 1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ActiveSelf(), i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(line->Get<engine::Text>()->String(), Legend()[i]);
    }
  }
  // Both crates carry an outline where they stand.
  for (const char* box : {"box1", "box2"}) {
    std::string outline = std::string(box) + "Outline";
    ASSERT_NE(Obj(outline.c_str()), nullptr) << box;
    EXPECT_EQ(OutlineCentre(outline.c_str()), glm::vec2(Obj(box)->Position()));
  }
}

TEST_F(ColliderScene, ThePillarsTintReachesOnlyTheirOwnMaterials) {
  auto* a = Obj("cylinder1")->Get<engine::SpriteRenderer>();
  auto* b = Obj("cylinder2")->Get<engine::SpriteRenderer>();
  // The two materials must be different objects. If the pillars shared one, tinting cylinder1
  // would colour cylinder2 as well.
  ASSERT_TRUE(a->SharedMaterial() && b->SharedMaterial());
  EXPECT_NE(a->SharedMaterial(), b->SharedMaterial());
  // The pillars are drawn in their own colours: their tint is opaque, so nothing shows through them.
  for (auto* pillar : {a, b}) {
    const glm::vec4 tint = pillar->Object().Get<FixIntPhysics::CylinderColliderGizom>()->Color();
    EXPECT_EQ(tint.a, 1.0f) << pillar->Object().Name();
    EXPECT_EQ(pillar->SharedMaterial()->Colour(), tint) << pillar->Object().Name();
  }
  // The colour is set on the gizmo but read back from the renderer's material, with a frame in
  // between for it to get there.
  Obj("cylinder1")->Get<FixIntPhysics::CylinderColliderGizom>()->SetColor({0.9f, 0.3f, 0.3f, 1});
  Frame();
  EXPECT_EQ(a->SharedMaterial()->Colour(), glm::vec4(0.9f, 0.3f, 0.3f, 1));
  EXPECT_EQ(b->SharedMaterial()->Colour(), glm::vec4(1)) << "a tint reaches only its own pillar";
  for (const char* other : {"Board", "LegendPlate", "box1", "box2", "sphere1", "sphere2"}) {
    auto* render = Obj(other)->Get<engine::SpriteRenderer>();
    auto& material = render->SharedMaterial();
    // A piece without a material of its own passes. One that has a material must still have it
    // plain white.
    EXPECT_TRUE(!material || material->Colour() == glm::vec4(1)) << other;
    EXPECT_EQ(render->Colour(), glm::vec4(1)) << other;
  }
}

TEST_F(ColliderScene, ATapSelectsAndTheArrowsMoveTheSelectedPiece) {
  EXPECT_TRUE(e.Get<engine::EventSystem>().Tappable(*Obj("box2"), PixelOf("box2")));
  Tap(PixelOf("box2"));
  ASSERT_EQ(Selection().Selected(), Obj("box2"));
  SceneObject* ring = Obj("SelectionRing");
  EXPECT_TRUE(ring->ActiveSelf());
  EXPECT_EQ(glm::vec2(ring->Position()), glm::vec2(-3, 0));

  // One press moves the piece 0.125 units, from -3 to -2.875. Both numbers are exact in binary, so
  // the position can be compared without a tolerance.
  Key("Right");
  EXPECT_EQ(Obj("box2")->Position(), glm::vec3(-2.875f, 0, 0));
  // That single step is enough to part box2 from box1, while the line of box1 and cylinder1 must
  // stay, as neither of them moved.
  EXPECT_FALSE(LegendHas(kBoxBox));
  EXPECT_TRUE(LegendHas(kBoxCylinder));
  EXPECT_EQ(glm::vec2(ring->Position()), glm::vec2(-2.875f, 0));
  // The outline is moved to the collider's position at two decimals.
  EXPECT_NEAR(OutlineCentre("box2Outline").x, -2.875f, 0.006f);

  Key("Left");
  EXPECT_TRUE(LegendHas(kBoxBox));
  Key("Up");
  Key("Down");
  EXPECT_EQ(Obj("box2")->Position(), glm::vec3(-3, 0, 0));

  // Tab walks the pieces in scene order and wraps.
  const char* order[] = {"cylinder1", "cylinder2", "sphere1", "sphere2", "box1", "box2"};
  // The walk starts with box2 selected, so the first Tab gives cylinder1 and the sixth comes back
  // to box2, one full round.
  for (const char* next : order) {
    Key("Tab");
    EXPECT_EQ(Selection().Selected(), Obj(next)) << next;
  }
}

TEST_F(ColliderScene, ADragMovesThePieceUnderThePointerAndTheLinesFollow) {
  glm::vec3 box1 = Obj("box1")->Position();
  Drag(PixelOf("sphere2"), PixelOf("box1"));
  EXPECT_EQ(Selection().Selected(), Obj("sphere2"));
  // The target went from world to pixels and back, so the position is compared with a small
  // tolerance.
  EXPECT_NEAR(Obj("sphere2")->Position().x, box1.x, 1e-3);
  EXPECT_NEAR(Obj("sphere2")->Position().y, box1.y, 1e-3);
  EXPECT_TRUE(LegendHas(kBoxSphere));
  EXPECT_FALSE(LegendHas(kSpheres));

  // Pulling box2 away drops its line in the frame the pointer moves, and its outline goes with it.
  In().PointerMoved(PixelOf("box2"));
  Frame();
  In().PointerDown(engine::PointerButton::Left);
  Frame();
  In().PointerMoved(PixelOf(glm::vec3(-1.5f, 2, 0)));
  Frame();
  EXPECT_FALSE(LegendHas(kBoxBox));
  In().PointerUp(engine::PointerButton::Left);
  Frame();
  EXPECT_NEAR(OutlineCentre("box2Outline").x, Obj("box2")->Position().x, 0.006f);
  EXPECT_NEAR(OutlineCentre("box2Outline").y, Obj("box2")->Position().y, 0.006f);

  // Dragging cylinder1 straight up to the board's edge keeps it on box1.
  Drag(PixelOf("cylinder1"), PixelOf(glm::vec3(-5, 4, 0)));
  // The pointer aims at height 4 and the piece may be stopped earlier by the board's limit, so the
  // test asks only for more than 3.05.
  EXPECT_GT(Obj("cylinder1")->Position().y, 3.05f);
  EXPECT_TRUE(LegendHas(kBoxCylinder));
}

TEST_F(ColliderScene, EveryDrawingIsAsWideAsItsColliderAndDragsStayOnTheBoard) {
  Frame();
  auto* demo = e.GetScene().FindComponent<FixIntPhysics::AABBTest>();
  ASSERT_TRUE(demo);
  auto width = [&](const char* name) {
    auto b = Obj(name)->Get<engine::SpriteRenderer>()->WorldBounds();
    return b->max.x - b->min.x;
  };
  struct Case {
    const char* piece;
    float collider;  // the collider's extent along x, world units
  } cases[] = {{"box1", static_cast<float>(demo->Box1()->Size().x)},
               {"box2", static_cast<float>(demo->Box2()->Size().x)},
               {"cylinder1", 2 * static_cast<float>(demo->Cylinder1()->Radius())},
               {"cylinder2", 2 * static_cast<float>(demo->Cylinder2()->Radius())},
               {"sphere1", 2 * static_cast<float>(demo->Sphere1()->Radius())},
               {"sphere2", 2 * static_cast<float>(demo->Sphere2()->Radius())}};
  for (const Case& c : cases) EXPECT_NEAR(width(c.piece), c.collider, 0.01f) << c.piece;

  auto board = Obj("Board")->Get<engine::SpriteRenderer>()->WorldBounds();
  // The targets lie well past the board on both axes, so a drag that was not held back would carry
  // the piece off it.
  const glm::vec3 corners[] = {{-20, -20, 0}, {20, 20, 0}, {-20, 20, 0}, {20, -20, 0}};
  for (const char* piece : {"sphere2", "box1", "cylinder2"})
    for (glm::vec3 far : corners) {
      // The start pixel is worked out for each drag, because the piece now lies in the corner
      // where the previous drag left it.
      Drag(PixelOf(piece), PixelOf(far));
      auto drawn = Obj(piece)->Get<engine::SpriteRenderer>()->WorldBounds();
      // The drawing must keep 0.19 units inside the board on all four sides: with a board edge at
      // -7, its left side may not go below -6.81.
      EXPECT_TRUE(drawn->min.x >= board->min.x + 0.19f && drawn->max.x <= board->max.x - 0.19f &&
                  drawn->min.y >= board->min.y + 0.19f && drawn->max.y <= board->max.y - 0.19f)
          << piece << " dragged towards " << far.x << "," << far.y << " left the board's parchment";
    }
  Selection().Select(Obj("sphere1"));
  // Eighty presses of 0.125 ask for 10 units to the left, and the limit has to hold against the
  // keys as it does against a drag.
  for (int i = 0; i < 80; ++i) Key("Left");
  auto drawn = Obj("sphere1")->Get<engine::SpriteRenderer>()->WorldBounds();
  EXPECT_GE(drawn->min.x, board->min.x + 0.19f) << "the arrows stop at the frame too";
}

TEST_F(ColliderScene, TheHitTestFindsTheTopmostPieceInsideItsShape) {
  EXPECT_EQ(HitAt(PixelOf("sphere2")), Obj("sphere2"));
  // A corner of the big ball's square, outside its circle.
  EXPECT_EQ(HitAt(PixelOf(glm::vec3(-1.9f, -1.6f, 0))), nullptr);
  // The empty board.
  EXPECT_EQ(HitAt(PixelOf(glm::vec3(-2, 2, 0))), nullptr);
  Drag(PixelOf("sphere2"), PixelOf("box1"));
  // Both centres now coincide, so the hit test has to choose by drawing order, and sphere2 lies on
  // top.
  EXPECT_EQ(HitAt(PixelOf("box1")), Obj("sphere2"));
  // This point is inside box1 but outside the round sphere2 above it, so the hit must fall through
  // to the box.
  EXPECT_EQ(HitAt(PixelOf(glm::vec3(-5.8f, -0.8f, 0))), Obj("box1"));
}

TEST_F(ColliderScene, AtEveryScreenShapeTheBoardShowsWholeAndTheLegendSitsOnItsPlate) {
  for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
    // The renderer and the input each take the screen size. Both get the new one before the frame,
    // so that drawing and pointer positions agree.
    e.Get<engine::Renderer>().SetScreenSize(screen);
    In().SetScreenSize(screen);
    Frame();
    auto* camera = e.Get<engine::Renderer>().MainCamera();
    engine::Bounds view = camera->VisibleRect();
    // The view must contain the 16 by 9 units around the origin at each shape. On 1024 by 768, a
    // view 16 wide is 12 high; on 2520 by 1080, a view 9 high is 21 wide. The 1e-3 absorbs
    // rounding.
    EXPECT_LE(view.min.x, -8 + 1e-3f) << screen.x;
    EXPECT_GE(view.max.x, 8 - 1e-3f) << screen.x;
    EXPECT_LE(view.min.y, -4.5f + 1e-3f) << screen.x;
    EXPECT_GE(view.max.y, 4.5f - 1e-3f) << screen.x;

    auto plate = Obj("LegendPlate")->Get<engine::SpriteRenderer>()->WorldBounds();
    glm::vec2 a = camera->WorldToScreen(glm::vec3(plate->min, 0)),
              b = camera->WorldToScreen(glm::vec3(plate->max, 0));
    // The plate's lower world corner need not have the smaller screen coordinates, so the two
    // corners are sorted on each axis before comparing.
    glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    for (const char* text : {"Legend/Panel/Title", "Legend/Panel/Line1", "Legend/Panel/Hint"}) {
      // The rectangle holds its corner in x and y and its size in z and w, so the far edge is x +
      // z and y + w.
      auto rect = engine::ScreenRectOf(*e.GetScene().FindPath(text)->Get<engine::RectBox>());
      ASSERT_TRUE(rect) << text;
      EXPECT_GE(rect->x, lo.x) << text << " at " << screen.x;
      EXPECT_GE(rect->y, lo.y) << text << " at " << screen.x;
      EXPECT_LE(rect->x + rect->z, hi.x) << text << " at " << screen.x;
      EXPECT_LE(rect->y + rect->w, hi.y) << text << " at " << screen.x;
    }
  }
}

}  // namespace
