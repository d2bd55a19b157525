#pragma once
// The island's map service: the kind of every known cell, one path node per cell, and the grid path
// search that role views walk by. Not the maze run's node map (Map::MapManager).
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/RoleData.h"
#include "game/MapScripts/ASNode.h"

namespace game {

class MapManager : public engine::Component {
 public:
  /// The scene's island map, set when the component is created.
  static inline MapManager* This = nullptr;

  /// Kind of every known cell; the keys are exactly those of nodeMap.
  engine::OrderedMap<glm::ivec3, TileType, VecHash> m_LandData;
  /// Path node of every known cell.
  engine::OrderedMap<glm::ivec3, std::shared_ptr<ASNode>, VecHash> nodeMap;
  /// Scratch lists of the path search, reused from one search to the next.
  std::vector<ASNode*> nearList, openList, closeList;

  /// Records a cell of the model: its kind, and its node set up from the kind with `isObs` (false for a
  /// job building's entrance). A known cell is set up again in place.
  void SetCell(glm::ivec3 cell, TileType kind, bool isObs = true);
  /// The cell's node, or null for a cell the model does not hold.
  std::shared_ptr<ASNode> GetASNode(glm::ivec3 cell) const;

  /// Cell centres (x + 0.5, y + 0.5, z) of a fewest-steps four-neighbour path, start and goal included;
  /// start = goal gives the one centre. Obstacles are entered only as the goal; the job buildings block
  /// on every cell here, entrances too, since every search resets the nodes first. An unreachable goal
  /// gives the path to the last cell reached; a start or goal outside the model logs an error and gives
  /// no points. Among equally short paths the neighbour order +x, −x, +y, −y decides.
  std::vector<glm::vec3> GetMovePath(glm::ivec3 start, glm::ivec3 goal);
  /// Sets every node up again from its cell's kind, the job buildings as obstacles.
  void RefreshNodes();
  /// The four neighbours of `cur` that can be entered on the way to `goal`, in nearList.
  const std::vector<ASNode*>& GetNearNodes(glm::ivec3 cur, glm::ivec3 goal);
  /// Appends the cell's node to nearList unless it has none or it blocks and is not the goal.
  void AddNodeToList(glm::ivec3 cell, glm::ivec3 goal);

  void WhenCreated() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(MapManager, engine::Component)
};

/// Registers the island's component types by name.
void RegisterMapScriptsTypes();

}  // namespace game
