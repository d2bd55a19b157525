#include "framework/Tool/Input/InputManager.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace framework {

bool InputManager::IsPointerOverUI() const {
  auto& engine = engine::Engine::Current();
  glm::vec2 pointer = engine.Get<engine::Input>().PointerPosition();
  return engine.Get<engine::EventSystem>().HitGraphic(pointer) != nullptr;
}

glm::vec3 InputManager::GetSelectedMapPosition() {
  auto& engine = engine::Engine::Current();
  engine::Camera* camera = mainCamera.GetOrNull();
  if (!camera) return glm::vec3(0);
  glm::vec3 world = camera->ScreenToWorld(engine.Get<engine::Input>().PointerPosition());
  // An orthographic camera looks straight down the z axis, so the ray has no length in the plane: the
  // cast finds the ground collider that holds the pointer's point.
  if (!engine.Get<engine::Physics>().OverlapPoint(glm::vec2(world), groundLayermask)) return glm::vec3(0);
  lastPosition = glm::vec3(world.x, world.y, 0);
  return lastPosition;
}

void InputManager::WhenCreated() { This = this; }

void InputManager::WhenStarted() {
  if (auto* image = testImg.GetOrNull()) image->Object().SetActive(false);
}

void InputManager::EachFrame() {
  if (engine::Engine::Current().Get<engine::Input>().ButtonPressed(engine::PointerButton::Left) &&
      OnClicked.Count() > 0)
    OnClicked.Raise();
}

void InputManager::WhenDestroyed() {
  if (This == this) This = nullptr;
}

}  // namespace framework
