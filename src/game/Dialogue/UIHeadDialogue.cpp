#include "game/Dialogue/UIHeadDialogue.h"

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/UIAnim/XQ_Canvas.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/Dialogue/HeadDialogueItem.h"

namespace game {

void UIHeadDialogue::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIHeadDialogueDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIHeadDialogue 缺少数据组件");
    return;
  }
  dataCompt->InitComponent(this);
  for (auto* t :
       {dataCompt->LeftDialogueTransform.GetOrNull(), dataCompt->RightDialogueTransform.GetOrNull()})
    if (t) t->Object().SetActive(false);
}

// Has to run before LoadDialogueConfig, since it would wipe lines already added. The record and
// curIndex are left as they are.
void UIHeadDialogue::OnShow() {
  WindowBase::OnShow();
  if (!dataCompt) return;
  if (engine::RectBox* content = dataCompt->ContentTransform.GetOrNull()) {
    // Destroyed at the end of the frame: moved off the list at once so a line added now stacks alone.
    while (content->Object().ChildCount() > 0) {
      // Detaching lowers ChildCount, which is what ends the loop.
      engine::SceneObject* child = content->Object().Child(0);
      child->SetParent(nullptr, false);
      child->Destroy();
    }
  }
  nextTop_ = 0;
  // A raw pointer into a line that was just destroyed, so it must not outlive the list.
  curDiaItem = nullptr;
}

void UIHeadDialogue::OnHide() { WindowBase::OnHide(); }
void UIHeadDialogue::OnDestroy() { WindowBase::OnDestroy(); }

// Gives 0 without a record, so a range check against it also guards the dereference of
// dialogueConfig.
int UIHeadDialogue::LineCount() const {
  return dialogueConfig ? static_cast<int>(dialogueConfig->list.size()) : 0;
}

void UIHeadDialogue::LoadDialogueConfig(int id) {
  dialogueConfig = ConfigConter::LoadDialogueConfig(id);
  curIndex = 0;
  if (LineCount() == 0) {
    if (dialogueConfig) framework::DebuggerXQ::LogError(this, "对话没有内容,ID: " + std::to_string(id));
    dialogueConfig.reset();
    HideWindow();
    return;
  }
  ShowDialogue(0);
}

// Closes on -1 and ignores other indices out of range. It does not move curIndex; callers set that
// beforehand.
void UIHeadDialogue::ShowDialogue(int index) {
  if (index == -1) {
    HideWindow();
    return;
  }
  if (!dataCompt || index < 0 || index >= LineCount()) return;
  const DialogueInfo& info = dialogueConfig->list[static_cast<std::size_t>(index)];
  auto& d = *dataCompt;
  // A choice line hides the next button; FollowOption turns it back on after the answer.
  if (info.isOption)
    if (engine::Button* next = d.NextDiaButton.GetOrNull()) next->Object().SetActive(false);
  // Types other than the two sides give no pattern, so nothing is copied and curDiaItem stays on
  // the earlier line.
  engine::RectBox* pattern = info.type == DialogueType::右边   ? d.RightDialogueTransform.GetOrNull()
                             : info.type == DialogueType::左边 ? d.LeftDialogueTransform.GetOrNull()
                                                               : nullptr;
  engine::RectBox* content = d.ContentTransform.GetOrNull();
  if (pattern && content) {
    engine::SceneObject& copy = engine::Instantiate(pattern->Object(), &content->Object());
    copy.SetName("Line" + std::to_string(content->Object().ChildCount()));
    if (auto* box = copy.Get<engine::RectBox>()) {
      // Stacked from the content's top edge down; the content grows to hold every line.
      box->SetAnchors({box->AnchorMin().x, 1}, {box->AnchorMax().x, 1});
      box->SetPivot({box->Pivot().x, 1});
      box->SetAnchoredPosition({box->AnchoredPosition().x, -nextTop_});
      nextTop_ += box->SizeDelta().y + kLineGap;
      glm::vec2 size = content->SizeDelta();
      content->SetSizeDelta({size.x, nextTop_});
    }
    curDiaItem = copy.Get<HeadDialogueItem>();
    copy.SetActive(true);
    if (curDiaItem) {
      if (auto* text = curDiaItem->texCon.GetOrNull()) text->SetString("");
      curDiaItem->UpdateData(
          info, [this] { ConfirmCall(); }, [this] { CancelCall(); });
    }
  }
  ScrollToBottom();
}

void UIHeadDialogue::ScrollToBottom() {
  if (!dataCompt) return;
  engine::RectBox* content = dataCompt->ContentTransform.GetOrNull();
  if (!content) return;
  // The layout is brought up to date first so that the scroll works with the height including the
  // new line.
  framework::XQ_Canvas::RefreshLayout(*content);
  engine::SceneObject* viewport = content->Object().Parent();
  engine::SceneObject* holder = viewport ? viewport->Parent() : nullptr;
  if (auto* scroll = holder ? holder->Get<engine::ScrollView>() : nullptr) scroll->ScrollBy({0, 1e6f});
  framework::XQ_Canvas::RefreshLayout(*content);
}

void UIHeadDialogue::FollowOption(std::size_t option) {
  if (curIndex < 0 || curIndex >= LineCount()) return;
  const DialogueInfo& info = dialogueConfig->list[static_cast<std::size_t>(curIndex)];
  // A line with a single option can still be cancelled (0), but confirming it (1) logs and closes.
  if (option >= info.options.size()) {
    framework::DebuggerXQ::LogError(this, "选项不够,对话结束：第" + std::to_string(curIndex) + "句");
    HideWindow();
  } else {
    OnOptionBtnClick(info.options[option].toConId);
  }
  if (dataCompt)
    if (engine::Button* next = dataCompt->NextDiaButton.GetOrNull()) next->Object().SetActive(true);
}

void UIHeadDialogue::ConfirmCall() { FollowOption(1); }
void UIHeadDialogue::CancelCall() { FollowOption(0); }

// toIndex is a line of the same record; a value outside it, such as -1, ends the conversation.
void UIHeadDialogue::OnOptionBtnClick(int toIndex) {
  if (toIndex >= 0 && toIndex < LineCount()) {
    curIndex = toIndex;
    ShowDialogue(toIndex);
  } else {
    HideWindow();
  }
}

void UIHeadDialogue::OnNextDiaButtonClick() {
  if (curIndex < 0 || curIndex >= LineCount()) {
    HideWindow();
    return;
  }
  const DialogueInfo& info = dialogueConfig->list[static_cast<std::size_t>(curIndex)];
  if (curDiaItem && curDiaItem->GetTextState()) return;
  const int next = info.isGoTo ? info.goToId : curIndex + 1;
  curIndex = next;
  if (next >= 0 && next < LineCount())
    ShowDialogue(next);
  else
    HideWindow();
}

}  // namespace game

void HYUIFrameWork::UIHeadDialogueDataComponent::InitComponent(framework::WindowBase* window) {
  if (auto* w = dynamic_cast<game::UIHeadDialogue*>(window))
    w->AddButtonClickListener(NextDiaButton.GetOrNull(), [w] { w->OnNextDiaButtonClick(); });
}
