#pragma once
// Scenery that moves by itself: a steady drift (clouds), wrapped so a strip drawn twice side by side
// scrolls for ever, and a gentle bob (waves). Driven by frame time, so a fixed frame time repeats it.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class Drift : public engine::Component {
 public:
  void WhenStarted() override;
  void EachFrame() override;

  template <class V>
  void Fields(V& v) {
    v("velocity", velocity_);
    v("wrap", wrap_);
    v("bobAmplitude", bobAmplitude_);
    v("bobPeriod", bobPeriod_);
  }
  STEW_REFLECT(Drift, engine::Component)

 private:
  glm::vec2 velocity_{0};  // units a second
  float wrap_ = 0;         // after this many units in x the drift starts over; 0: never
  float bobAmplitude_ = 0;
  float bobPeriod_ = 4;
  glm::vec3 start_{0};
  glm::vec2 travelled_{0};
  double time_ = 0;
};

}  // namespace game
