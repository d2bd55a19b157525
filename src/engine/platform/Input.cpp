/*
 * Folds input events into state: held buttons and keys persist, while edges, wheel steps and text
 * gather until BeginFrame clears them.
 */
#include "engine/platform/Input.h"

namespace engine {

void Input::BeginFrame() {
  pressed_[0] = pressed_[1] = false;
  released_[0] = released_[1] = false;
  wheel_ = 0;
  keysPressed_.clear();
  keysReleased_.clear();
  text_.clear();
}

void Input::PointerMoved(glm::vec2 pixels) { pointer_ = pixels; }

void Input::PointerDown(PointerButton b) {
  // Only a change sets an edge, so a repeated down gives no second press. Down and up within one
  // frame leave both edges set.
  if (!held_[Index(b)]) pressed_[Index(b)] = true;
  held_[Index(b)] = true;
}

void Input::PointerUp(PointerButton b) {
  if (held_[Index(b)]) released_[Index(b)] = true;
  held_[Index(b)] = false;
}

void Input::Wheel(float steps) { wheel_ += steps; }

void Input::KeyDown(const std::string& name) {
  if (!keysHeld_.count(name)) keysPressed_.insert(name);
  keysHeld_.insert(name);
}

void Input::KeyUp(const std::string& name) {
  if (keysHeld_.erase(name)) keysReleased_.insert(name);
}

void Input::Text(const std::string& utf8) { text_ += utf8; }

}  // namespace engine
