#pragma once
// The frame's input, one source for everyone: the window feeds it from the system's events, the playtest
// from its commands, and the interface's hit test, the game and the tests read it. Positions are pixels
// from the top left of the screen. Edges (pressed, released, wheel, text) last one frame.
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Engine.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1 };

class Input : public Module {
 public:
  explicit Input(Engine&) {}

  /// Called once a frame before new events: forgets the last frame's edges.
  void BeginFrame();

  // ---- feeding
  void PointerMoved(glm::vec2 pixels);
  void PointerDown(PointerButton button);
  void PointerUp(PointerButton button);
  void Wheel(float steps);
  /// Key names as the playtest writes them: "W", "Up", "Tab", "Return", "Escape", "Backspace", ...
  void KeyDown(const std::string& name);
  void KeyUp(const std::string& name);
  void Text(const std::string& utf8);
  /// Text being composed by an input method (not yet typed); empty when none.
  void SetComposition(std::string utf8) { composition_ = std::move(utf8); }
  void SetScreenSize(glm::ivec2 pixels) { screen_ = pixels; }

  // ---- reading
  glm::vec2 PointerPosition() const { return pointer_; }
  bool ButtonHeld(PointerButton b) const { return held_[Index(b)]; }
  bool ButtonPressed(PointerButton b) const { return pressed_[Index(b)]; }
  bool ButtonReleased(PointerButton b) const { return released_[Index(b)]; }
  float WheelDelta() const { return wheel_; }
  bool KeyHeld(const std::string& name) const { return keysHeld_.count(name) != 0; }
  bool KeyPressed(const std::string& name) const { return keysPressed_.count(name) != 0; }
  bool KeyReleased(const std::string& name) const { return keysReleased_.count(name) != 0; }
  const std::string& TextTyped() const { return text_; }
  const std::string& Composition() const { return composition_; }
  glm::ivec2 ScreenSize() const { return screen_; }

 private:
  static int Index(PointerButton b) { return static_cast<int>(b); }
  glm::vec2 pointer_{0};
  bool held_[2] = {false, false};
  bool pressed_[2] = {false, false};
  bool released_[2] = {false, false};
  float wheel_ = 0;
  std::set<std::string> keysHeld_, keysPressed_, keysReleased_;
  std::string text_;
  std::string composition_;
  glm::ivec2 screen_{1920, 1080};
};

}  // namespace engine
