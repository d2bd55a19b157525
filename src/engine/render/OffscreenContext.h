#pragma once
// A GLES 3.0 context with no visible window, for drawing without a display: a hidden window of SDL's
// video driver (the offscreen driver where none is chosen), or else a surfaceless EGL context.
#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
 public:
  /// Null (with the reason in `error`) when neither way works here.
  static std::unique_ptr<OffscreenContext> Make(std::string* error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void MakeCurrent();

 private:
  OffscreenContext() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  bool sdlVideo_ = false;
  void* eglDisplay_ = nullptr;
  void* eglContext_ = nullptr;
};

}  // namespace engine
