/*
 * Steps through the lines of one dialogue record, with curIndex as the position that taps and
 * choice buttons move. Loading a record resets the position and shows the first line; from there a
 * tap either reveals the letter, completes a line still typing, or moves on, while a choice line
 * waits for one of its buttons. Showing a line picks the box, fills it and then fires any story
 * hook on the title window. The title window in turn reaches this one through a registered opener,
 * so the two are tied together at registration.
 */
#include "game/Dialogue/UIDialogue.h"

#include "engine/assets/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/Dialogue/DialogueItem.h"
#include "game/Dialogue/HeadDialogueItem.h"
#include "game/Dialogue/UIHeadDialogue.h"
#include "game/UI/UIMazeStart.h"

namespace game {
namespace {

DialogueItem* ItemOn(engine::RectBox* box) { return box ? box->Object().Get<DialogueItem>() : nullptr; }

void SetShown(engine::Component* c, bool on) {
  if (c) c->Object().SetActive(on);
}

UIMazeStart* TitleWindow() {
  return dynamic_cast<UIMazeStart*>(
      framework::UIModule::Instance().GetWindow(std::string(UIMazeStart::kWindowName)));
}

}  // namespace

void UIDialogue::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIDialogueDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIDialogue 缺少数据组件");
    return;
  }
  dataCompt->InitComponent(this);
  // The boxes are looked up once here. Either pointer may stay null, when the box or its
  // DialogueItem is absent, so later code checks curDiaItem before use.
  leftDia = ItemOn(dataCompt->LeftDialogueTransform.GetOrNull());
  rightDia = ItemOn(dataCompt->RightDialogueTransform.GetOrNull());
  SetShown(dataCompt->LetterImage.GetOrNull(), false);
  SetShown(dataCompt->OptionDialogueTransform.GetOrNull(), false);
  SetShown(dataCompt->OptionTransform.GetOrNull(), false);
}

void UIDialogue::OnShow() { WindowBase::OnShow(); }
void UIDialogue::OnHide() { WindowBase::OnHide(); }
void UIDialogue::OnDestroy() { WindowBase::OnDestroy(); }

int UIDialogue::LineCount() const {
  return dialogueConfig ? static_cast<int>(dialogueConfig->list.size()) : 0;
}

void UIDialogue::Close() { HideWindow(); }

void UIDialogue::LoadDialogueConfig(int id) {
  // The shared pointer keeps the record alive while its lines are on show.
  dialogueConfig = ConfigConter::LoadDialogueConfig(id);
  curIndex = 0;
  if (dataCompt) SetShown(dataCompt->LetterImage.GetOrNull(), false);
  if (LineCount() == 0) {
    // The loader has said which record is missing; an empty one is said here.
    if (dialogueConfig) framework::DebuggerXQ::LogError(this, "对话没有内容,ID: " + std::to_string(id));
    dialogueConfig.reset();
    Close();
    return;
  }
  ShowDialogue(0);
}

