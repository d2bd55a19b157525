/*
 * Runs a small headless scene in which a camera follows a moving target, and records the camera's
 * position and view after each frame. The tests compare whole recorded runs: two equal runs must
 * match bit for bit, the view must stay within its bounds, and damping must make the camera lag.
 * Each run builds its own engine, so nothing carries over, and the fixed frame time keeps the
 * clock the same.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::CameraFollow;
using engine::Engine;

struct Walker : engine::Component {
  // The position depends on the clock alone and not on the previous position, so a test can work
  // out where the target is at a given time.
  void EachFrame() override {
    // Wanders far outside the bounds and back.
    float t = static_cast<float>(Engine::Current().GetClock().Time());
    Object().SetPosition({400 * std::sin(t * 1.3f), 250 * std::cos(t * 0.7f), 0});
  }
  STEW_REFLECT(Walker, engine::Component)
};

struct Track {
  std::vector<glm::vec3> path;
  std::vector<Bounds> views;
};

// The engine ends with this call, so the track holds copies of positions and views and no
// references into the scene.
Track Follow(std::optional<Bounds> bounds, float damping, int frames) {
  Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  engine.Get<engine::Renderer>().SetScreenSize({1600, 900});
  auto& target = engine.GetScene().Create("pet");
  target.Add<Walker>();
  auto& camObj = engine.GetScene().Create("camera");
  auto& cam = camObj.Add<Camera>();
  cam.SetOrthoSize(45);  // 160 x 90 units
  auto& follow = camObj.Add<CameraFollow>();
  follow.SetTarget(target);
  follow.SetViewBounds(bounds);
  follow.SetDamping(damping);
  Track run;
  for (int i = 0; i < frames; ++i) {
    engine.Frame(0.5);  // the real time is ignored with a fixed frame time
    // Taken after the whole frame, when both target and camera have moved.
    run.path.push_back(camObj.Position());
    run.views.push_back(cam.VisibleRect());
  }
  return run;
}

TEST(CameraFollowTest, RepeatsExactlyAndKeepsTheViewInside) {
  // 500 x 220 units, larger than the view of 160 x 90. The camera's centre can therefore move from
  // -120 to 220 in x and from -55 to 75 in y, while the target swings out to 400 and 250.
  Bounds bounds{{-200, -100}, {300, 120}};
  Track a = Follow(bounds, 0.2f, 600);
  Track b = Follow(bounds, 0.2f, 600);
  ASSERT_EQ(a.path.size(), b.path.size());
  // Compares the bits, as a tolerance would hide small differences between the runs. The sizes are
  // asserted first so that neither array is read past its end.
  EXPECT_EQ(std::memcmp(a.path.data(), b.path.data(), a.path.size() * sizeof(glm::vec3)), 0);
  bool touchedEdge = false;
  for (const Bounds& v : a.views) {
    ASSERT_GE(v.min.x, bounds.min.x - 1e-3f);
    ASSERT_GE(v.min.y, bounds.min.y - 1e-3f);
    ASSERT_LE(v.max.x, bounds.max.x + 1e-3f);
    ASSERT_LE(v.max.y, bounds.max.y + 1e-3f);
    // Staying inside would also be true of a camera that never moves, so the view has to come
    // within half a unit of the right edge at least once.
    touchedEdge |= std::abs(v.max.x - bounds.max.x) < 0.5f;
  }
  EXPECT_TRUE(touchedEdge) << "the target leaves the bounds, so the view must come up to their edge";
  for (const glm::vec3& p : a.path) ASSERT_EQ(p.z, 0);
}

TEST(CameraFollowTest, DampingLagsAndZeroSnaps) {
  Track lagging = Follow(std::nullopt, 0.5f, 30);
  Track snapping = Follow(std::nullopt, 0, 30);
  // With no damping the camera sits on the target each frame; with damping it trails behind.
  float t = 30.0f / 60;
  glm::vec2 target(400 * std::sin(t * 1.3f), 250 * std::cos(t * 0.7f));
  // Thirty frames make 0.5 s, so the target is at 400 * sin(0.65), about 242. The camera has to
  // move after the target within a frame: one frame behind, it would be about 7 units off.
  EXPECT_NEAR(snapping.path.back().x, target.x, 1e-3f);
  EXPECT_NEAR(snapping.path.back().y, target.y, 1e-3f);
  // The damped camera must have set out but still be more than a tenth short, below about 218.
  EXPECT_LT(std::abs(lagging.path.back().x), std::abs(target.x) * 0.9f);
  EXPECT_GT(std::abs(lagging.path.back().x), 0);
}

TEST(CameraFollowTest, BoundsSmallerThanTheViewCentreIt) {
  // The bounds are smaller than the view both ways, so no position keeps the view inside. The
  // camera then rests on their middle, (50, 20), wherever the target goes.
  Track run = Follow(Bounds{{0, 0}, {100, 40}}, 0, 10);
  for (const glm::vec3& p : run.path) EXPECT_EQ(glm::vec2(p), glm::vec2(50, 20));
}

}  // namespace
