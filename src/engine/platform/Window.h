#pragma once
// The game's window: an SDL window with a GLES 3.0 context (resizable, vsync), whose event pump feeds
// Input, the engine's focus and a quit flag, and whose size the renderer and Input follow. Headless, it
// opens nothing: the renderer makes an offscreen context only when asked to draw. The game's loop:
//   while (!window.QuitRequested()) { window.PumpEvents(); engine.Frame(seconds); window.Present(); }
//   engine.Quit();
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Engine.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Stewpot";
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool headless = false;
  bool vsync = true;
};

/// "1280x720" to a size; nothing when it is not two positive numbers joined by an x.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

/// There is no display for a window.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window : public Module {
 public:
  explicit Window(Engine& engine);
  ~Window() override;

  /// Opens the window (or, headless, only sets the screen size). Throws std::runtime_error when SDL
  /// cannot make the window or its context, and NoDisplay when there is no screen to show it on: no
  /// DISPLAY nor WAYLAND_DISPLAY, or only SDL's headless drivers (offscreen, dummy) would take it. Those
  /// serve a window only when SDL_VIDEODRIVER names them, as the playtest and the tests do.
  void Open(const WindowOptions& options);
  bool IsOpen() const { return window_ != nullptr; }
  bool Headless() const { return headless_; }

  /// Starts Input's frame and feeds it every pending event.
  void PumpEvents();
  /// Draws the frame and shows it; headless, does nothing. Where the driver does not wait for the screen
  /// (no vsync), it waits out the rest of kShortestFrame, so the game never spins the processor.
  void Present();
  static constexpr double kShortestFrame = 1.0 / 120;
  /// The window was closed, or the system asked the game to end.
  bool QuitRequested() const { return quit_; }

  /// The screen size in pixels; Input and the renderer follow it.
  glm::ivec2 Size() const { return size_; }
  void SetSize(glm::ivec2 pixels);
  void SetFullscreen(bool fullscreen);

  /// Handles one SDL event (the pump calls it; tests feed their own).
  void Handle(const SDL_Event& event);

 private:
  static int Watch(void* self, SDL_Event* event);
  void Resized();
  glm::vec2 ToPixels(glm::vec2 windowPoint) const;

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool headless_ = false;
  bool quit_ = false;
  bool videoStarted_ = false;
  glm::ivec2 size_{1920, 1080};
  int sleepListener_ = 0;
  std::uint64_t lastPresent_ = 0;  // performance counter
};

}  // namespace engine
