#pragma once
// A sprite is a rectangle of an atlas page with a pivot and an optional nine-slice border. Sprites come
// from baked atlases (see Atlases.h) and are shared, immutable values; templates name them by address
// "<atlas>/<frame>".
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Json.h"

namespace engine {

/// One page (a texture) of an atlas. The GPU texture is made on first draw, so headless runs that never
/// draw never load pixels.
struct AtlasPage {
  virtual ~AtlasPage() = default;
  /// Pages made in memory (glyph pages) give their RGBA pixels, rows from the bottom, and a version that
  /// changes with them; the renderer uploads again when the version moves. Baked pages give null.
  virtual const std::uint8_t* MemoryPixels() const { return nullptr; }
  virtual std::uint64_t MemoryVersion() const { return 0; }

  std::string file;  // absolute path of the baked PNG
  glm::ivec2 size{0};
  unsigned glTexture = 0;  // 0 until uploaded; owned by the renderer
  int id = 0;              // unique per page, for batching
};

struct Sprite {
  std::string address;  // "<atlas>/<frame>"
  std::shared_ptr<AtlasPage> page;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (bottom left), u1, v1 (top right)
  glm::vec2 size{0};         // pixels = layout units
  glm::vec2 pivot{0.5f};     // 0..1 from the bottom left
  glm::vec4 border{0};       // nine-slice: left, bottom, right, top, in pixels
  float pixelsPerUnit = 1;   // world size = size / pixelsPerUnit
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// A sprite field reads and writes as its address, or null. Reading finds it through the current
/// engine's Atlases; a missing sprite reads as null with a warning.
Json StewEncode(JsonWriter& writer, const SpriteRef& sprite);
void StewDecode(JsonReader& reader, const Json& json, SpriteRef& sprite);

}  // namespace engine
