/*
 * Moves an item view between the drop area and the ingredient grid and routes its taps. OnStart
 * ties the view to the grid, and drags are ignored until then. A drag runs through three handlers:
 * OnBeginDrag stores the start cell and grab offset and makes the ghost, OnDrag keeps curRow and
 * curCol at the cell under the pointer, and OnEndDrag places the item, returns it, removes it or
 * leaves it loose. Since curRow and curCol follow the pointer, lastRow and lastCol hold the cell
 * it came from.
 */
#include "game/Item/MazeItemRender.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/EventCenter.h"
#include "game/Config/Configs.h"
#include "game/Item/BackpackGrid.h"
#include "game/UI/UIMazeFightWindow.h"

namespace game {
namespace {

constexpr glm::vec4 kGhost{1, 1, 1, 0.45f};
constexpr glm::vec4 kGhostRefused{1, 0, 0, 0.45f};
constexpr float kShrinkTime = 0.08f, kGrowTime = 0.2f;

void Green(const void* who, const std::string& text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}

engine::Image* FirstImage(engine::SceneObject& object) { return object.GetInChildren<engine::Image>(true); }

}  // namespace

void MazeItemRender::Init(const ItemConfig& config) {
  itemName = config.Name;
  if (!img) img = FirstImage(Object());
  if (auto* icon = img.GetOrNull()) icon->SetSpriteAddress(config.ICon);
}

// A ghost returns at once: it must neither listen for the edit mode nor bind a tap, and MakeGhost
// fills its image list instead.
void MazeItemRender::OnStart() {
  if (isClone) return;
  itemRect = Object().Get<engine::RectBox>();
  backpackGrid = Owner().FindComponent<BackpackGrid>(true);
  gridsTf = backpackGrid ? backpackGrid->Object().Get<engine::RectBox>() : nullptr;
  imgs.clear();
  for (engine::Image* image : Object().GetAllInChildren<engine::Image>(true)) imgs.emplace_back(image);
  img = imgs.empty() ? nullptr : imgs.front();
  // The flag keeps a second OnStart from adding the listener twice and tells WhenDestroyed that
  // there is one to remove.
  if (!listening_) {
    framework::EventCenter::Get().AddEventListener<bool>(framework::E_EventType::E_Bag_EditorChange, this,
                                                         &MazeItemRender::BagEditorChange);
    listening_ = true;
  }
  BindClick();
  BagEditorChange(backpackGrid && backpackGrid->canEditor);
  CalculateSubCenters();
}

void MazeItemRender::BindClick() {
  auto* button = btn.GetOrNull();
  if (!button) return;
  button->OnClick().Clear();
  engine::Ref<MazeItemRender> self(this);
  button->OnClick().Connect([self] {
    if (self) self->OnClick();
  });
}

void MazeItemRender::OnClick() {
  if (itemData && itemData->isFood) {
    UIMazeFightWindow* window = backpackGrid ? backpackGrid->window : nullptr;
    if (!window) {
      framework::DebuggerXQ::LogError(this, "料理不在战斗窗口里");
      return;
    }
    // Comes after the window check, so a failed open keeps the tap working. Once cleared, further
    // taps do nothing until BindClick runs again.
    if (auto* button = btn.GetOrNull()) button->OnClick().Clear();
    window->OpenEquipUI(this);
    return;
  }
  if (inBag && backpackGrid) backpackGrid->SelIngredients(*this);
}

// Edit mode trades taps for drags: a placed item's button goes dead while its collider comes
// alive, and the reverse when editing ends. A loose item's button is left as it is.
void MazeItemRender::BagEditorChange(bool isEditor) {
  if (inBag)
    if (auto* button = btn.GetOrNull()) button->SetInteractable(!isEditor);
  CanDrag = isEditor;
  if (auto* collider = Object().Get<engine::BoxCollider>()) collider->SetEnabled(isEditor);
}

void MazeItemRender::CalculateSubCenters() {
  subCenters.clear();
  for (const auto& c : Object().Components())
    if (auto* collider = dynamic_cast<engine::BoxCollider*>(c.get()))
      subCenters.push_back(collider->Offset());
  if (subCenters.empty()) subCenters.emplace_back(0, 0);  // a view without colliders is one cell
}

// Works in the item's own local units. With centres (0, 0) and (50, 0) and a pointer at (40, 5)
// the distances are about 40.3 and 11.2, so (50, 0) wins. On a tie the earlier collider stays.
glm::vec2 MazeItemRender::GetClosestSubCenter(glm::vec2 mousePosition) const {
  glm::vec2 best{0};
  float bestDistance = std::numeric_limits<float>::infinity();
  for (glm::vec2 centre : subCenters) {
    float d = glm::distance(centre, mousePosition);
    if (d < bestDistance) {
      bestDistance = d;
      best = centre;
    }
  }
  return best;
}

void MazeItemRender::SetImgColor(glm::vec4 color) {
  for (const auto& image : imgs)
    if (auto* i = image.GetOrNull()) i->SetColour(color);
}

// Rows run downwards, so y falls as the row grows. For a cell size of 50, row 2, column 3 and no
// offset, x is 50 * 2 = 100 and y is 50 - 100 - 27.5 = -77.5. Subtracting the offset puts the
// grabbed sub-cell, not the item's origin, on the cell.
glm::vec2 MazeItemRender::CellPosition(int row, int col) const {
  const float cell = backpackGrid ? backpackGrid->cellSize : 50;
  return {cell * static_cast<float>(col - 1) - offset.x,
          cell - cell * static_cast<float>(row) - 27.5f - offset.y};
}

// Takes the column first, unlike CellPosition and PlaceItem, which take the row first. The box is
// fetched from the object while OnStart has not yet set itemRect.
void MazeItemRender::SetToTargetPos(int col, int row) {
  if (auto* box = itemRect ? itemRect.GetOrNull() : Object().Get<engine::RectBox>())
    box->SetAnchoredPosition(CellPosition(row, col));
  if (backpackGrid) backpackGrid->PlaceItem(*this, row, col);
  curRow = row;
  curCol = col;
  inBag = true;
}

void MazeItemRender::OnSelectChange(bool selected) {
  isSelect = selected;
  if (backpackGrid) backpackGrid->SetGridSel(curCol, curRow, selected);
}

void MazeItemRender::RestartPos(engine::SceneObject& original) {
  Object().SetParent(&original, false);
  if (auto* box = Object().Get<engine::RectBox>()) box->SetAnchoredPosition({0, 0});
  Object().SetLocalPosition({0, 0, Object().LocalPosition().z});
}

std::uint16_t MazeItemRender::Kinds() const {
  return engine::PointerKind::BeginDrag | engine::PointerKind::Drag | engine::PointerKind::EndDrag;
}

std::optional<glm::vec2> MazeItemRender::PointerIn(engine::RectBox& box, glm::vec2 pixels) const {
  return engine::PixelsToLocal(box, pixels);
}

void MazeItemRender::OnBeginDrag(engine::PointerEvent& e) {
  if (isClone || !backpackGrid || !itemRect) return;
  onDrag = false;
  // Dishes stay out of the grid, where a cook would take one for an ingredient: they are eaten or
  // equipped from the drop area.
  if (itemData && itemData->isFood) return;
  if (isSelect && backpackGrid->Cooking()) return;  // on its way into the pot
  CanDrag = true;
  if (inBag) {
    CanDrag = backpackGrid->ItemCanMove(curRow, curCol);
    if (!CanDrag) {
      Green(this, "当前上方有物品，无法挪动!");
      return;
    }
  }
  offset = GetClosestSubCenter(PointerIn(*itemRect, e.position).value_or(glm::vec2(0)));
  onDrag = true;
  originalParent = Object().Parent();
  // Neither a real cell nor kOffGrid, so the first OnDrag counts as a move to a new cell even when
  // the pointer is off the grid.
  tempRow = tempCol = -999;
  lastRow = curRow;
  lastCol = curCol;
  startPos = glm::vec3(itemRect->AnchoredPosition(), 0);
  Object().SetAsLastSibling();  // over the other items while it moves
  MakeGhost();
}

// Copies the item under the same parent, so CellPosition holds for the copy as well. It stays
// hidden until ShowGhost, and its images stop being hit targets so that they do not catch the
// pointer.
void MazeItemRender::MakeGhost() {
  engine::SceneObject& ghost = engine::Instantiate(Object(), Object().Parent());
  ghost.SetActive(false);
  ghost.SetName(Object().Name() + "Ghost");
  if (auto* view = ghost.Get<MazeItemRender>()) {
    view->isClone = true;
    for (engine::Image* image : ghost.GetAllInChildren<engine::Image>(true)) {
      view->imgs.emplace_back(image);
      image->SetHitTarget(false);
    }
    view->SetImgColor(kGhost);
  }
  if (auto* button = ghost.Get<engine::Button>()) button->SetInteractable(false);
  cloneItem = &ghost;
}

void MazeItemRender::ShowGhost(int row, int col, bool canPlace) {
  engine::SceneObject* ghost = cloneItem.GetOrNull();
  if (!ghost) return;
  if (auto* view = ghost->Get<MazeItemRender>()) view->SetImgColor(canPlace ? kGhost : kGhostRefused);
  if (auto* box = ghost->Get<engine::RectBox>()) box->SetAnchoredPosition(CellPosition(row, col));
  ghost->SetActive(true);
}

void MazeItemRender::HideGhost() {
  if (engine::SceneObject* ghost = cloneItem.GetOrNull()) ghost->SetActive(false);
}

void MazeItemRender::OnDrag(engine::PointerEvent& e) {
  if (!onDrag || !CanDrag || !backpackGrid) return;
  BackpackGrid& grid = *backpackGrid;
  engine::RectBox* area = grid.bagTf ? grid.bagTf.GetOrNull() : Object().Parent()->Get<engine::RectBox>();
  if (area)
    if (auto p = PointerIn(*area, e.position)) itemRect->SetAnchoredPosition(*p - offset);

  auto* gridBox = gridsTf.GetOrNull();
  auto p = gridBox ? PointerIn(*gridBox, e.position) : std::nullopt;
  if (!p) return;
  // With a cell size of 50 a pointer at (120, -70) gives row 1, column 2. The sign is tested first
  // because the cast truncates toward zero: x = -10 would otherwise become column 0 instead of off
  // the grid.
  curRow = p->y > 0 ? kOffGrid : static_cast<int>(-p->y / grid.cellSize);
  curCol = p->x < 0 ? kOffGrid : static_cast<int>(p->x / grid.cellSize);
  if (curRow == tempRow && curCol == tempCol) return;
  tempRow = curRow;
  tempCol = curCol;
  if (curCol == lastCol) return;

  const bool canPlace = grid.CheckItemCanPlace(*this, curRow, curCol);
  if (!grid.IsPositionInBag(curRow, curCol)) {
    grid.SetGridPreview(this, curCol, curRow);
    HideGhost();
    return;
  }
  const int landing = grid.GetFirstEmptyRow(curCol);
  if (landing == -1) return;
  grid.SetGridPreview(this, curCol, landing);
  ShowGhost(landing, curCol, canPlace);
}

void MazeItemRender::ReturnToStart() {
  itemRect->SetAnchoredPosition(glm::vec2(startPos));
  curRow = lastRow;
  curCol = lastCol;
}

void MazeItemRender::OnEndDrag(engine::PointerEvent&) {
  if (!onDrag || !CanDrag || !backpackGrid) return;
  BackpackGrid& grid = *backpackGrid;
  onDrag = false;
  if (engine::SceneObject* ghost = cloneItem.GetOrNull()) ghost->Destroy();
  cloneItem = nullptr;

  // Where the drop leaves the selection marker and the occupied markers.
  auto settle = [this, &grid] {
    // Reads the cell when called, so the paths below that change curRow or curCol do it first. A
    // chosen item that moved takes its marker from the old cell to the new one; one that is not in
    // the grid goes through SelIngredients instead.
    if (isSelect && (curRow != lastRow || curCol != lastCol || !inBag)) {
      grid.SetGridSel(lastCol, lastRow, false);
      if (inBag)
        grid.SetGridSel(curCol, curRow, true);
      else
        grid.SelIngredients(*this);
    }
    grid.RefreshGridPreview();
  };

  if (inBag && !grid.IsItemInBag(*this, curRow, curCol)) {
    grid.RemoveItem(*this, curRow, curCol);
    Green(this, "物品移除");
    curRow = curCol = kOffGrid;
    settle();
    return;
  }
  if (curCol == lastCol) {
    Green(this, "物品列没有改变");
    ReturnToStart();
    settle();
    return;
  }
  if (!grid.CheckItemAllInBag(*this, curRow, curCol)) {
    if (!inBag) curRow = curCol = kOffGrid;  // loose where it was dropped
    settle();
    return;
  }
  const int landing = grid.GetFirstEmptyRow(curCol);
  Green(this, "当前空行为" + std::to_string(landing));
  if (landing == -1) {
    ReturnToStart();
    settle();
    return;
  }
  // The cell is taken at once; the view moves there once it has shrunk away.
  grid.PlaceItem(*this, landing, curCol);
  inBag = true;
  curRow = landing;
  settle();
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  engine::Ref<MazeItemRender> self(this);
  // Fixed now, because offset changes if another drag begins before the shrink ends.
  const glm::vec2 target = CellPosition(landing, curCol);
  // The Ref is checked because the item may be destroyed while it shrinks.
  tweens.Scale(Object(), 0, kShrinkTime).OnComplete([self, target] {
    if (!self) return;
    self->itemRect->SetAnchoredPosition(target);
    engine::Engine::Current().Get<engine::Tweens>().Scale(self->Object(), 1, kGrowTime);
  });
}

// Removes the listener, which was registered with a plain pointer to this view, and the ghost,
// which is a separate object and would stay behind if the item went away in mid-drag.
void MazeItemRender::WhenDestroyed() {
  if (listening_)
    framework::EventCenter::Get().RemoveEventListener<bool>(framework::E_EventType::E_Bag_EditorChange, this,
                                                            &MazeItemRender::BagEditorChange);
  if (engine::SceneObject* ghost = cloneItem.GetOrNull()) ghost->Destroy();
}

}  // namespace game
