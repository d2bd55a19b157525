// With a fixed frame time and a seed a run repeats exactly, whether or not it is drawn: a busy scene of
// tweens, sprite animation, physics and random draws runs 600 frames and every transform is hashed.
#include <gtest/gtest.h>

#include <cstring>

#include "StewPaths.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Random kicks on the physics step.
struct Shaker : Component {
  // Draws from the engine's one generator, which the flip-books and the fixture share. A step
  // without a kick takes one draw and a step with one takes three, so a single different outcome
  // shifts every later draw. Needs a Body on the same object.
  void EachPhysicsStep() override {
    Random& r = Engine::Current().GetRandom();
    if (r.Value() < 0.3f) Get<Body>()->AddImpulse({r.Range(-40.0f, 40.0f), r.Range(-40.0f, 40.0f)});
  }
  STEW_REFLECT(Shaker, Component)
};

// Flip-book animation: the sprite changes every few frames, at a random pace.
struct FlipBook : Component {
  std::vector<SpriteRef> frames;
  int every = 3, at = 0, shown = 0;
  // Adding 2 to a draw that starts at 0 keeps the divisor in EachFrame above zero.
  void WhenStarted() override { every = 2 + Engine::Current().GetRandom().Range(0, 5); }
  void EachFrame() override {
    // With `every` at 3, frames 1 and 2 return here and frame 3 changes the sprite.
    if (++at % every) return;
    // Wraps round, 0, 1, 2, 0 for three sprites; `frames` must be filled before the first change,
    // or this divides by zero.
    shown = (shown + 1) % static_cast<int>(frames.size());
    Get<SpriteRenderer>()->SetSprite(frames[static_cast<size_t>(shown)]);
  }
  STEW_REFLECT(FlipBook, Component)
};

// Folds each object's name and world matrix, parents before children, into one number. Every byte
// is xored in and then multiplied, so order counts and a float that differs in its last bit
// changes the result. Sprites are not hashed.
std::uint64_t Hash(const Scene& scene) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&](const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  };
  std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
    mix(o.Name().data(), o.Name().size());
    const glm::mat4& m = o.LocalToWorld();
    mix(&m[0][0], sizeof(float) * 16);
    for (size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
  };
  for (SceneObject* r : scene.Roots()) walk(*r);
  return h;
}

// Builds a new engine for each call, so nothing but the seed and `drawn` differs between runs. 600
// frames of 1/60 s make ten seconds of play.
std::uint64_t RunFixture(std::uint64_t seed, bool drawn) {
  EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.seed = seed;
  s.fixedFrameTime = 1.0 / 60;
  s.headless = true;
  Engine e(s);
  Scene& scene = e.GetScene();
  auto& tweens = e.Get<Tweens>();
  auto& atlases = e.Get<Atlases>();
  std::vector<SpriteRef> frames = {atlases.Find("fixture/crate"), atlases.Find("fixture/ball"),
                                   atlases.Find("fixture/star")};
  scene.Create("Camera").Add<Camera>().SetOrthoSize(540);
  Random& r = e.GetRandom();
  for (int i = 0; i < 40; ++i) {
    SceneObject& o = scene.Create("crate" + std::to_string(i));
    // Braces evaluate left to right, so x takes its draw before y.
    o.SetPosition({r.Range(-800.0f, 800.0f), r.Range(-400.0f, 400.0f), 0});
    o.Add<SpriteRenderer>().SetSprite(frames[0]);
    o.Add<Body>();
    o.Add<BoxCollider>().SetSize({64, 64});
    o.Add<Shaker>();
    o.Add<FlipBook>().frames = frames;
    tweens.Scale(o, r.Range(0.5f, 1.5f), r.Range(0.3f, 2.0f)).SetLoops(-1, LoopType::Yoyo);
  }
  SceneObject& marker = scene.Create("marker");
  marker.Add<SpriteRenderer>().SetSprite(atlases.Find("fixture/leaf"));
  tweens.NewSequence()
      .Append(tweens.Move(marker, {300, 200}, 1.5f))
      .Join(tweens.Rotate(marker, 180, 1.0f))
      .AppendInterval(0.25f)
      .Append(tweens.Move(marker, {-300, -100}, 1.0f).SetEase(Ease::InOutQuad))
      .SetLoops(-1, LoopType::Yoyo);
  for (int f = 0; f < 600; ++f) {
    e.Frame(0);
    // Reads back frames 0, 150, 300 and 450; if drawing altered any transform or took a random
    // draw, the hash would part from the undrawn run's.
    if (drawn && f % 150 == 0) {
      int calls = 0;
      EXPECT_FALSE(e.Get<Renderer>().ReadFrame(&calls).empty());
      EXPECT_GT(calls, 0);
    }
  }
  return Hash(scene);
}

TEST(Determinism, SameSeedSameRunDrawnOrNot) {
  std::uint64_t first = RunFixture(7, false);
  EXPECT_EQ(first, RunFixture(7, false));
  EXPECT_EQ(first, RunFixture(7, true));
  // Guards the checks above, which a hash that ignored the scene would also pass.
  EXPECT_NE(first, RunFixture(8, false)) << "the hash must notice a different run";
}

}  // namespace
