/*
 * Holds the map as plain data: nodes refer to each other by point rather than by pointer, so a
 * link or a path entry is resolved by a linear search in GetNode. The path and the
 * unfinished-fight flag change during play, and the queries here read them afresh on each call.
 * ToJson and FromJson carry the same data to and from text, and FromJson checks the required
 * members before it builds the map.
 */
#include "game/Map/MapModel.h"

#include <algorithm>

namespace game::Map {

Node::Node(NodeType type, std::string blueprint, Point p)
    : point(p), nodeType(type), blueprintName(std::move(blueprint)) {}

namespace {
void AddUnique(std::vector<Point>& list, Point p) {
  if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}
void RemoveAll(std::vector<Point>& list, Point p) { std::erase(list, p); }
}  // namespace

void Node::AddIncoming(Point p) { AddUnique(incoming, p); }
void Node::AddOutgoing(Point p) { AddUnique(outgoing, p); }
void Node::RemoveIncoming(Point p) { RemoveAll(incoming, p); }
void Node::RemoveOutgoing(Point p) { RemoveAll(outgoing, p); }

Map::Map(std::string config, std::string boss, std::vector<std::shared_ptr<Node>> n, std::vector<Point> p)
    : nodes(std::move(n)), path(std::move(p)), bossNodeName(std::move(boss)), configName(std::move(config)) {}

Node* Map::GetBossNode() const {
  for (const auto& n : nodes)
    if (n && n->nodeType == NodeType::Boss) return n.get();
  return nullptr;
}

Node* Map::GetNode(Point point) const {
  for (const auto& n : nodes)
    if (n && n->point == point) return n.get();
  return nullptr;
}

float Map::DistanceBetweenFirstAndLastLayers() const {
  Node* boss = GetBossNode();
  auto first = std::find_if(nodes.begin(), nodes.end(), [](const auto& n) { return n && n->point.y == 0; });
  if (!boss || first == nodes.end()) return 0;
  // Measured on drawing positions, not on rows: a boss at y 12.5 above a first node at y 0.5 gives
  // 12.
  return boss->position.y - (*first)->position.y;
}

bool Map::PathReachedBoss() const {
  Node* boss = GetBossNode();
  return boss && std::find(path.begin(), path.end(), boss->point) != path.end();
}

Node* Map::UnfinishedFightNode() const {
  if (!unfinishedFight || path.empty()) return nullptr;
  // Only the last path entry can hold the open fight. A set flag whose last point has no node, or
  // a node of another kind, gives null.
  Node* node = GetNode(path.back());
  return node && IsFight(node->nodeType) ? node : nullptr;
}

std::string Map::ToJson() const {
  engine::JsonWriter w;
  engine::Json out = engine::Json::object();
  engine::Json list = engine::Json::array();
  for (const auto& n : nodes)
    if (n) list.push_back(w.Encode(*n));
  out["nodes"] = std::move(list);
  out["path"] = w.Encode(path);
  out["bossNodeName"] = bossNodeName;
  out["configName"] = configName;
  if (unfinishedFight) out["unfinishedFight"] = true;
  return out.dump(2);
}

std::shared_ptr<Map> Map::FromJson(const std::string& text) {
  // Parsing with exceptions off turns bad text into a discarded value, which the check below
  // reports through the reader like every other malformed input.
  engine::Json json = engine::Json::parse(text, nullptr, false);
  engine::JsonReader r("Map");
  if (json.is_discarded()) r.Fail("not JSON");
  if (!json.is_object()) r.Fail("expected an object");
  r.SetStrict(false);
  for (const char* member : {"nodes", "path", "bossNodeName", "configName"})
    if (!json.contains(member)) r.Fail(std::string("no member \"") + member + "\"");
  std::string config, boss;
  std::vector<Point> path;
  r.Read(json["configName"], config);
  r.Read(json["bossNodeName"], boss);
  r.Read(json["path"], path);
  const engine::Json& list = json["nodes"];
  if (!list.is_array()) r.Fail("nodes: expected an array");
  std::vector<std::shared_ptr<Node>> nodes;
  for (const auto& item : list) {
    if (!item.is_object() || !item.contains("point") || !item.contains("nodeType"))
      r.Fail("nodes: a node without point or nodeType");
    Point point;
    NodeType type{};
    std::string blueprint;
    r.Read(item["point"], point);
    r.Read(item["nodeType"], type);
    // The enum is stored as a number, and its type can hold values that have no name; 7 or -1 is
    // refused here, before a node is made from it.
    if (type < NodeType::MinorEnemy || type > NodeType::Mystery) r.Fail("nodes: an unknown nodeType");
    if (item.contains("blueprintName")) r.Read(item["blueprintName"], blueprint);
    auto node = std::make_shared<Node>(type, blueprint, point);
    r.Read(item, *node);  // the remaining members by name
    nodes.push_back(std::move(node));
  }
  auto map = std::make_shared<Map>(config, boss, std::move(nodes), std::move(path));
  // Optional because ToJson leaves it out when false; an absent member keeps the default.
  if (json.contains("unfinishedFight")) r.Read(json["unfinishedFight"], map->unfinishedFight);
  return map;
}

}  // namespace game::Map
