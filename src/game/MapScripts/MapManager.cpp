/*
 * Builds the island's cell model from its tile maps and keeps it current while trees and sheep
 * come and go. The build walks the used area of the base map, sorts each tile into a kind, and
 * fills the land kinds, path nodes, building footprints and resource list that the later lookups,
 * free-cell picks and path searches read. Land kinds and path nodes must hold the same cells,
 * because each search resets its nodes from the kinds. The lifecycle hooks run the build once,
 * start the refill timer and connect the pointer test to the event system.
 */
#include "game/MapScripts/MapManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Building/BuildInfo.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/Manager/SceneServices.h"
#include "game/MapScripts/ResRender.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
// Compares positions rather than node pointers, and walks the whole list in the worst case, so its
// cost grows with the flooded area.
bool Holds(const std::vector<ASNode*>& list, glm::ivec3 cell) {
  return std::any_of(list.begin(), list.end(), [cell](const ASNode* n) { return n->pos == cell; });
}
std::string CellText(glm::ivec3 c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}
bool SameTile(const engine::Tile& a, const engine::Tile& b) { return a.SameAsset(b); }
// Cuts toward zero rather than rounding down: 3.7 gives 3 and -3.7 gives -3.
glm::ivec3 Truncated(glm::vec3 p) {
  return {static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y)),
          static_cast<int>(std::trunc(p.z))};
}
const char* KindName(TileType kind) {
  switch (kind) {
    case TileType::Water:
      return "Water";
    case TileType::BaseGround:
      return "BaseGround";
    case TileType::Rock:
      return "Rock";
    case TileType::Grass:
      return "Grass";
    case TileType::Bridge:
      return "Bridge";
    case TileType::Enemy:
      return "Enemy";
    case TileType::Friendly:
      return "Friendly";
    case TileType::Tree:
      return "Tree";
    case TileType::Sheep:
      return "Sheep";
    case TileType::AdvIcon:
      return "AdvIcon";
    case TileType::Hotel:
      return "Hotel";
    case TileType::Analyze:
      return "Analyze";
    case TileType::Restaurant:
      return "Restaurant";
    case TileType::MainCity:
      return "MainCity";
    case TileType::SellingBox:
      return "SellingBox";
  }
  return "?";
}
// What stands lower on the island is drawn over what stands behind it: the depth follows the row.
void DrawInRow(engine::SceneObject& obj, glm::ivec3 cell) {
  glm::vec3 p = obj.LocalPosition();
  // Row 5 gets depth 0.05 and row -3 gets -0.03; only the depth changes, so the object stays where
  // the map put it.
  obj.SetLocalPosition({p.x, p.y, static_cast<float>(cell.y) * 0.01f});
}
void Green(const void* who, const std::string& text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
}  // namespace

// ---- the cell build

void MapManager::InitGrid(engine::SceneObject& parent) {
  // The order must match the order of the grid's children, since the index is the only link
  // between a child and its slot.
  engine::Ref<engine::Tilemap>* slots[] = {&waterTile, &onWaterTile, &baseTile,
                                           &grassTile, &pathTile,    &objectTile};
  for (size_t i = 0; i < 6; ++i) {
    // A child that is absent or has no tile map leaves its slot empty and logs an error; the other
    // slots are still bound.
    engine::Tilemap* map = i < parent.ChildCount() ? parent.Child(i)->Get<engine::Tilemap>() : nullptr;
    if (!map)
      framework::DebuggerXQ::LogError(this, "岛屿网格的第 " + std::to_string(i) + " 个子物体没有瓦片地图");
    *slots[i] = engine::Ref<engine::Tilemap>(map);
  }
  InitMapInfo();
}

