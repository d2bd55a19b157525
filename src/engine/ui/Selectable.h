#pragma once
// Widgets that react to the pointer: the Selectable base tints its target graphic by state (normal,
// highlighted under the pointer, pressed, disabled); Button raises onClick; Toggle flips isOn, alone or
// in a ToggleGroup that keeps one on. After the listeners connected in code, each event runs the named
// operations its layout lists (see CallList.h).
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/CallList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  /// The graphic tinted; the Graphic on the same object unless set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Ref<Graphic> g) {
    target_ = g;
    UpdateTint();
  }
  glm::vec4 NormalColour() const { return normal_; }
  glm::vec4 HighlightedColour() const { return highlighted_; }
  glm::vec4 PressedColour() const { return pressed_; }
  glm::vec4 DisabledColour() const { return disabled_; }
  void SetColours(glm::vec4 normal, glm::vec4 highlighted, glm::vec4 pressed, glm::vec4 disabled);
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return down_; }

  std::uint16_t Kinds() const override;
  bool TakesTaps() const override { return IsInteractable(); }
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void WhenEnabled() override { UpdateTint(); }

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable_);
    v("targetGraphic", target_);
    v("normalColour", normal_);
    v("highlightedColour", highlighted_);
    v("pressedColour", pressed_);
    v("disabledColour", disabled_);
  }
  STEW_REFLECT(Selectable, Component)

 protected:
  void UpdateTint();

 private:
  bool interactable_ = true;
  Ref<Graphic> target_;
  glm::vec4 normal_{1}, highlighted_{0.96f, 0.96f, 0.96f, 1}, pressed_{0.78f, 0.78f, 0.78f, 1},
      disabled_{0.78f, 0.78f, 0.78f, 0.5f};
  bool hovered_ = false, down_ = false;
};

class Button : public Selectable {
 public:
  Signal<>& OnClick() { return onClick_; }
  /// Operations a layout runs on a click, in order, after the listeners of OnClick.
  CallList& ClickCalls() { return clickCalls_; }
  /// What a tap does; also the operation "Click" that a layout can bind to.
  void Click();

  std::uint16_t Kinds() const override { return Selectable::Kinds() | PointerKind::Click; }
  void OnPointerClick(PointerEvent&) override { Click(); }

  template <class V>
  void Fields(V& v) {
    v("onClick", clickCalls_);
  }
  STEW_REFLECT(Button, Selectable)

 private:
  Signal<> onClick_;
  CallList clickCalls_;
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  /// Raises onValueChanged when the value changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  Signal<bool>& OnValueChanged() { return onValueChanged_; }
  ToggleGroup* Group() const { return group_.GetOrNull(); }
  void SetGroup(ToggleGroup* group);
  /// Operations a layout runs when the value changes, after the listeners.
  CallList& ValueChangedCalls() { return valueChangedCalls_; }
  /// Shown while on.
  Graphic* Checkmark() const { return checkmark_.GetOrNull(); }
  void SetCheckmark(Ref<Graphic> g);

  std::uint16_t Kinds() const override { return Selectable::Kinds() | PointerKind::Click; }
  void OnPointerClick(PointerEvent&) override;
  void WhenDestroyed() override { SetGroup(nullptr); }
  /// Joins the group a layout named.
  void WhenCreated() override;
  /// Unless set, the checkmark is the graphic below called "Checkmark", and the group the one on
  /// the parent object.
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("isOn", isOn_);
    v("graphic", checkmark_);
    v("group", group_);
    v("onValueChanged", valueChangedCalls_);
  }
  STEW_REFLECT(Toggle, Selectable)

 private:
  void ShowCheckmark();
  bool isOn_ = false;
  Signal<bool> onValueChanged_;
  CallList valueChangedCalls_;
  Ref<ToggleGroup> group_;
  Ref<Graphic> checkmark_;
};

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

  template <class V>
  void Fields(V& v) {
    v("allowSwitchOff", allowSwitchOff_);
  }
  STEW_REFLECT(ToggleGroup, Component)

 private:
  friend class Toggle;
  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
