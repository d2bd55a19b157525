#pragma once
// One line of the chat-log dialogue: the speaker's head, the text typed out at 15 characters a second,
// and, on a choice line once the text is shown, a confirm and a cancel button under it.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

struct DialogueInfo;

class HeadDialogueItem : public engine::Component {
 public:
  /// How far below the text's parent the choice buttons stand.
  static constexpr float kButtonDrop = 115;

  engine::Ref<engine::RectBox> tf;
  engine::Ref<engine::Image> headImg;
  /// Not filled: the chat log shows heads, not names.
  engine::Ref<engine::Text> texName;
  engine::Ref<engine::Text> texCon;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Button> cancelBtn;
  bool onPlay = false;

  /// Types the line out; a choice line then shows the two buttons, each running its call once and
  /// hiding both.
  void UpdateData(const DialogueInfo& info, std::function<void()> confirmCall,
                  std::function<void()> cancelCall);
  /// While typing: completes the text and answers true. Otherwise false.
  bool GetTextState();

  template <class V>
  void Fields(V& v) {
    v("tf", tf);
    v("headImg", headImg);
    v("texName", texName);
    v("texCon", texCon);
    v("confirmBtn", confirmBtn);
    v("cancelBtn", cancelBtn);
  }
  STEW_REFLECT(HeadDialogueItem, engine::Component)

 private:
  void ShowChoice(std::function<void()> confirmCall, std::function<void()> cancelCall);
  engine::Tween typing_;
};

}  // namespace game
