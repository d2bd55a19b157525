// The island map's per-frame work: the pointer test, pickups under the pointer, taps on cells, the debug
// keys, wheel zoom and right-button drag, and the group move of the role views.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Building/BuildInfo.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/MapScripts/IslandView.h"
#include "game/MapScripts/MapManager.h"
#include "game/MapScripts/ResRender.h"

namespace game {

namespace {
engine::Engine& E() { return engine::Engine::Current(); }

// The drawn bounds of an object's first sprite, on it or below it.
std::optional<engine::Bounds> DrawnBounds(engine::SceneObject& obj) {
  // The object's own sprite wins over one below it. If the chosen sprite is inactive there are no
  // bounds, and no other child is tried.
  engine::SpriteRenderer* sr = obj.Get<engine::SpriteRenderer>();
  if (!sr) sr = obj.GetInChildren<engine::SpriteRenderer>();
  return sr && sr->IsActiveAndEnabled() ? sr->WorldBounds() : std::nullopt;
}
bool Contains(const engine::Bounds& b, glm::vec2 p) {
  return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}
}  // namespace

bool IslandTap::TakesTaps() const { return MapManager::This && MapManager::This->Shown(); }

// An assigned camera takes precedence over the renderer's main one. The result can still be null,
// so callers test it.
engine::Camera* CameraOf(const engine::Ref<engine::Camera>& cam) {
  engine::Camera* c = cam.GetOrNull();
  return c ? c : E().Get<engine::Renderer>().MainCamera();
}

glm::ivec3 MapManager::ScreenToCell(glm::vec2 pixels) const {
  engine::Camera* cam = CameraOf(mainCamera);
  engine::Tilemap* grass = grassTile.GetOrNull();
  engine::Grid* grid = grass ? grass->GetGrid() : nullptr;
  // Without a camera or grid the answer is cell (0, 0, 0), which a caller cannot tell from the
  // real origin cell.
  if (!cam || !grid) return glm::ivec3(0);
  glm::ivec3 cell = grid->WorldToCell(cam->ScreenToWorld(pixels));
  cell.z = 0;
  return cell;
}

// Tries three tests in order and stops at the first that finds something: a collider on
// pickupLayer, then the drawn sprites, then the contents of the cell. Returns null until the map
// is built.
engine::SceneObject* MapManager::PointerTest(glm::vec2 pixels) {
  engine::Camera* cam = CameraOf(mainCamera);
  if (!cam || !built_) return nullptr;
  const glm::vec3 world = cam->ScreenToWorld(pixels);
  if (engine::BoxCollider* hit = E().Get<engine::Physics>().OverlapPoint(glm::vec2(world), pickupLayer))
    return &hit->Object();
  // What is drawn there: the front-most (lowest) of the trees, sheep and buildings.
  engine::SceneObject* best = nullptr;
  float bestY = 0;
  auto consider = [&](engine::SceneObject* obj) {
    if (!obj || !obj->ActiveInHierarchy()) return;
    auto b = DrawnBounds(*obj);
    if (!b || !Contains(*b, glm::vec2(world))) return;
    const float y = obj->Position().y;
    // A lower y counts as nearer the viewer: of two overlapping sprites at y 2 and y 5, the one at
    // 2 wins. On equal y the first one considered stays.
    if (!best || y < bestY) best = obj, bestY = y;
  };
  for (const auto& [c, kind] : mCollectResDic) consider(ObjectAt(c));
  for (auto& info : buildList)
    if (info) consider(info->buildingObj.GetOrNull());
  if (best) return best;
  // Else the tree, sheep or building of the cell under the pointer.
  const glm::ivec3 cell = ScreenToCell(pixels);
  // Catches a pointer that is inside an occupied cell but outside the drawn bounds of what stands
  // there.
  if (const TileType* kind = m_LandData.Find(cell)) {
    if (*kind == TileType::Tree || *kind == TileType::Sheep) return ObjectAt(cell);
    if (IsBuilding(*kind))
      if (BuildInfo* info = GetBuildInfoAt(cell)) return info->buildingObj.GetOrNull();
  }
  return nullptr;
}

// Needs no button: EachFrame calls it every shown frame, so resting the pointer on a pickup is
// enough.
void MapManager::DetectPickup() {
  engine::Camera* cam = CameraOf(mainCamera);
  if (!cam) return;
  glm::vec3 world = cam->ScreenToWorld(E().Get<engine::Input>().PointerPosition());
  if (engine::BoxCollider* hit = E().Get<engine::Physics>().OverlapPoint(glm::vec2(world), pickupLayer))
    PickupItem(hit->Object());
}

void MapManager::PickupItem(engine::SceneObject& obj) {
  framework::DebuggerXQ::Log(this, "Picked up: " + obj.Name());
  // DetectPickup runs again next frame while the object is still fading, so the collider goes off
  // at once to keep it from being picked up twice.
  if (auto* coll = obj.Get<engine::BoxCollider>()) coll->SetEnabled(false);
  auto& tweens = E().Get<engine::Tweens>();
  engine::SpriteRenderer* sr = obj.Get<engine::SpriteRenderer>();
  if (!sr) sr = obj.GetInChildren<engine::SpriteRenderer>();
  if (sr) {
    // The fade's callbacks run in later frames, when the sprite may be gone. They hold a Ref and
    // test it instead of keeping the raw pointer.
    engine::Ref<engine::SpriteRenderer> ref(sr);
    tweens.Fade([ref] { return ref ? ref->Colour().a : 0.0f; },
                [ref](float a) {
                  if (!ref) return;
                  glm::vec4 c = ref->Colour();
                  c.a = a;
                  ref->SetColour(c);
                },
                0, 0.25f, engine::TweenTarget(*sr));
  }
  tweens.Scale(obj, glm::vec2(obj.LocalScale()) * 1.1f, 0.2f);
  engine::Ref<engine::SceneObject> gone(obj);
  // The delay of 0.26 s just outlasts the 0.25 s fade, so the object is not removed while still
  // visible. It may have been destroyed by other means before then, hence the test inside.
  framework::XQ_Tool::DelayTime(0.26f, [gone] {
    if (engine::SceneObject* o = gone.GetOrNull(); o && !o->IsDestroyed()) o->Destroy();
  });
}

void MapManager::HandleMouseInput() {
  auto& input = E().Get<engine::Input>();
  // Reacts to the press alone, so holding the button does not repeat the tap.
  if (!input.ButtonPressed(engine::PointerButton::Left)) return;
  const glm::vec2 pixels = input.PointerPosition();
  // A tree, sheep or building drawn under the pointer takes the tap (a tall tree over the cells above
  // its own too); else the cell does.
  if (engine::SceneObject* obj = PointerTest(pixels)) {
    // PointerTest returns only an object, so its cell and kind are found by searching back through
    // both collections. A pickup that is in neither falls through to the cell lookup below.
    for (const auto& [c, k] : mCollectResDic)
      if (ObjectAt(c) == obj) return HandleTileClick(c, k);
    // A building is clicked through its entrance cell, whichever part of its sprite was hit, so
    // the handler gets the same cell each time.
    for (auto& info : buildList)
      if (info && info->buildingObj.GetOrNull() == obj)
        return HandleTileClick(info->EntrancePos, info->tileType);
  }
  const glm::ivec3 cell = ScreenToCell(pixels);
  // A cell with no entry in m_LandData, such as one off the map, ignores the tap.
  if (const TileType* kind = m_LandData.Find(cell)) HandleTileClick(cell, *kind);
}

void MapManager::HandleTileClick(glm::ivec3 cell, TileType kind) {
  switch (kind) {
    case TileType::Tree:
    case TileType::Sheep: {
      engine::SceneObject* obj = ObjectAt(cell);
      auto* res = obj ? obj->Get<ResRender>() : nullptr;
      if (!res) {
        framework::DebuggerXQ::LogError(
            this, "树或羊没有 ResRender: " + std::to_string(cell.x) + "_" + std::to_string(cell.y));
        return;
      }
      res->Collect(glm::vec3(cell), kind == TileType::Sheep);
      return;
    }
    case TileType::AdvIcon:
      HandleAdvIconClick(cell);
      return;
    case TileType::Hotel:
      IslandView::OpenHotel();
      return;
    // Like the restaurant, main city and selling box, this does nothing when the cell has no build
    // record. The hotel opens without that check.
    case TileType::Analyze: {
      if (auto record = DataMgr::GetBuildData(cell)) IslandView::OpenAnalyze(record->uid);
      return;
    }
    case TileType::Restaurant:
      if (DataMgr::GetBuildData(cell))
        framework::DebuggerXQ::LogColor(this, "点击餐馆", framework::LogColor::Green);
      return;
    case TileType::MainCity:
      if (DataMgr::GetBuildData(cell)) IslandView::EnterFight();
      return;
    case TileType::SellingBox: {
      auto record = DataMgr::GetBuildData(cell);
      if (!record) return;
      // The box object is looked up at the record's entrance, which need not be the cell that was
      // clicked.
      if (engine::SceneObject* box = ObjectAt(record->entrancePos)) IslandView::OpenSellingBox(*box);
      return;
    }
    default:
      return;
  }
}

void MapManager::HandleAdvIconClick(glm::ivec3) {
  framework::DebuggerXQ::LogError(this, "冒险书还没有，不能打开冒险");
}

void MapManager::HandleKeyInput() {
  auto& input = E().Get<engine::Input>();
  if (input.KeyPressed("O")) CreateResource(TileType::AdvIcon);
  if (input.KeyPressed("P")) {
    if (auto config = ConfigConter::LoadItemConfig(4)) {
      // Adds one of item 4 to the player's bag; with no player data loaded the key has no effect.
      if (DataMgr::data) DataMgr::PutInBag(DataMgr::data->playerBag, Item(*config, 1));
    } else {
      framework::DebuggerXQ::LogError(this, "没有物品 4 的配置");
    }
  }
  if (input.KeyPressed("T")) {
  }
  if (input.KeyPressed("G")) CreEnemy();
}

void MapManager::Zoom(float axis, float dt) {
  engine::VirtualCamera* cam = mapCamera.GetOrNull();
  if (!cam || axis == 0) return;
  // A positive axis shrinks the view size and so zooms in. With axis 0.1, zoomSpeed 2 and dt 0.02
  // the change is -0.4, taking a size of 5 to 4.6. The clamp requires minSize not to exceed
  // maxSize.
  cam->SetOrthoSize(std::clamp(cam->OrthoSize() + axis * zoomSpeed * dt * -100.0f, minSize, maxSize));
}

void MapManager::Drag(float dt) {
  engine::VirtualCamera* cam = mapCamera.GetOrNull();
  if (!cam) return;
  auto& input = E().Get<engine::Input>();
  const glm::vec2 pointer = input.PointerPosition();
  // Restarting from the current pointer makes the first step zero; otherwise the view would jump
  // by the distance travelled since the previous drag ended.
  if (input.ButtonPressed(engine::PointerButton::Right)) lastMousePosition = glm::vec3(pointer, 0);
  if (!input.ButtonHeld(engine::PointerButton::Right)) return;
  // Screen y runs down, world y up: a pointer moving down moves the view up, the island with the pointer.
  const glm::vec2 d = pointer - glm::vec2(lastMousePosition);
  glm::vec3 p = cam->Object().LocalPosition();
  cam->Object().SetLocalPosition({p.x - dragSpeed * d.x * dt, p.y + dragSpeed * d.y * dt, p.z});
  lastMousePosition = glm::vec3(pointer, 0);
}

void MapManager::EachFrame() {
  if (!Shown()) return;
  auto& input = E().Get<engine::Input>();
  // An interface graphic under the pointer holds back pickups, taps and also the keys for this
  // frame. Zoom and drag run in EachLateFrame, which has no such test.
  if (E().Get<engine::EventSystem>().HitGraphic(input.PointerPosition())) return;
  // Pickups go before taps, so an object collected this frame has its collider off by the time
  // HandleMouseInput tests the pointer.
  DetectPickup();
  HandleMouseInput();
  HandleKeyInput();
}

void MapManager::EachLateFrame() {
  if (!Shown()) return;
  const float dt = E().GetClock().FrameTime();
  // One wheel notch is an axis step of 0.1.
  Zoom(E().Get<engine::Input>().WheelDelta() * 0.1f, dt);
  Drag(dt);
}

// ---- the group move

void MapManager::RoleSortByDir(MoveDir dir) {
  std::vector<std::pair<glm::ivec3, engine::Ref<RoleRender>>> pairs;
  for (const auto& [cell, view] : rolePosDic) pairs.emplace_back(cell, view);
  // Puts the role furthest along the move direction first, and the other axis breaks ties. For
  // Forward, cells (2, 5), (1, 3) and (0, 5) get keys (-5, 2), (-3, 1) and (-5, 0), giving the
  // order (0, 5), (2, 5), (1, 3).
  auto key = [dir](glm::ivec3 c) -> std::pair<int, int> {
    switch (dir) {
      case MoveDir::Forward:
        return {-c.y, c.x};
      case MoveDir::Back:
        return {c.y, c.x};
      case MoveDir::Left:
        return {c.x, c.y};
      case MoveDir::Right:
        return {-c.x, c.y};
      default:
        // Equal keys together with the stable sort leave the roles in their present order for any
        // other direction.
        return {0, 0};
    }
  };
  std::stable_sort(pairs.begin(), pairs.end(), [&](auto& a, auto& b) { return key(a.first) < key(b.first); });
  // Emptied first, so roles from an earlier sort do not remain. The order is carried only by the
  // sequence of the Add calls.
  sortResult.Clear();
  for (auto& [cell, view] : pairs) sortResult.Add(cell, view);
  rolePosDic = sortResult;
}

}  // namespace game
