/*
 * Exercises bodies, box colliders and spatial queries in small scenes, with positions worked out
 * from box sizes and speeds. A collider alone is a fixed obstacle; a Body on the same object makes
 * it move, and contacts and triggers are reported through signals on both colliders. Each frame of
 * the fixture's engine lasts one physics step, so counting frames is counting steps. Later tests
 * cover reading components from JSON, repeatable runs and layer names.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Body;
using engine::BoxCollider;
using engine::Layers;
using engine::SceneObject;

// One physics step a frame.
constexpr double kFrame = engine::Scene::kPhysicsStep;

class PhysicsTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // The 0.5 rounds to the nearest count. Without it Run(kFrame) would do nothing: 0.02 passed as
    // a float comes back slightly smaller, and the division would be cut to 0.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(0);
  }
  BoxCollider& Box(const char* name, glm::vec2 at, glm::vec2 size, int layer = 0) {
    SceneObject& o = scene.Create(name);
    o.SetPosition({at, 0});
    o.SetLayer(layer);
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  Body& Mover(const char* name, glm::vec2 at, glm::vec2 size) {
    // The collider comes first and the body second, so the body has to pick up a collider that
    // already exists.
    BoxCollider& box = Box(name, at, size);
    return box.Object().Add<Body>();
  }
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = kFrame}};
  // Both references point into the engine, so it must be declared before them.
  engine::Scene& scene = engine.GetScene();
  engine::Physics& physics = engine.Get<engine::Physics>();
};

TEST_F(PhysicsTest, ImpulsesAndForcesActOnTheNextStepInWorldUnits) {
  struct Case {
    float mass;
    glm::vec2 impulse, force;
    glm::vec2 velocity;  // after one step
  };
  // An impulse changes velocity by impulse / mass: (64, -128) / 2 is (32, -64). A force also
  // counts the step: -2000 / 4 * 0.02 is -10.
  const Case cases[] = {
      {1, {64, 0}, {0, 0}, {64, 0}},
      {2, {64, -128}, {0, 0}, {32, -64}},
      {1, {0, 0}, {0, 500}, {0, 10}},  // 500 / 1 kg * 0.02 s
      {4, {0, 0}, {-2000, 0}, {-10, 0}},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so that crates from earlier cases cannot get in the way.
    engine::Engine local{engine::EngineSettings{.fixedFrameTime = kFrame}};
    SceneObject& o = local.GetScene().Create("crate");
    o.Add<BoxCollider>().SetSize({32, 32});
    Body& body = o.Add<Body>();
    body.SetMass(c.mass);
    body.AddImpulse(c.impulse);
    body.AddForce(c.force);
    EXPECT_EQ(body.Velocity(), glm::vec2(0));  // nothing until the step
    local.Frame(0);
    SCOPED_TRACE(c.mass);
    EXPECT_NEAR(body.Velocity().x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, c.velocity.y, 1e-3f);
    // With the step above this makes 50 steps of 0.02 s. After one second the distance equals the
    // velocity, which also shows that nothing else pulls on the crate or slows it.
    for (int i = 0; i < 49; ++i) local.Frame(0);  // a second at that speed (forces last one step)
    EXPECT_NEAR(o.Position().x, c.velocity.x, 0.05f);
    EXPECT_NEAR(o.Position().y, c.velocity.y, 0.05f);
  }
}

TEST_F(PhysicsTest, ASolidWallStopsABodyAndBothHearTheContactOnce) {
  BoxCollider& wall = Box("wall", {200, 0}, {64, 256});
  Body& ball = Mover("ball", {0, 0}, {32, 32});
  // Unhindered, the ball would be at x = 400 after the two seconds.
  ball.SetVelocity({200, 0});
  int wallHits = 0, ballHits = 0, triggers = 0;
  wall.OnContactEnter().Connect([&](BoxCollider& other) {
    EXPECT_EQ(&other.Object(), &ball.Object());
    ++wallHits;
  });
  ball.Get<BoxCollider>()->OnContactEnter().Connect([&](BoxCollider&) { ++ballHits; });
  wall.OnTriggerEnter().Connect([&](BoxCollider&) { ++triggers; });
  Run(2);
  EXPECT_EQ(wallHits, 1);
  EXPECT_EQ(ballHits, 1);
  EXPECT_EQ(triggers, 0);
  // The wall's half width is 32 and the ball's 16, so they touch with the ball at x = 152; the
  // checks allow 150 to 153.
  EXPECT_LT(ball.Object().Position().x, 200 - 32 - 16 + 1);
  EXPECT_GT(ball.Object().Position().x, 200 - 32 - 16 - 2);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThrough) {
  const int pet = Layers::Index("Pet"), item = Layers::Index("Item");
  physics.SetLayersCollide(pet, item, false);
  // Asked in the opposite order from the call above: the setting holds both ways round.
  EXPECT_FALSE(physics.LayersCollide(item, pet));
  EXPECT_TRUE(physics.LayersCollide(pet, pet));
  Body& runner = Mover("runner", {0, 0}, {32, 32});
  // The layer changes after the collider was made, so the existing collider has to take it on.
  runner.Object().SetLayer(pet);
  runner.SetVelocity({200, 0});
  BoxCollider& crate = Box("crate", {150, 0}, {32, 32}, item);
  // One solid box and one trigger in the way, since the layer rule must silence contacts and
  // triggers alike.
  BoxCollider& zone = Box("zone", {300, 0}, {32, 32}, item);
  zone.SetTrigger(true);
  Box("wall", {450, 0}, {32, 32});  // layer Default still stops it
  int touches = 0;
  for (BoxCollider* c : {&crate, &zone}) {
    c->OnContactEnter().Connect([&](BoxCollider&) { ++touches; });
    c->OnTriggerEnter().Connect([&](BoxCollider&) { ++touches; });
  }
  Run(3);
  EXPECT_EQ(touches, 0);
  // The runner stops against the wall at 450 - 16 - 16 = 418, which it can only reach by going
  // through both boxes.
  EXPECT_NEAR(runner.Object().Position().x, 450 - 32, 1);
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitOnceEachAndSurviveDestruction) {
  enum Destroy { Nobody, TheVisitor, TheZone };
  struct Case {
    Destroy destroy;
    int enters, exits;
  };
  // When either object is destroyed in the enter handler, no exit follows; an exit is reported
  // only if both live on.
  for (const Case& c : {Case{Nobody, 1, 1}, Case{TheVisitor, 1, 0}, Case{TheZone, 1, 0}}) {
    engine::Engine local{engine::EngineSettings{.fixedFrameTime = kFrame}};
    auto& s = local.GetScene();
    SceneObject& zoneObject = s.Create("zone");
    auto& zone = zoneObject.Add<BoxCollider>();
    zone.SetTrigger(true);
    SceneObject& visitor = s.Create("visitor");
    visitor.SetPosition({-200, 0, 0});
    visitor.Add<BoxCollider>().SetSize({32, 32});
    visitor.Add<Body>().SetVelocity({200, 0});
    int enters = 0, exits = 0, visitorEnters = 0;
    zone.OnTriggerEnter().Connect([&](BoxCollider& other) {
      ++enters;
      // Destroyed from inside the callback, while the event is still being handed out; the
      // visitor's own listener must be called all the same.
      if (c.destroy == TheVisitor) other.Object().Destroy();
      if (c.destroy == TheZone) zoneObject.Destroy();
    });
    zone.OnTriggerExit().Connect([&](BoxCollider&) { ++exits; });
    visitor.Get<BoxCollider>()->OnTriggerEnter().Connect([&](BoxCollider&) { ++visitorEnters; });
    // 200 steps are 4 seconds, which takes the visitor from -200 to about 600.
    for (int i = 0; i < 200; ++i) local.Frame(0);  // through and well past
    SCOPED_TRACE(static_cast<int>(c.destroy));
    EXPECT_EQ(enters, c.enters);
    EXPECT_EQ(exits, c.exits);
    EXPECT_EQ(visitorEnters, 1);  // raised in the same dispatch, before the frame's end
    // A destroyed visitor must not be touched, so its position is read only in the other cases.
    if (c.destroy != TheVisitor) {
      EXPECT_GT(visitor.Position().x, 300);  // a trigger does not block
    }
  }
}

TEST_F(PhysicsTest, RayCastsFindTheNearestHitOnTheMaskedLayers) {
  const int wallLayer = Layers::Index("Wall");
  // The boxes are 64 wide, so their left faces are at 18, 68 and 168, the distances expected
  // below.
  Box("trigger", {50, 0}, {64, 64}).SetTrigger(true);
  Box("near", {100, 0}, {64, 64}, wallLayer);
  Box("far", {200, 0}, {64, 64});
  struct Case {
    glm::vec2 direction;
    float maxDistance;
    std::uint32_t mask;
    bool triggers;
    const char* hit;  // null for none
    float distance;
  };
  // The direction need not have length 1: (3, 0) still gives 168 in world units. A reach of 60
  // ends short of the face at 68, and a zero direction hits nothing.
  const Case cases[] = {
      {{1, 0}, 1000, Layers::kAll, false, "near", 68},
      {{3, 0}, 1000, Layers::Mask({"Default"}), false, "far", 168},
      {{1, 0}, 1000, Layers::kAll, true, "trigger", 18},
      {{1, 0}, 60, Layers::kAll, false, nullptr, 0},
      {{1, 0}, 1000, Layers::Mask({"Ground"}), false, nullptr, 0},
      {{-1, 0}, 1000, Layers::kAll, false, nullptr, 0},
      {{0, 0}, 1000, Layers::kAll, false, nullptr, 0},
  };
  Run(kFrame);
  for (const Case& c : cases) {
    auto hit = physics.RayCast({0, 0}, c.direction, c.maxDistance, c.mask, c.triggers);
    SCOPED_TRACE(c.hit ? c.hit : "none");
    // An assertion, since the hit is dereferenced below.
    ASSERT_EQ(hit.has_value(), c.hit != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->collider->Object().Name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 0.05f);
    // The ray starts at the origin and runs along x, so the hit's x equals its distance.
    EXPECT_NEAR(hit->point.x, c.distance, 0.05f);
    // The normal points out of the face that was hit, back towards the start of the ray.
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  }
  // A static collider follows its object.
  scene.Find("near")->SetPosition({400, 0, 0});
  Run(kFrame);
  // With the near box at 400 the far one comes first. The trigger is closer still, so this also
  // shows that a ray skips triggers unless told otherwise.
  EXPECT_EQ(physics.RayCast({0, 0}, {1, 0}, 1000)->collider->Object().Name(), "far");
}

TEST_F(PhysicsTest, OverlapPointHonoursTheMask) {
  Box("zone", {0, 0}, {64, 64}, Layers::Index("Trigger")).SetTrigger(true);
  Box("crate", {100, 0}, {64, 64}, Layers::Index("Item"));
  // No frame has run yet, so a query must see a box as soon as it is made. Unlike a ray, it finds
  // triggers without being asked to.
  EXPECT_EQ(physics.OverlapPoint({10, 10})->Object().Name(), "zone");
  EXPECT_EQ(physics.OverlapPoint({120, -20}, Layers::Mask({"Item"}))->Object().Name(), "crate");
  EXPECT_EQ(physics.OverlapPoint({120, -20}, Layers::Mask({"Wall", "Enemy"})), nullptr);
  // The zone ends at x = 32 and the crate begins at 68, so 50 lies in the gap.
  EXPECT_EQ(physics.OverlapPoint({50, 0}), nullptr);
}

TEST_F(PhysicsTest, BoxesTakeTheirObjectsScaleRotationAndOffset) {
  SceneObject& o = scene.Create("plank");
  o.SetPosition({300, 0, 0});
  o.SetLocalScale({2, 2, 1});
  o.SetRotation(90);
  auto& box = o.Add<BoxCollider>();
  box.SetSize({40, 8});  // 80 x 16 once scaled, then stood upright
  struct Case {
    glm::vec2 point;
    bool inside;
  };
  // Upright, the plank covers x 292 to 308 and y -40 to 40. The point (335, 0) would be inside if
  // the rotation were ignored, and (300, 35) would be outside.
  for (Case c : {Case{{300, 35}, true}, Case{{300, -35}, true}, Case{{306, 0}, true}, Case{{335, 0}, false},
                 Case{{300, 45}, false}}) {
    EXPECT_EQ(physics.OverlapPoint(c.point) == &box, c.inside) << c.point.x << ", " << c.point.y;
  }
  // The offset is scaled and turned with the object, so the plank now covers y -20 to 60: 55 has
  // come inside and -35 has dropped out.
  box.SetOffset({10, 0});  // local units: 20 along the plank, which now points up
  for (Case c : {Case{{300, 55}, true}, Case{{300, -35}, false}}) {
    EXPECT_EQ(physics.OverlapPoint(c.point) == &box, c.inside) << c.point.x << ", " << c.point.y;
  }
}

TEST_F(PhysicsTest, ABodyAddedLaterTakesOverItsCollidersAndGivesThemBack) {
  BoxCollider& box = Box("crate", {0, 0}, {32, 32});
  EXPECT_EQ(box.AttachedBody(), nullptr);
  Body& body = box.Object().Add<Body>();
  // The collider existed first and stood on its own; adding the body is enough to attach it.
  EXPECT_EQ(box.AttachedBody(), &body);
  body.SetVelocity({64, 0});
  Run(0.5f);
  // Half a second at 64 units a second is 32.
  EXPECT_NEAR(box.Object().Position().x, 32, 0.05f);
  // Disabling the body hands the collider back: it stops moving but stays solid where it is.
  body.SetEnabled(false);
  EXPECT_EQ(box.AttachedBody(), nullptr);
  Run(0.5f);
  EXPECT_NEAR(box.Object().Position().x, 32, 0.05f);
  // The box now covers x 16 to 48. At its starting place it would end at 16, so a hit at 40 proves
  // that it stayed where the body left it.
  EXPECT_EQ(physics.OverlapPoint({40, 0}), &box);
}

TEST(PhysicsFields, BodiesAndCollidersReadFromTemplates) {
  // The components here belong to no object, so reading their fields must work without a scene.
  Body body;
  engine::JsonReader("crate.json")
      .Read(engine::Json::parse(
                R"({"bodyType": "kinematic", "mass": 3, "linearDamping": 0.5, "fixedRotation": false})"),
            body);
  EXPECT_EQ(body.Type(), engine::BodyType::Kinematic);
  EXPECT_EQ(body.Mass(), 3);
  EXPECT_EQ(body.LinearDamping(), 0.5f);
  EXPECT_FALSE(body.FixedRotation());
  // The type is written as the same word that is read, so a written body can be read again.
  EXPECT_EQ(engine::JsonWriter().Write(body)["bodyType"], "kinematic");
  try {
    engine::JsonReader("crate.json").Read(engine::Json::parse(R"({"bodyType": "floating"})"), body);
    ADD_FAILURE() << "an unknown body type was read";
  } catch (const engine::FieldError& e) {
    // The error has to name the field, so that whoever edits the template can find it.
    EXPECT_NE(std::string(e.what()).find("bodyType"), std::string::npos) << e.what();
  }
  BoxCollider box;
  engine::JsonReader("crate.json").Read(engine::Json::parse(R"({"size": [32, 16], "isTrigger": true})"), box);
  EXPECT_EQ(box.Size(), glm::vec2(32, 16));
  EXPECT_TRUE(box.IsTrigger());
}

TEST(PhysicsRepeat, TheSameStartGivesTheSameRun) {
  // Builds a whole world from nothing on each call, so the two runs share no engine, scene or
  // body.
  auto run = [] {
    // A frame of 1/60 s is shorter than the 0.02 s step, so frames and steps do not line up, and
    // that too has to repeat exactly.
    engine::Engine e{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
    auto& s = e.GetScene();
    std::vector<Body*> bodies;
    for (int i = 0; i < 6; ++i) {
      SceneObject& o = s.Create("b" + std::to_string(i));
      o.SetPosition({i * 40.0f, (i % 2) * 20.0f, 0});
      o.Add<BoxCollider>().SetSize({30, 30});
      Body& b = o.Add<Body>();
      // The bodies may turn, so collisions affect the recorded rotation as well as the position.
      b.SetFixedRotation(false);
      b.SetVelocity({(i % 3 - 1) * 150.0f, (i % 2 ? -1.0f : 1.0f) * 90});
      bodies.push_back(&b);
    }
    s.Create("wall").Add<BoxCollider>().SetSize({1000, 20});
    std::vector<float> seen;
    for (int f = 0; f < 240; ++f) {
      e.Frame(0.3);
      for (Body* b : bodies)
        seen.insert(seen.end(), {b->Object().Position().x, b->Object().Position().y, b->Object().Rotation()});
    }
    return seen;
  };
  // Compared without tolerance: 240 frames of 6 bodies with 3 values each, 4320 floats that must
  // match exactly.
  EXPECT_EQ(run(), run());
}

TEST(Layers, NamesAndMasks) {
  EXPECT_EQ(Layers::Index("Default"), 0);
  EXPECT_EQ(Layers::Name(Layers::Index("Ground")), "Ground");
  // Index() answers -1 for an unknown name, whereas Mask() below throws, so a misspelt layer
  // cannot silently drop out of a mask.
  EXPECT_EQ(Layers::Index("Nowhere"), -1);
  EXPECT_EQ(Layers::Mask({"Default", "Ground"}), Layers::Bit(0) | Layers::Bit(Layers::Index("Ground")));
  EXPECT_THROW(Layers::Mask({"Default", "Nowhere"}), std::invalid_argument);
  // The name already belongs to another layer, and two layers may not share one.
  EXPECT_THROW(Layers::SetName(30, "Ground"), std::invalid_argument);
  // Layers run from 0 to 31, one for each bit of a 32-bit mask.
  EXPECT_THROW(Layers::Name(32), std::out_of_range);
  // The -1 of an unknown layer gives an empty mask, which matches nothing.
  EXPECT_EQ(Layers::Bit(-1), 0u);
}

}  // namespace
