#pragma once
// The path-search node of one grid cell: whether it can be entered, how fast a role walks over it, and
// the bookkeeping the last search left in it (costs, back link). Nodes live as long as their map; a
// search reuses them and resets them first.
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/Config/ConfigEnums.h"

namespace game {

enum class TileEffect : std::int32_t { None = 0, Slowing = 1, Speeding = 2, Damage = 3, Healing = 4 };

/// The cell kinds of the tile-map skirmish. 草地 is free land; 友好角色 and 敌对角色 are cells held by a
/// player's fighter or an enemy.
enum class OldTileType : std::int32_t {
  水 = 0,
  稻草 = 1,
  岩石 = 2,
  草地 = 3,
  桥 = 4,
  敌对角色 = 5,
  中立角色 = 6,
  友好角色 = 7,
  羊 = 8,
  树 = 9,
  矿产 = 10,
};

struct ASNode {
  glm::ivec3 pos{0};
  /// Cost of entering the cell; 1 everywhere.
  int moveCost = 1;
  bool isObs = true;
  /// gCost is the cost from the start; hCost the distance to the node the cell was reached from.
  int fCost = 0, gCost = 0, hCost = 0;
  /// Back link of the path the last search found; null at the start and in nodes it never reached.
  ASNode* parent = nullptr;
  /// Factor on a role view's walking speed over this cell.
  float walkSpeedModifier = 1;
  TileEffect tileEffect = TileEffect::None;

  /// Island set-up: base ground walks ×1.3 and a bridge ×1.5; the three job buildings (hotel, research
  /// lab, restaurant) block as `isObstacles` says; water, held cells, trees, sheep, adventure icons, the
  /// main city building and the selling box always block. Costs cleared, no parent.
  void SetInfo(glm::ivec3 cell, int cost, TileType type, bool isObstacles);
  /// Skirmish set-up: water, rock, sheep, trees and ore block; land, straw, bridges and the cells of
  /// fighters do not, so that a search can reach the cell of the fighter it approaches. Speed factor 1,
  /// costs cleared, no parent.
  void SetInfo(glm::ivec3 cell, int cost, OldTileType type);
  /// Costs to 0 and no parent.
  void Clear();
  /// Manhattan distance in x and y (z ignored).
  int GetDistance(glm::ivec3 cell) const;
};

}  // namespace game
