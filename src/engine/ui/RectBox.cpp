/*
 * Lays out a box on demand: a query first brings the parent up to date, then compares the inputs
 * with those last used and recomputes only on a difference. A new rectangle raises the version,
 * which children and graphics watch, while the position goes straight to the object's transform.
 * During a LayoutPass a finished box skips even the comparison.
 */
#include "engine/ui/RectBox.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void RectBox::Drive(glm::vec2 size, glm::vec2 pivot) {
  if (!driven_ || drivenSize_ != size || pivot_ != pivot) SceneObject::NoteChange();
  driven_ = true;
  drivenSize_ = size;
  pivot_ = pivot;
}

// A fresh number for each pass keeps marks left by earlier passes from matching.
RectBox::LayoutPass::LayoutPass() { pass_ = ++lastPass_; }

RectBox::LayoutPass::~LayoutPass() { pass_ = 0; }

void RectBox::Update() {
  if (pass_ != 0 && donePass_ == pass_) return;
  SceneObject* parentObject = Object().Parent();
  if (parentObject &&
      (parentObject != parentObject_ || parentObject->ComponentsVersion() != parentComponents_)) {
    parentObject_ = parentObject;
    parentComponents_ = parentObject->ComponentsVersion();
    parentBox_ = parentObject->Get<RectBox>();
  }
  Update(parentObject ? parentBox_ : nullptr);
}

// Skips the parent lookup, so the caller must pass the right box.
unsigned RectBox::LayoutVersionUnder(RectBox* parent) {
  if (pass_ == 0 || donePass_ != pass_) Update(parent);
  return version_;
}

void RectBox::Update(RectBox* parentBox) {
  donePass_ = pass_;
  RectBox* parent = driven_ ? nullptr : parentBox;
  // This also lays the parent out, so its rect_ can be read directly below.
  unsigned parentVersion = parent ? parent->LayoutVersion() : 0;
  Inputs now{anchorMin_, anchorMax_,    pivot_,  anchoredPosition_, sizeDelta_,
             parent,     parentVersion, driven_, drivenSize_};
  if (computed_ && now == seen_) return;
  seen_ = now;
  computed_ = true;
  ++rebuilds_;

  glm::vec2 size;
  glm::vec2 position = position_;
  if (driven_) {
    size = drivenSize_;
  } else {
    // Without a parent box the anchors span nothing and the size is just the size delta. With a
    // parent from -100 to 100, anchors 0.25 and 0.75 give -50 and 50, and a delta of 10 makes the
    // width 110.
    UiRect pr = parent ? parent->rect_ : UiRect{};
    glm::vec2 aMin = pr.min + anchorMin_ * pr.Size();
    glm::vec2 aMax = pr.min + anchorMax_ * pr.Size();
    size = aMax - aMin + sizeDelta_;
    position = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
  }
  UiRect rect{-pivot_ * size, (glm::vec2(1) - pivot_) * size};
  if (rect != rect_) {
    rect_ = rect;
    ++version_;
  }
  // The first layout writes the position even if it equals the initial zero, since the object may
  // stand elsewhere.
  if (!driven_ && (position != position_ || rebuilds_ == 1)) {
    position_ = position;
    glm::vec3 local = Object().LocalPosition();
    if (local.x != position.x || local.y != position.y)
      Object().SetLocalPosition({position.x, position.y, local.z});
  }
}

UiRect RectBox::Rect() {
  Update();
  return rect_;
}

unsigned RectBox::LayoutVersion() {
  Update();
  return version_;
}

std::array<glm::vec3, 4> RectBox::WorldCorners() {
  UiRect r = Rect();
  const SceneObject& o = Object();
  return {o.TransformPoint({r.min.x, r.min.y, 0}), o.TransformPoint({r.max.x, r.min.y, 0}),
          o.TransformPoint({r.max.x, r.max.y, 0}), o.TransformPoint({r.min.x, r.max.y, 0})};
}

UiRect RectBox::WorldRect() {
  auto c = WorldCorners();
  UiRect out{glm::vec2(c[0]), glm::vec2(c[0])};
  for (auto& p : c) {
    out.min = glm::min(out.min, glm::vec2(p));
    out.max = glm::max(out.max, glm::vec2(p));
  }
  return out;
}

glm::vec2 RectBox::WorldToLocal(glm::vec2 world) const {
  const SceneObject& o = Object();
  if (inverseVersion_ != o.TransformVersion()) {
    inverse_ = o.WorldToLocal();
    inverseVersion_ = o.TransformVersion();
  }
  return glm::vec2(inverse_ * glm::vec4(world, 0.0f, 1.0f));  // as InverseTransformPoint works it out
}

// Rect() runs first, as laying out may move the object and so change the matrix that WorldToLocal
// uses.
bool RectBox::ContainsWorld(glm::vec2 world) { return Rect().Contains(WorldToLocal(world)); }

}  // namespace engine
