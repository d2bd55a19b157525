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
  if (!object_ || destroyed_) return;
  Scene& scene = object_->Owner();
  if (enabled && object_->ActiveInHierarchy() && !live_) {
    live_ = true;
    scene.Enlist(*this);
    try {
      WhenEnabled();
    } catch (const std::exception& e) {
      Scene::ReportException(Path(), e);
    }
  } else if (!enabled && live_) {
    live_ = false;
    scene.Delist(*this);
    try {
      WhenDisabled();
    } catch (const std::exception& e) {
      Scene::ReportException(Path(), e);
    }
  }
}

void Component::Destroy() {
  if (object_) object_->Owner().MarkDestroyed(*this);
}

}  // namespace engine
