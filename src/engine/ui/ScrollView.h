#pragma once
// A scroll view: a viewport (this object's box, clipped) over a content box that is its child. Dragging
// and the wheel move the content, which stays clamped so that it covers the viewport; content smaller
// than the viewport rests at the top left.
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectBox.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
 public:
  RectBox* Content() const { return content_.GetOrNull(); }
  void SetContent(Ref<RectBox> content);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  /// Layout units a wheel step moves.
  float ScrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float s) { sensitivity_ = s; }
  /// Moves the content by `delta` layout units, then clamps.
  void ScrollBy(glm::vec2 delta);

  std::uint16_t Kinds() const override {
    return PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag | PointerKind::Scroll;
  }
  void OnDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;
  void WhenCreated() override;
  /// Unless set, the content is the child called "Content".
  void WhenStarted() override;
  /// Content that grew or shrank is clamped again.
  void EachLateFrame() override { Clamp(); }

  template <class V>
  void Fields(V& v) {
    v("horizontal", horizontal_);
    v("vertical", vertical_);
    v("scrollSensitivity", sensitivity_);
  }
  STEW_REFLECT(ScrollView, Component)

 private:
  void Clamp();
  Ref<RectBox> content_;
  bool horizontal_ = false, vertical_ = true;
  float sensitivity_ = 40;
};

}  // namespace engine
