// The overlap demo on a scene built in code: the log lines per frame, the lines that moves add and drop,
// an empty transform field, and the outlines the boxes make.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "math/FixIntPhysics3D/AABBTest.h"
#include "math/FixIntPhysics3D/ColliderGizmos.h"
#include "math/FixIntPhysics3D/ColliderTypes.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;
using FixIntPhysics::AABBTest;
using FixIntPhysics::BoxColliderGizmo;

// Written out so that a lost space or a wrong character shows: three spaces follow 与.
const std::string kBoxBox = "box1 \xe4\xb8\x8e   box2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
// A hex escape reads on through any hex digits behind it, so the spaces also keep the c of
// cylinder1, or the b of box2, out of the byte before them.
const std::string kBoxCylinder =
    "box1 \xe4\xb8\x8e   cylinder1 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kCylinders =
    "cylinder1 \xe4\xb8\x8e   cylinder2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kSpheres =
    "sphere1 \xe4\xb8\x8e   sphere2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kBoxSphere = "box1 \xe4\xb8\x8e   sphere2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";
const std::string kCylinderSphere =
    "cylinder1 \xe4\xb8\x8e   sphere2 \xe5\x8f\x91\xe7\x94\x9f\xe7\xa2\xb0\xe6\x92\x9e";

using Lines = std::vector<std::string>;

// The demo scene's start: crates meet at x = -4, the balls touch at distance 1.5.
struct Demo {
  // Builds the whole scene and wires the demo to it. leaveEmpty names the one field to leave
  // unset; null fills all six.
  explicit Demo(const char* leaveEmpty = nullptr) {
    FixIntPhysics::RegisterColliderTypes();
    // One scale serves all three axes, so a box of scale 2 reaches 1 to each side of its position
    // and a ball of scale 2 has radius 1.
    auto piece = [&](const char* name, glm::vec3 pos, float scale) -> SceneObject* {
      SceneObject& o = e.GetScene().Create(name);
      o.SetPosition(pos);
      o.SetLocalScale(glm::vec3(scale));
      return &o;
    };
    box1 = piece("box1", {-5, 0, 0}, 2);
    box2 = piece("box2", {-3, 0, 0}, 2);
    cylinder1 = piece("cylinder1", {-5, 3, 0}, 2);
    cylinder2 = piece("cylinder2", {1, 3, 0}, 1.5f);
    sphere1 = piece("sphere1", {-1, -2.5f, 0}, 2);
    sphere2 = piece("sphere2", {0.5f, -2.5f, 0}, 1);
    SceneObject& d = e.GetScene().Create("Demo");
    // The demo object stays inactive until its fields are filled, so the component does not begin
    // with references that are still being set. With leaveEmpty, the gap is already there when the
    // object is switched on.
    d.SetActive(false);
    demo = &d.Add<AABBTest>();
    // Pairs each field's name with the reference to fill and the object to put there, so a test
    // can pick a field by the same name that the error text must contain.
    std::pair<const char*, std::pair<engine::Ref<SceneObject>*, SceneObject*>> fields[] = {
        {"boxTrans1", {&demo->boxTrans1, box1}},      {"boxTrans2", {&demo->boxTrans2, box2}},
        {"cylinder1", {&demo->cylinder1, cylinder1}}, {"cylinder2", {&demo->cylinder2, cylinder2}},
        {"sphere1", {&demo->sphere1, sphere1}},       {"sphere2", {&demo->sphere2, sphere2}}};
    for (auto& [name, field] : fields)
      if (!leaveEmpty || std::string(name) != leaveEmpty) *field.first = field.second;
    d.SetActive(true);
  }
  /// The info lines of one frame.
  Lines Frame() {
    // Drops what was logged before this frame, so the result holds this frame's lines alone. The
    // tests also rely on Lines and Count still seeing older entries after a Take: an error from an
    // earlier frame is counted at the end.
    log.Take();
    e.Frame(1.0 / 60);
    Lines out;
    for (auto& l : log.Take())
      if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
  }
  // Gives null when no object has the name, which is how the tests check that an outline is
  // absent.
  SceneObject* Outline(const char* name) { return e.GetScene().Find(name); }

