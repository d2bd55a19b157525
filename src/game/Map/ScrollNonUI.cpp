/*
 * Moves the object with a held pointer and springs it back when the hold ends. A press stores the
 * gap between pointer and object, EachFrame keeps that gap while the button stays held, and
 * Release, reached from the up event or from EachFrame, clears the dragging flag before it starts
 * the return tween.
 */
#include "game/Map/ScrollNonUI.h"

#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game::Map {

void ScrollNonUI::WhenCreated() {
  if (auto* cam = engine::Engine::Current().Get<engine::Renderer>().MainCamera()) {
    mainCamera_ = cam;
    zDisplacement_ = Object().Position().z - cam->Object().Position().z;
  }
}

glm::vec3 ScrollNonUI::PointerWorld() const {
  glm::vec2 pixels = engine::Engine::Current().Get<engine::Input>().PointerPosition();
  if (!mainCamera_) return glm::vec3(pixels, 0);
  glm::vec3 w = mainCamera_->ScreenToWorld(pixels);
  return {w.x, w.y, zDisplacement_};
}

void ScrollNonUI::OnPointerDown(engine::PointerEvent&) {
  // Keeps the grab point under the pointer: pressed at x 5 with the object at 3, the gap is 2, so
  // a pointer at 7 puts the object at 5.
  pointerDisplacement_ = PointerWorld() - Object().Position();
  // A return tween still running would pull against the drag.
  engine::Engine::Current().Get<engine::Tweens>().KillTarget(Object());
  dragging_ = true;
}

void ScrollNonUI::OnPointerUp(engine::PointerEvent&) { Release(); }

void ScrollNonUI::EachFrame() {
  if (!dragging_) return;
  // The release may land outside every handler; the held button is the truth.
  if (!engine::Engine::Current().Get<engine::Input>().ButtonHeld(engine::PointerButton::Left))
    return Release();
  glm::vec3 p = Object().Position();
  glm::vec3 at = PointerWorld() - pointerDisplacement_;
  Object().SetPosition({freezeX ? p.x : at.x, freezeY ? p.y : at.y, p.z});
}

void ScrollNonUI::Release() {
  // The up event and the held-button check can both report one release; the second finds the flag
  // cleared and starts no new tween.
  if (!dragging_) return;
  dragging_ = false;
  TweenBack();
}

void ScrollNonUI::TweenBack() {
  glm::vec3 local = Object().LocalPosition();
  auto bound = [](float v, const FloatMinMax& c, float& to) {
    if (v < c.min) return to = c.min, true;
    if (v > c.max) return to = c.max, true;
    return false;
  };
  float to = 0;
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  // Bounds are tested on the axis left free, so freezeY selects x. With x bounds 0 to 10, a
  // release at -3 returns to 0 and one at 4 stays put.
  if (freezeY && bound(local.x, xConstraints, to))
    back_ = tweens.MoveLocal(Object(), {to, local.y}, tweenBackDuration).SetEase(tweenBackEase);
  else if (freezeX && bound(local.y, yConstraints, to))
    back_ = tweens.MoveLocal(Object(), {local.x, to}, tweenBackDuration).SetEase(tweenBackEase);
}

}  // namespace game::Map
