/*
 * Each Apply looks up the camera to drive, saves its state when newly taken, then overwrites
 * position, size and background. Release writes the saved state back and forgets the camera.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void VirtualCamera::SetOutput(Camera* camera) {
  if (camera == output_.GetOrNull()) return;
  Release();
  output_ = Ref<Camera>(camera);
  if (IsActiveAndEnabled()) Apply();
}

void VirtualCamera::Apply() {
  Camera* cam = output_.GetOrNull();
  if (!cam) cam = Engine::Current().Get<Renderer>().MainCamera();
  if (!cam) return;
  // Saves only when the target changes. Saving on each call would record this component's own
  // values from the last frame, and Release would restore those.
  if (taken_.GetOrNull() != cam) {
    Release();
    taken_ = Ref<Camera>(cam);
    savedPosition_ = cam->Object().Position();
    savedSize_ = cam->OrthoSize();
    savedBackground_ = cam->Background();
  }
  glm::vec3 at = Object().Position();
  glm::vec3 p = cam->Object().Position();
  // Depth stays the camera's own, so only x and y follow.
  cam->Object().SetPosition({at.x, at.y, p.z});
  cam->SetOrthoSize(orthoSize_);
  if (background_.a > 0) cam->SetBackground(background_);
}

void VirtualCamera::Release() {
  if (Camera* cam = taken_.GetOrNull()) {
    cam->Object().SetPosition(savedPosition_);
    cam->SetOrthoSize(savedSize_);
    cam->SetBackground(savedBackground_);
  }
  taken_ = nullptr;
}

void VirtualCamera::WhenEnabled() { Apply(); }
void VirtualCamera::WhenDisabled() { Release(); }
void VirtualCamera::EachLateFrame() { Apply(); }

}  // namespace engine
