/*
 * Builds a map in passes over static working state: the row gaps are drawn first, the grid is
 * placed on them, paths are drawn as lists of points, and the nodes are shifted before the paths
 * become links. GetMap runs Check before it touches that state, and the passes rely on what Check
 * has established, such as counts of at least 1. Nodes are addressed by Point, with the column in
 * x and the row in y.
 */
#include "game/Map/MapGenerator.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/Map/ShufflingExtension.h"

namespace game::Map {
namespace {

engine::Random& Rng() { return engine::Engine::Current().GetRandom(); }

bool Contains(const std::vector<Point>& list, Point p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

std::vector<std::shared_ptr<const NodeBlueprint>> OfKind(const MapConfig& conf, NodeType kind) {
  std::vector<std::shared_ptr<const NodeBlueprint>> out;
  for (auto& b : conf.Blueprints())
    if (b->nodeType == kind) out.push_back(b);
  return out;
}

void Connect(Node& lower, Node& upper) {
  lower.AddOutgoing(upper.point);
  upper.AddIncoming(lower.point);
}
void Disconnect(Node& lower, Node& upper) {
  lower.RemoveOutgoing(upper.point);
  upper.RemoveIncoming(lower.point);
}

}  // namespace

float FloatMinMax::GetValue() const { return Rng().Range(min, max); }
// Range leaves out its upper bound for integers, hence max + 1: {2, 4} asks for Range(2, 5) and
// gives 2, 3 or 4.
int IntMinMax::GetValue() const { return Rng().Range(min, max + 1); }

std::optional<std::string> MapGenerator::Check(const MapConfig& conf) {
  const int layers = static_cast<int>(conf.layers.size());
  if (layers < 3)
    return fmt::format("it has {} layers; a map needs at least 3 (start, pre-boss, boss)", layers);
  // Blueprints() leaves out a record that cannot be read, so only the references themselves reveal
  // a missing one.
  for (const auto& ref : conf.nodeBlueprints)
    if (!ref.Get()) return fmt::format("its blueprint \"{}\" cannot be found", ref.Name());
  for (auto [range, what] : {std::pair{conf.numOfStartingNodes, "numOfStartingNodes"},
                             std::pair{conf.numOfPreBossNodes, "numOfPreBossNodes"}})
    if (range.min < 1 || range.min > range.max)
      return fmt::format("{} is {}..{}; it needs 1 ≤ min ≤ max", what, range.min, range.max);
  // A path takes layers - 2 steps from the start row to the pre-boss row and may have to cross
  // width - 1 columns. With 6 layers that is 4 steps, so 5 columns pass and 6 do not.
  const int width = conf.GridWidth();
  if (width - 1 > layers - 2)
    return fmt::format("the pre-boss row {} is too low for {} columns: a path moves one column a row",
                       layers - 2, width);
  if (OfKind(conf, NodeType::Boss).empty()) return std::string("it has no blueprint of kind Boss");
  const MapLayer& last = conf.layers.back();
  if (last.nodeType != NodeType::Boss || last.randomizeNodes > 0)
    return std::string("its last layer must be of kind Boss and never randomised");
  for (int i = 0; i < layers; ++i) {
    const MapLayer& layer = conf.layers[static_cast<size_t>(i)];
    if (i < layers - 1 && layer.nodeType == NodeType::Boss)
      return fmt::format("layer {} is of kind Boss; only the last one may be", i);
    // PlaceLayer dereferences a blueprint drawn from this list, so the list must hold at least
    // one.
    if (OfKind(conf, layer.nodeType).empty())
      return fmt::format("layer {} is of kind {}, which has no blueprint", i,
                         static_cast<int>(layer.nodeType));
    if (layer.distanceFromPreviousLayer.min > layer.distanceFromPreviousLayer.max)
      return fmt::format("layer {}'s distanceFromPreviousLayer has min above max", i);
  }
  if (std::find(conf.randomNodes.begin(), conf.randomNodes.end(), NodeType::Boss) != conf.randomNodes.end())
    return std::string("randomNodes holds Boss; a map has one boss");
  return std::nullopt;
}

std::shared_ptr<Map> MapGenerator::GetMap(const MapConfig* conf) {
  if (!conf) {
    engine::Log::Warning("Config was null in MapGenerator.Generate()");
    return nullptr;
  }
  if (auto broken = Check(*conf)) {
    engine::Log::Error(fmt::format("Map config \"{}\" cannot make a map: {}", conf->name, *broken));
    return nullptr;
  }
  config = conf;
  nodes.clear();
  layerDistances.clear();
  for (const auto& layer : conf->layers)
    layerDistances.push_back(
        Rng().Range(layer.distanceFromPreviousLayer.min, layer.distanceFromPreviousLayer.max));
  for (int i = 0; i < static_cast<int>(conf->layers.size()); ++i) PlaceLayer(i);
  auto paths = GeneratePaths();
  RandomizeNodePositions();
  KeepNodesApart();
  SetUpConnections(paths);
  RemoveCrossConnections();

  // A cell that no path touched has no links by now and is dropped. RemoveCrossConnections strands
  // no node, so dropping cells cannot break a path.
  std::vector<std::shared_ptr<Node>> kept;
  for (auto& row : nodes)
    for (auto& n : row)
      if (!n->HasNoConnections()) kept.push_back(n);
  std::vector<std::string> bosses;
  for (auto& b : OfKind(*conf, NodeType::Boss)) bosses.push_back(b->name);
  std::string boss = ShufflingExtension::Random(bosses);
  // The caller may free the config after this call, so the raw pointer must not outlive it. The
  // static grid stays filled until the next GetMap and shares its nodes with the returned map.
  config = nullptr;
  return std::make_shared<Map>(conf->name, boss, std::move(kept), std::vector<Point>{});
}

void MapGenerator::PlaceLayer(int layerIndex) {
  const MapLayer& layer = config->layers[static_cast<size_t>(layerIndex)];
  const int width = config->GridWidth();
  std::vector<NodeType> candidates;
  // Kinds without a blueprint drop out here; if none is left, every node of the row keeps the
  // row's own kind.
  for (NodeType kind : config->randomNodes)
    if (!OfKind(*config, kind).empty()) candidates.push_back(kind);
  std::vector<std::shared_ptr<Node>> row;
  for (int i = 0; i < width; ++i) {
    float r = Rng().Value();
    NodeType kind = r < layer.randomizeNodes && !candidates.empty() ? ShufflingExtension::Random(candidates)
                                                                    : layer.nodeType;
    auto blueprint = ShufflingExtension::Random(OfKind(*config, kind));
    auto node = std::make_shared<Node>(kind, blueprint->name, Point{i, layerIndex});
    node->position = {layer.nodesApartDistance * static_cast<float>(i) -
                          layer.nodesApartDistance * static_cast<float>(width) * 0.5f,
                      GetDistanceToLayer(layerIndex)};
    row.push_back(std::move(node));
  }
  nodes.push_back(std::move(row));
}

Node* MapGenerator::GetNode(Point p) {
  if (p.y < 0 || p.y >= static_cast<int>(nodes.size())) return nullptr;
  const auto& row = nodes[static_cast<size_t>(p.y)];
  if (p.x < 0 || p.x >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<size_t>(p.x)].get();
}

float MapGenerator::GetDistanceToLayer(int layerIndex) {
  if (layerIndex < 0 || layerIndex > static_cast<int>(layerDistances.size())) return 0;
  // The gap of row 0 counts too: gaps of 10, 20 and 30 put the rows at 10, 30 and 60.
  float sum = 0;
  for (int i = 0; i <= layerIndex && i < static_cast<int>(layerDistances.size()); ++i)
    sum += layerDistances[static_cast<size_t>(i)];
  return sum;
}

Point MapGenerator::GetFinalNode() {
  if (!config) return {};
  const int width = config->GridWidth();
  const int row = static_cast<int>(config->layers.size()) - 1;
  // An odd width has one middle column, 2 of 5. An even one has two, and the draw takes 0 or 1 off
  // the upper: width 4 gives column 2 or 1.
  if (width % 2 == 1) return {width / 2, row};
  return {width / 2 - Rng().Range(0, 2), row};
}

std::vector<std::vector<Point>> MapGenerator::GeneratePaths() {
  const Point final = GetFinalNode();
  const int a = Rng().Range(config->numOfStartingNodes.min, config->numOfStartingNodes.max + 1);
  const int b = Rng().Range(config->numOfPreBossNodes.min, config->numOfPreBossNodes.max + 1);
  // The first entries of a shuffled column list are distinct columns. Neither count can exceed the
  // list, as GridWidth is the larger of the two maxima.
  std::vector<int> columns;
  for (int i = 0; i < config->GridWidth(); ++i) columns.push_back(i);
  ShufflingExtension::Shuffle(columns);
  std::vector<Point> starts, preBoss;
  for (int i = 0; i < a; ++i) starts.push_back({columns[static_cast<size_t>(i)], 0});
  ShufflingExtension::Shuffle(columns);
  for (int i = 0; i < b; ++i) preBoss.push_back({columns[static_cast<size_t>(i)], final.y - 1});

  std::vector<std::vector<Point>> paths;
  // With a = 2, b = 3 and one extra path, four paths use starts 0, 1, 0, 1 and pre-boss points 0,
  // 1, 2, 0, so each drawn point gets a path.
  const int count = std::max(a, b) + std::max(0, config->extraPaths);
  for (int i = 0; i < count; ++i) {
    auto path = Path(starts[static_cast<size_t>(i % a)], preBoss[static_cast<size_t>(i % b)]);
    // The boss is joined outside Path, so this last step may cross several columns, such as from
    // column 0 to 2 in a grid of 5.
    path.push_back(final);
    paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<Point> MapGenerator::Path(Point from, Point to) {
  const int width = config ? config->GridWidth() : 0;
  std::vector<Point> list{from};
  if (to.y > 1) {
    int remaining = to.y, x = from.x, row = 1;
    while (remaining != 1) {
      // After the decrement, remaining counts the rows from the one being chosen up to `to`, and a
      // column is a candidate only if its distance to to.x fits in that. From column 0 to column 2
      // in row 3, row 1 may take 0 or 1; after 0, row 2 must take 1.
      --remaining;
      const int diff = to.x - x;
      std::vector<int> candidates;
      if (remaining >= std::abs(diff)) candidates.push_back(x);
      if (x - 1 >= 0 && remaining >= std::abs(diff + 1)) candidates.push_back(x - 1);
      if (remaining >= std::abs(diff - 1) && x + 1 < width) candidates.push_back(x + 1);
      if (candidates.empty()) break;  // unreachable under the checked settings
      x = candidates[static_cast<size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
      list.push_back({x, row});
      ++row;
    }
  }
  list.push_back(to);
  return list;
}

void MapGenerator::RandomizeNodePositions() {
  for (size_t row = 0; row < nodes.size(); ++row) {
    const MapLayer& layer = config->layers[row];
    // A shift covers at most half the gap on the side it goes to, so at strength 1 neighbouring
    // rows can meet but not cross. The last row has no gap above and does not move up in this
    // pass.
    const float below = layerDistances[row];
    const float above = row + 1 < layerDistances.size() ? layerDistances[row + 1] : 0;
    for (auto& n : nodes[row]) {
      float rx = Rng().Range(-0.5f, 0.5f);
      float ry = Rng().Range(-0.5f, 0.5f);
      n->position.x += rx * layer.nodesApartDistance * layer.randomizePosition;
      n->position.y += ry * (ry < 0 ? below : above) * layer.randomizePosition;
    }
  }
}

void MapGenerator::KeepNodesApart() {
  const float least = config->nodesMinDistance;
  if (least <= 0) return;
  std::vector<Node*> all;
  for (auto& row : nodes)
    for (auto& n : row) all.push_back(n.get());
  // Each push parts one pair exactly; a few rounds settle the pairs that a push brought together.
  for (int round = 0; round < 32; ++round) {
    bool moved = false;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const glm::vec2 d(all[j]->position.x - all[i]->position.x, all[j]->position.y - all[i]->position.y);
        const float gap = glm::length(d);
        // The tolerance keeps a pair already parted to `least` from counting as too close through
        // rounding, which would keep the rounds going.
        if (gap >= least * 0.999f) continue;
        // Nodes on the same spot have no line between them; they part along x, which avoids a
        // division by zero.
        const glm::vec2 along = gap > 1e-4f ? d / gap : glm::vec2(1, 0);
        // With a minimum of 50 and a gap of 30, each node moves 10.
        const glm::vec2 push = along * ((least - gap) / 2);
        all[i]->position.x -= push.x;
        all[i]->position.y -= push.y;
        all[j]->position.x += push.x;
        all[j]->position.y += push.y;
        moved = true;
      }
    if (!moved) return;
  }
}

void MapGenerator::SetUpConnections(const std::vector<std::vector<Point>>& paths) {
  for (const auto& path : paths)
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      Node* p = GetNode(path[i]);
      Node* q = GetNode(path[i + 1]);
      if (p && q) Connect(*p, *q);
    }
}

void MapGenerator::RemoveCrossConnections() {
  const int width = config->GridWidth();
  const int layers = static_cast<int>(config->layers.size());
  for (int i = 0; i < width - 1; ++i)
    for (int j = 0; j < layers - 1; ++j) {
      Node* bottom = GetNode({i, j});
      Node* right = GetNode({i + 1, j});
      Node* top = GetNode({i, j + 1});
      Node* topRight = GetNode({i + 1, j + 1});
      if (!bottom || !right || !top || !topRight) continue;
      if (bottom->HasNoConnections() || right->HasNoConnections() || top->HasNoConnections() ||
          topRight->HasNoConnections())
        continue;
      if (!Contains(bottom->outgoing, topRight->point) || !Contains(right->outgoing, top->point)) continue;
      // The upright links come first so that each of the four nodes keeps a link whatever the draw
      // removes. Below 0.2 both diagonals go, from 0.2 up to 0.6 only bottom to topRight, and
      // otherwise only right to top.
      Connect(*bottom, *top);
      Connect(*right, *topRight);
      float r = Rng().Value();
      if (r < 0.2f) {
        Disconnect(*bottom, *topRight);
        Disconnect(*right, *top);
      } else if (r < 0.6f) {
        Disconnect(*bottom, *topRight);
      } else {
        Disconnect(*right, *top);
      }
    }
}

}  // namespace game::Map
