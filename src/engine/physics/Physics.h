#pragma once
// The 2D physics world. Stepped on the scene's physics phase (fixed 0.02 s steps), after the
// components' EachPhysicsStep, so forces added there act in the same step. Gravity is zero by default:
// the game is seen from above. Everything here is in world units (an island cell is 64 of them); the
// back end works in metres of 64 units.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Layers.h"
#include "engine/scene/Engine.h"

class b2World;
class b2Body;

namespace engine {

class Body;
class BoxCollider;

struct RayHit {
  glm::vec2 point{0};
  glm::vec2 normal{0};
  float distance = 0;
  BoxCollider* collider = nullptr;
};

class Physics final : public Module {
 public:
  static constexpr float kUnitsPerMetre = 64;

  explicit Physics(Engine& engine);
  ~Physics() override;

  /// Units per second squared.
  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);

  /// Whether colliders on layers `a` and `b` touch at all (default: every pair does). Applies to pairs
  /// that meet from now on.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  /// The nearest collider on a layer in `mask` that the ray meets within `maxDistance`. Triggers are
  /// passed through unless `hitTriggers`. A zero direction or distance hits nothing.
  std::optional<RayHit> RayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                std::uint32_t mask = Layers::kAll, bool hitTriggers = false) const;
  /// A collider (triggers included) on a layer in `mask` that holds `point`, or null.
  BoxCollider* OverlapPoint(glm::vec2 point, std::uint32_t mask = Layers::kAll) const;

  /// One step of `seconds`: transforms moved by code go to the world, queued forces apply, the world
  /// steps, bodies move their objects, then trigger and contact signals are raised.
  void Step(float seconds);

  // For the physics components.
  b2World& World() { return *world_; }
  void Enlist(Body& body);
  void Delist(Body& body);
  void Enlist(BoxCollider& collider);
  void Delist(BoxCollider& collider);

 private:
  class Contacts;
  class Filter;
  void Dispatch();

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Contacts> contacts_;
  std::unique_ptr<Filter> filter_;
  std::uint32_t collides_[Layers::kCount];  // bit b of row a: a and b touch
  std::vector<Body*> bodies_;
  std::vector<BoxCollider*> colliders_;
};

/// World units to metres and back.
inline float ToMetres(float units) { return units / Physics::kUnitsPerMetre; }
inline float ToUnits(float metres) { return metres * Physics::kUnitsPerMetre; }

}  // namespace engine
