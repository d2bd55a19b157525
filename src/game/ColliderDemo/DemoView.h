#pragma once
// Keeps the whole demo on screen at any shape: the camera shows at least `size` world units, and the
// legend's canvas scales with the same side the camera fits, so the legend's texts stay on its plate.
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace game {

class DemoView : public engine::Component {
 public:
  glm::vec2 Size() const { return size_; }

  void WhenStarted() override { Fit(); }
  void EachLateFrame() override { Fit(); }

  template <class V>
  void Fields(V& v) {
    v("size", size_);
    v("scaler", scaler_);
  }
  STEW_REFLECT(DemoView, engine::Component)

 private:
  void Fit();
  glm::vec2 size_{16, 9};
  engine::Ref<engine::CanvasScaler> scaler_;
};

}  // namespace game
