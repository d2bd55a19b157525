/*
 * Keeps track of which item covers which cell and carries item views through placing, choosing,
 * cooking and falling. gridItemDic is the record of occupancy that the queries and Contents read,
 * gridSlots holds the cell views with their markers, and an item's posInfo lists the cells it
 * covers. WhenCreated has to run first, because later writes reach only keys it added. Cook hands
 * the chosen items to PlayCookAn, which sends them out one after another through
 * HandleIngredientDisappearance; the last to finish clears the selection, ends the cook and
 * delivers the dishes.
 */
#include "game/Item/BackpackGrid.h"

#include <cmath>
#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/Data/SaveChecks.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Item/InventorySlot.h"
#include "game/Item/MazeItemRender.h"
#include "game/Maze/MazeFight.h"
#include "game/UI/UIMazeFightWindow.h"

namespace game {
namespace {

// Row goes to x and column to y. Small whole numbers are exact as floats, so keys built here
// compare equal.
glm::vec2 Key(int row, int col) { return {static_cast<float>(row), static_cast<float>(col)}; }

// Compares squared lengths: the two points count as one when they are less than 0.00001 apart,
// which absorbs rounding.
bool IsGrabbed(glm::vec2 subCenter, glm::vec2 offset) {
  glm::vec2 d = subCenter - offset;
  return glm::dot(d, d) < 1e-10f;
}

void Green(const void* who, const std::string& text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}

}  // namespace

void BackpackGrid::WhenCreated() {
  // Half a cell right and half a cell down from the top left corner: (25, -25) for a size of 50.
  xOffset = 0.5f * cellSize;
  yOffset = -0.5f * cellSize;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      CreateGridCell(row, col);
      // Added even if no cell view could be made, since occupancy does not depend on the views.
      gridItemDic.Add(Key(row, col), {});
    }
}

// With size 50 and spacing 1, cell (2, 1) stands at x = 25 + 51 = 76 and y = -102 - 25 = -127.
glm::vec2 BackpackGrid::CellAnchoredPosition(int row, int col) const {
  return {xOffset + (cellSize + spacing) * static_cast<float>(col),
          -(cellSize + spacing) * static_cast<float>(row) + yOffset};
}

void BackpackGrid::CreateGridCell(int row, int col) {
  engine::SceneObject* prototype = slotCasten.GetOrNull();
  if (!prototype) {
    framework::DebuggerXQ::LogError(this, "格子模板缺失");
    return;
  }
  engine::SceneObject& cell = engine::Instantiate(*prototype, &Object());
  cell.SetName("Cell_" + std::to_string(row) + "_" + std::to_string(col));
  if (auto* box = cell.Get<engine::RectBox>()) {
    // Anchored to the top left corner, the point CellAnchoredPosition measures from.
    box->SetAnchors({0, 1}, {0, 1});
    box->SetSizeDelta(glm::vec2(cellSize));
    box->SetAnchoredPosition(CellAnchoredPosition(row, col));
  }
  auto* slot = cell.Get<InventorySlot>();
  if (slot) {
    slot->row = row;
    slot->col = col;
  }
  cell.SetActive(true);
  if (slot) gridSlots.Set(Key(row, col), slot);
}

void BackpackGrid::LoadBagData(const Cells& bagData) {
  Green(this, "初始化格子数据");
  for (const auto& [key, item] : bagData) {
    // Contents writes a null item for an empty cell, so these entries are normal.
    if (!item) continue;
    auto cell = GridCellOf(key);
    if (!cell || !IsPositionInBag(cell->x, cell->y)) {
      framework::DebuggerXQ::LogError(this, "没找到对应的格子");
      continue;
    }
    // Ends the load instead of skipping one entry, as the window is the same for all of them.
    if (!window) {
      framework::DebuggerXQ::LogError(this, "格子不在战斗窗口里，无法放入物品");
      return;
    }
    if (auto fight = window->mazeFight)
      fight->GridCreateItem(item, key);
    else
      window->GridCreateItem(item, key);
  }
}

// Adds a cell view where none exists. gridItemDic, which decides what counts as inside the bag, is
// left alone.
void BackpackGrid::ExpandGrid(int targetRow, int targetCol) {
  if (!gridSlots.Contains(Key(targetRow, targetCol))) CreateGridCell(targetRow, targetCol);
}

