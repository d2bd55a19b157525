#pragma once
// The chat-log dialogue: lines stack in a scroll list, left or right by speaker (narration adds none),
// and a choice line is answered with a confirm button (the second option) or a cancel button (the
// first). Nothing in the game opens it yet.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "framework/Runtime/Base/WindowBase.h"

namespace framework {
class WindowBase;
}

namespace HYUIFrameWork {

struct UIHeadDialogueDataComponent : engine::Component {
  engine::Ref<engine::RectBox> ScrollViewTransform;
  /// The list's content; its parent's parent carries the scroll view.
  engine::Ref<engine::RectBox> ContentTransform;
  /// Templates of a left and a right line (inactive).
  engine::Ref<engine::RectBox> LeftDialogueTransform;
  engine::Ref<engine::RectBox> RightDialogueTransform;
  engine::Ref<engine::Button> NextDiaButton;

  void InitComponent(framework::WindowBase* window);

  template <class V>
  void Fields(V& v) {
    v("ScrollViewTransform", ScrollViewTransform);
    v("ContentTransform", ContentTransform);
    v("LeftDialogueTransform", LeftDialogueTransform);
    v("RightDialogueTransform", RightDialogueTransform);
    v("NextDiaButton", NextDiaButton);
  }
  STEW_REFLECT(UIHeadDialogueDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

namespace game {

class DialogueConfig;
class HeadDialogueItem;

class UIHeadDialogue : public framework::WindowBase {
  STEW_WINDOW(UIHeadDialogue)
 public:
  /// Gap between two stacked lines.
  static constexpr float kLineGap = 24;

  HYUIFrameWork::UIHeadDialogueDataComponent* dataCompt = nullptr;
  int curIndex = 0;
  std::shared_ptr<const DialogueConfig> dialogueConfig;
  HeadDialogueItem* curDiaItem = nullptr;

  void OnAwake() override;
  /// Empties the list.
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Plays record `id` from its first line; a missing or empty record closes the window.
  void LoadDialogueConfig(int id);
  void ShowDialogue(int index);
  /// Follows the current line's second option; a line short of options closes the window.
  void ConfirmCall();
  /// Follows the first option.
  void CancelCall();
  void OnOptionBtnClick(int toIndex);
  void OnNextDiaButtonClick();
  void ScrollToBottom();

 private:
  void FollowOption(std::size_t option);
  int LineCount() const;
  /// Where the next line goes (content units, from the top, downwards).
  float nextTop_ = 0;
};

}  // namespace game
