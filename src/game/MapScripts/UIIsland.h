#pragma once
// The island's bar: the home button (back to the title), the bag button (key B too) and three slots
// kept for later buttons. It takes no hits itself: only its buttons do.
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "framework/Runtime/Base/WindowBase.h"

namespace HYUIFrameWork {

struct UIIslandDataComponent : engine::Component {
  engine::Ref<engine::Button> HomeButton;
  engine::Ref<engine::Button> BagButton;
  engine::Ref<engine::RectBox> BookSlot;
  engine::Ref<engine::RectBox> StateSlot;
  engine::Ref<engine::RectBox> SkirmishSlot;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("HomeButton", HomeButton);
    v("BagButton", BagButton);
    v("BookSlot", BookSlot);
    v("StateSlot", StateSlot);
    v("SkirmishSlot", SkirmishSlot);
  }
  STEW_REFLECT(UIIslandDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

namespace game {

class UIIsland : public framework::WindowBase {
  STEW_WINDOW(UIIsland)
 public:
  HYUIFrameWork::UIIslandDataComponent* dataCompt = nullptr;

  void OnAwake() override;
  /// Key B opens the bag while the bar shows.
  void OnUpdate() override;
  void OnHomeButtonClick();
  void OnBagButtonClick();
};

/// Registers the island window's types.
void RegisterIslandWindowTypes();

}  // namespace game
