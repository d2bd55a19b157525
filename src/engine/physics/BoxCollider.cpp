/*
 * Turns the box settings into a Box2D fixture, placed on the object's Body when that has a world
 * body and on a private static body otherwise. Attach and Detach are a pair, and a non-null
 * physics_ marks the attached state between them. Changed settings go through Rebuild, which
 * replaces the fixture.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoxCollider::WhenEnabled() { Attach(); }
void BoxCollider::WhenDisabled() { Detach(); }

void BoxCollider::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}
void BoxCollider::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  Rebuild();
}
void BoxCollider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Rebuild();
}

Body* BoxCollider::AttachedBody() const {
  // A private static body carries no Body pointer in its user data, so it must not be looked up.
  if (!fixture_ || ownBody_) return nullptr;
  return reinterpret_cast<Body*>(fixture_->GetBody()->GetUserData().pointer);
}

void BoxCollider::Rebuild() {
  // While detached, the setters only store their values for the next Attach.
  if (!physics_) return;
  Detach();
  Attach();
}

void BoxCollider::Attach() {
  physics_ = &Engine::Current().Get<Physics>();
  const SceneObject& o = Object();
  Body* body = Get<Body>();
  // A Body that is not enabled has no body_ and counts as absent; it collects this collider when
  // it is enabled.
  b2Body* holder = body && body->body_ ? body->body_ : nullptr;
  if (!holder) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {ToMetres(o.Position().x), ToMetres(o.Position().y)};
    def.angle = glm::radians(o.Rotation());
    ownBody_ = holder = physics_->World().CreateBody(&def);
    version_ = o.TransformVersion();
    physics_->Enlist(*this);
  }
  glm::vec2 scale = glm::abs(glm::vec2(o.LossyScale()));
  // Size 64 at scale 2 gives a half width of 64. Negative sizes and scales count as positive, and
  // the floor keeps a zero size from making a degenerate polygon.
  glm::vec2 half = glm::max(glm::abs(size_) * scale * 0.5f, glm::vec2(0.01f));
  glm::vec2 centre = offset_ * scale;
  b2PolygonShape shape;
  shape.SetAsBox(ToMetres(half.x), ToMetres(half.y), {ToMetres(centre.x), ToMetres(centre.y)}, 0);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = 1;
  fd.friction = 0.2f;
  fd.isSensor = trigger_;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = holder->CreateFixture(&fd);
  // The new fixture changed the mass Box2D computes, so the Body puts its own back.
  if (!ownBody_) body->ApplyMass();
}

void BoxCollider::Detach() {
  if (!physics_) return;
  if (fixture_) {
    // Fetched first, as the fixture is gone after the next call.
    b2Body* holder = fixture_->GetBody();
    holder->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (holder != ownBody_) reinterpret_cast<Body*>(holder->GetUserData().pointer)->ApplyMass();
  }
  if (ownBody_) {
    physics_->World().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    physics_->Delist(*this);
  }
  physics_ = nullptr;
}

}  // namespace engine
