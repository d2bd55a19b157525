/*
 * Resolves a config's blueprint references through the catalogue and leaves out those that give
 * null; a lookup by name builds that whole list first and returns the earliest match among
 * duplicates.
 */
#include "game/Map/MapConfig.h"

namespace game::Map {

std::vector<std::shared_ptr<const NodeBlueprint>> MapConfig::Blueprints() const {
  std::vector<std::shared_ptr<const NodeBlueprint>> out;
  for (const auto& ref : nodeBlueprints)
    if (auto b = ref.Get()) out.push_back(std::move(b));
  return out;
}

std::shared_ptr<const NodeBlueprint> MapConfig::Blueprint(const std::string& blueprintName) const {
  for (auto& b : Blueprints())
    if (b->name == blueprintName) return b;
  return nullptr;
}

std::shared_ptr<const MapConfig> LoadMapConfig(const std::string& name) {
  return NamedRef<MapConfig>(name).Get();
}

}  // namespace game::Map
