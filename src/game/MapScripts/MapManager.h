#pragma once
// The island's map service: it turns the island's six tile maps into the cell model (the kind of every
// known cell, one path node per cell, the buildings and their footprints, the trees and sheep, which
// role view stands where, the island's enemies), refills trees and sheep every 15 s, answers the grid
// path search that role views walk by, and does the island's per-frame work: taps on cells, pickups
// under the pointer, the debug keys, wheel zoom and right-button drag of the island's view. Not the
// maze run's node map (Map::MapManager).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/Tilemap.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/Building/BuildConfig.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/RoleData.h"
#include "game/MapScripts/ASNode.h"

namespace game {

class BuildInfo;
class RoleRender;

/// The four directions of the group move (and of a role's facing on the island).
enum class MoveDir : std::int32_t { None = 0, Forward = 1, Back = 2, Left = 3, Right = 4 };

class MapManager : public engine::Component {
 public:
  /// After Init's start hook: the cell build reads the loaded save's buildings.
  static constexpr int kExecutionOrder = 10;
  /// Seconds between refills, and the count of trees and sheep below which a refill adds four.
  static constexpr float kRefillTime = 15;
  static constexpr int kRefillBelow = 30;

  /// The scene's island map, set when the component is created.
  static inline MapManager* This = nullptr;

  // ---- scene settings
  /// The camera that turns pointer positions into world points; the renderer's main camera when empty.
  engine::Ref<engine::Camera> mainCamera;
  /// Layers of the objects the pointer picks up by passing over them.
  std::uint32_t pickupLayer = 1u << 10;
  /// The island's view, which the main camera follows; the object "VirtualCamera" when empty.
  engine::Ref<engine::VirtualCamera> mapCamera;
  float zoomSpeed = 150, minSize = 200, maxSize = 750, dragSpeed = 10;
  glm::vec3 lastMousePosition{0};
  /// The grid whose children are the six tile maps, in this order: water, on the water, base, grass,
  /// path, objects.
  engine::Ref<engine::Grid> islandGrid;
  engine::Ref<engine::Tilemap> waterTile, onWaterTile, baseTile, grassTile, pathTile, objectTile;
  /// The tiles the cell build recognises.
  engine::Tile treeTile, sheepTile, bridgeTile, advTile, baseGroundTile;
  /// Set in the scene; nothing reads them.
  engine::Tile goldTile, redTorchTile;
  /// One record per building kind.
  std::vector<BuildConfig> buildConfigList;

  // ---- the cell model
  /// The live building records the cell build made, in the order it found their anchors.
  std::vector<std::shared_ptr<BuildInfo>> buildList;
  /// Kind of every known cell; the keys are exactly those of nodeMap.
  engine::OrderedMap<glm::ivec3, TileType, VecHash> m_LandData;
  /// The cells of the grass and path maps, in the order the cell build found them.
  std::vector<glm::ivec3> landDataList;
  /// The base-ground cells, each once: where enemies spawn and patrol.
  std::vector<glm::ivec3> basePathList;
  /// Path node of every known cell.
  engine::OrderedMap<glm::ivec3, std::shared_ptr<ASNode>, VecHash> nodeMap;
  /// The trees and sheep standing on the island.
  engine::OrderedMap<glm::ivec3, TileType, VecHash> mCollectResDic;
  /// Role view standing on each cell, and the working copy of the group move.
  engine::OrderedMap<glm::ivec3, engine::Ref<RoleRender>, VecHash> roleDic, rolePosDic, sortResult;
  /// Role records island enemies are drawn from.
  std::vector<int> creEnemyIDList;
  /// Views of the enemies spawned on the island; a dying role takes itself out.
  std::vector<engine::Ref<RoleRender>> enemys;
  /// Scratch lists of the path search, reused from one search to the next.
  std::vector<ASNode*> nearList, openList, closeList;

  // ---- the cell build (island tile map)
  /// Binds the six tile maps by the grid's child index (0 water … 5 objects) and builds the cell model.
  void InitGrid(engine::SceneObject& parent);
  /// Records a cell of the model: its kind, and its node set up from the kind with `isObs` (false for a
  /// job building's entrance). A known cell is set up again in place.
  void SetCell(glm::ivec3 cell, TileType kind, bool isObs = true);
  /// The cell's node, or null for a cell the model does not hold.
  std::shared_ptr<ASNode> GetASNode(glm::ivec3 cell) const;
  /// The kind a tile stands for: tree, bridge, adventure, sheep, base ground, a building's tile, else
  /// grass.
  TileType TileToType(const engine::Tile& tile) const;
  /// First record of that kind, or null with the green line "没有找到该建筑的信息， 建筑" + the kind.
  BuildInfo* GetBuildInfo(TileType kind);
  const BuildConfig* GetBuildConfig(TileType kind);
  /// The live building record whose footprint holds the cell, or null.
  BuildInfo* GetBuildInfoAt(glm::ivec3 cell);
  static bool IsBuilding(TileType kind) {
    return static_cast<int>(kind) >= 10 && static_cast<int>(kind) <= 14;
  }

