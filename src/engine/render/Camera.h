#pragma once
// An orthographic camera: it looks down at its object's position, and its ortho size is half the
// visible height in world units. The width follows the screen's aspect, so a wider screen sees more
// width and nothing is squashed. All its maths works without drawing; screen positions are pixels from
// the top left, as Input gives them.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Signal.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float OrthoSize() const { return orthoSize_; }
  void SetOrthoSize(float halfHeight) { orthoSize_ = halfHeight; }
  glm::vec4 Background() const { return background_; }
  void SetBackground(glm::vec4 colour) { background_ = colour; }
  /// Whether the camera clears the screen to its background before drawing (a camera drawn over
  /// another, such as the interface's, does not).
  bool Clears() const { return clears_; }
  void SetClears(bool clears) { clears_ = clears; }
  /// Cameras draw from the lowest depth up.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// Whether the camera draws things in the world; one that only shows camera canvases (the interface's)
  /// does not.
  bool DrawsWorld() const { return drawsWorld_; }
  void SetDrawsWorld(bool draws) { drawsWorld_ = draws; }
  /// Bit n set: objects on layer n are drawn.
  std::uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const;

  /// The renderer's screen size, in pixels.
  glm::ivec2 ScreenSize() const;
  glm::vec2 HalfExtents() const { return HalfExtents(ScreenSize()); }
  glm::vec2 HalfExtents(glm::ivec2 screen) const;
  /// The world rectangle the camera shows.
  Bounds VisibleRect() const { return VisibleRect(ScreenSize()); }
  Bounds VisibleRect(glm::ivec2 screen) const;
  /// World (x, y) to clip space, z flattened.
  glm::mat4 ViewProjection(glm::ivec2 screen) const;
  /// A world point at z = 0 under the pixel.
  glm::vec3 ScreenToWorld(glm::vec2 pixels) const { return ScreenToWorld(pixels, ScreenSize()); }
  glm::vec3 ScreenToWorld(glm::vec2 pixels, glm::ivec2 screen) const;
  glm::vec2 WorldToScreen(glm::vec3 world) const { return WorldToScreen(world, ScreenSize()); }
  glm::vec2 WorldToScreen(glm::vec3 world, glm::ivec2 screen) const;
  /// World bounds as a screen rectangle: x, y of the top-left corner, width, height, in pixels.
  glm::vec4 WorldToScreenRect(const Bounds& world) const;

  /// Raised after the camera has drawn its frame; lines queued from a listener draw over that frame.
  Signal<Camera&>& Drawn() { return drawn_; }

  /// A live camera is on the renderer's list, so finding the cameras walks no scene.
  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("orthoSize", orthoSize_);
    v("background", background_);
    v("clears", clears_);
    v("depth", depth_);
    v("cullingMask", cullingMask_);
    v("drawsWorld", drawsWorld_);
  }
  STEW_REFLECT(Camera, Component)

 private:
  float orthoSize_ = 5;
  glm::vec4 background_{0.192f, 0.302f, 0.475f, 1};
  bool clears_ = true;
  float depth_ = 0;
  std::uint32_t cullingMask_ = 0xffffffffu;
  bool drawsWorld_ = true;
  Signal<Camera&> drawn_;
};

}  // namespace engine
