#pragma once
// Pointer events for widgets. The EventSystem module reads engine::Input each frame (update phase): the
// left button, with touch arriving as the same pointer. It sends enter and exit as the pointer moves,
// down and up, click (down and up on the same handler, with no drag between), drag once the pointer has
// moved past a small threshold while held (begin, each move, end), drop to the handler under the
// pointer at release, and the wheel as scroll. Each event goes to the nearest handler of its kind on
// the hit object or above it.
//
// It also keeps the selected object: a press selects the nearest select handler on the pressed object
// or above it (a press on anything else selects nothing); the object that loses the selection gets
// deselect, the new one select, and while it stays selected it gets update-selected once a frame,
// before that frame's pointer events.
//
// The hit test is the one for the mouse, touch and the playtest: the topmost hit-target graphic, by
// canvas sorting order and then tree order, skipping subtrees whose canvas groups do not block hits and
// parts clipped away; when no widget is hit, the world raycasters are asked in order.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic;

enum class PointerKind : std::uint16_t {
  Enter = 1 << 0,
  Exit = 1 << 1,
  Down = 1 << 2,
  Up = 1 << 3,
  Click = 1 << 4,
  BeginDrag = 1 << 5,
  Drag = 1 << 6,
  EndDrag = 1 << 7,
  Drop = 1 << 8,
  Scroll = 1 << 9,
  Select = 1 << 10,
  Deselect = 1 << 11,
  UpdateSelected = 1 << 12,
};
constexpr std::uint16_t operator|(PointerKind a, PointerKind b) {
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr std::uint16_t operator|(std::uint16_t a, PointerKind b) {
  return static_cast<std::uint16_t>(a | static_cast<std::uint16_t>(b));
}

struct PointerEvent {
  glm::vec2 position{0};  // pixels from the top left
  glm::vec2 delta{0};     // since the last frame, pixels, y down
  glm::vec2 pressPosition{0};
  PointerButton button = PointerButton::Left;
  float scroll = 0;  // wheel steps, positive away from the user
  Ref<SceneObject> hit;
  Ref<SceneObject> pressed;  // the object the press went down on
  Ref<SceneObject> dragged;  // the object whose handler is being dragged
};

/// Mixed into a component that reacts to the pointer; Kinds() says which events it takes.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual std::uint16_t Kinds() const = 0;
  /// Whether a tap does anything now (a disabled button, a locked map node: no). Events still arrive
  /// either way; only `Tappable` reads it.
  virtual bool TakesTaps() const { return true; }
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnDrop(PointerEvent&) {}
  virtual void OnScroll(PointerEvent&) {}
  virtual void OnSelect(PointerEvent&) {}
  virtual void OnDeselect(PointerEvent&) {}
  virtual void OnUpdateSelected(PointerEvent&) {}
};

class EventSystem : public Module {
 public:
  /// Pixels the pointer must move while held before a drag begins.
  static constexpr float kDragThreshold = 10;

  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  /// The object under `pixels`: a widget, else what a world raycaster finds, else null.
  SceneObject* HitTest(glm::vec2 pixels);
  /// The hit widget graphic alone.
  Graphic* HitGraphic(glm::vec2 pixels);
  /// Whether `target` itself carries a live, interactable handler of `kind`.
  bool Handles(SceneObject& target, PointerKind kind) const;
  /// The nearest object at or above `target` that handles `kind`, or null.
  SceneObject* HandlerFor(SceneObject* target, PointerKind kind) const;
  /// Whether a tap at `pixels` does something for `target`: what the hit test finds there is `target`,
  /// a part of it or one of its ancestors (no other graphic takes the tap first), and the click or press
  /// handler the tap reaches from there takes taps now.
  bool Tappable(SceneObject& target, glm::vec2 pixels);
  /// Tappable for many objects, each at its point, laying the canvases out once (the playtest's `see`).
  std::vector<bool> Tappable(const std::vector<std::pair<SceneObject*, glm::vec2>>& targets);

  using WorldRaycaster = std::function<SceneObject*(glm::vec2 pixels)>;
  int AddWorldRaycaster(WorldRaycaster fn);
  void RemoveWorldRaycaster(int id);

  /// The object that takes typed text (an input field), or null.
  SceneObject* Focused() const { return focused_.GetOrNull(); }
  void SetFocused(SceneObject* obj);

  /// The selected object, or null.
  SceneObject* Selected() const { return selected_.GetOrNull(); }
  /// Selects `obj` (null: nothing): the old selection gets deselect, `obj` select, when they differ.
  void SetSelected(SceneObject* obj);

  /// Reads the input and sends the frame's events (the update phase calls it).
  void Process();

 private:
  /// The hit test on the canvases as last laid out.
  Graphic* HitGraphicAsLaidOut(glm::vec2 pixels);
  SceneObject* HitTestAsLaidOut(glm::vec2 pixels);
  bool TappableAsLaidOut(SceneObject& target, glm::vec2 pixels);
  void Send(SceneObject* target, PointerKind kind, PointerEvent& e);
  bool Interactable(const SceneObject& obj) const;

  Engine& engine_;
  int updateId_ = 0;
  std::vector<std::pair<int, WorldRaycaster>> raycasters_;
  int nextRaycaster_ = 1;
  glm::vec2 last_{0};
  Ref<SceneObject> hovered_, pressed_, downHandler_, clickHandler_, dragHandler_, focused_, selected_;
  glm::vec2 pressPosition_{0};
  bool dragging_ = false;
};

}  // namespace engine
