#pragma once
// The windows around the player's bag and coins: the bag grid (UIBag), the selling box (UISellingBox,
// which sells single items from a working copy of the bag), the coin counter (UIPublic) and the toasts
// (UITip, the window behind UIModule::ShowTip).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/Runtime/Base/WindowBase.h"
#include "game/Data/Bag.h"

namespace HYUIFrameWork {

struct UIBagDataComponent : engine::Component {
  engine::Ref<engine::RectBox> BagTransform;
  /// The parent of the cells.
  engine::Ref<engine::RectBox> BagConTransform;
  /// The (inactive) template of one cell, a BagItem.
  engine::Ref<engine::RectBox> BagItemGridTransform;
  engine::Ref<engine::Button> CloseButton;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("BagTransform", BagTransform);
    v("BagConTransform", BagConTransform);
    v("BagItemGridTransform", BagItemGridTransform);
    v("CloseButton", CloseButton);
  }
  STEW_REFLECT(UIBagDataComponent, engine::Component)
};

struct UISellingBoxDataComponent : engine::Component {
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::RectBox> BagTransform;
  engine::Ref<engine::RectBox> BagConTransform;
  engine::Ref<engine::RectBox> BagItemGridTransform;
  engine::Ref<engine::RectBox> SellTransform;
  engine::Ref<engine::RectBox> SellItemConTransform;
  engine::Ref<engine::RectBox> SellItemGridTransform;
  engine::Ref<engine::Button> SellButton;
  engine::Ref<engine::Text> SellCoinText;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("CloseButton", CloseButton);
    v("BagTransform", BagTransform);
    v("BagConTransform", BagConTransform);
    v("BagItemGridTransform", BagItemGridTransform);
    v("SellTransform", SellTransform);
    v("SellItemConTransform", SellItemConTransform);
    v("SellItemGridTransform", SellItemGridTransform);
    v("SellButton", SellButton);
    v("SellCoinText", SellCoinText);
  }
  STEW_REFLECT(UISellingBoxDataComponent, engine::Component)
};

struct UIPublicDataComponent : engine::Component {
  engine::Ref<engine::Image> CoinImage;
  engine::Ref<engine::Text> CoinText;

  void InitComponent(framework::WindowBase*) {}
  template <class V>
  void Fields(V& v) {
    v("CoinImage", CoinImage);
    v("CoinText", CoinText);
  }
  STEW_REFLECT(UIPublicDataComponent, engine::Component)
};

struct UITipDataComponent : engine::Component {
  /// The (inactive) template of one toast: a plate whose first child is the text.
  engine::Ref<engine::RectBox> TipBgTransform;
  engine::Ref<engine::Text> TipText;
  /// The parent of the live toasts.
  engine::Ref<engine::RectBox> TipPoolTransform;

  void InitComponent(framework::WindowBase*) {}
  template <class V>
  void Fields(V& v) {
    v("TipBgTransform", TipBgTransform);
    v("TipText", TipText);
    v("TipPoolTransform", TipPoolTransform);
  }
  STEW_REFLECT(UITipDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

namespace game {

class BagItem;

/// Panels the bag windows come from (read by nothing).
enum class UIPanelType { NULL_ = 0, UIAdvLand = 1, UIBag = 2 };

/// Lays cells out in rows of `columns`, `step` apart, from the parent's top left corner.
void PlaceCell(engine::SceneObject& cell, int index, int columns, glm::vec2 step);

class UIBag : public framework::WindowBase {
  STEW_WINDOW(UIBag)
 public:
  static constexpr int kColumns = 5;
  static constexpr glm::vec2 kCellStep{150, 150};

  UIPanelType UIBag_ = UIPanelType::UIBag;
  HYUIFrameWork::UIBagDataComponent* dataCompt = nullptr;
  std::vector<BagItem*> ItemList;

  /// One cell per place of the player's bag.
  void OnAwake() override;
  /// Fills the cells with the bag's stacks (no callbacks); cells past the stacks show empty.
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  void OnCloseButtonClick();
};

class UISellingBox : public framework::WindowBase {
  STEW_WINDOW(UISellingBox)
 public:
  static constexpr int kColumns = 5;
  static constexpr int kSellColumns = 4;
  static constexpr glm::vec2 kCellStep{140, 140};
  static constexpr glm::vec2 kSellCellStep{128, 128};

  HYUIFrameWork::UISellingBoxDataComponent* dataCompt = nullptr;
  std::vector<BagItem*> ItemList;
  std::vector<BagItem*> sellItemList;
  /// One entry per item to sell, count 1 each.
  std::vector<Item> sellItemDataList;
  std::vector<Item> itemDataList;
  /// The selling box building's object; the island sets it before the window opens.
  engine::Ref<engine::SceneObject> sellingBoxGo;

  /// A working copy of the player's bag, one cell per stack.
  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Drops cells past the working copy's stacks, then fills each with its stack (a tap sells one).
  void RefreshBagData();
  /// The price of the sell list; shown as "x " + sum.
  int CalculatePrice();
  /// Moves one of `item` from the working copy to the sell list.
  void AddSellItem(const Item& item);
  /// Seconds the box works on a sale.
  static constexpr float kSellTime = 10;

  /// The window for the selling box `box` (its sellingBoxGo); none while that box's sale runs.
  static UISellingBox* OpenFor(engine::SceneObject& box);

  /// Takes the sell list out of the player's bag, pays for it, starts the box's sale (10 s, one loop,
  /// a coin per coin) and closes; without the box's object it logs and does nothing.
  void OnSellButtonClick();
  /// Closes; the player's bag is untouched.
  void OnCloseButtonClick();

  const Bag& InventoryBag() const { return inventoryBag; }

 private:
  Bag sellingBag{20};
  Bag inventoryBag{20};
};

class UIPublic : public framework::WindowBase {
  STEW_WINDOW(UIPublic)
 public:
  HYUIFrameWork::UIPublicDataComponent* dataCompt = nullptr;

  /// Follows the coin-change event from now until the window is destroyed.
  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  void RefreshCoin();

 private:
  int listener_ = 0;
};

class UITip : public framework::WindowBase {
  STEW_WINDOW(UITip)
 public:
  /// Seconds a toast rises, then stays, then fades.
  static constexpr float kRise = 1.0f, kStay = 1.0f, kFade = 0.3f;
  static constexpr float kRiseBy = 50;

  HYUIFrameWork::UITipDataComponent* dataCompt = nullptr;

  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  /// One toast: rises, stays, fades and is gone 2.3 s after the call. Toasts overlap.
  void ShowTip(const std::string& tipCon);

  /// Routes UIModule::ShowTip and the bag's toasts to this window (popping it up first).
  static void RegisterTipHandler();
};

void RegisterBagWindowTypes();

}  // namespace game
