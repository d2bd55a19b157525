#pragma once
// The dialogue window's widgets, set on its template, and the wiring of its tap area to the window.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"

namespace framework {
class WindowBase;
}

namespace HYUIFrameWork {

struct UIDialogueDataComponent : engine::Component {
  /// The two boxes, each with a DialogueItem.
  engine::Ref<engine::RectBox> LeftDialogueTransform;
  engine::Ref<engine::RectBox> RightDialogueTransform;
  engine::Ref<engine::Image> LetterImage;
  /// The full-screen tap area.
  engine::Ref<engine::Button> NextDiaButton;
  /// The choice panel, the parent of the choice buttons, and the (inactive) template of one button,
  /// whose first child is its label.
  engine::Ref<engine::RectBox> OptionDialogueTransform;
  engine::Ref<engine::RectBox> OptionBgTransform;
  engine::Ref<engine::RectBox> OptionTransform;

  /// Binds NextDiaButton to the window's OnNextDiaButtonClick (a UIDialogue).
  void InitComponent(framework::WindowBase* window);

  template <class V>
  void Fields(V& v) {
    v("LeftDialogueTransform", LeftDialogueTransform);
    v("RightDialogueTransform", RightDialogueTransform);
    v("LetterImage", LetterImage);
    v("NextDiaButton", NextDiaButton);
    v("OptionDialogueTransform", OptionDialogueTransform);
    v("OptionBgTransform", OptionBgTransform);
    v("OptionTransform", OptionTransform);
  }
  STEW_REFLECT(UIDialogueDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork
