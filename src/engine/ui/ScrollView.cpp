/*
 * Scrolls by changing the content box's anchored position, and corrects that position after each
 * move. Drag and wheel input both go through ScrollBy, which drops the axes that are switched off
 * and then clamps. Clamping does nothing until both a content and a viewport box exist.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ScrollView::WhenCreated() {
  if (!Get<RectBox>()) Object().Add<RectBox>();
  if (!Get<ClipBox>()) Object().Add<ClipBox>();
  if (RectBox* v = viewport_.GetOrNull(); v && !v->Get<ClipBox>()) v->Object().Add<ClipBox>();
}

void ScrollView::WhenStarted() {
  if (!viewport_)
    if (SceneObject* v = Object().Find("Viewport"))
      if (auto* box = v->Get<RectBox>()) SetViewport(box);
  // Content set earlier is kept; otherwise the search needs the viewport, which is why that is
  // settled first.
  if (content_) return;
  RectBox* view = Viewport();
  if (!view) return;
  if (SceneObject* c = view->Object().Find("Content"))
    if (auto* box = c->Get<RectBox>()) SetContent(box);
}

RectBox* ScrollView::Viewport() const {
  if (RectBox* v = viewport_.GetOrNull()) return v;
  return Get<RectBox>();
}

void ScrollView::SetViewport(Ref<RectBox> viewport) {
  viewport_ = viewport;
  if (RectBox* v = viewport_.GetOrNull(); v && !v->Get<ClipBox>()) v->Object().Add<ClipBox>();
  Clamp();
}

void ScrollView::SetContent(Ref<RectBox> content) {
  content_ = content;
  Clamp();
}

void ScrollView::ScrollBy(glm::vec2 delta) {
  RectBox* c = content_.GetOrNull();
  if (!c) return;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  c->SetAnchoredPosition(c->AnchoredPosition() + delta);
  Clamp();
}

void ScrollView::OnDrag(PointerEvent& e) {
  RectBox* box = Viewport();
  if (!box) return;
  // Both ends of the movement go through the same mapping, so the difference is in the viewport's
  // units whatever its scale on screen. If either point can't be mapped the drag step is dropped.
  auto now = PixelsToLocal(*box, e.position);
  auto before = PixelsToLocal(*box, e.position - e.delta);
  if (now && before) ScrollBy(*now - *before);
}

void ScrollView::OnScroll(PointerEvent& e) {
  // Away from the user shows what is above (or, scrolling sideways only, what is to the left).
  if (vertical_)
    ScrollBy({0, -e.scroll * sensitivity_});
  else
    ScrollBy({e.scroll * sensitivity_, 0});
}

void ScrollView::Clamp() {
  RectBox* c = content_.GetOrNull();
  RectBox* view = Viewport();
  if (!c || !view) return;
  UiRect v = view->Rect();
  UiRect r = c->Rect();
  glm::vec2 at(c->Object().LocalPosition());  // the content is the viewport's child: its rect in its units
  glm::vec2 lo = at + r.min, hi = at + r.max;
  // Shift is the smallest correction per axis. With a viewport spanning x 0 to 100 and content 300
  // wide, a left edge at 20 gives -20, and a right edge at 50 gives +50. Y grows upwards, so short
  // content is aligned by its max edge.
  glm::vec2 shift(0);
  if (hi.x - lo.x <= v.Size().x)
    shift.x = v.min.x - lo.x;
  else
    shift.x = lo.x > v.min.x ? v.min.x - lo.x : hi.x < v.max.x ? v.max.x - hi.x : 0;
  if (hi.y - lo.y <= v.Size().y)
    shift.y = v.max.y - hi.y;
  else
    shift.y = hi.y < v.max.y ? v.max.y - hi.y : lo.y > v.min.y ? v.min.y - lo.y : 0;
  if (shift != glm::vec2(0)) c->SetAnchoredPosition(c->AnchoredPosition() + shift);
}

}  // namespace engine
