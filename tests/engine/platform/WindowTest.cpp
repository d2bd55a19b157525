/*
 * Feeds hand-built SDL events to Window and checks what arrives in Input, Renderer and Engine.
 * Most tests share a fixture with a headless engine and pass their events straight to
 * Window::Handle; the last test opens a real window, sends an event through SDL's own queue and
 * draws. Input gathers edges and typed text until PumpEvents starts a new frame, so the order of
 * Handle, the checks and PumpEvents matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Input;
using engine::PointerButton;
using engine::Window;

TEST(WindowSizeTest, ParsesWidthByHeight) {
  struct Case {
    const char* text;
    std::optional<glm::ivec2> size;
  } cases[] = {{"1280x720", glm::ivec2(1280, 720)},
               {"800X600", glm::ivec2(800, 600)},
               {"1280", std::nullopt},
               {"x720", std::nullopt},
               {"1280x", std::nullopt},
               {"0x720", std::nullopt},
               {"-5x720", std::nullopt},
               {"12a0x720", std::nullopt},
               {"1280x720x3", std::nullopt}};
  // Either case of x separates the numbers, both must be above zero, and nothing may be left over:
  // "12a0x720" fails at the a and "1280x720x3" at the second x.
  for (const Case& c : cases) EXPECT_EQ(engine::ParseWindowSize(c.text), c.size) << c.text;
}

// Keeps the focus changes in the order they came, so a missing, repeated or swapped call shows up
// when the whole list is compared.
struct FocusWatcher : engine::Component {
  std::vector<bool> seen;
  bool quitting = false;
  void WhenFocusChanged(bool focused) override { seen.push_back(focused); }
  void WhenQuitting() override { quitting = true; }
  STEW_REFLECT(FocusWatcher, engine::Component)
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { window.Open({.size = {800, 600}, .headless = true}); }
  SDL_Event Event(Uint32 type) {
    // SDL_Event is a union, so the whole of it is zeroed: a field that a test leaves alone then
    // reads as 0 whichever member Handle looks at.
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
  }
  // Typed text and unfinished text live in different members of the union, so the type picks the
  // buffer. Copying one byte less than the buffer holds keeps the last zero from Event as the
  // terminator.
  SDL_Event Text(Uint32 type, const char* utf8) {
    SDL_Event e = Event(type);
    if (type == SDL_TEXTINPUT)
      std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    else
      std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    return e;
  }
  SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e = Event(type);
    e.key.keysym.sym = key;
    return e;
  }
  // Must stay above the two references: members are initialised in the order of declaration, and
  // both refer to objects that this engine holds.
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  Window& window = engine.Get<Window>();
  Input& input = engine.Get<Input>();
};

TEST_F(WindowTest, HeadlessOpensNothingButSetsTheScreenSize) {
  // No window exists, yet the size asked for still reaches Input and Renderer, so layout and
  // pointer code can run without a display.
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(800, 600));
  EXPECT_EQ(engine.Get<engine::Renderer>().ScreenSize(), glm::ivec2(800, 600));
  window.SetSize({1024, 768});
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(1024, 768));
  EXPECT_EQ(engine.Get<engine::Renderer>().ScreenSize(), glm::ivec2(1024, 768));
  window.Present();  // draws nothing and needs no context
  EXPECT_EQ(engine.Get<engine::Renderer>().LastDrawCalls(), 0);
}

TEST_F(WindowTest, PointerKeysAndTextReachInput) {
  SDL_Event move = Event(SDL_MOUSEMOTION);
  move.motion.x = 30, move.motion.y = 40;
  window.Handle(move);
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));

  // Right is never released in this test. The last lines use that to tell the pressed edge, which
  // a new frame clears, from the held state, which survives it.
  SDL_Event right = Event(SDL_MOUSEBUTTONDOWN);
  right.button.button = SDL_BUTTON_RIGHT;
  right.button.x = 50, right.button.y = 60;
  window.Handle(right);
  EXPECT_TRUE(input.ButtonPressed(PointerButton::Right));
  EXPECT_FALSE(input.ButtonHeld(PointerButton::Left));
  EXPECT_EQ(input.PointerPosition(), glm::vec2(50, 60));

  SDL_Event touchMouse = Event(SDL_MOUSEBUTTONDOWN);
  // SDL makes mouse events out of touches as well and marks them with this id. Left must stay up
  // here, as the finger event below is the one that presses it.
  touchMouse.button.which = SDL_TOUCH_MOUSEID;
  touchMouse.button.button = SDL_BUTTON_LEFT;
  window.Handle(touchMouse);
  EXPECT_FALSE(input.ButtonHeld(PointerButton::Left)) << "touches come as touches, not twice";

  SDL_Event finger = Event(SDL_FINGERDOWN);
  // Finger positions are fractions of the window and not pixels: 0.5 of 800 is 400 and 0.25 of 600
  // is 150.
  finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
  window.Handle(finger);
  EXPECT_EQ(input.PointerPosition(), glm::vec2(400, 150));
  EXPECT_TRUE(input.ButtonPressed(PointerButton::Left));
  finger.type = SDL_FINGERUP;
  window.Handle(finger);
  EXPECT_TRUE(input.ButtonReleased(PointerButton::Left));

  SDL_Event wheel = Event(SDL_MOUSEWHEEL);
  wheel.wheel.y = -2;
  window.Handle(wheel);
  EXPECT_EQ(input.WheelDelta(), -2);

  // Each key goes down and up within one frame. The release clears the held state at once, without
  // waiting for PumpEvents.
  for (auto [key, name] : {std::pair{SDLK_w, "W"},
                           {SDLK_UP, "Up"},
                           {SDLK_RETURN, "Return"},
                           {SDLK_ESCAPE, "Escape"},
                           {SDLK_BACKSPACE, "Backspace"},
                           {SDLK_TAB, "Tab"}}) {
    window.Handle(Key(SDL_KEYDOWN, key));
    EXPECT_TRUE(input.KeyPressed(name)) << name;
    window.Handle(Key(SDL_KEYUP, key));
    EXPECT_TRUE(input.KeyReleased(name)) << name;
    EXPECT_FALSE(input.KeyHeld(name)) << name;
  }

  // Text still being composed in an input method is kept apart from typed text. Committed text is
  // appended, so two events in one frame join up, and it ends the composition.
  window.Handle(Text(SDL_TEXTEDITING, "ni"));
  EXPECT_EQ(input.Composition(), "ni");
  EXPECT_EQ(input.TextTyped(), "");
  window.Handle(Text(SDL_TEXTINPUT, "你好，"));
  window.Handle(Text(SDL_TEXTINPUT, "世界"));
  EXPECT_EQ(input.TextTyped(), "你好，世界");
  EXPECT_EQ(input.Composition(), "");

  window.PumpEvents();  // a new frame forgets the edges
  EXPECT_EQ(input.TextTyped(), "");
  EXPECT_FALSE(input.ButtonPressed(PointerButton::Right));
  EXPECT_TRUE(input.ButtonHeld(PointerButton::Right));
}

TEST_F(WindowTest, FocusAndQuitReachTheEngine) {
  auto& watcher = engine.GetScene().Create("w").Add<FocusWatcher>();
  engine.Frame(0);
  SDL_Event focus = Event(SDL_WINDOWEVENT);
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window.Handle(focus);
  EXPECT_FALSE(engine.Focused());
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  window.Handle(focus);
  EXPECT_TRUE(engine.Focused());
  // One entry for each change: losing the focus gives false, gaining it back gives true.
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(window.QuitRequested());

  SDL_Event close = Event(SDL_WINDOWEVENT);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // Each event gets an engine of its own, so that a quit request left by one can't make the check
  // for the next one pass.
  for (SDL_Event e : {Event(SDL_QUIT), Event(SDL_APP_TERMINATING), close}) {
    engine::Engine other{engine::EngineSettings{.headless = true}};
    Window& w = other.Get<Window>();
    w.Open({.headless = true});
    w.Handle(e);
    EXPECT_TRUE(w.QuitRequested()) << e.type;
    EXPECT_TRUE(other.QuitRequested()) << e.type;
  }
  // The watcher lives in the fixture's engine, which the quits of the other engines must not
  // touch.
  EXPECT_FALSE(watcher.quitting);
  // No frame runs between this call and the check, so the hook has to run inside Handle itself.
  window.Handle(Event(SDL_APP_TERMINATING));
  EXPECT_TRUE(watcher.quitting) << "the system's terminate event runs the quit hooks at once";
}

// Needs a machine where SDL can open a window, as neither the engine nor the window is headless.
// If opening fails, the ASSERT ends the test before anything uses the window.
TEST(WindowOpenTest, AWindowDrawsFollowsResizesAndScreenSleep) {
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  Window& window = engine.Get<Window>();
  window.Open({.size = {320, 200}});
  ASSERT_TRUE(window.IsOpen());
  EXPECT_EQ(window.Size(), glm::ivec2(320, 200));
  EXPECT_EQ(engine.Get<Input>().ScreenSize(), glm::ivec2(320, 200));
  window.SetSize({400, 300});
  EXPECT_EQ(engine.Get<engine::Renderer>().ScreenSize(), glm::ivec2(400, 300));

  engine.SetScreenSleep(false);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  // SDL keeps this setting for the whole process, so the test ends with sleep allowed again.
  engine.SetScreenSleep(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());

  SDL_Event key;
  std::memset(&key, 0, sizeof key);
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  // Goes through SDL's queue and not through Handle. PumpEvents has to forget the old edges before
  // it delivers the waiting events, or the press would be gone by the time it is checked.
  SDL_PushEvent(&key);
  window.PumpEvents();
  EXPECT_TRUE(engine.Get<Input>().KeyPressed("Space"));

  // Gives Present a camera to draw with but nothing for it to see, so the count of draw calls
  // stays 0.
  engine.GetScene().Create("camera").Add<engine::Camera>();
  window.Present();
  EXPECT_EQ(engine.Get<engine::Renderer>().LastDrawCalls(), 0);
  // The window's context serves shots too.
  auto file = std::filesystem::path(::testing::TempDir()) / "stew_window_shot.png";
  EXPECT_EQ(engine.Get<engine::Renderer>().Shot(file), 0);
  EXPECT_TRUE(std::filesystem::exists(file));
  // A file left behind would let a later run pass the exists check without writing a shot.
  std::filesystem::remove(file);
}

}  // namespace
