#pragma once
// The scene root of the game: keeps the screen awake, finds the main camera and the five interface
// roots, fits the roots' scalers to the screen's aspect, and owns the full-screen blocker (the object of
// "UIScreen") with a counted show/hide pair and a timed form.
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class GameManager : public engine::Component {
 public:
  static inline GameManager* This = nullptr;
  static inline engine::Camera* main = nullptr;
  static inline engine::SceneObject *UIDefault = nullptr, *UICanvas = nullptr, *UIDialog = nullptr,
                                    *UIScreen = nullptr, *UILoad = nullptr;
  /// The blocker: the object of UIScreen.
  static inline engine::SceneObject* mb = nullptr;
  /// How many callers want the blocker shown; never negative.
  static inline std::int32_t showCount = 0;

  /// The object named "GameManager".
  engine::Ref<engine::SceneObject> manager;
  /// Real time since start-up at which the application last lost focus.
  float lastLostFocus = 0;
  engine::Ref<engine::Camera> spineCamera;

  static void ShowMb();
  static void HideMb();
  /// Shows the blocker; with a time other than 0 it hides itself again after `time` seconds.
  static void SetMb(long time);

  /// Match height (1) from an aspect of 0.59, match width (0) below.
  static float MatchFor(int width, int height);

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenFocusChanged(bool focused) override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("spineCamera", spineCamera);
  }
  STEW_REFLECT(GameManager, engine::Component)
};

}  // namespace game