void MapManager::InitMapInfo() {
  engine::Tilemap* base = baseTile.GetOrNull();
  engine::Tilemap* grass = grassTile.GetOrNull();
  engine::Tilemap* path = pathTile.GetOrNull();
  engine::Tilemap* objects = objectTile.GetOrNull();
  // Leaving here or at the empty bounds keeps built_ false, so Shown stays false and the pointer
  // test answers nothing.
  if (!base) return;
  // Only the base map's area is scanned, so a tile that another map holds outside it never enters
  // the model.
  auto bounds = base->UsedBounds();
  if (!bounds) return;
  for (int z = bounds->min.z; z <= bounds->max.z; ++z)
    for (int y = bounds->min.y; y <= bounds->max.y; ++y)
      for (int x = bounds->min.x; x <= bounds->max.x; ++x) {
        glm::ivec3 cell{x, y, z};
        // Ground is recorded before the object on it: MapRecord lists a tree or sheep as
        // collectable only when its cell is already known.
        if (grass) TryAddTileType(*grass, cell);
        if (path) TryAddTileType(*path, cell);
        if (!objects) continue;
        const engine::Tile* tile = objects->GetTile(cell);
        if (!tile) continue;
        TileType kind = TileToType(*tile);
        if (IsBuilding(kind))
          MapRecordBuild(cell, GetBuildConfig(kind));
        else
          MapRecord(cell, kind, true);
        // Kinds are recorded for every object tile, but only trees and sheep are named here; a
        // building's object is set up in MapRecordBuild.
        if (kind == TileType::Tree || kind == TileType::Sheep) NameResource(cell, kind);
      }
  // Once after the build rather than after every cell: the objects the map made are all there.
  if (objects) RefreshTilemap(*objects);
  built_ = true;
}

void MapManager::TryAddTileType(engine::Tilemap& map, glm::ivec3 cell) {
  const engine::Tile* tile = map.GetTile(cell);
  if (!tile) return;
  const TileType kind = TileToType(*tile);
  if (!m_LandData.Contains(cell)) {
    landDataList.push_back(cell);
    SetCell(cell, kind, true);
  } else if (m_LandData.At(cell) == TileType::Grass) {
    // Only plain grass gives way. A path tile over grass turns the cell into BaseGround or Bridge,
    // while a footprint cell that a building claimed earlier in the scan keeps the building's kind
    // and, not being new, is not added to landDataList.
    SetCell(cell, kind, true);
  }
  // Independent of the kind kept above, so a base-ground cell under a building is listed too;
  // FindEnemyPatrolPoint filters by the current kind.
  if (kind == TileType::BaseGround &&
      std::find(basePathList.begin(), basePathList.end(), cell) == basePathList.end())
    basePathList.push_back(cell);
}

// The first match wins, with the fixed tiles tested before the building records. A tile nobody
// recognises counts as grass, so a new kind of tile needs an entry here or in buildConfigList to
// be told apart.
TileType MapManager::TileToType(const engine::Tile& tile) const {
  if (SameTile(tile, treeTile)) return TileType::Tree;
  if (SameTile(tile, bridgeTile)) return TileType::Bridge;
  if (SameTile(tile, advTile)) return TileType::AdvIcon;
  if (SameTile(tile, sheepTile)) return TileType::Sheep;
  if (SameTile(tile, baseGroundTile)) return TileType::BaseGround;
  for (const BuildConfig& config : buildConfigList)
    if (config.IsTile(&tile)) return config.tileType;
  return TileType::Grass;
}

void MapManager::MapRecord(glm::ivec3 cell, TileType kind, bool isObs) {
  // Must be read before SetCell, which makes the cell known in any case.
  const bool known = m_LandData.Contains(cell);
  SetCell(cell, kind, isObs);
  if (known && (kind == TileType::Tree || kind == TileType::Sheep)) {
    // A second record for the same cell is reported and the first entry is kept.
    if (mCollectResDic.Contains(cell))
      framework::DebuggerXQ::LogError(this, "这个格子已经有树或羊: " + CellText(cell));
    else
      mCollectResDic.Add(cell, kind);
  }
}

