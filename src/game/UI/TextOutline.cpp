/*
 * Thickens a mesh into an outline by adding eight shifted, recoloured copies before the original.
 * Later vertices draw on top, so the original goes in last; a mesh of n vertices grows to 9n.
 */
#include "game/UI/TextOutline.h"

#include <array>

namespace game {

void TextOutline::ModifyMesh(std::vector<engine::Vertex>& mesh) {
  if (mesh.empty() || distance <= 0) return;
  // 0.7071 is about 1/√2, so a diagonal shift is as long as a straight one: with distance 3, e is
  // about 2.12.
  const float d = distance, e = distance * 0.7071f;
  const std::array<glm::vec2, 8> offsets{glm::vec2(d, 0),  glm::vec2(-d, 0), glm::vec2(0, d),
                                         glm::vec2(0, -d), glm::vec2(e, e),  glm::vec2(-e, e),
                                         glm::vec2(e, -e), glm::vec2(-e, -e)};
  const glm::u8vec4 ink = engine::ColourBytes(colour);
  std::vector<engine::Vertex> out;
  out.reserve(mesh.size() * (offsets.size() + 1));
  for (glm::vec2 o : offsets)
    for (engine::Vertex v : mesh) {
      v.position += glm::vec3(o, 0);
      // The outline keeps the glyph's own coverage (alpha), in the outline colour.
      v.colour = glm::u8vec4(ink.r, ink.g, ink.b, static_cast<std::uint8_t>(ink.a * v.colour.a / 255));
      out.push_back(v);
    }
  out.insert(out.end(), mesh.begin(), mesh.end());
  mesh = std::move(out);
}

}  // namespace game