engine::SceneObject* BackpackGrid::CreateItem() {
  engine::SceneObject* prototype = itemCasten.GetOrNull();
  if (!prototype) return nullptr;
  // Made beside the grid, under its parent, and not under a cell.
  engine::SceneObject& made = engine::Instantiate(*prototype, Object().Parent());
  made.SetActive(true);
  return &made;
}

engine::SceneObject* BackpackGrid::Create2Item() {
  engine::SceneObject* prototype = twoItemCasten.GetOrNull();
  if (!prototype) return nullptr;
  engine::SceneObject& made = engine::Instantiate(*prototype, Object().Parent());
  made.SetActive(true);
  return &made;
}

// An item covering two cells appears under both keys with the same shared itemData.
BackpackGrid::Cells BackpackGrid::Contents() const {
  Cells out;
  for (const auto& [key, view] : gridItemDic) {
    MazeItemRender* item = view.GetOrNull();
    out.Add(key, item ? item->itemData : nullptr);
  }
  return out;
}

bool BackpackGrid::IsPositionInBag(int row, int col) const { return gridItemDic.Contains(Key(row, col)); }

// Also false for a cell outside the grid, so callers need no separate bounds check.
bool BackpackGrid::IsPositionNoItem(int row, int col) const {
  const auto* cell = gridItemDic.Find(Key(row, col));
  return cell && !*cell;
}

// Takes the first gap from the bottom, whatever lies above it: with rows 0 and 2 filled, the
// answer is 1.
int BackpackGrid::GetFirstEmptyRow(int column) const {
  for (int row = rows - 1; row >= 0; --row)
    if (IsPositionNoItem(row, column)) return row;
  return -1;
}

bool BackpackGrid::ItemCanMove(int row, int column) const {
  if (row == 0) return true;
  for (int above = row - 1; above >= 0; --above)
    if (ItemAt(above, column)) return false;
  return true;
}

// Sub-centres have y pointing up while rows count downwards, hence the opposite signs. With a cell
// size of 50 and the grabbed part at (0, 0) on cell (1, 0), a part at (50, 0) gives (1, 1) and one
// at (0, -50) gives (2, 0).
glm::ivec2 BackpackGrid::GetOtherCenterPoint(const MazeItemRender& item, glm::vec2 pos, int row,
                                             int col) const {
  // One sub-cell further for every whole cell between the two centres (a little slack for rounding).
  auto steps = [this](float a, float b) {
    return static_cast<int>(std::floor(std::abs(a - b) / cellSize + 1e-4f));
  };
  const glm::vec2 grabbed = item.offset;
  if (grabbed.x < pos.x) col += steps(grabbed.x, pos.x);
  if (grabbed.x > pos.x) col -= steps(grabbed.x, pos.x);
  if (grabbed.y < pos.y) row -= steps(grabbed.y, pos.y);
  if (grabbed.y > pos.y) row += steps(grabbed.y, pos.y);
  return {row, col};
}

bool BackpackGrid::PosInBag(const MazeItemRender& item, glm::vec2 pos, int row, int col) const {
  glm::ivec2 cell = GetOtherCenterPoint(item, pos, row, col);
  return IsPositionInBag(cell.x, cell.y);
}

bool BackpackGrid::PosCanPlace(const MazeItemRender& item, glm::vec2 pos, int row, int col) const {
  glm::ivec2 cell = GetOtherCenterPoint(item, pos, row, col);
  return IsPositionNoItem(cell.x, cell.y);
}

// One fitting part is enough. The grabbed part only has to lie inside the grid; another part also
// needs its cell to be free.
bool BackpackGrid::IsItemInBag(const MazeItemRender& item, int curRow, int curCol) const {
  for (glm::vec2 centre : item.subCenters) {
    if (IsGrabbed(centre, item.offset) ? IsPositionInBag(curRow, curCol)
                                       : PosCanPlace(item, centre, curRow, curCol))
      return true;
  }
  return false;
}

// Looks at bounds only, so occupied cells pass.
bool BackpackGrid::CheckItemAllInBag(const MazeItemRender& item, int curRow, int curCol) const {
  for (glm::vec2 centre : item.subCenters) {
    if (IsGrabbed(centre, item.offset) ? !IsPositionInBag(curRow, curCol)
                                       : !PosInBag(item, centre, curRow, curCol))
      return false;
  }
  return true;
}

