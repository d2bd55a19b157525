#pragma once
// Moves the camera on its object towards a target each late frame and keeps the camera's view inside
// `bounds`. Damping is the time scale of the catch-up in seconds (0: at once). It uses the engine's
// frame time only, so with a fixed frame time a run repeats exactly.
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CameraFollow : public Component {
 public:
  static constexpr int kExecutionOrder = 100;  // after the movers that ran their late frame

  const Ref<SceneObject>& Target() const { return target_; }
  void SetTarget(Ref<SceneObject> target) { target_ = std::move(target); }
  /// The world rect the view stays within; none: unbounded.
  const std::optional<Bounds>& ViewBounds() const { return bounds_; }
  void SetViewBounds(std::optional<Bounds> bounds) { bounds_ = bounds; }
  float Damping() const { return damping_; }
  void SetDamping(float seconds) { damping_ = seconds; }

  /// Puts the camera on the target at once (still inside the bounds), as on a scene's first frame.
  void Snap();
  void EachLateFrame() override;

  template <class V>
  void Fields(V& v) {
    v("target", target_);
    v("bounds", bounds_);
    v("damping", damping_);
  }
  STEW_REFLECT(CameraFollow, Component)

 private:
  void MoveTowards(float t);
  glm::vec2 Clamp(glm::vec2 centre) const;

  Ref<SceneObject> target_;
  std::optional<Bounds> bounds_;
  float damping_ = 0.15f;
};

}  // namespace engine
