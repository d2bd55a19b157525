/*
 * Moves an object from its starting local position each frame by a wrapped drift plus a sine bob.
 */
#include "game/Scenery/Drift.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Drift::WhenStarted() { start_ = Object().LocalPosition(); }

void Drift::EachFrame() {
  float dt = engine::Engine::Current().GetClock().FrameTime();
  time_ += dt;
  travelled_ += velocity_ * dt;
  // With wrap 10, an x of 10.5 becomes 0.5; a leftward drift keeps its negative sign.
  if (wrap_ > 0) travelled_.x = std::fmod(travelled_.x, wrap_);
  float bob = 0;
  if (bobAmplitude_ != 0 && bobPeriod_ > 0)
    bob = bobAmplitude_ * static_cast<float>(std::sin(time_ * 2.0 * 3.14159265358979 / bobPeriod_));
  Object().SetLocalPosition(start_ + glm::vec3(travelled_.x, travelled_.y + bob, 0));
}

}  // namespace game
