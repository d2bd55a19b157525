/*
 * Looks up the scene's camera and interface roots once and keeps them in static pointers. Creation
 * fills those pointers; start relies on them to hide the blocker and set the scalers, so the
 * lookup has to come first. The blocker is driven either by counted show and hide calls or by a
 * timed call, and destruction clears the shared state.
 */
#include "game/Manager/GameManager.h"

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

std::array<engine::SceneObject*, 5> Roots() {
  return {GameManager::UIDefault, GameManager::UICanvas, GameManager::UIDialog, GameManager::UIScreen,
          GameManager::UILoad};
}

engine::SceneObject* FindRoot(engine::Scene& scene, const char* name) {
  engine::SceneObject* found = scene.Find(name, true);
  if (!found) engine::Log::Errorf("the scene has no interface root \"{}\"", name);
  return found;
}

}  // namespace

void GameManager::ShowMb() {
  showCount += 1;
  if (showCount > 0 && mb) mb->SetActive(true);
}

// The count is clamped at zero, so a surplus hide cannot swallow a later show. Two shows need two
// hides: the count goes 2, 1, 0, and only the last switches the blocker off.
void GameManager::HideMb() {
  showCount -= 1;
  if (showCount < 0) showCount = 0;
  if (showCount == 0 && mb) mb->SetActive(false);
}

void GameManager::SetMb(long time) {
  if (!mb) return;
  mb->SetActive(true);
  if (time == 0) return;
  engine::SceneObject* blocker = mb;
  // The tween to scale 1 serves as the timer; its completion does the hiding.
  engine::Engine::Current()
      .Get<engine::Tweens>()
      .Scale(*blocker, glm::vec2(1), static_cast<float>(time))
      .OnComplete([blocker] {
        // Destruction sets mb to null, so a tween that ends later fails this comparison and leaves
        // the old object untouched.
        if (blocker == mb) blocker->SetActive(false);
      });
}

float GameManager::MatchFor(int width, int height) {
  // The casts matter: integer division would turn a portrait aspect into 0. A 1080 by 1920 screen
  // gives 0.5625 and matches width; 1536 by 2048 gives 0.75 and matches height.
  double aspect = static_cast<float>(width) / static_cast<float>(height);
  return aspect >= 0.59 ? 1.0f : 0.0f;
}

void GameManager::WhenCreated() {
  This = this;
  engine::Engine& engine = engine::Engine::Current();
  engine.SetScreenSleep(false);
  engine::Scene& scene = Owner();
  // Statics outlive a scene, so the old camera is dropped before the search.
  main = nullptr;
  if (engine::SceneObject* camera = scene.Find("Main Camera", true)) main = camera->Get<engine::Camera>();
  if (!main) engine::Log::Error("the scene has no \"Main Camera\" with a camera");
  UIDefault = FindRoot(scene, "UIDefault");
  UICanvas = FindRoot(scene, "UICanvas");
  UIDialog = FindRoot(scene, "UIDialog");
  UIScreen = FindRoot(scene, "UIScreen");
  UILoad = FindRoot(scene, "UILoad");
  mb = UIScreen;
  if (engine::SceneObject* existing = scene.Find("GameManager", true)) {
    manager = engine::Ref<engine::SceneObject>(existing);
  } else {
    engine::SceneObject& made = scene.Create("GameManager");
    scene.KeepAcrossLoads(made);
    manager = engine::Ref<engine::SceneObject>(&made);
  }
}

void GameManager::WhenStarted() {
  if (mb) mb->SetActive(false);
  glm::ivec2 screen = engine::Engine::Current().Get<engine::Input>().ScreenSize();
  float match = MatchFor(screen.x, screen.y);
  for (engine::SceneObject* root : Roots()) {
    if (!root) continue;
    if (auto* scaler = root->Get<engine::CanvasScaler>())
      scaler->SetMatch(match);
    else
      engine::Log::Errorf("interface root \"{}\" has no canvas scaler", root->Name());
  }
}

void GameManager::WhenFocusChanged(bool focused) {
  if (!focused) lastLostFocus = static_cast<float>(engine::Engine::Current().GetClock().RealTime());
}

void GameManager::WhenDestroyed() {
  // If a newer instance has already taken This, the statics are its own and must stay.
  if (This != this) return;
  This = nullptr;
  main = nullptr;
  UIDefault = UICanvas = UIDialog = UIScreen = UILoad = mb = nullptr;
  showCount = 0;
}

}  // namespace game
