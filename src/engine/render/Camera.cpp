/*
 * Converts between world and screen for an orthographic view, and reports the camera to the
 * renderer as it goes live or stops. The conversions rest on HalfExtents and the object's
 * position, so they agree with what ViewProjection draws.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool Camera::SeesLayer(int layer) const {
  // The range check comes first because shifting a 32-bit mask by a negative count or by 32 or
  // more is undefined.
  return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0;
}

void Camera::WhenEnabled() { Engine::Current().Get<Renderer>().CameraLive(*this, true); }

void Camera::WhenDisabled() {
  // The engine or its renderer may already be gone here, so both are tested, unlike in
  // WhenEnabled.
  if (!Engine::HasCurrent()) return;
  if (auto* renderer = Engine::Current().Find<Renderer>()) renderer->CameraLive(*this, false);
}

glm::ivec2 Camera::ScreenSize() const { return Engine::Current().Get<Renderer>().ScreenSize(); }

glm::vec2 Camera::HalfExtents(glm::ivec2 screen) const {
  // With an ortho size of 5, 1920 x 1080 gives about 8.89 by 5. A screen of no height counts as
  // square.
  float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
  return {orthoSize_ * aspect, orthoSize_};
}

Bounds Camera::VisibleRect(glm::ivec2 screen) const {
  glm::vec2 centre(Object().Position());
  glm::vec2 half = HalfExtents(screen);
  return {centre - half, centre + half};
}

glm::mat4 Camera::ViewProjection(glm::ivec2 screen) const {
  glm::vec2 centre(Object().Position());
  glm::vec2 half = HalfExtents(screen);
  // Indexed by column, so m[3] holds the translation. The centre maps to 0 and the view's edges to
  // -1 and 1.
  glm::mat4 m(0.0f);
  m[0][0] = 1.0f / half.x;
  m[1][1] = 1.0f / half.y;
  m[3][0] = -centre.x / half.x;
  m[3][1] = -centre.y / half.y;
  m[3][3] = 1.0f;
  return m;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixels, glm::ivec2 screen) const {
  Bounds r = VisibleRect(screen);
  glm::vec2 s(screen);
  float x = r.min.x + (pixels.x / s.x) * (r.max.x - r.min.x);
  // Pixels count down while world y goes up, so row 0 is r.max.y.
  float y = r.max.y - (pixels.y / s.y) * (r.max.y - r.min.y);
  return {x, y, 0.0f};
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world, glm::ivec2 screen) const {
  Bounds r = VisibleRect(screen);
  glm::vec2 s(screen);
  return {(world.x - r.min.x) / (r.max.x - r.min.x) * s.x, (r.max.y - world.y) / (r.max.y - r.min.y) * s.y};
}

glm::vec4 Camera::WorldToScreenRect(const Bounds& world) const {
  glm::ivec2 screen = ScreenSize();
  glm::vec2 topLeft = WorldToScreen({world.min.x, world.max.y, 0}, screen);
  glm::vec2 bottomRight = WorldToScreen({world.max.x, world.min.y, 0}, screen);
  return {topLeft, bottomRight - topLeft};
}

}  // namespace engine
