#pragma once
// The view of one ingredient or dish in the fight window: loose in the drop area or placed in the
// ingredient grid. Ingredients are dragged into the grid and between its columns; a drop lands in the
// lowest free cell of the column, previewed by a translucent ghost while dragging. A tap on a dish opens
// the window's dish panel; a tap on an ingredient in the grid chooses it for cooking. The item's
// sub-cells are its box colliders (one for a one-cell item).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "game/Data/MazeItem.h"

namespace game {

class BackpackGrid;
class ItemConfig;

class MazeItemRender : public engine::Component, public engine::PointerHandler {
 public:
  /// A cell index off the grid.
  static constexpr int kOffGrid = -99;

  std::string itemName;
  int sizeX = 0, sizeY = 0;
  engine::Ref<BackpackGrid> backpackGrid;
  std::shared_ptr<MazeItem> itemData;
  engine::Ref<engine::RectBox> gridsTf;
  /// Grid cells (row, column) it occupies.
  std::vector<glm::vec2> posInfo;
  std::vector<engine::Ref<engine::Image>> imgs;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Button> btn;
  bool back = false;
  int roatIndex = 0;
  engine::Ref<engine::SceneObject> originalParent;
  bool onDrag = false;
  /// The drag ghost.
  engine::Ref<engine::SceneObject> cloneItem;
  bool isClone = false;
  glm::vec3 startPos{0};
  bool inBag = false;
  engine::Ref<engine::RectBox> itemRect;
  /// Grid cell under it or under the pointer; kOffGrid when off the grid.
  int curRow = kOffGrid, curCol = kOffGrid;
  int tempRow = 0, tempCol = 0;
  int lastRow = 0, lastCol = 0;
  bool isSelect = false;
  std::array<glm::ivec2, 4> checkArea{glm::ivec2(0, 1), glm::ivec2(0, -1), glm::ivec2(-1, 0),
                                      glm::ivec2(1, 0)};
  bool CanDrag = true;
  /// Local centres of its sub-cells.
  std::vector<glm::vec2> subCenters;
  /// The sub-centre the pointer grabbed.
  glm::vec2 offset{0};

  /// Takes the record's name and shows its icon.
  void Init(const ItemConfig& config);
  /// Binds the view to the scene's grid and its own parts; the window calls it after Init.
  void OnStart();
  /// Binds the button's tap to the click action (again, after a dish came back from the dish panel).
  void BindClick();
  void BagEditorChange(bool isEditor);
  void CalculateSubCenters();
  glm::vec2 GetClosestSubCenter(glm::vec2 mousePosition) const;
  void SetImgColor(glm::vec4 color);
  /// Snaps into cell (row, col) and occupies it.
  void SetToTargetPos(int col, int row);
  void OnSelectChange(bool selected);
  glm::ivec2 GetItemPosInfo() const { return {curRow, curCol}; }
  void RestartPos(engine::SceneObject& original);

  /// The anchored position (in the grid's parent) that puts the grabbed sub-centre on cell (row, col).
  glm::vec2 CellPosition(int row, int col) const;

  std::uint16_t Kinds() const override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& e) override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("btn", btn);
    v("isClone", isClone);
  }
  STEW_REFLECT(MazeItemRender, engine::Component)

 private:
  void OnClick();
  /// The pointer in the local units of `box`; nothing when the canvas cannot map it.
  std::optional<glm::vec2> PointerIn(engine::RectBox& box, glm::vec2 pixels) const;
  void ReturnToStart();
  void MakeGhost();
  void ShowGhost(int row, int col, bool canPlace);
  void HideGhost();
  bool listening_ = false;
};

}  // namespace game