// An item still recorded in the grid blocks its own cells here.
bool BackpackGrid::CheckItemCanPlace(const MazeItemRender& item, int curRow, int curCol) const {
  for (glm::vec2 centre : item.subCenters) {
    if (IsGrabbed(centre, item.offset) ? !IsPositionNoItem(curRow, curCol)
                                       : !PosCanPlace(item, centre, curRow, curCol))
      return false;
  }
  return true;
}

// Writes only to existing keys, so a position outside the grid is dropped and the set of cells
// never grows.
void BackpackGrid::SetCell(glm::vec2 key, MazeItemRender* item) {
  if (auto* cell = gridItemDic.Find(key)) *cell = item;
}

// Overwrites whatever the target cells hold and leaves inBag unchanged, so test the position with
// CheckItemCanPlace first.
void BackpackGrid::PlaceItem(MazeItemRender& item, int row, int col) {
  // The old cells go before the new ones are written. A two-cell item moving from rows 0 and 1 to
  // rows 1 and 2 would otherwise wipe its own entry in row 1.
  if (item.inBag) {
    for (glm::vec2 cell : item.posInfo) {
      SetCell(cell, nullptr);
      if (auto* slot = Slot(static_cast<int>(cell.x), static_cast<int>(cell.y))) slot->HideHasItem();
    }
    item.posInfo.clear();
  }
  for (glm::vec2 centre : item.subCenters) {
    glm::vec2 cell;
    if (IsGrabbed(centre, item.offset)) {
      cell = Key(row, col);
      if (auto* slot = Slot(row, col)) slot->ShowHasItem();
    } else {
      glm::ivec2 other = GetOtherCenterPoint(item, centre, row, col);
      cell = Key(other.x, other.y);
    }
    SetCell(cell, &item);
    // The later clean-up knows only the cells listed here, so each one written has to be recorded.
    item.posInfo.push_back(cell);
  }
}

// The cells come from posInfo, not from the arguments. A second call does nothing because inBag is
// already false.
void BackpackGrid::RemoveItem(MazeItemRender& item, int /*row*/, int /*col*/) {
  if (!item.inBag) return;
  for (glm::vec2 cell : item.posInfo) {
    SetCell(cell, nullptr);
    if (auto* slot = Slot(static_cast<int>(cell.x), static_cast<int>(cell.y))) slot->HideHasItem();
  }
  item.posInfo.clear();
  item.inBag = false;
}

// Clears the marker on free cells first, which removes the previous preview while occupied cells
// keep theirs. Column comes before row here, unlike in Slot.
void BackpackGrid::SetGridPreview(const MazeItemRender* /*item*/, int col, int row) {
  for (const auto& [key, slot] : gridSlots)
    if (IsPositionNoItem(static_cast<int>(key.x), static_cast<int>(key.y)))
      if (auto* s = slot.GetOrNull()) s->HideHasItem();
  if (auto* slot = Slot(row, col)) slot->ShowHasItem();
}

void BackpackGrid::RefreshGridPreview() {
  for (const auto& [key, slot] : gridSlots) {
    auto* s = slot.GetOrNull();
    if (!s) continue;
    if (ItemAt(static_cast<int>(key.x), static_cast<int>(key.y)))
      s->ShowHasItem();
    else
      s->HideHasItem();
  }
}

void BackpackGrid::SetGridSel(int col, int row, bool isSel) {
  auto* slot = Slot(row, col);
  if (!slot) return;
  if (isSel)
    slot->ShowSelImg();
  else
    slot->HideSelImg();
}

void BackpackGrid::SelIngredients(MazeItemRender& item) {
  if (cooking_) return;  // the chosen ones are on their way into the pot
  auto it = std::find(SelCuisine.begin(), SelCuisine.end(), engine::Ref<MazeItemRender>(&item));
  if (it != SelCuisine.end()) {
    SelCuisine.erase(it);
  } else {
    // A fourth choice returns before OnSelectChange, so the item's flag stays in step with the
    // list. Taking back a choice still works at the limit.
    if (static_cast<int>(SelCuisine.size()) >= kMaxSelected) return;
    SelCuisine.emplace_back(&item);
  }
  item.OnSelectChange(!item.isSelect);
}