void MapManager::MapRecordBuild(glm::ivec3 position, const BuildConfig* config) {
  if (!config) return;  // GetBuildConfig has said which kind
  // The building gets a record of its own built from the config, shared through buildList; the
  // config list is not touched.
  auto info = std::make_shared<BuildInfo>(*config);
  if (engine::Tilemap* objects = objectTile.GetOrNull())
    info->buildingObj = engine::Ref<engine::SceneObject>(objects->GetInstantiatedObject(position));
  // A building without an object is still recorded with its full footprint; it only lacks the row
  // depth and the tap marker.
  if (engine::SceneObject* obj = info->buildingObj.GetOrNull()) {
    DrawInRow(*obj, position);
    if (!obj->Get<IslandTap>()) obj->Add<IslandTap>();
  }
  // The anchor is the middle of the bottom row. A 3 by 2 building at (5, 7) has half = 1 and
  // covers x 4 to 6 and y 7 to 8, with (5, 7) as its entrance.
  const int half = config->sizeX / 2;
  for (int x = position.x - half; x <= position.x + half; ++x)
    for (int y = position.y; y <= position.y + config->sizeY - 1; ++y) {
      // Footprints are laid on layer 0 whatever the anchor's z is.
      glm::ivec3 cell{x, y, 0};
      info->allPos.push_back(cell);
      if (x == position.x && y == position.y) {
        info->EntrancePos = cell;
        // The entrance is the one cell of the footprint set up as passable; RefreshNodes passes
        // true for every cell, so this lasts until the next path search.
        MapRecord(cell, info->tileType, false);
      } else {
        MapRecord(cell, info->tileType, true);
      }
    }
  // Without a loaded save the building stands unbound, and the map can still be built.
  if (DataMgr::data) info->BindRecord(DataMgr::data->buildDic, position);
  buildList.push_back(info);
}

void MapManager::RefreshTilemap(engine::Tilemap& map) {
  engine::SceneObject& obj = map.Object();
  // An object that is already off is left alone, because the second switch would otherwise turn it
  // on.
  if (!obj.ActiveSelf()) return;
  obj.SetActive(false);
  obj.SetActive(true);
}

// Needs the object map to have created the cell's object already. A tree at (4, -2) becomes
// "Tree_4_-2"; the layer is not part of the name.
void MapManager::NameResource(glm::ivec3 cell, TileType kind) {
  engine::SceneObject* obj = ObjectAt(cell);
  if (!obj) return;
  obj->SetName(std::string(kind == TileType::Sheep ? "Sheep_" : "Tree_") + std::to_string(cell.x) + "_" +
               std::to_string(cell.y));
  DrawInRow(*obj, cell);
  if (auto* res = obj->Get<ResRender>()) res->tileType = kind;
}

// Writes the kind and the node together, which is what keeps the keys of both maps equal. An
// existing node is updated in place, so pointers to it stay valid.
void MapManager::SetCell(glm::ivec3 cell, TileType kind, bool isObs) {
  m_LandData.Set(cell, kind);
  std::shared_ptr<ASNode>* node = nodeMap.Find(cell);
  if (!node) node = &nodeMap.Add(cell, std::make_shared<ASNode>());
  (*node)->SetInfo(cell, 1, kind, isObs);
}

std::shared_ptr<ASNode> MapManager::GetASNode(glm::ivec3 cell) const {
  const std::shared_ptr<ASNode>* node = nodeMap.Find(cell);
  return node ? *node : nullptr;
}

// ---- lookups

BuildInfo* MapManager::GetBuildInfo(TileType kind) {
  // When several buildings share a kind, the one recorded first answers.
  for (auto& info : buildList)
    if (info && info->tileType == kind) return info.get();
  Green(this, std::string("没有找到该建筑的信息， 建筑") + KindName(kind));
  return nullptr;
}

