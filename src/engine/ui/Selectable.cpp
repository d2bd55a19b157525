/*
 * Keeps widget state and shows it on graphics. Pointer handlers set the hover and press flags and
 * refresh the tint, while clicks go to the derived widgets, which check interactability before
 * acting. A toggle and its group refer to each other, and SetGroup is the place where both sides
 * change together.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// ---- Selectable

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at this object and goes up to the root; one enabled group that is not
  // interactable is enough to refuse. Disabled groups are ignored.
  for (const SceneObject* o = &Object(); o; o = o->Parent())
    if (auto* g = o->Get<CanvasGroup>(); g && g->IsActiveAndEnabled() && !g->Interactable()) return false;
  return true;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = target_.GetOrNull()) return g;
  return Get<Graphic>();
}

void Selectable::SetColours(glm::vec4 normal, glm::vec4 highlighted, glm::vec4 pressed, glm::vec4 disabled) {
  normal_ = normal, highlighted_ = highlighted, pressed_ = pressed, disabled_ = disabled;
  UpdateTint();
}

std::uint16_t Selectable::Kinds() const {
  return PointerKind::Enter | PointerKind::Exit | PointerKind::Down | PointerKind::Up;
}

void Selectable::OnPointerEnter(PointerEvent&) {
  hovered_ = true;
  UpdateTint();
}
void Selectable::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  UpdateTint();
}
void Selectable::OnPointerDown(PointerEvent&) {
  down_ = true;
  UpdateTint();
}
void Selectable::OnPointerUp(PointerEvent&) {
  down_ = false;
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  // The order sets priority: disabled beats pressed, and pressed beats highlighted.
  g->SetTint(!IsInteractable() ? disabled_ : down_ ? pressed_ : hovered_ ? highlighted_ : normal_);
}

// ---- Button

void Button::Click() {
  // Checked here and not only for pointer input, because a layout can call Click directly.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Raise();
  clickCalls_.Invoke();
}

// ---- Toggle

void Toggle::SetIsOn(bool on, bool notify) {
  // The others go off before this one goes on, so their listeners hear false before this one's
  // hear true. Those nested calls pass false and skip this loop, so they don't recurse further.
  if (on && group_)
    for (Toggle* t : group_->toggles_)
      if (t != this && t->isOn_) t->SetIsOn(false, notify);
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (notify) {
    onValueChanged_.Raise(on);
    valueChangedCalls_.Invoke();
  }
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  // In a group that must keep one on, clicking the lit toggle does nothing; code can still turn it
  // off through SetIsOn.
  if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void Toggle::WhenCreated() {
  // A group read from a layout is only a reference until the toggle joins it.
  ToggleGroup* g = group_.GetOrNull();
  if (g && std::find(g->toggles_.begin(), g->toggles_.end(), this) == g->toggles_.end()) {
    group_.Reset();
    SetGroup(g);
  }
}

void Toggle::WhenStarted() {
  if (!checkmark_)
    if (SceneObject* o = Object().FindDeep("Checkmark")) checkmark_ = o->Get<Graphic>();
  if (!group_ && Object().Parent())
    if (auto* g = Object().Parent()->Get<ToggleGroup>()) SetGroup(g);
  ShowCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
  // The group holds plain pointers, so a toggle must leave its old list here; WhenDestroyed passes
  // null for the same reason.
  if (ToggleGroup* old = group_.GetOrNull()) std::erase(old->toggles_, this);
  group_ = group;
  if (group) {
    group->toggles_.push_back(this);
    // A toggle that joins while on wins over the one already lit.
    if (isOn_)
      for (Toggle* t : group->toggles_)
        if (t != this && t->isOn_) t->SetIsOn(false);
  }
}

void Toggle::SetCheckmark(Ref<Graphic> g) {
  checkmark_ = g;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = checkmark_.GetOrNull()) g->SetEnabled(isOn_);
}

}  // namespace engine
