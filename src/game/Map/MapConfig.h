#pragma once
// The designer's settings of node maps: a map config (its rows, its counts of start and pre-boss columns,
// the blueprints it may use) and node blueprints (a kind and its sprite). Both are configuration records
// addressed by name ("MazeMap", "EnemyNode"), kept one file per kind in content/config.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/Config/ConfigRef.h"
#include "game/Config/Configs.h"
#include "game/Map/MapModel.h"

namespace game::Map {

/// A reference to a record addressed by name: its JSON is the name, and the record is found in the
/// current engine's catalogue on first use. One made from a record holds it without the catalogue.
template <class T>
class NamedRef {
 public:
  NamedRef() = default;
  explicit NamedRef(std::string name) : name_(std::move(name)) {}
  NamedRef(std::string name, std::shared_ptr<const T> record)
      : name_(std::move(name)), record_(std::move(record)) {}

  const std::string& Name() const { return name_; }
  bool IsSet() const { return !name_.empty(); }
  /// The record; null (logged when it cannot be read) when unset or missing.
  std::shared_ptr<const T> Get() const {
    if (record_ || !IsSet() || !engine::Engine::HasCurrent()) return record_;
    auto& catalogue = engine::Engine::Current().Get<engine::Catalogue>();
    if (!catalogue.Has<T>(name_)) return nullptr;
    try {
      record_ = catalogue.Load<T>(name_).WaitForCompletion();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
    return record_;
  }

 private:
  std::string name_;
  mutable std::shared_ptr<const T> record_;
};

template <class T>
engine::Json StewEncode(engine::JsonWriter& w, const NamedRef<T>& ref) {
  if (!ref.IsSet()) return nullptr;
  if (auto* collector = w.Get<RefCollector>()) {
    std::string name = ref.Name();
    collector->seen.push_back(
        {std::string(T::kTypeName), name, [name](engine::Catalogue& c) { return c.Has<T>(name); }});
  }
  return ref.Name();
}

template <class T>
void StewDecode(engine::JsonReader& r, const engine::Json& json, NamedRef<T>& ref) {
  if (json.is_null()) {
    ref = NamedRef<T>();
    return;
  }
  if (!json.is_string()) r.Fail("expected a record name");
  ref = NamedRef<T>(json.get<std::string>());
}

/// Inclusive float range.
struct FloatMinMax {
  float min = 0;
  float max = 0;
  /// Uniform in [min, max] from the engine's random source.
  float GetValue() const;
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

/// Inclusive integer range.
struct IntMinMax {
  int min = 0;
  int max = 0;
  /// An integer in [min, max] from the engine's random source.
  int GetValue() const;
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

/// One row of a map.
struct MapLayer {
  /// The row's kind where it is not randomised.
  NodeType nodeType = NodeType::MinorEnemy;
  /// Gap to the row below, map units.
  FloatMinMax distanceFromPreviousLayer;
  /// Column spacing, map units.
  float nodesApartDistance = 0;
  /// 0..1: strength of the position jitter.
  float randomizePosition = 0;
  /// 0..1: chance that a node takes one of the config's random kinds.
  float randomizeNodes = 0;
  template <class V>
  void Fields(V& v) {
    v("nodeType", nodeType);
    v("distanceFromPreviousLayer", distanceFromPreviousLayer);
    v("nodesApartDistance", nodesApartDistance);
    v("randomizePosition", randomizePosition);
    v("randomizeNodes", randomizeNodes);
  }
};

class NodeBlueprint : public ConfigRecord {
 public:
  /// The record's name; the catalogue address it is found under.
  std::string name;
  /// Sprite address, "<atlas>/<frame>".
  std::string sprite;
  NodeType nodeType = NodeType::MinorEnemy;

  int RecordId() const override { return -1; }
  std::string_view Kind() const override { return "node blueprint"; }
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("sprite", sprite);
    v("nodeType", nodeType);
  }
  STEW_REFLECT(NodeBlueprint, ConfigRecord)
};

class MapConfig : public ConfigRecord {
 public:
  std::string name;
  std::vector<NamedRef<NodeBlueprint>> nodeBlueprints;
  /// Kinds a node may be switched to at random.
  std::vector<NodeType> randomNodes{NodeType::Mystery, NodeType::Store, NodeType::Treasure,
                                    NodeType::MinorEnemy, NodeType::RestSite};
  /// How many distinct columns the paths use in the row below the boss.
  IntMinMax numOfPreBossNodes;
  /// How many distinct start columns the paths use.
  IntMinMax numOfStartingNodes;
  /// Paths beyond the larger of the two counts (below 0 counts as 0).
  int extraPaths = 0;
  /// Start row first, boss row last.
  std::vector<MapLayer> layers;
  /// Nodes that the random shifts bring closer than this (map units) are pushed apart; 0 leaves them.
  float nodesMinDistance = 0;

  /// Grid cells per row: the larger of the two counts' maxima.
  int GridWidth() const { return std::max(numOfPreBossNodes.max, numOfStartingNodes.max); }
  /// The blueprints that can be read, in order (a missing one is left out).
  std::vector<std::shared_ptr<const NodeBlueprint>> Blueprints() const;
  /// The first blueprint called `blueprintName`, or null.
  std::shared_ptr<const NodeBlueprint> Blueprint(const std::string& blueprintName) const;

  int RecordId() const override { return -1; }
  std::string_view Kind() const override { return "map config"; }
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("nodeBlueprints", nodeBlueprints);
    v("randomNodes", randomNodes);
    v("numOfPreBossNodes", numOfPreBossNodes);
    v("numOfStartingNodes", numOfStartingNodes);
    v("extraPaths", extraPaths);
    v("layers", layers);
    v("nodesMinDistance", nodesMinDistance);
  }
  STEW_REFLECT(MapConfig, ConfigRecord)
};

/// The config of that name from the current engine's catalogue, or null.
std::shared_ptr<const MapConfig> LoadMapConfig(const std::string& name);

}  // namespace game::Map
