/*
 * Turns a sprite, its object's transform and the material's fill into four world-space vertices.
 * Drawing and bounds both go through Corners, so culling sees the same quad that is submitted. A
 * sprite that cannot be drawn gives no quad and no bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

glm::u8vec4 ToBytes(glm::vec4 colour) {
  // Adding 0.5 makes the truncating conversion round: 0.5 becomes 128. Clamping first keeps 1.0 at
  // 255.
  glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

Bounds QuadBounds(const Vertex (&v)[4]) {
  Bounds b{glm::vec2(v[0].position), glm::vec2(v[0].position)};
  for (const Vertex& x : v) {
    b.min = glm::min(b.min, glm::vec2(x.position));
    b.max = glm::max(b.max, glm::vec2(x.position));
  }
  return b;
}

void MakeSpriteQuad(Vertex (&out)[4], const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 colour,
                    bool flipX, bool flipY, float fill) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  glm::vec2 size = sprite.size / sprite.pixelsPerUnit;
  // Puts the pivot at the origin: a 100 by 50 sprite at 100 pixels per unit with a centred pivot
  // starts at (-0.5, -0.25).
  glm::vec2 lo = -sprite.pivot * size;
  glm::vec2 hi = lo + glm::vec2(size.x * fill, size.y);
  float u0 = sprite.uv.x, v0 = sprite.uv.y, v1 = sprite.uv.w;
  // Cuts the texture by the same share as the width, so a partial fill crops the picture instead
  // of squeezing it.
  float u1 = u0 + (sprite.uv.z - u0) * fill;
  const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  const glm::vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  glm::u8vec4 bytes = ToBytes(colour);
  for (int i = 0; i < 4; ++i) {
    glm::vec2 c = corners[i];
    if (flipX) c.x = -c.x;  // mirrored about the pivot
    if (flipY) c.y = -c.y;
    out[i] = {glm::vec3(toWorld * glm::vec4(c, 0, 1)), uvs[i], bytes};
  }
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& SpriteRenderer::InstanceMaterial() {
  // Copies once; SetSharedMaterial clears the flag, so the next call copies the new material.
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

bool SpriteRenderer::Corners(Vertex (&out)[4]) const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return false;
  float fill = material_ ? material_->Float("_FillAmount", 1) : 1;
  MakeSpriteQuad(out, *sprite_, Object().LocalToWorld(), colour_, flipX_, flipY_, fill);
  return true;
}

void SpriteRenderer::Submit(DrawList& list, const Camera&) {
  Vertex v[4];
  if (!Corners(v)) return;
  SortKey key{SortingLayers::Index(sortingLayer_), orderInLayer_, Object().Position().z, 0};
  list.AddQuad(key, sprite_->page.get(), v, material_.get());
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
  Vertex v[4];
  if (!Corners(v)) return std::nullopt;
  return QuadBounds(v);
}

}  // namespace engine
