#pragma once
// Draws the frame. For each enabled camera by depth it collects the live drawables whose layer the
// camera sees and whose bounds meet its view, lets extra submitters add theirs, sorts the list and
// draws it in batches; queued lines follow each camera, and the overlay pass (screen pixels, top left
// origin, y down) comes last. Nothing touches the GPU until something is drawn, so headless runs that
// never draw need no context; when no window has made one, the renderer makes an offscreen context.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace engine {

class Camera;
class Drawable;

class Renderer : public Module {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// The drawing surface in pixels; cameras fill it. The window keeps it current.
  glm::ivec2 ScreenSize() const { return screen_; }
  void SetScreenSize(glm::ivec2 pixels);

  /// Enabled cameras in drawing order (depth, then scene order).
  std::vector<Camera*> Cameras() const;
  /// The first camera drawn, or null.
  Camera* MainCamera() const;
  /// Live drawables `camera` would draw this frame, in scene order; needs no drawing.
  std::vector<Drawable*> Visible(const Camera& camera) const;

  using Submitter = std::function<void(DrawList&, const Camera&)>;
  using OverlaySubmitter = std::function<void(DrawList&, glm::ivec2 screen)>;
  /// Called for every camera drawn (after its drawables); the submitter checks the camera itself.
  int AddSubmitter(Submitter fn);
  /// Called once a drawn frame; vertices and clips in screen pixels from the top left.
  int AddOverlaySubmitter(OverlaySubmitter fn);
  void RemoveSubmitter(int id);

  /// Draws the frame to the current window's surface. Does nothing without a window (headless).
  void Render();
  /// Draws the frame offscreen at the screen size and writes it as PNG; returns the draw calls.
  /// Throws std::runtime_error when it cannot draw or write.
  int Shot(const std::filesystem::path& png);
  /// Draws the frame offscreen and returns its pixels, RGBA rows from the top.
  std::vector<std::uint8_t> ReadFrame(int* drawCalls = nullptr);
  /// Draw calls of the last drawn frame.
  int LastDrawCalls() const { return lastDrawCalls_; }

  /// Cameras report when they become live and when they stop being so.
  void CameraLive(Camera& camera, bool live);

  /// The window tells the renderer that it has made its context current.
  void UseWindowContext() { windowContext_ = true; }

 private:
  struct Gpu;
  bool EnsureGpu();
  int DrawFrame(unsigned framebuffer);

  Engine& engine_;
  glm::ivec2 screen_{1920, 1080};
  std::unique_ptr<Gpu> gpu_;
  bool windowContext_ = false;
  bool gpuFailed_ = false;
  int lastDrawCalls_ = 0;
  int nextId_ = 1;
  std::vector<Camera*> live_;  // in the order they became live
  std::vector<std::pair<int, Submitter>> submitters_;
  std::vector<std::pair<int, OverlaySubmitter>> overlays_;
};

}  // namespace engine
