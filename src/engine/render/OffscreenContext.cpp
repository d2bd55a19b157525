/*
 * Make tries SDL first and EGL second, and records in the object what it obtained. MakeCurrent and
 * the destructor read those fields to pick the matching API, and at most one of the two contexts
 * is set. SDL's video subsystem can stay initialised while EGL supplies the context, and the
 * destructor then still quits it.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

namespace engine {

std::unique_ptr<OffscreenContext> OffscreenContext::Make(std::string* error) {
  std::unique_ptr<OffscreenContext> made(new OffscreenContext());
  std::string why;
  // An environment choice of driver wins over this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Reset at once, so the hint affects this initialisation alone.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed == 0) {
    // Set before the window exists, so the subsystem is quit even if the window or context fails.
    made->sdlVideo_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* w = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (w) {
      if (SDL_GLContext c = SDL_GL_CreateContext(w)) {
        made->window_ = w;
        made->context_ = c;
        made->MakeCurrent();
        return made;
      }
      SDL_DestroyWindow(w);
    }
    why = SDL_GetError();
  } else {
    why = SDL_GetError();
  }

  // An extension function, looked up at run time; without it there is no display and this way is
  // skipped.
  auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display =
      getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) &&
      eglBindAPI(EGL_OPENGL_ES_API)) {
    // Surface type 0 demands no surface support; left out, EGL would ask for window-capable
    // configurations.
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (eglChooseConfig(display, attributes, &config, 1, &count) && count > 0) {
      const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                          EGL_NONE};
      EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
      if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        made->eglDisplay_ = display;
        made->eglContext_ = context;
        return made;
      }
    }
    eglTerminate(display);
  }
  if (error) *error = "no GLES 3.0 context: " + why + "; no surfaceless EGL either";
  return nullptr;
}

void OffscreenContext::MakeCurrent() {
  if (context_)
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
  else if (eglContext_)
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext_);
}

// Each context is unbound before it is deleted, the window outlives its context, and the video
// subsystem goes last because the window belongs to it.
OffscreenContext::~OffscreenContext() {
  if (context_) {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (eglContext_) {
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(eglDisplay_, eglContext_);
    eglTerminate(eglDisplay_);
  }
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
