/*
 * Owns the SDL window and its GLES context, and links them to Input, Renderer and Engine. Open
 * sets everything up, or in headless mode only records a size. After that each frame calls
 * PumpEvents to clear the old edges and feed new events through Handle, and Present to draw, swap
 * and limit the frame rate. Every size change ends by giving Input and Renderer the same size_, in
 * pixels.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

// "1280x720" gives (1280, 720). "1280x", "0x720" and "1280x720x2" give nothing, because each part
// must be a positive number that from_chars consumes to its end.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  glm::ivec2 out;
  auto parse = [](std::string_view part, int& v) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    return ec == std::errc() && end == part.data() + part.size() && !part.empty() && v > 0;
  };
  if (!parse(text.substr(0, x), out.x) || !parse(text.substr(x + 1), out.y)) return std::nullopt;
  return out;
}

namespace {
// A variable set to an empty string counts as unset.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}
bool HeadlessDriver(std::string_view name) { return name == "offscreen" || name == "dummy"; }
}  // namespace

Window::Window(Engine& engine) : engine_(engine) {}

// Undoes however much of Open was done, since Open can throw midway: video may be started with no
// window, or a window may exist without a context. The context goes before its window, and the
// event watch is removed while this object can still be called.
Window::~Window() {
  if (sleepListener_) engine_.ScreenSleepChanged().Disconnect(sleepListener_);
  if (context_) {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) {
    SDL_DelEventWatch(&Window::Watch, this);
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Open(const WindowOptions& options) {
  if (window_) throw std::logic_error("the window is already open");
  headless_ = options.headless;
  // The renderer is made first so that it ends first, while the context it draws with still exists.
  Renderer& renderer = engine_.Get<Renderer>();
  sleepListener_ = engine_.ScreenSleepChanged().Connect([](bool allowed) {
    if (allowed)
      SDL_EnableScreenSaver();
    else
      SDL_DisableScreenSaver();
  });
  if (headless_) {
    SetSize(options.size);
    return;
  }
  // Without a screen SDL would fall back on its offscreen driver: a game no one sees, at full speed.
  const bool driverNamed = Set("SDL_VIDEODRIVER");
  if (!driverNamed && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    throw NoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // long compositions arrive whole
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");         // touches arrive as touches, handled below
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  // Set right after the start succeeds, so the destructor shuts video down even if a later step
  // throws.
  videoStarted_ = true;
  // SDL may pick a headless driver by itself when the others fail; that is accepted only if
  // SDL_VIDEODRIVER was set.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && HeadlessDriver(driver) && !driverNamed)
    throw NoDisplay(std::string("no display: only SDL's ") + driver + " driver could be started");
  // SDL reads these attributes when it creates the window and context, so they have to come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
  if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) throw std::runtime_error(std::string("no GLES 3.0 context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(window_, context_);
  if (options.vsync) SDL_GL_SetSwapInterval(1);
  // The context must already be current here.
  renderer.UseWindowContext();
  // The listener connected above hears only later changes, so the present setting is applied by
  // hand.
  if (engine_.ScreenSleep())
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
  SDL_StartTextInput();
  SDL_AddEventWatch(&Window::Watch, this);
  // Fullscreen or a high-density screen can give a drawable size other than the one asked for, so
  // it is read back.
  Resized();
}

// SDL calls a watch as the event is added, without waiting for PumpEvents; termination can't wait
// that long. SDL ignores a watch's return value.
int Window::Watch(void* self, SDL_Event* event) {
  if (event->type == SDL_APP_TERMINATING) static_cast<Window*>(self)->Handle(*event);
  return 1;
}

// With a window, the size is a request in window coordinates and Resized reads back the result.
// Without one, the value is taken as pixels directly, at least 1 by 1.
void Window::SetSize(glm::ivec2 pixels) {
  if (window_) {
    SDL_SetWindowSize(window_, pixels.x, pixels.y);
    Resized();
    return;
  }
  size_ = glm::max(pixels, glm::ivec2(1));
  engine_.Get<Input>().SetScreenSize(size_);
  engine_.Get<Renderer>().SetScreenSize(size_);
}

void Window::SetFullscreen(bool fullscreen) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Resized();
}

void Window::Resized() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // Falls back on the window's size when no drawable size is reported.
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  size_ = glm::max(glm::ivec2(w, h), glm::ivec2(1));
  engine_.Get<Input>().SetScreenSize(size_);
  engine_.Get<Renderer>().SetScreenSize(size_);
}

// Mouse events come in window coordinates, which differ from pixels on high-density screens. With
// an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 100).
glm::vec2 Window::ToPixels(glm::vec2 point) const {
  if (!window_) return point;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return point;
  return point * glm::vec2(size_) / glm::vec2(w, h);
}

void Window::PumpEvents() {
  // Runs even without video, because input fed by other means needs its edges cleared each frame
  // too.
  engine_.Get<Input>().BeginFrame();
  if (!videoStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void Window::Handle(const SDL_Event& e) {
  Input& input = engine_.Get<Input>();
  auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? PointerButton::Right : PointerButton::Left; };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      engine_.RequestQuit();
      break;
    case SDL_APP_TERMINATING:
      // The system may end the process before the loop comes round again: the quit hooks run now.
      quit_ = true;
      engine_.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          engine_.RequestQuit();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          if (window_) Resized();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine_.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine_.SetFocus(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      // Mouse events that SDL makes from touches are skipped, or a touch would count twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.PointerMoved(ToPixels({e.motion.x, e.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      // The pointer moves first so that the press or release lands where the click happened, even
      // if no motion event came before it.
      input.PointerMoved(ToPixels({e.button.x, e.button.y}));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(button(e.button.button));
      else
        input.PointerUp(button(e.button.button));
      break;
    case SDL_MOUSEWHEEL:
      // preciseY keeps the fractions of smooth scrolling; the whole steps serve when it is zero.
      input.Wheel(e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touch is the pointer: its coordinates are 0..1 of the window.
      input.PointerMoved(glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(size_));
      if (e.type == SDL_FINGERDOWN) input.PointerDown(PointerButton::Left);
      if (e.type == SDL_FINGERUP) input.PointerUp(PointerButton::Left);
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) input.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.KeyUp(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_TEXTEDITING:
      input.SetComposition(e.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      // SDL allocates this event's text and leaves freeing it to the receiver, so it is copied
      // into the composition first.
      input.SetComposition(e.editExt.text ? e.editExt.text : "");
      SDL_free(e.editExt.text);
      break;
    case SDL_TEXTINPUT:
      // Typed text replaces the composition, which would otherwise still be shown as pending.
      input.SetComposition({});
      input.Text(e.text.text);
      break;
    default:
      break;
  }
}

void Window::Present() {
  if (!window_) return;
  engine_.Get<Renderer>().Render();
  SDL_GL_SwapWindow(window_);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::uint64_t now = SDL_GetPerformanceCounter();
  // Zero marks the first frame, which has nothing to measure from.
  if (lastPresent_ != 0) {
    const double spent = static_cast<double>(now - lastPresent_) / frequency;
    if (spent < kShortestFrame) {
      SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000.0));
      // Read again so the next frame is timed from the end of the delay, not from before it.
      now = SDL_GetPerformanceCounter();
    }
  }
  lastPresent_ = now;
}

}  // namespace engine