  // Members are built in this order before the constructor body runs, so the engine exists for the
  // scene calls and the capture is already listening when the demo is activated.
  Engine e{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  LogCapture log;
  // Plain pointers to objects that the scene created; the fixture does not delete them.
  SceneObject *box1, *box2, *cylinder1, *cylinder2, *sphere1, *sphere2;
  AABBTest* demo;
};

TEST(OverlapDemo, EachFrameLogsTheStartOverlapsInOrder) {
  Demo d;
  // No cylinder line is expected: the axes are 6 apart in x, while the radii add up to 1 + 0.75.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(d.Frame(), (Lines{kBoxBox, kBoxCylinder, kSpheres})) << "frame " << frame;
  EXPECT_EQ(d.log.Count(LogLevel::Error), 0);
  // Radii are half the x scale from the first frame on.
  EXPECT_EQ(d.demo->Sphere1()->Radius(), FixMath::FixInt(1));
  EXPECT_EQ(d.demo->Sphere2()->Radius(), FixMath::FixInt(0.5f));
  EXPECT_EQ(d.demo->Cylinder2()->Radius(), FixMath::FixInt(0.75f));
}

TEST(OverlapDemo, MovesAddAndDropLinesInTheSameFrame) {
  struct Case {
    const char* what;
    const char* piece;
    glm::vec3 to;
    Lines lines;
  };
  // Coordinates are multiples of 0.125 or 0.25, which fixed point holds exactly, so touching and
  // just clear can be told apart. box2 at x = -2.875 has its left edge at -3.875, past box1's
  // right edge at -4. cylinder2 at -3.25 is 1.75 from cylinder1, exactly the sum of the radii, and
  // still counts. The heights 400 and -90 show that the box and cylinder test ignores y.
  const Case cases[] = {
      {"box2 one step right parts the crates", "box2", {-2.875f, 0, 0}, {kBoxCylinder, kSpheres}},
      {"box2 pulled far away", "box2", {-3, -3.5f, 0}, {kBoxCylinder, kSpheres}},
      {"box2 over box1", "box2", {-4.5f, 0.5f, 0}, {kBoxBox, kBoxCylinder, kSpheres}},
      {"cylinder1 high above box1", "cylinder1", {-5, 400, 0}, {kBoxBox, kBoxCylinder, kSpheres}},
      {"cylinder1 far below box1", "cylinder1", {-5.5f, -90, 0}, {kBoxBox, kBoxCylinder, kSpheres}},
      {"cylinder1 touching box1's side", "cylinder1", {-3, 3, 0}, {kBoxBox, kBoxCylinder, kSpheres}},
      {"cylinder1 clear of box1's side", "cylinder1", {-2.875f, 3, 0}, {kBoxBox, kSpheres}},
      {"cylinder2 touching cylinder1",
       "cylinder2",
       {-3.25f, 3, 0},
       {kBoxBox, kBoxCylinder, kCylinders, kSpheres}},
      {"sphere2 on box1", "sphere2", {-5, 0, 0}, {kBoxBox, kBoxCylinder, kBoxSphere}},
      {"sphere2 under cylinder1, over box1",
       "sphere2",
       {-5, 1.75f, 0},
       {kBoxBox, kBoxCylinder, kCylinderSphere}},
      {"sphere2 touching box1 only", "sphere2", {-5, -1.5f, 0}, {kBoxBox, kBoxCylinder, kBoxSphere}},
      {"sphere2 away from sphere1", "sphere2", {0.625f, -2.5f, 0}, {kBoxBox, kBoxCylinder}},
  };
  for (const auto& c : cases) {
    // A fresh scene for each case, so that one move cannot affect the next. The first frame runs
    // with the starting layout, and the frame right after the move must already show the change.
    Demo d;
    d.Frame();
    d.e.GetScene().Find(c.piece)->SetPosition(c.to);
    EXPECT_EQ(d.Frame(), c.lines) << c.what;
  }
}

TEST(OverlapDemo, AnEmptyTransformFieldIsReportedOnceAndLeavesTheDemoIdle) {
  for (const char* field : {"boxTrans1", "boxTrans2", "cylinder1", "cylinder2", "sphere1", "sphere2"}) {
    Demo d(field);
    d.Frame();
    d.Frame();
    auto lines = d.log.Lines();
    // One entry in the whole log proves two things: the error is not repeated in the second frame,
    // and no overlap line was written at all.
    ASSERT_EQ(lines.size(), 1u) << field;
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(field), std::string::npos) << lines[0].text;
    EXPECT_FALSE(d.demo->Running());
    EXPECT_EQ(d.Outline("box1Outline"), nullptr) << field;
  }
  // A transform that goes while the demo runs stops it the same way.
  Demo d;
  d.Frame();
  // The frame right after the destruction has its lines left unchecked; the next one must log no
  // overlaps, and the error count must still be one.
  d.sphere2->Destroy();
  d.Frame();
  EXPECT_EQ(d.Frame(), Lines{});
  EXPECT_EQ(d.log.Count(LogLevel::Error), 1);
}

TEST(OverlapDemo, OutlinesFollowTheirCratesAndGoWithTheDemo) {
  Demo d;
  d.Frame();
  SceneObject* outline = d.Outline("box1Outline");
  ASSERT_NE(outline, nullptr);
  auto* gizmo = outline->Get<BoxColliderGizmo>();
  ASSERT_NE(gizmo, nullptr);
  EXPECT_EQ(gizmo->Size(), glm::vec3(2));
  // Zero although box1 stands at x = -5, so this value is relative to the outline's object and not
  // a world position.
  EXPECT_EQ(gizmo->Conter(), glm::vec3(0));

  // The box reaches 1 to each side of its position, so x runs from -6.25 - 1 = -7.25 to -5.25 and
  // y from 1.5 - 1 = 0.5 to 2.5.
  d.box1->SetPosition({-6.25f, 1.5f, 0});
  d.Frame();
  auto bounds = gizmo->WorldBounds();
  ASSERT_TRUE(bounds);
  EXPECT_EQ(bounds->min, glm::vec2(-7.25f, 0.5f));
  EXPECT_EQ(bounds->max, glm::vec2(-5.25f, 2.5f));
  ASSERT_NE(d.Outline("box2Outline"), nullptr);

  // The outlines are scene objects of their own, so their removal has to be checked apart from the
  // demo's. From here on they are looked up by name, because outline and gizmo may point to
  // objects that are gone.
  d.demo->Object().Destroy();
  d.Frame();
  d.Frame();
  EXPECT_EQ(d.Outline("box1Outline"), nullptr);
  EXPECT_EQ(d.Outline("box2Outline"), nullptr);
}

}  // namespace
