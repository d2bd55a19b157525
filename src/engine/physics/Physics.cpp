/*
 * Keeps scene objects and a Box2D world in agreement and answers ray and point queries in world
 * units. Step pushes moved transforms and queued forces in, advances the world, copies awake
 * bodies back to their objects and ends with Dispatch. The contact listener fills a list during
 * the world's step, and Dispatch turns that list into signals once the world is unlocked.
 * Listener, filter and queries get from a Box2D fixture to its BoxCollider through the fixture's
 * user data.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

b2Vec2 ToB2(glm::vec2 units) { return {ToMetres(units.x), ToMetres(units.y)}; }
glm::vec2 FromB2(const b2Vec2& metres) { return {ToUnits(metres.x), ToUnits(metres.y)}; }
// Each fixture made in this world must carry its BoxCollider's address as user data: callers use
// the result without a null check.
BoxCollider* ColliderOf(b2Fixture* f) { return reinterpret_cast<BoxCollider*>(f->GetUserData().pointer); }

bool InMask(const BoxCollider& c, std::uint32_t mask) {
  return (Layers::Bit(c.Object().Layer()) & mask) != 0;
}

}  // namespace

// Box2D reports contacts from inside its step, where the world is locked; they wait here for Dispatch.
class Physics::Contacts final : public b2ContactListener {
 public:
  // Holds Refs, not raw pointers, because a handler run for an earlier event may end a collider
  // that a later event names.
  struct Event {
    Ref<BoxCollider> a, b;
    bool begin;
    bool trigger;
  };
  std::vector<Event> events;

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }

 private:
  void Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    events.push_back({Ref<BoxCollider>(ColliderOf(fa)), Ref<BoxCollider>(ColliderOf(fb)), begin,
                      fa->IsSensor() || fb->IsSensor()});
  }
};

class Physics::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const Physics& physics) : physics_(physics) {}
  // Replaces Box2D's own category and mask test, so filter data set on a fixture has no effect
  // here.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics_.LayersCollide(ColliderOf(a)->Object().Layer(), ColliderOf(b)->Object().Layer());
  }

 private:
  const Physics& physics_;
};

Physics::Physics(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      contacts_(std::make_unique<Contacts>()),
      filter_(std::make_unique<Filter>(*this)) {
  std::fill(std::begin(collides_), std::end(collides_), Layers::kAll);
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(filter_.get());
  engine_.GetScene().PhysicsListeners().Connect([this](float step) { Step(step); });
}

// The scene, and with it every body and collider, has ended before the modules do.
Physics::~Physics() {
  // Members end in reverse order, so the filter and listener go before the world; clearing both
  // pointers keeps the world from calling them while it is torn down.
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  if (Layers::Bit(a) == 0 || Layers::Bit(b) == 0) throw std::out_of_range("layers are 0..31");
  // Both rows are written to keep the table symmetric, since LayersCollide reads just one. For
  // layers 1 and 3, bit 3 of row 1 and bit 1 of row 3 change.
  auto set = [collide](std::uint32_t& row, int layer) {
    row = collide ? row | Layers::Bit(layer) : row & ~Layers::Bit(layer);
  };
  set(collides_[a], b);
  set(collides_[b], a);
}

bool Physics::LayersCollide(int a, int b) const {
  if (Layers::Bit(a) == 0 || Layers::Bit(b) == 0) return false;
  return (collides_[a] & Layers::Bit(b)) != 0;
}

glm::vec2 Physics::Gravity() const { return FromB2(world_->GetGravity()); }
void Physics::SetGravity(glm::vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

void Physics::Enlist(Body& body) { bodies_.push_back(&body); }
void Physics::Delist(Body& body) { std::erase(bodies_, &body); }
void Physics::Enlist(BoxCollider& collider) { colliders_.push_back(&collider); }
void Physics::Delist(BoxCollider& collider) { std::erase(colliders_, &collider); }

void Physics::Step(float seconds) {
  // SetTransform leaves a sleeping body asleep, so it is woken to react to its new place.
  auto place = [](b2Body* b, const SceneObject& o) {
    b->SetTransform(ToB2(glm::vec2(o.Position())), glm::radians(o.Rotation()));
    b->SetAwake(true);
  };
  for (Body* body : bodies_) {
    b2Body* b = body->body_;
    const SceneObject& o = body->Object();
    // A differing version means that code moved the object since the last step; the step's own
    // write-back is excluded because version_ is saved after it.
    if (o.TransformVersion() != body->version_) place(b, o);
    // The zero tests matter: applying even a zero force with `true` would wake a sleeping body
    // every step.
    if (body->force_ != glm::vec2(0)) b->ApplyForceToCenter(ToB2(body->force_), true);
    if (body->impulse_ != glm::vec2(0)) b->ApplyLinearImpulseToCenter(ToB2(body->impulse_), true);
    body->force_ = body->impulse_ = glm::vec2(0);
  }
  // Enlisted colliders need an ownBody_ here. Nothing is read back from these bodies, so the
  // version can be saved at once.
  for (BoxCollider* c : colliders_) {
    const SceneObject& o = c->Object();
    if (o.TransformVersion() != c->version_) {
      place(c->ownBody_, o);
      c->version_ = o.TransformVersion();
    }
  }
  // 8 velocity and 3 position iterations.
  world_->Step(seconds, 8, 3);
  for (Body* body : bodies_) {
    b2Body* b = body->body_;
    SceneObject& o = body->Object();
    // Static and sleeping bodies are skipped, which leaves their objects' transform versions
    // alone. The object keeps its own z, as the world is flat.
    if (b->GetType() != b2_staticBody && b->IsAwake()) {
      o.SetPosition({FromB2(b->GetPosition()), o.Position().z});
      if (!body->fixedRotation_) o.SetRotation(glm::degrees(b->GetAngle()));
    }
    body->version_ = o.TransformVersion();
  }
  // Comes after the versions are saved, so an object moved by a handler is seen as moved in the
  // next step.
  Dispatch();
}

void Physics::Dispatch() {
  std::vector<Contacts::Event> events;
  events.swap(contacts_->events);  // handlers that disable colliders record into a fresh list
  auto live = [](const Ref<BoxCollider>& r) -> BoxCollider* {
    BoxCollider* c = r.GetOrNull();
    return c && c->IsActiveAndEnabled() ? c : nullptr;
  };
  // Each event is raised twice, once from each collider's side. Liveness is checked again for the
  // second side because the first handler may have disabled either one; an exit event is likewise
  // dropped if one of the two is no longer live.
  for (auto& e : events) {
    for (int side = 0; side < 2; ++side) {
      BoxCollider* self = live(side ? e.b : e.a);
      BoxCollider* other = live(side ? e.a : e.b);
      if (!self || !other) break;
      auto& signal = e.trigger ? (e.begin ? self->triggerEnter_ : self->triggerExit_)
                               : (e.begin ? self->contactEnter_ : self->contactExit_);
      try {
        signal.Raise(*other);
      } catch (const std::exception& ex) {
        Scene::ReportException(self->Path(), ex);
      }
    }
  }
}

std::optional<RayHit> Physics::RayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                       std::uint32_t mask, bool hitTriggers) const {
  float length = glm::length(direction);
  // The negated comparisons also turn away NaN.
  if (!(length > 0) || !(maxDistance > 0) || !std::isfinite(maxDistance)) return std::nullopt;
  struct Nearest final : b2RayCastCallback {
    std::uint32_t mask;
    bool triggers;
    std::optional<RayHit> hit;
    // Hit fractions run from 0 to 1, so the first accepted hit beats 2.
    float best = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      BoxCollider* c = ColliderOf(f);
      if ((f->IsSensor() && !triggers) || !InMask(*c, mask)) return -1;  // pass through
      if (fraction < best) {
        best = fraction;
        hit = RayHit{FromB2(point), {normal.x, normal.y}, 0, c};
      }
      // Box2D reports fixtures in no set order; returning the fraction shortens the ray to this
      // hit.
      return fraction;  // nothing beyond this can be nearer
    }
  } nearest;
  nearest.mask = mask;
  nearest.triggers = hitTriggers;
  // The direction's length doesn't matter: (3, 4) with maxDistance 100 ends at origin + (60, 80),
  // and a hit at fraction 0.25 has distance 25.
  glm::vec2 end = origin + direction / length * maxDistance;
  world_->RayCast(&nearest, ToB2(origin), ToB2(end));
  if (nearest.hit) nearest.hit->distance = nearest.best * maxDistance;
  return nearest.hit;
}

BoxCollider* Physics::OverlapPoint(glm::vec2 point, std::uint32_t mask) const {
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    std::uint32_t mask;
    BoxCollider* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      BoxCollider* c = ColliderOf(f);
      if (InMask(*c, mask) && f->TestPoint(p)) found = c;
      // Returning false ends the query, so where colliders overlap, the first one met wins. The
      // box only preselects by bounds; TestPoint decides on the real shape.
      return found == nullptr;
    }
  } query;
  query.p = ToB2(point);
  query.mask = mask;
  b2AABB box;
  box.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  return query.found;
}

}  // namespace engine
