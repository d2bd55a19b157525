#pragma once
// A rigid body: moves its object from the physics world. Its colliders are the BoxColliders on the same
// object. Forces and impulses wait for the next physics step. A body writes its object's world position
// and rotation after each step; moving the object from code moves the body (a teleport).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class Physics;

enum class BodyType { Dynamic, Kinematic, Static };

/// Written and read as "dynamic", "kinematic" or "static".
Json StewEncode(JsonWriter& writer, const BodyType& type);
void StewDecode(JsonReader& reader, const Json& json, BodyType& type);

class Body : public Component {
 public:
  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  /// Kilograms, whatever the colliders' size.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float LinearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);

  /// Units per second.
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Mass times units per second squared, through the next physics step.
  void AddForce(glm::vec2 force);
  /// Mass times units per second, at the next physics step.
  void AddImpulse(glm::vec2 impulse);

  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("bodyType", type_);
    v("mass", mass_);
    v("linearDamping", linearDamping_);
    v("fixedRotation", fixedRotation_);
  }
  STEW_REFLECT(Body, Component)

 private:
  friend class Physics;
  friend class BoxCollider;
  void ApplyMass();
  void Reattach();

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float linearDamping_ = 0;
  bool fixedRotation_ = true;
  glm::vec2 velocity_{0};  // while there is no world body
  glm::vec2 force_{0};
  glm::vec2 impulse_{0};
  b2Body* body_ = nullptr;
  Physics* physics_ = nullptr;
  unsigned version_ = 0;
};

}  // namespace engine
