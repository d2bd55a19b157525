/*
 * Keeps quads as items that index into one shared vertex array, so sorting moves only the items
 * and their first-vertex indices stay valid.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::AddQuad(const SortKey& key, const AtlasPage* page, const Vertex (&v)[4],
                       const Material* material, std::optional<ClipRect> clip) {
  // The array's size is read before the vertices go in, so it is the index of this quad's first
  // one.
  items_.push_back({key, page, material, clip, static_cast<std::uint32_t>(vertices_.size()), 1});
  vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

void DrawList::AddQuads(const SortKey& key, const AtlasPage* page, const std::vector<Vertex>& vertices,
                        const Material* material, std::optional<ClipRect> clip) {
  if (vertices.size() < 4) return;
  items_.push_back({key, page, material, clip, static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertices.size() / 4)});
  // Drops an incomplete last quad: 10 vertices count as 2 quads and 8 are copied.
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + (vertices.size() / 4) * 4);
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
