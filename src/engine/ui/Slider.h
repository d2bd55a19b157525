#pragma once
// A slider: a value between min and max (whole numbers optionally), shown by a fill box that grows from
// the start and a handle box at the value; pressing or dragging sets the value from the pointer.
#include "engine/core/Signal.h"
#include "engine/ui/CallList.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectBox.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, BottomToTop = 1 };
STEW_ENUM_NAMES(SliderDirection, {SliderDirection::LeftToRight, "leftToRight"},
                {SliderDirection::BottomToTop, "bottomToTop"})

class Slider : public Component, public PointerHandler {
 public:
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float Value() const { return value_; }
  /// Clamped (and rounded for whole numbers); raises onValueChanged when it changes and `notify`.
  void SetValue(float v, bool notify = true);
  /// 0..1 along the slider.
  float NormalizedValue() const;
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection d) { direction_ = d; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  Signal<float>& OnValueChanged() { return onValueChanged_; }
  /// Operations a layout runs when the value changes, after the listeners.
  CallList& ValueChangedCalls() { return valueChangedCalls_; }
  RectBox* FillBox() const { return fill_.GetOrNull(); }
  void SetFillBox(Ref<RectBox> box);
  RectBox* HandleBox() const { return handle_.GetOrNull(); }
  void SetHandleBox(Ref<RectBox> box);

  std::uint16_t Kinds() const override { return PointerKind::Down | PointerKind::Drag; }
  void OnPointerDown(PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(PointerEvent& e) override { SetFromPointer(e.position); }
  void WhenEnabled() override { UpdateVisuals(); }
  /// Unless set, the fill and handle are the boxes below called "Fill" and "Handle".
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("min", min_);
    v("max", max_);
    v("value", value_);
    v("wholeNumbers", whole_);
    v("direction", direction_);
    v("interactable", interactable_);
    v("fillBox", fill_);
    v("handleBox", handle_);
    v("onValueChanged", valueChangedCalls_);
  }
  STEW_REFLECT(Slider, Component)

 private:
  void SetFromPointer(glm::vec2 pixels);
  void UpdateVisuals();
  float Clamp(float v) const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  bool interactable_ = true;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Signal<float> onValueChanged_;
  CallList valueChangedCalls_;
  Ref<RectBox> fill_, handle_;
};

}  // namespace engine