  // ---- trees, sheep and free cells
  /// Whether some tree or sheep is not being collected.
  bool HasCollectRes();
  /// A random tree or sheep (cell and its object); none when there is none.
  std::pair<glm::ivec3, engine::SceneObject*> GetCollectRes();
  /// A tree or sheep on a free land cell (the object map gets its tile and object); an adventure icon.
  void CreateResource(TileType kind);
  /// Two trees, then two sheep.
  void CreCollectRes();
  /// The refill: CreCollectRes while fewer than kRefillBelow trees and sheep stand.
  void Refill();
  void CreateResourceWithPos(TileType kind, glm::vec3 position, int id);
  /// The tree, sheep or adventure icon at the cell (the point truncated) goes; the cell is grass again.
  void DelResourceWithPos(TileType kind, glm::vec3 position);
  /// A random cell of `list` that is free grass (absent from the model or `Grass`), held by no role
  /// view and no drawn resource, off the coast (island on all four sides) and with no tree or sheep on
  /// its sides, not under a building's picture; none (an error line) when the list holds no such cell.
  std::optional<glm::ivec3> FindEmptyLand(const std::vector<glm::ivec3>& list);
  /// A random land cell that is free grass or rock and held by no role view; none when there is none.
  std::optional<glm::ivec3> FindEmptyLand();
  /// A random base-ground cell; none when there is none.
  std::optional<glm::ivec3> FindEnemyPatrolPoint();
  /// An enemy from creEnemyIDList on a base-ground cell no role holds.
  void CreEnemy();
  /// Whether a building's picture (its roof rises above its footprint) covers part of the cell.
  bool UnderBuilding(glm::ivec3 cell) const;
  /// The cell's object on the object map (tree, sheep, building, adventure icon), or null.
  engine::SceneObject* ObjectAt(glm::ivec3 cell) const;

  // ---- role occupancy
  void RecordRoleInfo(glm::ivec3 cell, RoleRender* view);
  void RemoveRoleInfo(glm::ivec3 cell);

  // ---- grid path search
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

  // ---- taps, pickups, keys, camera
  /// The island object the pointer is on: a drop under it, else the front-most tree, sheep or building
  /// drawn under it, else the tree, sheep or building of its cell. The tap, the pickup and `see` ask this.
  engine::SceneObject* PointerTest(glm::vec2 pixels);
  /// The cell of the grass map under a screen point.
  glm::ivec3 ScreenToCell(glm::vec2 pixels) const;
  void DetectPickup();
  /// "Picked up: " + its name; the drop fades and goes 0.26 s later; its item is already in the bag.
  void PickupItem(engine::SceneObject& obj);
  void HandleMouseInput();
  void HandleTileClick(glm::ivec3 cell, TileType kind);
  void HandleAdvIconClick(glm::ivec3 cell);
  void HandleKeyInput();
  /// Wheel zoom of mapCamera, clamped to [minSize, maxSize].
  void Zoom(float axis, float dt);
  /// Right-button drag of mapCamera.
  void Drag(float dt);
  void RoleMove(MoveDir dir);
  void RoleSortByDir(MoveDir dir);
  void RoleDicAdd(glm::ivec3 to, RoleRender* view, glm::ivec3 from, TileType last, TileType next);

  /// Whether the island is on screen (the title, a fight or the map hide it); the frame hooks and the
  /// pointer test do nothing while it is not.
  bool Shown() const;

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override;
  void EachLateFrame() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("mainCamera", mainCamera);
    v("pickupLayer", pickupLayer);
    v("mapCamera", mapCamera);
    v("zoomSpeed", zoomSpeed);
    v("minSize", minSize);
    v("maxSize", maxSize);
    v("dragSpeed", dragSpeed);
    v("islandGrid", islandGrid);
    v("treeTile", treeTile);
    v("sheepTile", sheepTile);
    v("bridgeTile", bridgeTile);
    v("advTile", advTile);
    v("baseGroundTile", baseGroundTile);
    v("goldTile", goldTile);
    v("redTorchTile", redTorchTile);
    v("buildConfigList", buildConfigList);
    v("creEnemyIDList", creEnemyIDList);
  }
  STEW_REFLECT(MapManager, engine::Component)

 private:
  void InitMapInfo();
  void TryAddTileType(engine::Tilemap& map, glm::ivec3 cell);
  void MapRecord(glm::ivec3 cell, TileType kind, bool isObs);
  void MapRecordBuild(glm::ivec3 cell, const BuildConfig* config);
  void RefreshTilemap(engine::Tilemap& map);
  /// Names the object at a tree or sheep cell "Tree_x_y" or "Sheep_x_y".
  void NameResource(glm::ivec3 cell, TileType kind);

  engine::Tween refill_;
  int raycaster_ = 0;
  bool built_ = false;
};

/// Marks an island object that the island's pointer test answers (trees, sheep, buildings, drops) as
/// taking taps while the island is shown; the island map itself acts on the tap.
class IslandTap : public engine::Component, public engine::PointerHandler {
 public:
  std::uint16_t Kinds() const override { return engine::PointerKind::Down | engine::PointerKind::Click; }
  bool TakesTaps() const override;

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(IslandTap, engine::Component)
};

/// Registers the island's component types by name.
void RegisterMapScriptsTypes();

}  // namespace game
