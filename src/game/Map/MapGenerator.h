#pragma once
// Turns a map config into a fresh map: places every grid cell of every row, walks paths from the start
// row to the boss (one column at most per row), jitters the positions, connects along the paths, undoes
// crossing diagonals, and keeps the cells a path touches. Draws from the engine's random source and the
// shuffler (see ShufflingExtension.h). Main thread only: the working lists are static.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Map/MapConfig.h"
#include "game/Map/MapModel.h"

namespace game::Map {

class MapGenerator {
 public:
  /// A fresh map, or null (logged) when `conf` is missing or breaks an assumption (see Check).
  static std::shared_ptr<Map> GetMap(const MapConfig* conf);
  /// The first assumption of the generator that `conf` breaks, in words; none when it holds them all.
  static std::optional<std::string> Check(const MapConfig& conf);

  /// The grid node at row p.y, column p.x; null outside the grid.
  static Node* GetNode(Point p);
  /// Sum of the first layerIndex + 1 gaps; 0 when layerIndex is negative or beyond the gaps.
  static float GetDistanceToLayer(int layerIndex);
  /// The boss's point (draws a column when the grid width is even).
  static Point GetFinalNode();

  /// Every step moves at most one column, towards columns from which `to` can still be reached.
  static std::vector<Point> Path(Point from, Point to);

 private:
  static void PlaceLayer(int layerIndex);
  static std::vector<std::vector<Point>> GeneratePaths();
  static void RandomizeNodePositions();
  /// Pushes apart the nodes closer than the config's nodesMinDistance, each pair along its own line.
  static void KeepNodesApart();
  static void SetUpConnections(const std::vector<std::vector<Point>>& paths);
  static void RemoveCrossConnections();

  static inline const MapConfig* config = nullptr;
  static inline std::vector<float> layerDistances;
  static inline std::vector<std::vector<std::shared_ptr<Node>>> nodes;
};

}  // namespace game::Map