// True for a direct neighbour of a chosen item: with (1, 1) chosen, (1, 2) qualifies and (2, 2)
// does not. With nothing chosen it is false.
bool BackpackGrid::CanAddIngredient(const MazeItemRender& item) const {
  for (const auto& ref : SelCuisine) {
    const MazeItemRender* chosen = ref.GetOrNull();
    if (!chosen) continue;
    for (glm::ivec2 d : checkArea)
      if (chosen->curRow + d.x == item.curRow && chosen->curCol + d.y == item.curCol) return true;
  }
  return false;
}

std::vector<std::shared_ptr<MazeFood>> BackpackGrid::CookDishes(const std::vector<int>& ids) {
  std::vector<std::shared_ptr<MazeFood>> dishes;
  auto [dish, extras] = DataMgr::CookFood(ids);
  if (dish) {
    dishes.push_back(std::make_shared<MazeFood>(dish->itemid, std::move(extras)));
    return dishes;
  }
  // No recipe matched. An id that yields nothing is skipped without stopping the others, so three
  // ids give up to three dishes.
  for (int id : ids) {
    auto ingredient = ConfigConter::LoadIngredientConfig(id);
    auto food = ingredient ? ingredient->GetFood.Get() : nullptr;
    if (!food) {
      framework::DebuggerXQ::LogError(nullptr,
                                      "食材 " + std::to_string(id) + " 没有对应的料理，什么也没做出来");
      continue;
    }
    dishes.push_back(std::make_shared<MazeFood>(food->itemid, std::nullopt));
  }
  return dishes;
}

void BackpackGrid::Cook() {
  if (cooking_) {
    Green(this, "正在烹饪，请稍候");
    return;
  }
  // Refs to destroyed views go first: the loop below dereferences each one, and useCookCount must
  // not count views that can no longer finish.
  std::erase_if(SelCuisine, [](const engine::Ref<MazeItemRender>& r) { return !r; });
  if (SelCuisine.empty()) {
    Green(this, "当前未选择食材");
    return;
  }
  std::vector<int> ids;
  for (const auto& ref : SelCuisine) ids.push_back(ref->itemData ? ref->itemData->itemID : 0);
  curCookCount = 0;
  useCookCount = static_cast<int>(SelCuisine.size());
  cooking_ = true;
  if (window) window->CookAn();
  // Worked out before the animation, while the chosen items still exist.
  auto dishes = CookDishes(ids);
  // Held weakly so that a pending animation does not keep a finished fight alive.
  std::weak_ptr<MazeFight> fight = window ? window->mazeFight : nullptr;
  PlayCookAn([dishes = std::move(dishes), fight] {
    auto live = fight.lock();
    if (!live) {
      framework::DebuggerXQ::LogError(nullptr, "没有进行中的战斗，料理无处可放");
      return;
    }
    for (const auto& dish : dishes) live->CreateItemInScene(dish);
  });
}

// Starts the chosen items at 0, 0.1 and 0.2 seconds. It works on a copy of the list, as SelCuisine
// may change before the delayed starts run.
void BackpackGrid::PlayCookAn(std::function<void()> callback) {
  const std::vector<engine::Ref<MazeItemRender>> chosen = SelCuisine;
  engine::Ref<BackpackGrid> self(this);
  for (size_t i = 0; i < chosen.size(); ++i) {
    const bool last = i + 1 == chosen.size();
    auto start = [self, item = chosen[i], callback, last] {
      if (!self) return;
      if (item) self->HandleIngredientDisappearance(*item, callback);
      // Gravity waits until the last item has left its cell, so the rest fall once into all the
      // gaps.
      if (last) {
        self->RefreshGridPreview();
        self->RefreshItemPos();
      }
    };
    if (i == 0)
      start();
    else
      framework::XQ_Tool::DelayTime(kCookStagger * static_cast<float>(i), start);
  }
}