const BuildConfig* MapManager::GetBuildConfig(TileType kind) {
  for (const BuildConfig& config : buildConfigList)
    if (config.tileType == kind) return &config;
  Green(this, std::string("没有找到该建筑的信息， 建筑") + KindName(kind));
  return nullptr;
}

BuildInfo* MapManager::GetBuildInfoAt(glm::ivec3 cell) {
  for (auto& info : buildList)
    if (info && std::find(info->allPos.begin(), info->allPos.end(), cell) != info->allPos.end())
      return info.get();
  return nullptr;
}

// Compares the cell's world rectangle with the bounds of each enabled sprite of every building.
// The comparisons are strict, so a picture that merely touches the cell's edge does not cover it.
bool MapManager::UnderBuilding(glm::ivec3 cell) const {
  engine::Tilemap* objects = objectTile.GetOrNull();
  engine::Grid* grid = objects ? objects->GetGrid() : nullptr;
  if (!grid) return false;
  const glm::vec3 lo = grid->CellToWorld(cell), hi = grid->CellToWorld(cell + glm::ivec3(1, 1, 0));
  for (const auto& info : buildList) {
    engine::SceneObject* obj = info ? info->buildingObj.GetOrNull() : nullptr;
    if (!obj) continue;
    for (engine::SpriteRenderer* sr : obj->GetAllInChildren<engine::SpriteRenderer>()) {
      auto b = sr->IsActiveAndEnabled() ? sr->WorldBounds() : std::nullopt;
      if (b && b->min.x < hi.x && b->max.x > lo.x && b->min.y < hi.y && b->max.y > lo.y) return true;
    }
  }
  return false;
}

engine::SceneObject* MapManager::ObjectAt(glm::ivec3 cell) const {
  engine::Tilemap* objects = objectTile.GetOrNull();
  return objects ? objects->GetInstantiatedObject(cell) : nullptr;
}

// ---- trees, sheep and free cells

bool MapManager::HasCollectRes() {
  for (const auto& [cell, kind] : mCollectResDic) {
    engine::SceneObject* obj = ObjectAt(cell);
    auto* res = obj ? obj->Get<ResRender>() : nullptr;
    // One resource that nobody is collecting is enough; an entry whose object or ResRender is
    // absent does not count.
    if (res && !res->onCollect) return true;
  }
  return false;
}

// Draws from all listed resources, including those being collected. Callers should test the object
// and not the cell: an empty list gives cell (0, 0, 0) with null, and a listed cell can also have
// a null object.
std::pair<glm::ivec3, engine::SceneObject*> MapManager::GetCollectRes() {
  if (mCollectResDic.Empty()) return {glm::ivec3(0), nullptr};
  std::vector<glm::ivec3> cells;
  for (const auto& [cell, kind] : mCollectResDic) cells.push_back(cell);
  glm::ivec3 cell = framework::XQ_Tool::RangeList(cells);
  return {cell, ObjectAt(cell)};
}

void MapManager::CreateResource(TileType kind) {
  if (kind == TileType::AdvIcon) {
    // Adventures come later: until their service is in the scene the key only says so.
    Green(this, "冒险管理器不在场景中，不能创建冒险");
    return;
  }
  if (kind != TileType::Tree && kind != TileType::Sheep) return;
  std::optional<glm::ivec3> cell = FindEmptyLand(landDataList);
  if (!cell) return;
  // Writing the kind alone is enough here: the cell comes from landDataList, so it already has a
  // node, and the next search's RefreshNodes brings that node up to date.
  m_LandData.Set(*cell, kind);
  // The tile goes in before NameResource, which looks up the object belonging to it.
  if (engine::Tilemap* objects = objectTile.GetOrNull())
    objects->SetTile(*cell, kind == TileType::Tree ? treeTile : sheepTile);
  mCollectResDic.Set(*cell, kind);
  NameResource(*cell, kind);
}

void MapManager::CreCollectRes() {
  CreateResource(TileType::Tree);
  CreateResource(TileType::Tree);
  CreateResource(TileType::Sheep);
  CreateResource(TileType::Sheep);
}

