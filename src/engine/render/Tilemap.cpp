#include "engine/render/Tilemap.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Tilemap::SetTile(glm::ivec3 cell, SpriteRef sprite, glm::vec4 colour) {
  if (sprite)
    tiles_[cell] = Tile{std::move(sprite), colour};
  else
    tiles_.erase(cell);
  ++version_;
}

const Tile* Tilemap::GetTile(glm::ivec3 cell) const {
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? nullptr : &it->second;
}

void Tilemap::ClearAllTiles() {
  tiles_.clear();
  ++version_;
}

std::optional<CellBounds> Tilemap::UsedBounds() const {
  if (tiles_.empty()) return std::nullopt;
  CellBounds b{tiles_.begin()->first, tiles_.begin()->first};
  for (auto& [cell, tile] : tiles_) {
    b.min = glm::min(b.min, cell);
    b.max = glm::max(b.max, cell);
  }
  return b;
}

Grid* Tilemap::GetGrid() const { return Object().GetInParent<Grid>(); }

void TilemapRenderer::Rebuild() const {
  const Tilemap* map = Get<Tilemap>();
  const Grid* grid = map ? map->GetGrid() : nullptr;
  Cache key;
  key.tiles = map ? map->Version() : 0;
  key.transform = Object().TransformVersion();
  key.colour = colour_;
  if (grid) key.layout = {grid->CellSize(), grid->CellGap(), grid->Origin()};
  if (cache_.tiles == key.tiles && cache_.transform == key.transform && cache_.colour == key.colour &&
      cache_.layout == key.layout && cache_.built)
    return;
  cache_ = std::move(key);
  cache_.built = true;
  if (!map || !grid) return;
  // Cells are laid out by the grid's settings in this object's own space (a child of the grid).
  const glm::mat4& toWorld = Object().LocalToWorld();
  for (auto& [cell, tile] : map->Tiles()) {
    if (!tile.sprite || tile.sprite->pixelsPerUnit <= 0) continue;
    Vertex v[4];
    MakeSpriteQuad(v, *tile.sprite, glm::translate(toWorld, grid->CellCenterLocal(cell)),
                   tile.colour * colour_);
    const AtlasPage* page = tile.sprite->page.get();
    auto it =
        std::find_if(cache_.pages.begin(), cache_.pages.end(), [&](auto& p) { return p.first == page; });
    if (it == cache_.pages.end()) it = cache_.pages.insert(cache_.pages.end(), {page, {}});
    it->second.insert(it->second.end(), std::begin(v), std::end(v));
    Bounds b = QuadBounds(v);
    if (!cache_.bounds)
      cache_.bounds = b;
    else
      cache_.bounds = Bounds{glm::min(cache_.bounds->min, b.min), glm::max(cache_.bounds->max, b.max)};
  }
}

void TilemapRenderer::Submit(DrawList& list, const Camera&) {
  Rebuild();
  SortKey key{SortingLayers::Index(sortingLayer_), orderInLayer_, Object().Position().z, 0};
  for (auto& [page, vertices] : cache_.pages) list.AddQuads(key, page, vertices, material_.get());
}

std::optional<Bounds> TilemapRenderer::WorldBounds() const {
  Rebuild();
  return cache_.bounds;
}

}  // namespace engine
