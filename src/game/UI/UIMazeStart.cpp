#include "game/UI/UIMazeStart.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/StartupHooks.h"

namespace game {
namespace {

int JqIndex() { return DataMgr::data ? DataMgr::data->jqIndex : 0; }

framework::FrameList* Clips(engine::Image* figure) {
  return figure ? figure->Object().Get<framework::FrameList>() : nullptr;
}

void Hide(engine::Component* widget) {
  if (widget) widget->Object().SetActive(false);
}

engine::Image* HouseLit(engine::Button* house) {
  if (!house || house->Object().ChildCount() == 0) return nullptr;
  return house->Object().Child(0)->Get<engine::Image>();
}

// Tweens the graphic's colour (to its alpha when `to` has no rgb change) or sets it at once.
void ColourTo(engine::Graphic* g, glm::vec4 to, float duration, std::function<void()> done = {}) {
  if (!g) {
    if (done) done();
    return;
  }
  if (duration <= 0) {
    g->SetColour(to);
    if (done) done();
    return;
  }
  engine::Ref<engine::Graphic> ref(g);
  auto tween = engine::Engine::Current().Get<engine::Tweens>().Colour(
      [ref] { return ref ? ref->Colour() : glm::vec4(0); },
      [ref](glm::vec4 c) {
        if (ref) ref->SetColour(c);
      },
      to, duration, engine::TweenTarget(*g));
  if (done) tween.OnComplete(std::move(done));
}

glm::vec4 WithAlpha(engine::Graphic* g, float a) {
  glm::vec4 c = g ? g->Colour() : glm::vec4(1);
  c.a = a;
  return c;
}

}  // namespace

void HYUIFrameWork_Wire(UIMazeStart& w, HYUIFrameWork::UIMazeStartDataComponent& d) {
  w.AddButtonClickListener(d.MazeDoorButton.GetOrNull(), [&w] { w.OnMazeDoorButtonClick(); });
  w.AddButtonClickListener(d.HouseButton.GetOrNull(), [&w] { w.OnHouseButtonClick(); });
  w.AddButtonClickListener(d.PotButton.GetOrNull(), [&w] { w.OnPotButtonClick(); });
  w.AddButtonClickListener(d.StartGameButton.GetOrNull(), [&w] { w.OnStartGameButtonClick(); });
}

void UIMazeStart::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIMazeStartDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIMazeStart 缺少数据组件");
    return;
  }
  dataCompt->InitComponent(this);
  if (auto* hero = Clips(dataCompt->playerSpriteRenderer.GetOrNull())) hero->Play("HeroIdle");
  if (auto* slime = Clips(dataCompt->SlimeSpriteRenderer.GetOrNull())) slime->Play("SlimeIdle");
}

void UIMazeStart::OnShow() {
  WindowBase::OnShow();
  if (!dataCompt || JqIndex() < 3) return;
  LightUp(0);
  auto* hero = dataCompt->playerSpriteRenderer.GetOrNull();
  auto* slime = dataCompt->SlimeSpriteRenderer.GetOrNull();
  if (hero && slime) slime->Object().SetPosition(hero->Object().Position() + glm::vec3(80, 80, 0));
}

void UIMazeStart::OnHide() { WindowBase::OnHide(); }

void UIMazeStart::LightUp(float duration, std::function<void()> done) {
  auto& d = *dataCompt;
  for (engine::Graphic* lit : {static_cast<engine::Graphic*>(d.lightOnSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(d.MazeDoorLSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(HouseLit(d.HouseButton.GetOrNull())),
                               static_cast<engine::Graphic*>(d.DeskLSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(d.PotLSpriteRenderer.GetOrNull())})
    ColourTo(lit, WithAlpha(lit, 1), duration);
  ColourTo(d.playerSpriteRenderer.GetOrNull(), glm::vec4(1), duration);
  ColourTo(d.bg5Image.GetOrNull(), WithAlpha(d.bg5Image.GetOrNull(), 0), duration, std::move(done));
}

void UIMazeStart::OnStartGameButtonClick() {
  if (!dataCompt) return;
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 0);
  Hide(dataCompt->StartGameText.GetOrNull());
  Hide(dataCompt->TitleText.GetOrNull());
  Hide(dataCompt->StartGameButton.GetOrNull());
  Hide(dataCompt->bgImage.GetOrNull());  // the title's plate goes with the title
  LightUp(kLightUpTime, [] {
    if (JqIndex() == 0) OpenDialogue(kFirstDialogue);
  });
}

void UIMazeStart::OnMazeDoorButtonClick() {
  framework::DebuggerXQ::Log(this, "迷宫门：jqIndex " + std::to_string(JqIndex()));
}

void UIMazeStart::OnPotButtonClick() {
  framework::DebuggerXQ::Log(this, "锅：jqIndex " + std::to_string(JqIndex()));
}

void UIMazeStart::PlayJQ(int jqIndex, std::function<void()> callback) {
  if (DataMgr::data) DataMgr::data->jqIndex = jqIndex;
  if (callback) callback();
}

void UIMazeStart::PlayEvent(int) {}

void UIMazeStart::PlayerExitMaze() { OpenDialogue(10); }

void UIMazeStart::OpenDialogue(int id) {
  if (!dialogueOpener) {
    StartupHooks::ReportMissing(kDialogueWindow);
    return;
  }
  dialogueOpener(id);
}

void UIMazeStart::RegisterStartupWindow() {
  StartupHooks::SetWindow(std::string(kMazeStartWindow),
                          [] { return framework::UIModule::Instance().PopUpWindow<UIMazeStart>(); });
}

void RegisterUITypes() {
  engine::ComponentTypes::Register<HYUIFrameWork::UIMazeStartDataComponent>();
  UIMazeStart::RegisterStartupWindow();
}

}  // namespace game

void HYUIFrameWork::UIMazeStartDataComponent::InitComponent(framework::WindowBase* window) {
  if (auto* w = dynamic_cast<game::UIMazeStart*>(window)) game::HYUIFrameWork_Wire(*w, *this);
}