void MapManager::Refill() {
  // At 29 a refill brings the count to 33, at 30 it does nothing. An emptied island with enough
  // free land needs eight refills to reach 32 and stop.
  if (static_cast<int>(mCollectResDic.Size()) < kRefillBelow) CreCollectRes();
}

void MapManager::CreateResourceWithPos(TileType kind, glm::vec3, int) {
  if (kind == TileType::AdvIcon) Green(this, "冒险管理器不在场景中，不能创建冒险");
}

void MapManager::DelResourceWithPos(TileType kind, glm::vec3 position) {
  const glm::ivec3 cell = Truncated(position);
  if (kind != TileType::Tree && kind != TileType::Sheep && kind != TileType::AdvIcon) return;
  m_LandData.Set(cell, TileType::Grass);
  // A cell the model did not hold gets its node too; a kind without a node would break the match
  // between the two maps.
  if (!nodeMap.Contains(cell)) SetCell(cell, TileType::Grass, true);
  if (engine::Tilemap* objects = objectTile.GetOrNull()) objects->SetTile(cell, engine::Tile{});
  if (kind != TileType::AdvIcon) mCollectResDic.Remove(cell);
}

// Collects all fitting cells first and then draws one, so each has a place in the draw and the
// search cannot loop on a crowded island.
std::optional<glm::ivec3> MapManager::FindEmptyLand(const std::vector<glm::ivec3>& list) {
  std::vector<glm::ivec3> free;
  for (glm::ivec3 cell : list) {
    const TileType* kind = m_LandData.Find(cell);
    if (kind && *kind != TileType::Grass) continue;
    if (roleDic.Contains(cell)) continue;
    // The object map is asked as well as the model, so a cell whose kind says grass but which
    // still shows an object is passed over.
    if (objectTile && objectTile->HasTile(cell)) continue;
    // Not on the coast (every side of the cell is island), and not against another tree or sheep.
    bool apart = true;
    for (glm::ivec3 side :
         {glm::ivec3(1, 0, 0), glm::ivec3(-1, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(0, -1, 0)})
      apart = apart && m_LandData.Contains(cell + side) && !mCollectResDic.Contains(cell + side);
    // The building test comes last, so its walk over all building sprites runs only for cells that
    // passed everything else.
    if (apart && !UnderBuilding(cell)) free.push_back(cell);
  }
  if (free.empty()) {
    framework::DebuggerXQ::LogError(this, "岛上没有空地了");
    return std::nullopt;
  }
  return framework::XQ_Tool::RangeList(free);
}

// Looser than the overload with a list: rock, coast cells and cells beside a tree or sheep are
// accepted, and building pictures are not considered.
std::optional<glm::ivec3> MapManager::FindEmptyLand() {
  std::vector<glm::ivec3> free;
  for (glm::ivec3 cell : landDataList) {
    const TileType* kind = m_LandData.Find(cell);
    if (kind && *kind != TileType::Grass && *kind != TileType::Rock) continue;
    if (roleDic.Contains(cell)) continue;
    free.push_back(cell);
  }
  if (free.empty()) {
    framework::DebuggerXQ::LogError(this, "岛上没有空地了");
    return std::nullopt;
  }
  return framework::XQ_Tool::RangeList(free);
}

std::optional<glm::ivec3> MapManager::FindEnemyPatrolPoint() {
  std::vector<glm::ivec3> free;
  for (glm::ivec3 cell : basePathList) {
    const TileType* kind = m_LandData.Find(cell);
    // The list dates from the build, so the present kind decides: a base-ground cell now taken by
    // a building or another kind is left out.
    if (!kind || *kind == TileType::BaseGround) free.push_back(cell);
  }
  if (free.empty()) {
    framework::DebuggerXQ::LogError(this, "岛上没有可以巡逻的路");
    return std::nullopt;
  }
  return framework::XQ_Tool::RangeList(free);
}

void MapManager::CreEnemy() {
  if (creEnemyIDList.empty()) return;
  const int id = framework::XQ_Tool::RangeList(creEnemyIDList);
  auto role = DataMgr::CreateNewRoleLogic(id, "", 1, 0, 1, RoleTeam::Enemy);
  // Each failure below ends the spawn without a retry; the next attempt needs a new call.
  if (!role) return;  // the missing record is named
  std::vector<glm::ivec3> free;
  for (glm::ivec3 cell : basePathList)
    if (!rolePosDic.Contains(cell)) free.push_back(cell);
  if (free.empty()) {
    framework::DebuggerXQ::LogError(this, "岛上的路都站满了，不能放敌人");
    return;
  }
  const glm::ivec3 cell = framework::XQ_Tool::RangeList(free);
  engine::SceneObject* parent = GlobalManager::This ? GlobalManager::This->mapTf.GetOrNull() : nullptr;
  const std::string casten = role->RoleData() ? role->RoleData()->castenName : std::string();
  RoleRender* view = DataMgr::CreRoleOnIsland(role, casten, parent, cell);
  if (!view) return;  // the missing template is named
  if (!DataMgr::AddRoleToRoleDic(role)) return;
  enemys.emplace_back(view);
  // Reached only by a role that has a view and was accepted into the role dictionary.
  role->ChangeState(RoleBehavior::巡逻状态);
}

// ---- grid path search

void MapManager::RefreshNodes() {
  // At relies on every node's cell having a kind, the rule SetCell keeps. Costs and parents from
  // the previous search must not leak into the next one, hence the reset before each search.
  for (auto& [cell, node] : nodeMap) node->SetInfo(cell, 1, m_LandData.At(cell), true);
}

void MapManager::AddNodeToList(glm::ivec3 cell, glm::ivec3 goal) {
  const std::shared_ptr<ASNode>* node = nodeMap.Find(cell);
  if (!node) return;
  // The goal is exempt, so a path can end on a blocking cell but never lead through one.
  if ((*node)->isObs && (*node)->pos != goal) return;
  nearList.push_back(node->get());
}

// The returned list is the shared nearList, overwritten by the next call; finish with it before
// asking again.
const std::vector<ASNode*>& MapManager::GetNearNodes(glm::ivec3 cur, glm::ivec3 goal) {
  nearList.clear();
  AddNodeToList({cur.x + 1, cur.y, cur.z}, goal);
  AddNodeToList({cur.x - 1, cur.y, cur.z}, goal);
  AddNodeToList({cur.x, cur.y + 1, cur.z}, goal);
  AddNodeToList({cur.x, cur.y - 1, cur.z}, goal);
  return nearList;
}

std::vector<glm::vec3> MapManager::GetMovePath(glm::ivec3 start, glm::ivec3 goal) {
  // The reset comes first because the walk back at the end stops at a node without a parent, which
  // the start has to be.
  RefreshNodes();
  openList.clear();
  closeList.clear();
  std::vector<glm::vec3> result;
  const std::shared_ptr<ASNode>* startNode = nodeMap.Find(start);
  if (!startNode || !nodeMap.Contains(goal)) {
    framework::DebuggerXQ::LogError(
        this, "寻路的起点或终点不在地图上: " + CellText(start) + " → " + CellText(goal));
    return result;
  }
  openList.push_back(startNode->get());
  ASNode* last = nullptr;
  // Every cost is 1 and the open list is served first in, first out: a breadth-first flood.
  while (!openList.empty()) {
    ASNode* node = openList.front();
    openList.erase(openList.begin());
    closeList.push_back(node);
    // Remembers the cell taken most recently. If the list runs dry before the goal is met, the
    // path leads to this cell, which is not necessarily the one nearest the goal.
    last = node;
    if (node->pos == goal) break;
    for (ASNode* next : GetNearNodes(node->pos, goal)) {
      // A closed cell is never reopened, so the parent links cannot form a loop.
      if (Holds(closeList, next->pos)) continue;
      const int cost = node->gCost + next->moveCost;
      if (Holds(openList, next->pos)) {
        if (cost < next->gCost) {
          next->parent = node;
          next->gCost = cost;
          next->fCost = cost + next->hCost;
        }
        continue;
      }
      next->gCost = cost;
      next->hCost = next->GetDistance(node->pos);
      next->fCost = next->gCost + next->hCost;
      next->parent = node;
      openList.push_back(next);
    }
  }
  // Parents lead from the end to the start, so the points are collected backwards and then
  // reversed. From (0, 0, 0) to (2, 0, 0) over open ground they are (0.5, 0.5, 0), (1.5, 0.5, 0)
  // and (2.5, 0.5, 0).
  for (const ASNode* n = last; n; n = n->parent)
    result.emplace_back(static_cast<float>(n->pos.x) + 0.5f, static_cast<float>(n->pos.y) + 0.5f,
                        static_cast<float>(n->pos.z));
  std::reverse(result.begin(), result.end());
  return result;
}

// ---- lifecycle

bool MapManager::Shown() const { return IsActiveAndEnabled() && built_; }

void MapManager::WhenCreated() { This = this; }

void MapManager::WhenStarted() {
  if (built_) {
    // Built already (by hand, as a test does).
  } else if (engine::Grid* grid = islandGrid.GetOrNull()) {
    InitGrid(grid->Object());
    // Saved roles come back only after InitGrid, and a map that was already built skips this step
    // as well.
    DataMgr::RestoreSavedRoles(GlobalManager::This ? GlobalManager::This->mapTf.GetOrNull() : nullptr);
  } else {
    framework::DebuggerXQ::LogError(this, "MapManager 没有岛屿网格 islandGrid");
  }
  if (!mapCamera)
    if (engine::SceneObject* vc = Owner().Find("VirtualCamera", true))
      mapCamera = engine::Ref<engine::VirtualCamera>(vc->Get<engine::VirtualCamera>());
  if (!mainCamera)
    mainCamera = engine::Ref<engine::Camera>(engine::Engine::Current().Get<engine::Renderer>().MainCamera());
  // Added to the ids set in the scene, so CreEnemy has at least one record to draw from.
  creEnemyIDList.push_back(11);
  engine::Ref<MapManager> self(this);
  // The tween is kept so that WhenDestroyed can stop it, and the callback holds a Ref so that a
  // late tick on a destroyed map does nothing.
  refill_ = framework::XQ_Tool::DelayTime(
      kRefillTime,
      [self] {
        if (self) self->Refill();
      },
      -1, true);
}

void MapManager::WhenEnabled() {
  engine::Ref<MapManager> self(this);
  // The event system asks this for the object under the pointer. While the island is not shown the
  // answer is null, so taps do not reach it through the title or a fight.
  raycaster_ = engine::Engine::Current().Get<engine::EventSystem>().AddWorldRaycaster(
      [self](glm::vec2 pixels) -> engine::SceneObject* {
        MapManager* m = self.GetOrNull();
        return m && m->Shown() ? m->PointerTest(pixels) : nullptr;
      });
}

void MapManager::WhenDisabled() {
  if (raycaster_) engine::Engine::Current().Get<engine::EventSystem>().RemoveWorldRaycaster(raycaster_);
  // Zero means not registered, which keeps a second disable from removing the handle again.
  raycaster_ = 0;
}

void MapManager::WhenDestroyed() {
  refill_.Kill();
  // Cleared only when it still points here, so destroying an old map does not unregister one
  // created after it.
  if (This == this) This = nullptr;
}

void RegisterMapScriptsTypes() {
  engine::ComponentTypes::Register<MapManager>();
  engine::ComponentTypes::Register<ResRender>();
  engine::ComponentTypes::Register<IslandTap>();
}

}  // namespace game
