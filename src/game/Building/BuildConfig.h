#pragma once
// One kind of island building as the scene authors it: its name, cell kind, footprint and the tile that
// marks it on the object map.
#include <string>

#include "engine/render/Tilemap.h"
#include "game/Config/ConfigEnums.h"

namespace game {

struct BuildConfig {
  std::string buildName;
  TileType tileType = TileType::Water;
  int sizeX = 0;
  int sizeY = 0;
  /// The object map's tile of this kind; only its sprite identifies it.
  engine::Tile tile;

  /// Whether `other` is this kind's tile (the same sprite address).
  bool IsTile(const engine::Tile* other) const {
    return other && tile.sprite && other->sprite && other->sprite->address == tile.sprite->address;
  }

  template <class V>
  void Fields(V& v) {
    v("buildName", buildName);
    v("tileType", tileType);
    v("sizeX", sizeX);
    v("sizeY", sizeY);
    v("tile", tile);
  }
};

}  // namespace game
