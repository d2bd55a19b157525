/*
 * Mirrors a component's settings into a Box2D body that exists only while the component is
 * enabled. The fields keep the values, so setters work in either state and WhenEnabled builds the
 * body from them. Enabling pulls the object's colliders onto the new body, and disabling hands
 * them back to static bodies of their own. Lengths are converted between world units and metres at
 * this border.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
// In the order of BodyType, since encoding and decoding use the enum value as the index.
constexpr std::string_view kTypeNames[] = {"dynamic", "kinematic", "static"};
}  // namespace

Json StewEncode(JsonWriter&, const BodyType& type) { return std::string(kTypeNames[static_cast<int>(type)]); }

void StewDecode(JsonReader& reader, const Json& json, BodyType& type) {
  if (json.is_string())
    for (int i = 0; i < 3; ++i)
      if (json.get<std::string>() == kTypeNames[i]) {
        type = static_cast<BodyType>(i);
        return;
      }
  reader.Fail("expected \"dynamic\", \"kinematic\" or \"static\"");
}

void Body::WhenEnabled() {
  physics_ = &Engine::Current().Get<Physics>();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = {ToMetres(Object().Position().x), ToMetres(Object().Position().y)};
  def.angle = glm::radians(Object().Rotation());
  def.linearDamping = linearDamping_;
  def.fixedRotation = fixedRotation_;
  def.linearVelocity = {ToMetres(velocity_.x), ToMetres(velocity_.y)};
  // Lets BoxCollider get from the Box2D body back to this component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->World().CreateBody(&def);
  version_ = Object().TransformVersion();
  physics_->Enlist(*this);
  // Colliders enabled earlier stand on static bodies of their own; rebuilding moves them here,
  // which needs body_ to be set.
  Reattach();
  ApplyMass();
}

void Body::WhenDisabled() {
  if (!body_) return;
  // Read while the body still exists, so that enabling again resumes at the same speed.
  velocity_ = Velocity();
  std::vector<BoxCollider*> held;
  for (auto& c : Object().Components())
    if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && box->fixture_ && !box->ownBody_) {
      // DestroyBody frees the fixtures too, so each collider must let go first or its fixture_
      // would dangle.
      box->Detach();
      held.push_back(box);
    }
  physics_->World().DestroyBody(body_);
  body_ = nullptr;
  physics_->Delist(*this);
  // Colliders left behind stand still on their own.
  for (BoxCollider* box : held)
    if (box->IsActiveAndEnabled()) box->Attach();
}

void Body::Reattach() {
  for (auto& c : Object().Components())
    if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && box->physics_) box->Rebuild();
}

// Replaces the mass Box2D derives from the shapes with mass_, scaling inertia to match: shapes of
// mass 2 under a mass_ of 5 get 2.5 times their inertia. It must run again after each change of
// fixtures.
void Body::ApplyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  // Kept above zero because Box2D turns a mass of zero or less into 1.
  float m = std::max(mass_, 1e-4f);
  if (md.mass > 0) {
    md.I *= m / md.mass;
  } else {  // no collider yet: a unit box
    md.center = {0, 0};
    // A 1 by 1 box has inertia m * (1 + 1) / 12, so a mass of 3 gives 0.5.
    md.I = m / 6;
  }
  md.mass = m;
  body_->SetMassData(&md);
}

void Body::SetType(BodyType type) {
  type_ = type;
  if (body_) {
    body_->SetType(ToB2(type));
    // Box2D recomputes the mass from the shapes when the type or the fixed rotation changes.
    ApplyMass();
  }
}

void Body::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Body::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_) body_->SetLinearDamping(damping);
}

void Body::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_) {
    body_->SetFixedRotation(fixed);
    ApplyMass();
  }
}

glm::vec2 Body::Velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {ToUnits(v.x), ToUnits(v.y)};
}

void Body::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({ToMetres(velocity.x), ToMetres(velocity.y)});
}

void Body::AddForce(glm::vec2 force) { force_ += force; }
void Body::AddImpulse(glm::vec2 impulse) { impulse_ += impulse; }

}  // namespace engine
