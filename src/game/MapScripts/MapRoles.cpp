// The island map's bookkeeping of role views: which view stands on which cell, and the group move.
#include <string>

#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/MapScripts/IslandView.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
glm::ivec3 Offset(MoveDir dir) {
  switch (dir) {
    case MoveDir::Forward:
      return {0, 1, 0};
    case MoveDir::Back:
      return {0, -1, 0};
    case MoveDir::Left:
      return {-1, 0, 0};
    case MoveDir::Right:
      return {1, 0, 0};
    default:
      return {0, 0, 0};
  }
}
}  // namespace

// The view goes into both dictionaries: roleDic is the live occupancy, while rolePosDic is the
// snapshot RoleMove walks, so a role missing from the second would not move. A taken cell keeps
// its first view.
void MapManager::RecordRoleInfo(glm::ivec3 cell, RoleRender* view) {
  if (roleDic.Contains(cell)) {
    framework::DebuggerXQ::LogError(
        this, "这个格子已经站了角色: (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
    return;
  }
  roleDic.Add(cell, engine::Ref<RoleRender>(view));
  rolePosDic.Set(cell, engine::Ref<RoleRender>(view));
}

// Leaves rolePosDic alone because RoleMove is iterating it. `to` and `from` must differ, as the
// Remove would otherwise erase the entry just set.
void MapManager::RoleDicAdd(glm::ivec3 to, RoleRender* view, glm::ivec3 from, TileType last, TileType next) {
  roleDic.Set(to, engine::Ref<RoleRender>(view));
  roleDic.Remove(from);
  m_LandData.Set(from, last);
  m_LandData.Set(to, next);
  IslandView::SetRoleCell(view, to);
}

void MapManager::RoleMove(MoveDir dir) {
  RoleSortByDir(dir);
  const glm::ivec3 offset = Offset(dir);
  // Each step frees a cell for later ones, so the visiting order matters. Going Forward with roles
  // at (2, 3) and (2, 4), the second must step to (2, 5) first; otherwise the first finds (2, 4)
  // Friendly and stays.
  for (const auto& [cell, view] : rolePosDic) {
    const glm::ivec3 next = cell + offset;
    const TileType* kind = m_LandData.Find(next);
    if (!kind) {
      framework::DebuggerXQ::LogError(this, "移动的目标格子不在地图上");
      continue;
    }
    if (*kind != TileType::Grass) continue;
    RoleDicAdd(next, view.GetOrNull(), cell, TileType::Grass, TileType::Friendly);
    if (engine::Tilemap* objects = objectTile.GetOrNull())
      if (engine::Grid* grid = objects->GetGrid())
        IslandView::WalkRoleTo(view.GetOrNull(), grid->CellCenterWorld(next), dir);
  }
  rolePosDic = framework::XQ_Tool::DicCopy(roleDic);
}

// Both dictionaries must lose the cell, or the next RoleMove could put the role back into roleDic
// from the snapshot.
void MapManager::RemoveRoleInfo(glm::ivec3 cell) {
  roleDic.Remove(cell);
  rolePosDic.Remove(cell);
}

}  // namespace game
