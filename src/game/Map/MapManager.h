#pragma once
// Owns the node map on screen: builds fresh maps from its config, stores the map under the preference
// "Map" (indented JSON, see MapModel.h) after every move and at quit, and on its first start restores the
// stored map unless that map's run reached the boss; a stored map whose last node's fight was left
// unfinished opens that fight again, from its start. A stored map that cannot be read, or that names a
// point, config or blueprint the game does not have, is logged and the fresh map stays (it is stored
// over at the next move). Not the island's tile-map service.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/Map/MapConfig.h"
#include "game/Map/MapModel.h"

namespace game::Map {

class MapView;

class MapManager : public engine::Component {
 public:
  static constexpr std::string_view kPreferenceKey = "Map";

  NamedRef<MapConfig> config;
  engine::Ref<MapView> view;

  const std::shared_ptr<Map>& CurrentMap() const { return currentMap_; }

  /// A fresh map from `config`, logged as JSON and shown.
  void GenerateNewMap();
  /// Writes the current map under "Map" and flushes the preferences; nothing without a map.
  void SaveMap();
  /// Hides the map window and sends the player home through the title window. A move still waiting
  /// out its delay is taken back first; otherwise the stored map stays.
  void ExitMap();
  /// The fight of the path's last node has ended (won or lost): it is no longer unfinished, and the map
  /// is stored so.
  void FightFinished();

  /// Why a stored map cannot be shown by `view`, or none when it can.
  static std::optional<std::string> Unusable(const Map& stored, const MapView* view);

  void WhenStarted() override;
  void WhenQuitting() override { SaveMap(); }

  template <class V>
  void Fields(V& v) {
    v("config", config);
    v("view", view);
  }
  // Named apart from the island's MapManager.
 public:
  static constexpr std::string_view kTypeName = "Map.MapManager";
  std::string_view TypeName() const override { return kTypeName; }
  void WriteFields(::engine::JsonWriter& w) const override;
  void ReadFields(::engine::JsonReader& r) override;

 private:
  void Restore();
  std::shared_ptr<Map> currentMap_;
};

}  // namespace game::Map
