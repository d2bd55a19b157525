#pragma once
// A stand-in camera that a real camera follows: while it is live, the camera it drives takes its (x, y)
// position, its ortho size and its background (when it sets one) every late frame; when it stops being
// live the camera gets back what it had before. So a screen can move and zoom its own view without touching
// the camera the other screens keep.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  static constexpr int kExecutionOrder = 90;  // after the movers, before the follow rigs

  /// Half the visible height, in world units.
  float OrthoSize() const { return orthoSize_; }
  void SetOrthoSize(float halfHeight) { orthoSize_ = halfHeight; }
  /// The background the driven camera clears to; alpha 0 leaves the camera's own.
  glm::vec4 Background() const { return background_; }
  void SetBackground(glm::vec4 colour) { background_ = colour; }
  /// The camera it drives; none: the renderer's main camera when it goes live.
  Camera* Output() const { return output_.GetOrNull(); }
  void SetOutput(Camera* camera);

  /// Puts the driven camera on this one at once.
  void Apply();
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachLateFrame() override;

  template <class V>
  void Fields(V& v) {
    v("orthoSize", orthoSize_);
    v("output", output_);
    v("background", background_);
  }
  STEW_REFLECT(VirtualCamera, Component)

 private:
  void Release();

  float orthoSize_ = 5;
  glm::vec4 background_{0};
  Ref<Camera> output_;
  // What the driven camera had before this one took it.
  Ref<Camera> taken_;
  glm::vec3 savedPosition_{0};
  float savedSize_ = 0;
  glm::vec4 savedBackground_{0};
};

}  // namespace engine
