/*
 * Finds or adds the listener on an object, reports which pointer events it handles, and turns a
 * click into at most one callback.
 */
#include "framework/Tool/UIAnim/UIEventListener.h"

namespace framework {

UIEventListener& UIEventListener::Get(engine::SceneObject& go) {
  if (auto* l = go.Get<UIEventListener>()) return *l;
  return go.Add<UIEventListener>();
}

// An existing listener is reused, so a later call with another i replaces the index that
// onIntClick receives.
UIEventListener& UIEventListener::Get(engine::SceneObject& go, int i) {
  UIEventListener& l = Get(go);
  l.index = i;
  return l;
}

std::uint16_t UIEventListener::Kinds() const {
  using engine::PointerKind;
  return PointerKind::Click | PointerKind::Down | PointerKind::Up | PointerKind::Enter | PointerKind::Exit |
         PointerKind::Select | PointerKind::UpdateSelected;
}

void UIEventListener::OnPointerClick(engine::PointerEvent&) {
  if (onClick)
    onClick(Object());
  else if (onIntClick)
    onIntClick(Object(), index);
}

}  // namespace framework
