#pragma once
// A scroll view: a viewport (a clipped box: this object's, or a child's) over a content box that is the
// viewport's child. Dragging and the wheel move the content, which stays clamped so that it covers the
// viewport; content smaller than the viewport rests at the top left.
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectBox.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
 public:
  RectBox* Content() const { return content_.GetOrNull(); }
  void SetContent(Ref<RectBox> content);
  /// The clipped box the content moves in; this object's box unless set.
  RectBox* Viewport() const;
  void SetViewport(Ref<RectBox> viewport);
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
  /// Unless set, the viewport is the child called "Viewport" (when there is one) and the content the
  /// viewport's child called "Content".
  void WhenStarted() override;
  /// Content that grew or shrank is clamped again.
  void EachLateFrame() override { Clamp(); }

  template <class V>
  void Fields(V& v) {
    v("horizontal", horizontal_);
    v("vertical", vertical_);
    v("scrollSensitivity", sensitivity_);
    v("content", content_);
    v("viewport", viewport_);
  }
  STEW_REFLECT(ScrollView, Component)

 private:
  void Clamp();
  Ref<RectBox> content_, viewport_;
  bool horizontal_ = false, vertical_ = true;
  float sensitivity_ = 40;
};

}  // namespace engine
