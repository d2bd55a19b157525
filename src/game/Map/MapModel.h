#pragma once
// The maze run's node map: rows ("layers") of nodes from the start row (0) up to one boss node, joined by
// one-way connections that always lead one row up. A node is identified by its point (column, row). The
// map is stored as JSON under the preference "Map" (see MapManager.h), field by field as listed here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace game::Map {

/// Stored as its number.
enum class NodeType {
  MinorEnemy = 0,
  EliteEnemy = 1,
  RestSite = 2,
  Treasure = 3,
  Store = 4,
  Boss = 5,
  Mystery = 6
};

/// Entering a node of this kind starts a maze fight.
inline bool IsFight(NodeType type) {
  return type == NodeType::MinorEnemy || type == NodeType::EliteEnemy || type == NodeType::Boss;
}

/// Column x and row y of a node in the generation grid.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

/// A drawing position in map units.
struct Vector2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

class Node {
 public:
  Point point;
  /// Nodes one row down that lead here.
  std::vector<Point> incoming;
  /// Nodes one row up that this one leads to.
  std::vector<Point> outgoing;
  NodeType nodeType = NodeType::MinorEnemy;
  /// Name of the blueprint that gives the node its sprite.
  std::string blueprintName;
  Vector2 position;

  Node() = default;
  Node(NodeType nodeType, std::string blueprintName, Point point);

  /// Append unless an equal point is already there.
  void AddIncoming(Point p);
  void AddOutgoing(Point p);
  /// Remove every equal point.
  void RemoveIncoming(Point p);
  void RemoveOutgoing(Point p);
  bool HasNoConnections() const { return incoming.empty() && outgoing.empty(); }

  template <class V>
  void Fields(V& v) {
    v("point", point);
    v("incoming", incoming);
    v("outgoing", outgoing);
    v("nodeType", nodeType);
    v("blueprintName", blueprintName);
    v("position", position);
  }
};

class Map {
 public:
  /// The kept nodes, row by row, column by column.
  std::vector<std::shared_ptr<Node>> nodes;
  /// The points the player has entered, oldest first.
  std::vector<Point> path;
  /// A boss blueprint drawn at generation; kept with the map.
  std::string bossNodeName;
  /// The settings the map was built from; the view finds blueprints through them.
  std::string configName;
  /// The fight of the path's last node was entered and has not ended (the game stopped in it): the
  /// next entry into the maze opens it again. Stored as "unfinishedFight" only while true.
  bool unfinishedFight = false;

  Map() = default;
  Map(std::string configName, std::string bossNodeName, std::vector<std::shared_ptr<Node>> nodes,
      std::vector<Point> path);

  /// The first node of kind Boss, or null.
  Node* GetBossNode() const;
  /// The first node at `point`, or null.
  Node* GetNode(Point point) const;
  /// The boss's y minus the y of the first node in row 0; 0 when either is missing. The map's length.
  float DistanceBetweenFirstAndLastLayers() const;
  /// Whether the path holds the boss's point: the run this map belongs to is over.
  bool PathReachedBoss() const;
  /// The node of the unfinished fight, or null.
  Node* UnfinishedFightNode() const;

  /// Indented JSON, the stored form.
  std::string ToJson() const;
  /// Reads the stored form (members it does not know are skipped); throws engine::FieldError naming
  /// the place on anything malformed.
  static std::shared_ptr<Map> FromJson(const std::string& text);
};

}  // namespace game::Map
