/*
 * Updates the open windows first and polls the debug keys afterwards, so a window popped by a key
 * gets its first update from here on the next frame.
 */
#include "game/Manager/UIMain.h"

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/Manager/StartupHooks.h"

namespace game {

void UIMain::WhenCreated() { framework::UIModule::Instance().Initialize(); }

void UIMain::EachFrame() {
  auto& ui = framework::UIModule::Instance();
  ui.UpdateWindows();
  const auto& input = engine::Engine::Current().Get<engine::Input>();
  if (input.KeyPressed("Q")) ui.HideWindow(std::string(kSelectRoleWindow));
  if (input.KeyPressed("W")) StartupHooks::PopWindow(kSelectRoleWindow);
  // A pop that yields null is passed on harmlessly, since OpenBook ignores it.
  if (input.KeyPressed("S")) StartupHooks::OpenBook(StartupHooks::PopWindow(kMenuBookWindow), 1);
  if (input.KeyPressed("B")) StartupHooks::PopWindow(kBagWindow);
}

}  // namespace game
