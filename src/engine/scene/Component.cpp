/*
 * Passes a component's state changes to its scene, which runs the hooks. Enabling acts at once,
 * while destruction is only queued until the scene's flush.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Scene& Component::Owner() const { return object_->Owner(); }

std::string Component::Path() const {
  return (object_ ? object_->Path() : std::string("?")) + " (" + std::string(TypeName()) + ")";
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept even without an object, but no hook runs then.
  if (!object_ || destroyed_) return;
  if (enabled)
    object_->Owner().GoLive(*this);
  else
    object_->Owner().GoDormant(*this);
}

void Component::Destroy() {
  if (object_) object_->Owner().MarkDestroyed(*this);
}

void Component::ReadFields(JsonReader& r) {
  Reflected::ReadFields(r);
  SceneObject::NoteChange();
}

}  // namespace engine
