#pragma once
// Drags a world object (the world map's parent) with the pointer along its free axis, and on release
// springs it back into its bounds. The pointer reaches it through its box collider's area (see
// MapView's world hit test).
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/Map/MapConfig.h"

namespace game::Map {

class ScrollNonUI : public engine::Component, public engine::PointerHandler {
 public:
  float tweenBackDuration = 0.3f;
  engine::Ease tweenBackEase = engine::Ease::OutQuad;
  bool freezeX = false;
  FloatMinMax xConstraints;
  bool freezeY = false;
  FloatMinMax yConstraints;

  bool Dragging() const { return dragging_; }

  std::uint16_t Kinds() const override { return engine::PointerKind::Down | engine::PointerKind::Up; }
  void OnPointerDown(engine::PointerEvent&) override;
  void OnPointerUp(engine::PointerEvent&) override;
  void WhenCreated() override;
  void EachFrame() override;

  template <class V>
  void Fields(V& v) {
    v("tweenBackDuration", tweenBackDuration);
    v("tweenBackEase", tweenBackEase);
    v("freezeX", freezeX);
    v("xConstraints", xConstraints);
    v("freezeY", freezeY);
    v("yConstraints", yConstraints);
  }
  STEW_REFLECT(ScrollNonUI, engine::Component)

 private:
  glm::vec3 PointerWorld() const;
  void Release();
  void TweenBack();

  glm::vec3 pointerDisplacement_{0};
  float zDisplacement_ = 0;
  bool dragging_ = false;
  engine::Ref<engine::Camera> mainCamera_;
  engine::Tween back_;
};

}  // namespace game::Map
