#pragma once
// What every drawable component hands the renderer: textured quads with a sort key. Sprites and widgets
// go through the same list, so one order holds for both, and consecutive quads on the same page with the
// same material and clip become one draw call.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class Material;

struct Vertex {
  glm::vec3 position;  // world units (a canvas in screen mode: layout units)
  glm::vec2 uv;
  glm::u8vec4 colour;
};

/// Order: sorting layer, then order in layer, then depth (farther first: larger z draws earlier), then
/// the order of submission (tree order for widgets).
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
  std::uint64_t sequence = 0;
  bool operator<(const SortKey& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (depth != o.depth) return depth > o.depth;
    return sequence < o.sequence;
  }
};

/// A scissor rectangle in the same units as the vertices.
struct ClipRect {
  glm::vec2 min{0};
  glm::vec2 max{0};
  bool operator==(const ClipRect&) const = default;
};

struct DrawItem {
  SortKey key;
  const AtlasPage* page = nullptr;  // null: plain white
  const Material* material = nullptr;
  std::optional<ClipRect> clip;
  std::uint32_t firstVertex = 0;  // four vertices a quad, in the list's vertex array
  std::uint32_t quadCount = 0;
};

class DrawList {
 public:
  /// Vertices in order bottom left, bottom right, top right, top left.
  void AddQuad(const SortKey& key, const AtlasPage* page, const Vertex (&v)[4],
               const Material* material = nullptr, std::optional<ClipRect> clip = std::nullopt);
  /// Several quads of one item (a text, a nine-sliced image): `vertices` holds four per quad.
  void AddQuads(const SortKey& key, const AtlasPage* page, const std::vector<Vertex>& vertices,
                const Material* material = nullptr, std::optional<ClipRect> clip = std::nullopt);
  void Clear();
  /// Sorts items by key (stable) for drawing.
  void Sort();

  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }

 private:
  std::vector<DrawItem> items_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
