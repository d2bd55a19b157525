#pragma once
// Tiles on the cells of the Grid on a parent object: each tile is a sprite and a colour. The
// TilemapRenderer beside it draws them, each sprite's pivot on its cell's centre.
#include <array>
#include <map>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Grid.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Tile {
  SpriteRef sprite;
  glm::vec4 colour{1};
  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    v("colour", colour);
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

  template <class V>
  void Fields(V& v) {
    v("tiles", tiles_);
  }
  STEW_REFLECT(Tilemap, Component)

 private:
  std::map<glm::ivec3, Tile, CellLess> tiles_;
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
