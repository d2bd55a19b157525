#pragma once
// One cell of the ingredient grid: its place (row, column), the occupied marker and the selection marker.
// The cell's background image is the one the fight's intro fades in.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

class MazeItemRender;

class InventorySlot : public engine::Component {
 public:
  engine::Ref<MazeItemRender> currentItem;
  engine::Ref<engine::SceneObject> originalParent;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  int row = 0, col = 0;
  /// The cell's background.
  engine::Ref<engine::Image> bgImg;
  /// Shown while the cell holds an item, and as the landing preview of a drag.
  engine::Ref<engine::Image> slotImage;
  /// Shown while the cell's ingredient is chosen for cooking.
  engine::Ref<engine::Image> selImage;
  glm::vec4 validColor{0, 1, 0, 1};
  glm::vec4 invalidColor{1, 0, 0, 1};
  glm::vec4 defaultColor{1, 1, 1, 1};

  void WhenCreated() override { canvasGroup = Object().Get<engine::CanvasGroup>(); }

  void ShowHasItem() { SetShown(slotImage, true); }
  void HideHasItem() { SetShown(slotImage, false); }
  void ShowSelImg() { SetShown(selImage, true); }
  void HideSelImg() { SetShown(selImage, false); }
  void ResetColor() { Tint(defaultColor); }
  void ShowValidPlacement() { Tint(validColor); }
  void ShowInvalidPlacement() { Tint(invalidColor); }
  void UpdateSlotUI() {}

  bool HasItemShown() const { return Shown(slotImage); }
  bool SelShown() const { return Shown(selImage); }

  template <class V>
  void Fields(V& v) {
    v("bgImg", bgImg);
    v("slotImage", slotImage);
    v("selImage", selImage);
    v("validColor", validColor);
    v("invalidColor", invalidColor);
    v("defaultColor", defaultColor);
  }
  STEW_REFLECT(InventorySlot, engine::Component)

 private:
  static void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (auto* i = image.GetOrNull()) i->Object().SetActive(shown);
  }
  static bool Shown(const engine::Ref<engine::Image>& image) {
    auto* i = image.GetOrNull();
    return i && i->Object().ActiveSelf();
  }
  void Tint(glm::vec4 colour) {
    if (auto* i = slotImage.GetOrNull()) i->SetColour(colour);
  }
};

/// A grid position with its occupancy; kept for layouts that mark cells by hand.
class Grid : public engine::Component {
 public:
  glm::ivec2 GridPos{0};
  bool hasItem = false;
  template <class V>
  void Fields(V& v) {
    v("GridPos", GridPos);
    v("hasItem", hasItem);
  }
  STEW_REFLECT(Grid, engine::Component)
};

}  // namespace game
