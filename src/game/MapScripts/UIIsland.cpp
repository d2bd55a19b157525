/*
 * Connects the island bar's buttons to their actions. OnAwake fetches the data component and
 * passes the window to its InitComponent, which attaches both click handlers. The home handler
 * shows the title; the bag handler pops up UIBag and is also reached from OnUpdate through key B.
 */
#include "game/MapScripts/UIIsland.h"

#include "engine/platform/Input.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/MapScripts/IslandView.h"
#include "game/UI/BagWindows.h"

void HYUIFrameWork::UIIslandDataComponent::InitComponent(framework::WindowBase* window) {
  // A window of another type gets no handlers. The lambdas keep the raw window pointer, so they
  // must not outlive it.
  auto* w = dynamic_cast<game::UIIsland*>(window);
  if (!w) return;
  w->AddButtonClickListener(HomeButton.GetOrNull(), [w] { w->OnHomeButtonClick(); });
  w->AddButtonClickListener(BagButton.GetOrNull(), [w] { w->OnBagButtonClick(); });
}

namespace game {

void UIIsland::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIIslandDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIIsland 缺少数据组件");
    // Key B still works without the component, as OnUpdate does not use it.
    return;
  }
  dataCompt->InitComponent(this);
}

void UIIsland::OnUpdate() {
  if (engine::Engine::Current().Get<engine::Input>().KeyPressed("B")) OnBagButtonClick();
}

void UIIsland::OnHomeButtonClick() {
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 0);
  IslandView::ShowTitle();
}

void UIIsland::OnBagButtonClick() {
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 0);
  framework::UIModule::Instance().PopUpWindow<UIBag>();
}

void RegisterIslandWindowTypes() { engine::ComponentTypes::Register<HYUIFrameWork::UIIslandDataComponent>(); }

}  // namespace game
