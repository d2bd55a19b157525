#pragma once
// Tiles on the cells of the Grid on a parent object: each tile is a sprite, a colour and, when it names
// one, an object template made at its cell. The TilemapRenderer beside it draws the sprites, each
// sprite's pivot on its cell's centre.
//
// Besides single tiles, a map may be written as rows of characters, expanded into tiles when the map is
// created:
//
//   {"type": "Tilemap", "origin": [0, 0, 0], "legend": {"#": {"sprite": "island/grass"},
//    "T": {"gameObject": "Island/Tree"}}, "rows": ["..T#", "####"]}
//
// The first row is the top one; the last row's first character is the cell `origin`, x grows to the
// right and y upwards. '.' and ' ' are no tile; any other character must be in the legend (an unknown
// one is an error line naming it, and its cell stays empty).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Grid.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Tile {
  SpriteRef sprite;
  glm::vec4 colour{1};
  /// Catalogue address of the template made at the tile's cell while the map is live; "" for none.
  std::string gameObject;
  /// The tile asset this piece belongs to, when several pieces (the arms and bends of one path) stand for
  /// one asset; "" when the piece is an asset of its own.
  std::string asset;
  /// Neither a sprite nor an object: setting it clears the cell.
  bool Empty() const { return !sprite && gameObject.empty(); }
  bool operator==(const Tile& o) const {
    return sprite == o.sprite && colour == o.colour && gameObject == o.gameObject && asset == o.asset;
  }
  /// Whether the two stand for the same tile asset: the same asset name when both have one, else the
  /// same sprite and object.
  bool SameAsset(const Tile& o) const {
    if (Empty() || o.Empty()) return !asset.empty() && asset == o.asset;
    if (!asset.empty() && !o.asset.empty()) return asset == o.asset;
    return sprite == o.sprite && gameObject == o.gameObject;
  }
  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    v("colour", colour);
    v("gameObject", gameObject);
    v("asset", asset);
  }
};

struct CellLess {
  bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
    if (a.z != b.z) return a.z < b.z;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  }
};

/// Inclusive range of cells.
struct CellBounds {
  glm::ivec3 min{0};
  glm::ivec3 max{0};
  glm::ivec3 Size() const { return max - min + 1; }
};

class Tilemap : public Component {
 public:
  /// A null sprite clears the cell.
  void SetTile(glm::ivec3 cell, SpriteRef sprite, glm::vec4 colour = glm::vec4(1));
  /// An empty tile clears the cell. The object of the tile that was there goes; the new tile's object is
  /// made at once when the map is live, else when it becomes live.
  void SetTile(glm::ivec3 cell, const Tile& tile);
  /// Null when the cell is empty.
  const Tile* GetTile(glm::ivec3 cell) const;
  bool HasTile(glm::ivec3 cell) const { return tiles_.count(cell) != 0; }
  void ClearAllTiles();
  const std::map<glm::ivec3, Tile, CellLess>& Tiles() const { return tiles_; }
  /// The used cells; nothing when there are none.
  std::optional<CellBounds> UsedBounds() const;
  /// Bumped on every change (renderers rebuild on it).
  unsigned Version() const { return version_; }
  /// The Grid on this object or a parent; null when there is none.
  Grid* GetGrid() const;
  /// The object made for the tile at `cell` (a child of this map at the cell's centre), or null when the
  /// cell has none. Asking makes the map's objects when the map is live and they are not made yet.
  SceneObject* GetInstantiatedObject(glm::ivec3 cell);
  /// Makes the object of every tile that names one and has none yet. A template that cannot be loaded
  /// or built is an error line naming it; that cell stays without an object.
  void InstantiateObjects();

  /// Expands `rows` through `legend` into tiles.
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("tiles", tiles_);
    v("origin", origin_);
    v("legend", legend_);
    v("rows", rows_);
  }
  STEW_REFLECT(Tilemap, Component)

 private:
  void ExpandRows();
  void MakeObject(glm::ivec3 cell, const Tile& tile);
  void DropObject(glm::ivec3 cell);

  std::map<glm::ivec3, Tile, CellLess> tiles_;
  glm::ivec3 origin_{0};
  std::map<std::string, Tile> legend_;
  std::vector<std::string> rows_;
  std::map<glm::ivec3, Ref<SceneObject>, CellLess> objects_;
  bool live_ = false;
  unsigned version_ = 1;
};

class TilemapRenderer : public Drawable {
 public:
  glm::vec4 Colour() const { return colour_; }
  void SetColour(glm::vec4 colour) { colour_ = colour; }
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
  int OrderInLayer() const { return orderInLayer_; }
  void SetOrderInLayer(int order) { orderInLayer_ = order; }
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void Submit(DrawList& list, const Camera& camera) override;
  std::optional<Bounds> WorldBounds() const override;

  template <class V>
  void Fields(V& v) {
    v("colour", colour_);
    v("sortingLayer", sortingLayer_);
    v("orderInLayer", orderInLayer_);
    v("material", material_);
  }
  STEW_REFLECT(TilemapRenderer, Drawable)

 private:
  struct Cache {
    unsigned tiles = 0, transform = 0;
    glm::vec4 colour{-1};
    std::array<glm::vec3, 3> layout{};
    bool built = false;
    std::vector<std::pair<const AtlasPage*, std::vector<Vertex>>> pages;
    std::optional<Bounds> bounds;
  };
  void Rebuild() const;
  mutable Cache cache_;
  glm::vec4 colour_{1};
  std::string sortingLayer_ = "Default";
  int orderInLayer_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
