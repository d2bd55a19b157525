/*
 * Fills a search node from a cell's kind and clears what an earlier search left in it. The two
 * SetInfo overloads serve two tile enums and treat unlisted kinds in opposite ways: the first
 * leaves them blocked, the second leaves them open.
 */
#include "game/MapScripts/ASNode.h"

#include <cstdlib>

namespace game {

void ASNode::SetInfo(glm::ivec3 cell, int cost, TileType type, bool isObstacles) {
  pos = cell;
  moveCost = cost;
  // Blocked until a case below opens the cell, so a new TileType cannot be entered until it is
  // listed.
  isObs = true;
  walkSpeedModifier = 1;
  tileEffect = TileEffect::None;
  switch (type) {
    case TileType::BaseGround:
      isObs = false;
      walkSpeedModifier = 1.3f;
      break;
    case TileType::Bridge:
      isObs = false;
      walkSpeedModifier = 1.5f;
      break;
    case TileType::Rock:
    case TileType::Grass:
    case TileType::Enemy:
      isObs = false;
      break;
    case TileType::Hotel:
    case TileType::Analyze:
    case TileType::Restaurant:
      isObs = isObstacles;
      break;
    default:
      break;
  }
  Clear();
}

void ASNode::SetInfo(glm::ivec3 cell, int cost, OldTileType type) {
  pos = cell;
  moveCost = cost;
  walkSpeedModifier = 1;
  tileEffect = TileEffect::None;
  switch (type) {
    case OldTileType::水:
    case OldTileType::岩石:
    case OldTileType::羊:
    case OldTileType::树:
    case OldTileType::矿产:
      isObs = true;
      break;
    default:
      isObs = false;
      break;
  }
  Clear();
}

void ASNode::Clear() {
  fCost = gCost = hCost = 0;
  parent = nullptr;
}

// From pos (1, 2) to cell (4, 0) this gives 3 + 2 = 5.
int ASNode::GetDistance(glm::ivec3 cell) const { return std::abs(cell.x - pos.x) + std::abs(cell.y - pos.y); }

}  // namespace game