void BackpackGrid::HandleIngredientDisappearance(MazeItemRender& item, std::function<void()> callback) {
  // Freed at the start of the slide, so falling items can take the cell while the view is still
  // moving.
  SetCell(Key(item.curRow, item.curCol), nullptr);
  SetGridSel(item.curCol, item.curRow, false);

  // Down out of the grid, farther from the higher rows, in layout units.
  const float drop = 30.0f + 70.0f * static_cast<float>(3 - item.curRow);
  // The drop is in layout units but the box moves in its parent's units, so both scales are needed
  // to convert.
  engine::SceneObject* parent = item.Object().Parent();
  const float unitsPerLocal = parent ? std::abs(parent->LossyScale().y) : 1;
  const float perLayout = window && window->nodula ? std::abs(window->nodula->LossyScale().y) : 1;
  auto* box = item.itemRect.GetOrNull() ? item.itemRect.GetOrNull() : item.Object().Get<engine::RectBox>();
  engine::Ref<BackpackGrid> self(this);
  engine::Ref<MazeItemRender> view(&item);
  // Shared because std::function copies the lambda; a plain captured flag would be separate in
  // each copy and could let one item count twice.
  auto ended = std::make_shared<bool>(false);
  auto finish = [self, view, callback, ended] {
    if (*ended || !self) return;
    *ended = true;
    if (view) view->Object().SetActive(false);
    // With three items the first two return here and the third completes the cook.
    if (++self->curCookCount != self->useCookCount) return;
    self->SelCuisine.clear();
    auto done = [self, callback] {
      // Lowered before the callback runs, so code reached from it no longer sees a cook in
      // progress. The callback itself does not need the grid to be alive.
      if (self) self->cooking_ = false;
      if (callback) callback();
    };
    if (self->window)
      self->window->CookEnd(done);
    else
      done();
  };
  if (box) {
    engine::Ref<engine::RectBox> ref(box);
    glm::vec2 from = box->AnchoredPosition();
    // Row 0 drops 30 + 70 * 3 = 240 layout units and row 2 drops 100. At a window scale of 0.01
    // and a parent scale of 0.02, 240 becomes 120 local units. A parent scale of zero is replaced
    // by 1 to avoid dividing by it.
    glm::vec2 to = from - glm::vec2(0, drop * perLayout / (unitsPerLocal > 0 ? unitsPerLocal : 1));
    engine::Engine::Current()
        .Get<engine::Tweens>()
        .Value(
            from, to,
            [ref](glm::vec2 p) {
              if (ref) ref->SetAnchoredPosition(p);
            },
            kSlideTime, engine::TweenTarget(item))
        .OnKill(finish);
  } else {
    // Without a box there is nothing to slide, but the item must still be counted.
    finish();
  }
  // Set 0.05 seconds past the slide time, so the view outlasts its own slide.
  framework::XQ_Tool::DelayTime(kDestroyAfter, [view] {
    if (view) view->Object().Destroy();
  });
}

// The item's own cell is emptied before the search, so an item with no gap below it gets its own
// row back as the landing.
void BackpackGrid::Drop(MazeItemRender& item, int row, int col) {
  SetCell(Key(row, col), nullptr);
  int landing = GetFirstEmptyRow(col);
  if (landing >= 0) item.SetToTargetPos(col, landing);
}

// Goes from the bottom up to keep the order. With rows 0 and 1 filled, row 1 falls to 2 and then
// row 0 to 1; from the top, row 0 would take row 2 and pass the other.
void BackpackGrid::RefreshItemPos() {
  for (int col = 0; col <= 2; ++col)
    for (int row = 2; row >= 0; --row)
      if (MazeItemRender* item = ItemAt(row, col)) Drop(*item, row, col);
}

// The list is emptied before the items are told, and the loop runs on a copy, so a change to
// SelCuisine during OnSelectChange cannot disturb it.
void BackpackGrid::ClearSelCuisine() {
  const auto chosen = SelCuisine;
  SelCuisine.clear();
  for (const auto& ref : chosen)
    if (MazeItemRender* item = ref.GetOrNull()) item->OnSelectChange(false);
}

// For position (2, 1) it handles row 1 and then row 0 of column 1; the cell at the position itself
// is not touched.
void BackpackGrid::DropItemsAbove(glm::ivec2 position) {
  for (int row = position.x - 1; row >= 0; --row)
    if (MazeItemRender* item = ItemAt(row, position.y)) Drop(*item, row, position.y);
}

InventorySlot* BackpackGrid::Slot(int row, int col) const {
  const auto* slot = gridSlots.Find(Key(row, col));
  return slot ? slot->GetOrNull() : nullptr;
}

// Null both for an empty cell and for one outside the grid; IsPositionInBag tells them apart.
MazeItemRender* BackpackGrid::ItemAt(int row, int col) const {
  const auto* cell = gridItemDic.Find(Key(row, col));
  return cell ? cell->GetOrNull() : nullptr;
}

}  // namespace game
