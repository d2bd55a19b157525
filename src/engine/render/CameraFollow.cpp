#include "engine/render/CameraFollow.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace engine {

glm::vec2 CameraFollow::Clamp(glm::vec2 centre) const {
  if (!bounds_) return centre;
  const Camera* camera = Get<Camera>();
  glm::vec2 half = camera ? camera->HalfExtents() : glm::vec2(0);
  for (int i = 0; i < 2; ++i) {
    float lo = bounds_->min[i] + half[i], hi = bounds_->max[i] - half[i];
    // A view larger than the bounds stays centred on them.
    centre[i] = lo > hi ? (bounds_->min[i] + bounds_->max[i]) * 0.5f : std::clamp(centre[i], lo, hi);
  }
  return centre;
}

void CameraFollow::MoveTowards(float t) {
  glm::vec3 at = Object().Position();
  glm::vec2 goal(at);
  if (SceneObject* target = target_.GetOrNull()) goal = glm::vec2(target->Position());
  glm::vec2 next = glm::vec2(at) + (Clamp(goal) - glm::vec2(at)) * t;
  next = Clamp(next);
  Object().SetPosition({next.x, next.y, at.z});
}

void CameraFollow::Snap() { MoveTowards(1); }

void CameraFollow::EachLateFrame() {
  float dt = Engine::Current().GetClock().FrameTime();
  // dt / (damping + dt): frame-rate tolerant without transcendental functions, which differ by platform.
  float t = damping_ > 0 ? dt / (damping_ + dt) : 1.0f;
  MoveTowards(t);
}

}  // namespace engine
