#pragma once
// A box that collides or, as a trigger, only reports overlaps. It belongs to the Body on its object, or
// is static when there is none; a static one follows its object when code moves it. Its size is in
// world units before the object's scale, which is read when the collider is (re)attached.
//
// Signals are raised after the physics step that saw the change, with the other collider; a handler may
// destroy either. A collider that is disabled or destroyed while touching sends no exit.
#include <glm/glm.hpp>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class Physics;

class BoxCollider : public Component {
 public:
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);
  /// From the object's origin, in its local units.
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// The body it moves with, or null when it is static.
  Body* AttachedBody() const;

  Signal<BoxCollider&>& OnTriggerEnter() { return triggerEnter_; }
  Signal<BoxCollider&>& OnTriggerExit() { return triggerExit_; }
  Signal<BoxCollider&>& OnContactEnter() { return contactEnter_; }
  Signal<BoxCollider&>& OnContactExit() { return contactExit_; }

  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("size", size_);
    v("offset", offset_);
    v("isTrigger", trigger_);
  }
  STEW_REFLECT(BoxCollider, Component)

 private:
  friend class Physics;
  friend class Body;
  void Attach();
  void Detach();
  void Rebuild();

  glm::vec2 size_{64, 64};
  glm::vec2 offset_{0};
  bool trigger_ = false;
  Signal<BoxCollider&> triggerEnter_, triggerExit_, contactEnter_, contactExit_;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // a static body of its own when no Body holds it
  Physics* physics_ = nullptr;
  unsigned version_ = 0;
};

}  // namespace engine
