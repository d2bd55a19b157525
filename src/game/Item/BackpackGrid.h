#pragma once
// The fight window's 3 x 3 ingredient grid. Cells are keyed by (row, column) as (x, y), row 0 at the top.
// Ingredients fall to the lowest free cell of their column like stacked blocks; up to three of them can
// be chosen and cooked: they slide away one by one, the rest fall down, and a dish (or one dish per
// ingredient when no recipe matches) pops up loose in the drop area. The grid's contents are the pet's.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectBox.h"
#include "game/Data/MazeItem.h"
#include "game/Data/RoleData.h"

namespace game {

class InventorySlot;
class MazeItemRender;
class UIMazeFightWindow;

class BackpackGrid : public engine::Component {
 public:
  using Cells = engine::OrderedMap<glm::vec2, std::shared_ptr<MazeItem>, VecHash>;
  /// Seconds between two ingredients leaving the grid in a cook.
  static constexpr float kCookStagger = 0.1f;
  /// Seconds an ingredient takes to slide away, and until its view is destroyed.
  static constexpr float kSlideTime = 0.3f, kDestroyAfter = 0.35f;
  static constexpr int kMaxSelected = 3;

  int rows = 3;
  int columns = 3;
  /// Inactive prototypes: a cell view, a one-cell item view and a two-cell item view.
  engine::Ref<engine::SceneObject> slotCasten, itemCasten, twoItemCasten;
  /// The drag mode item views take when they start.
  bool canEditor = false;
  float cellSize = 50;
  float spacing = 1;
  /// Centre of cell (0, 0), set when created.
  float xOffset = 0, yOffset = 0;
  engine::OrderedMap<glm::vec2, engine::Ref<InventorySlot>, VecHash> gridSlots;
  /// Every cell of the grid has a key; an empty ref is an empty cell.
  engine::OrderedMap<glm::vec2, engine::Ref<MazeItemRender>, VecHash> gridItemDic;
  /// The area in whose units a dragged item follows the pointer (the items' parent).
  engine::Ref<engine::RectBox> bagTf;
  /// Chosen ingredients, in the order they were chosen.
  std::vector<engine::Ref<MazeItemRender>> SelCuisine;
  int curCookCount = 0, useCookCount = 0;
  std::array<glm::ivec2, 4> checkArea{glm::ivec2(0, 1), glm::ivec2(0, -1), glm::ivec2(-1, 0),
                                      glm::ivec2(1, 0)};
  /// The window the grid sits in; it makes item views, runs the pot and reaches the fight.
  UIMazeFightWindow* window = nullptr;

  void WhenCreated() override;

  // Set-up and loading.
  void CreateGridCell(int row, int col);
  /// Makes the item view of every saved entry whose key is a cell of the grid.
  void LoadBagData(const Cells& bagData);
  void ExpandGrid(int targetRow, int targetCol);
  engine::SceneObject* CreateItem();
  engine::SceneObject* Create2Item();
  glm::vec2 GetCellPosition(int row, int column) const { return {cellSize * column, -cellSize * row}; }
  /// Where cell (row, col)'s view stands in the grid.
  glm::vec2 CellAnchoredPosition(int row, int col) const;
  /// The grid as the pet keeps it: every cell, with its item or none.
  Cells Contents() const;

  // Cell queries.
  bool IsPositionInBag(int row, int col) const;
  bool IsPositionNoItem(int row, int col) const;
  /// The lowest empty row of the column; -1 when it is full.
  int GetFirstEmptyRow(int column) const;
  /// Nothing lies above the cell in its column.
  bool ItemCanMove(int row, int column) const;
  /// The cell of the item's sub-centre `pos` when its grabbed sub-centre is on (row, col).
  glm::ivec2 GetOtherCenterPoint(const MazeItemRender& item, glm::vec2 pos, int row, int col) const;
  bool PosInBag(const MazeItemRender& item, glm::vec2 pos, int row, int col) const;
  bool PosCanPlace(const MazeItemRender& item, glm::vec2 pos, int row, int col) const;
  bool IsItemInBag(const MazeItemRender& item, int curRow, int curCol) const;
  bool CheckItemAllInBag(const MazeItemRender& item, int curRow, int curCol) const;
  bool CheckItemCanPlace(const MazeItemRender& item, int curRow, int curCol) const;

  // Placing and removing.
  void PlaceItem(MazeItemRender& item, int row, int col);
  void RemoveItem(MazeItemRender& item, int row, int col);

  // Markers.
  void SetGridPreview(const MazeItemRender* item, int col, int row);
  void RefreshGridPreview();
  void SetGridSel(int col, int row, bool isSel);

  // Choosing and cooking.
  void SelIngredients(MazeItemRender& item);
  bool CanAddIngredient(const MazeItemRender& item) const;
  /// The cook button. Refused while a cook runs.
  void Cook();
  bool Cooking() const { return cooking_; }
  /// The dishes that cooking the ids makes: the recipe's dish with the ingredients beyond it, or else one
  /// plain dish per ingredient (an ingredient without a record or a dish makes none, with a log line).
  /// The matched recipe becomes known.
  static std::vector<std::shared_ptr<MazeFood>> CookDishes(const std::vector<int>& ids);
  void PlayCookAn(std::function<void()> callback);
  void HandleIngredientDisappearance(MazeItemRender& item, std::function<void()> callback);
  /// Gravity: every item drops to the lowest free cell of its column, keeping their order.
  void RefreshItemPos();
  void ClearSelCuisine();
  /// Gravity for the cells above `position` (x row, y column) only, nearest first.
  void DropItemsAbove(glm::ivec2 position);

  InventorySlot* Slot(int row, int col) const;
  MazeItemRender* ItemAt(int row, int col) const;

  template <class V>
  void Fields(V& v) {
    v("rows", rows);
    v("columns", columns);
    v("slotCasten", slotCasten);
    v("itemCasten", itemCasten);
    v("twoItemCasten", twoItemCasten);
    v("canEditor", canEditor);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("bagTf", bagTf);
  }
  STEW_REFLECT(BackpackGrid, engine::Component)

 private:
  void SetCell(glm::vec2 key, MazeItemRender* item);
  void Drop(MazeItemRender& item, int row, int col);
  bool cooking_ = false;
};

}  // namespace game
