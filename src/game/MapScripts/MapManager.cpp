#include "game/MapScripts/MapManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentTypes.h"
#include "framework/Tool/DebuggerXQ.h"

namespace game {

namespace {
bool Holds(const std::vector<ASNode*>& list, glm::ivec3 cell) {
  return std::any_of(list.begin(), list.end(), [cell](const ASNode* n) { return n->pos == cell; });
}
std::string CellText(glm::ivec3 c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}
}  // namespace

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

void MapManager::RefreshNodes() {
  for (auto& [cell, node] : nodeMap) node->SetInfo(cell, 1, m_LandData.At(cell), true);
}

void MapManager::AddNodeToList(glm::ivec3 cell, glm::ivec3 goal) {
  const std::shared_ptr<ASNode>* node = nodeMap.Find(cell);
  if (!node) return;
  if ((*node)->isObs && (*node)->pos != goal) return;
  nearList.push_back(node->get());
}

const std::vector<ASNode*>& MapManager::GetNearNodes(glm::ivec3 cur, glm::ivec3 goal) {
  nearList.clear();
  AddNodeToList({cur.x + 1, cur.y, cur.z}, goal);
  AddNodeToList({cur.x - 1, cur.y, cur.z}, goal);
  AddNodeToList({cur.x, cur.y + 1, cur.z}, goal);
  AddNodeToList({cur.x, cur.y - 1, cur.z}, goal);
  return nearList;
}

std::vector<glm::vec3> MapManager::GetMovePath(glm::ivec3 start, glm::ivec3 goal) {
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
    last = node;
    if (node->pos == goal) break;
    for (ASNode* next : GetNearNodes(node->pos, goal)) {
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
  for (const ASNode* n = last; n; n = n->parent)
    result.emplace_back(static_cast<float>(n->pos.x) + 0.5f, static_cast<float>(n->pos.y) + 0.5f,
                        static_cast<float>(n->pos.z));
  std::reverse(result.begin(), result.end());
  return result;
}

void MapManager::WhenCreated() { This = this; }

void MapManager::WhenDestroyed() {
  if (This == this) This = nullptr;
}

void RegisterMapScriptsTypes() { engine::ComponentTypes::Register<MapManager>(); }

}  // namespace game