// Does not change curIndex, so callers set it themselves before showing a line. Apart from -1, an
// index out of range is ignored here; the tap and option handlers check the range first and close
// the window instead.
void UIDialogue::ShowDialogue(int index) {
  if (index == -1) {
    Close();
    return;
  }
  if (!dataCompt || index < 0 || index >= LineCount()) return;
  const DialogueInfo& info = dialogueConfig->list[static_cast<std::size_t>(index)];
  auto& d = *dataCompt;
  if (info.isOption) {
    engine::RectBox* parent = d.OptionBgTransform.GetOrNull();
    engine::RectBox* pattern = d.OptionTransform.GetOrNull();
    SetShown(d.OptionDialogueTransform.GetOrNull(), true);
    // The box keeps its line but no longer invites a tap: the answer is on the buttons.
    if (curDiaItem) {
      curDiaItem->RestartJT();
      SetShown(curDiaItem->jt.GetOrNull(), false);
    }
    if (!parent || !pattern) return;
    // Buttons of an earlier choice are removed first, or they would stay among the new ones.
    framework::XQ_Tool::CleanChild(parent->Object());
    // Centres the column on y 0. Three options give a top of 130 and positions 130, 0 and -130;
    // two give 65 and -65.
    const float top = kOptionSpacing * static_cast<float>(info.options.size() - 1) / 2;
    for (std::size_t i = 0; i < info.options.size(); ++i) {
      const OptionInfo& option = info.options[i];
      engine::SceneObject& copy = engine::Instantiate(pattern->Object(), &parent->Object());
      copy.SetName("Option" + std::to_string(i));
      if (auto* box = copy.Get<engine::RectBox>())
        box->SetAnchoredPosition({0, top - kOptionSpacing * static_cast<float>(i)});
      if (copy.ChildCount() > 0)
        if (auto* label = copy.Child(0)->Get<engine::Text>()) label->SetString(option.con);
      if (auto* button = copy.Get<engine::Button>()) {
        // The target is copied as a number, so the listener does not depend on the option record
        // staying alive.
        const int to = option.toConId;
        AddButtonClickListener(button, [this, to] { OnOptionBtnClick(to); });
      }
      // The pattern was hidden in OnAwake, so each copy has to be switched on.
      copy.SetActive(true);
    }
    return;
  }
  SetShown(d.OptionDialogueTransform.GetOrNull(), false);
  SetShown(d.LeftDialogueTransform.GetOrNull(), false);
  SetShown(d.RightDialogueTransform.GetOrNull(), false);
  // Whatever is not a left line uses the right box, narration included; UpdatePBData then hides
  // the portrait and name there.
  const bool left = info.type == DialogueType::左边;
  engine::RectBox* box = left ? d.LeftDialogueTransform.GetOrNull() : d.RightDialogueTransform.GetOrNull();
  curDiaItem = left ? leftDia : rightDia;
  if (box) box->Object().SetActive(true);
  if (curDiaItem) {
    if (auto* text = curDiaItem->texCon.GetOrNull()) text->SetString("");
    if (info.type == DialogueType::旁白)
      curDiaItem->UpdatePBData(info);
    else
      curDiaItem->UpdateData(info);
  }
  // The hooks come after the box is filled, so the line is already typing when the story moves.
  // One line may trigger both, the story step before the event. Without a title window the line
  // stays on show and only the hooks are skipped.
  if (info.openJq || info.eventId != 0) {
    UIMazeStart* title = TitleWindow();
    if (!title) {
      framework::DebuggerXQ::LogError(this, "对话要推进剧情，但标题窗口不在");
      return;
    }
    if (info.openJq) title->PlayJQ(info.jqIndex);
    if (info.eventId != 0) title->PlayEvent(info.eventId);
  }
}

void UIDialogue::OnNextDiaButtonClick() {
  if (!dataCompt) return;
  // The flag decides both showing and hiding: set, it reveals the letter and is cleared, ending
  // this tap; on the next tap it is false, so the same call hides the letter and the dialogue goes
  // on.
  SetShown(dataCompt->LetterImage.GetOrNull(), needOpenLetter);
  if (needOpenLetter) {
    needOpenLetter = false;
    return;
  }
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 10);
  if (curIndex < 0 || curIndex >= LineCount()) {
    Close();
    return;
  }
  const DialogueInfo& info = dialogueConfig->list[static_cast<std::size_t>(curIndex)];
  // A choice is answered on its buttons; a tap beside them does not skip it.
  if (info.isOption) return;
  // A line still typing takes the tap to complete itself, so moving on needs another one.
  if (curDiaItem && curDiaItem->GetTextState()) return;
  if (curDiaItem) curDiaItem->RestartJT();
  const int next = info.isGoTo ? info.goToId : curIndex + 1;
  curIndex = next;
  if (next >= 0 && next < LineCount())
    ShowDialogue(next);
  else
    Close();
}

// The position moves along with the line shown, so the next tap continues from the chosen branch
// rather than from the choice line.
void UIDialogue::OnOptionBtnClick(int toIndex) {
  if (toIndex >= 0 && toIndex < LineCount()) {
    curIndex = toIndex;
    ShowDialogue(toIndex);
  } else {
    Close();
  }
}

// The opener captures nothing, so it can be registered before a dialogue window exists; the window
// is popped up at each call, and if that yields none the request is dropped.
void UIDialogue::RegisterOpener() {
  UIMazeStart::dialogueOpener = [](int id) {
    if (auto* window = framework::UIModule::Instance().PopUpWindow<UIDialogue>())
      window->LoadDialogueConfig(id);
  };
}

void RegisterDialogueTypes() {
  engine::ComponentTypes::Register<HYUIFrameWork::UIDialogueDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIHeadDialogueDataComponent>();
  engine::ComponentTypes::Register<DialogueItem>();
  engine::ComponentTypes::Register<HeadDialogueItem>();
  UIDialogue::RegisterOpener();
}

}  // namespace game

void HYUIFrameWork::UIDialogueDataComponent::InitComponent(framework::WindowBase* window) {
  // The tap listener is bound only when the window really is a UIDialogue. It holds a plain
  // pointer to that window, so it must not be called after the window is gone.
  if (auto* w = dynamic_cast<game::UIDialogue*>(window))
    w->AddButtonClickListener(NextDiaButton.GetOrNull(), [w] { w->OnNextDiaButtonClick(); });
}
