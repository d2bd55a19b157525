/*
 * Fits the camera to the wanted area by comparing aspect ratios, every late frame so that a
 * resized window is followed.
 */
#include "game/ColliderDemo/DemoView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace game {

void DemoView::Fit() {
  auto* camera = Get<engine::Camera>();
  if (!camera || size_.x <= 0 || size_.y <= 0) return;
  glm::vec2 screen(engine::Engine::Current().Get<engine::Renderer>().ScreenSize());
  float aspect = screen.x / std::max(screen.y, 1.0f);
  bool narrow = aspect < size_.x / size_.y;
  // The size is half the visible height. For 16 by 9, a square screen gives 8 and shows 16 by 16,
  // while a 2:1 screen gives 4.5 and shows 18 by 9.
  camera->SetOrthoSize(narrow ? size_.x / 2 / aspect : size_.y / 2);
  // Match 0 scales the canvas with the width, 1 with the height.
  if (engine::CanvasScaler* scaler = scaler_.GetOrNull()) scaler->SetMatch(narrow ? 0.0f : 1.0f);
}

}  // namespace game
