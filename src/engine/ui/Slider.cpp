/*
 * Holds a number in a range and mirrors it in the anchors of two boxes. Pointer positions become a
 * fraction of the slider's own box, then a value, and SetValue clamps it, redraws and notifies in
 * that order, so listeners already see the new value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Sorting the ends lets a range run backwards, since std::clamp needs lo no greater than hi.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
  min_ = min, max_ = max;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  SetValue(value_);
}

void Slider::SetValue(float v, bool notify) {
  v = Clamp(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) {
    onValueChanged_.Raise(v);
    valueChangedCalls_.Invoke();
  }
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::WhenStarted() {
  auto box = [&](const char* name) -> RectBox* {
    SceneObject* o = Object().FindDeep(name);
    return o ? o->Get<RectBox>() : nullptr;
  };
  if (!fill_) fill_ = box("Fill");
  if (!handle_) handle_ = box("Handle");
  // Brings a value loaded from a layout into range without telling listeners.
  SetValue(value_, false);
}

void Slider::SetFillBox(Ref<RectBox> box) {
  fill_ = box;
  UpdateVisuals();
}

void Slider::SetHandleBox(Ref<RectBox> box) {
  handle_ = box;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = std::clamp(NormalizedValue(), 0.0f, 1.0f);
  int axis = direction_ == SliderDirection::LeftToRight ? 0 : 1;
  if (RectBox* f = fill_.GetOrNull()) {
    glm::vec2 lo = f->AnchorMin(), hi = f->AnchorMax();
    lo[axis] = 0;
    hi[axis] = n;
    f->SetAnchors(lo, hi);
  }
  if (RectBox* h = handle_.GetOrNull()) {
    glm::vec2 lo = h->AnchorMin(), hi = h->AnchorMax();
    // Both anchors meet at n, so the handle follows a point while the fill stretches from 0 to n.
    lo[axis] = hi[axis] = n;
    h->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(glm::vec2 pixels) {
  if (!interactable_) return;
  RectBox* box = Get<RectBox>();
  if (!box) return;
  auto local = PixelsToLocal(*box, pixels);
  if (!local) return;
  UiRect r = box->Rect();
  int axis = direction_ == SliderDirection::LeftToRight ? 0 : 1;
  float span = r.Size()[axis];
  // For a box from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, which in a range of 0 to
  // 10 is 7.5, or 8 with whole numbers.
  float n = span > 0 ? std::clamp(((*local)[axis] - r.min[axis]) / span, 0.0f, 1.0f) : 0;
  SetValue(min_ + (max_ - min_) * n);
}

}  // namespace engine
