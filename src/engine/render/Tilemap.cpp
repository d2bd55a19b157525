/*
 * Stores tiles sparsely by cell, makes the objects that some of them name, and draws their
 * sprites. Rows are expanded into tiles at creation, and objects follow when the map is first
 * enabled or asked for one while enabled. Edits raise a version number, which the renderer
 * compares, along with the transform, colour and grid layout, to decide whether its cached
 * world-space quads still hold. Both drawing and bounds refresh that cache first, so either may be
 * called before the other.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The length of the UTF-8 character that starts with `lead` (1 for a stray continuation byte).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}
}  // namespace

// The tile built here names no object, so one standing at the cell from an earlier tile is
// dropped.
void Tilemap::SetTile(glm::ivec3 cell, SpriteRef sprite, glm::vec4 colour) {
  Tile tile;
  tile.sprite = std::move(sprite);
  tile.colour = colour;
  if (!tile.sprite) tile = Tile{};
  SetTile(cell, tile);
}

void Tilemap::SetTile(glm::ivec3 cell, const Tile& tile) {
  auto it = tiles_.find(cell);
  // Only a changed template name drops the object; a new sprite or colour on the same name keeps
  // the existing one.
  if (it != tiles_.end() && !(it->second.gameObject == tile.gameObject)) DropObject(cell);
  if (tile.Empty()) {
    DropObject(cell);
    tiles_.erase(cell);
  } else {
    tiles_[cell] = tile;
    if (live_ && !tile.gameObject.empty() && !objects_.count(cell)) MakeObject(cell, tile);
  }
  ++version_;
}

SceneObject* Tilemap::GetInstantiatedObject(glm::ivec3 cell) {
  // Covers a caller that asks before WhenEnabled has run on this map.
  if (IsActiveAndEnabled() && !live_) InstantiateObjects();
  auto it = objects_.find(cell);
  if (it == objects_.end()) return nullptr;
  // The entry can outlast its object when something else destroyed it, so both cases read as null.
  SceneObject* obj = it->second.GetOrNull();
  return obj && !obj->IsDestroyed() ? obj : nullptr;
}

void Tilemap::InstantiateObjects() {
  // Nothing here sets this back to false, so enabling the map again does not rebuild its objects.
  live_ = true;
  for (auto& [cell, tile] : tiles_)
    if (!tile.gameObject.empty() && !objects_.count(cell)) MakeObject(cell, tile);
}

void Tilemap::MakeObject(glm::ivec3 cell, const Tile& tile) {
  std::shared_ptr<const Template> tmpl;
  // A failed load or build leaves no entry in objects_, so a later InstantiateObjects call tries
  // the cell again.
  try {
    tmpl = Engine::Current().Get<Catalogue>().Load<Template>(tile.gameObject).WaitForCompletion();
  } catch (const std::exception& e) {
    Log::Error("tile map " + Object().Name() + ": no template \"" + tile.gameObject + "\" (" + e.what() +
               ")");
    return;
  }
  if (!tmpl) {
    Log::Error("tile map " + Object().Name() + ": no template \"" + tile.gameObject + "\"");
    return;
  }
  try {
    SceneObject& made = Instantiate(*tmpl, &Object());
    const Grid* grid = GetGrid();
    // Without a grid the cell numbers serve as the position: cell (3, 2, 0) sits at (3, 2, 0).
    made.SetLocalPosition(grid ? grid->CellCenterLocal(cell) : glm::vec3(cell));
    objects_[cell] = Ref<SceneObject>(&made);
  } catch (const std::exception& e) {
    Log::Error("tile map " + Object().Name() + ": template \"" + tile.gameObject +
               "\" cannot be built: " + e.what());
  }
}

void Tilemap::DropObject(glm::ivec3 cell) {
  auto it = objects_.find(cell);
  if (it == objects_.end()) return;
  if (SceneObject* obj = it->second.GetOrNull(); obj && !obj->IsDestroyed()) obj->Destroy();
  objects_.erase(it);
}

void Tilemap::ExpandRows() {
  const int count = static_cast<int>(rows_.size());
  for (int r = 0; r < count; ++r) {
    const std::string& row = rows_[static_cast<size_t>(r)];
    int x = 0;
    // x counts characters while i counts bytes, so a two-byte character still fills one column.
    // The step also runs on continue, which lets blanks and unknown characters take up their
    // column.
    for (size_t i = 0; i < row.size(); ++x) {
      // A character cut short at the end of the row is clamped to the bytes that are left.
      size_t len = std::min(CharLength(static_cast<unsigned char>(row[i])), row.size() - i);
      std::string ch = row.substr(i, len);
      i += len;
      if (ch == "." || ch == " ") continue;
      // Flips the rows so that y grows upwards: with two rows and origin 0, the third character of
      // the first row lands on (2, 1, 0).
      glm::ivec3 cell = origin_ + glm::ivec3(x, count - 1 - r, 0);
      auto it = legend_.find(ch);
      if (it == legend_.end()) {
        Log::Error("tile map " + Object().Name() + ": row " + std::to_string(r + 1) + " has \"" + ch +
                   "\", which the legend does not hold");
        continue;
      }
      // Overwrites a tile already stored at this cell. Its object is left for InstantiateObjects.
      tiles_[cell] = it->second;
    }
  }
  ++version_;
}

void Tilemap::WhenCreated() {
  if (!rows_.empty()) ExpandRows();
}

void Tilemap::WhenEnabled() {
  if (!live_) InstantiateObjects();
}

void Tilemap::WhenDestroyed() { objects_.clear(); }

const Tile* Tilemap::GetTile(glm::ivec3 cell) const {
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? nullptr : &it->second;
}

// DropObject erases the entry even when its object is already gone, so the loop ends.
void Tilemap::ClearAllTiles() {
  while (!objects_.empty()) DropObject(objects_.begin()->first);
  tiles_.clear();
  ++version_;
}

std::optional<CellBounds> Tilemap::UsedBounds() const {
  if (tiles_.empty()) return std::nullopt;
  // Starts from a real cell, since starting from zero would stretch a map that lies wholly away
  // from the origin.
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
  // The layout stays zero when there is no grid, so gaining or losing one normally shows up as a
  // change too.
  if (cache_.tiles == key.tiles && cache_.transform == key.transform && cache_.colour == key.colour &&
      cache_.layout == key.layout && cache_.built)
    return;
  // The fresh key carries empty pages and bounds, so this also discards the old quads. A map
  // without a grid then draws nothing and has no bounds.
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
    // Quads are grouped by page because each AddQuads call takes a single page.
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
  // One key serves the whole map, so its tiles sort against other drawables as a unit.
  SortKey key{SortingLayers::Index(sortingLayer_), orderInLayer_, Object().Position().z, 0};
  for (auto& [page, vertices] : cache_.pages) list.AddQuads(key, page, vertices, material_.get());
}

std::optional<Bounds> TilemapRenderer::WorldBounds() const {
  Rebuild();
  return cache_.bounds;
}

}  // namespace engine
