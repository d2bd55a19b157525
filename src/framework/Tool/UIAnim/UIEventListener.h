#pragma once
// Forwards the pointer events of its object to callbacks that take the object. A click calls onClick,
// or onIntClick with `index` only when onClick is not set.
#include <functional>

#include "engine/ui/EventSystem.h"

namespace framework {

class UIEventListener : public engine::Component, public engine::PointerHandler {
 public:
  using VoidDelegate = std::function<void(engine::SceneObject&)>;
  using IntDelegate = std::function<void(engine::SceneObject&, int)>;

  /// The object's listener, added when it has none.
  static UIEventListener& Get(engine::SceneObject& go);
  /// The same, with `index` = i.
  static UIEventListener& Get(engine::SceneObject& go, int i);

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  IntDelegate onIntClick;
  int index = 0;

  std::uint16_t Kinds() const override;
  void OnPointerClick(engine::PointerEvent&) override;
  void OnPointerDown(engine::PointerEvent&) override { Call(onDown); }
  void OnPointerUp(engine::PointerEvent&) override { Call(onUp); }
  void OnPointerEnter(engine::PointerEvent&) override { Call(onEnter); }
  void OnPointerExit(engine::PointerEvent&) override { Call(onExit); }
  /// The event system's selection: when a press selects the object, and each frame while it stays so.
  void OnSelect(engine::PointerEvent&) override { Call(onSelect); }
  void OnUpdateSelected(engine::PointerEvent&) override { Call(onUpdateSelect); }

  template <class V>
  void Fields(V& v) {
    v("index", index);
  }
  STEW_REFLECT(UIEventListener, engine::Component)

 private:
  void Call(const VoidDelegate& fn) {
    if (fn) fn(Object());
  }
};

}  // namespace framework
