#pragma once
// Draws one sprite at its object's transform: world size is the sprite's size over its pixels per unit,
// and the object's position sits at the sprite's pivot. A material float "_FillAmount" (0..1) shows only
// the left part of the sprite, as for a gauge.
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The four corners of `sprite` (pivot at the local origin) through `toWorld`, in DrawList order.
/// `fill` keeps the left fraction of the sprite.
void MakeSpriteQuad(Vertex (&out)[4], const Sprite& sprite, const glm::mat4& toWorld, glm::vec4 colour,
                    bool flipX = false, bool flipY = false, float fill = 1);

class SpriteRenderer : public Drawable {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  glm::vec4 Colour() const { return colour_; }
  void SetColour(glm::vec4 colour) { colour_ = colour; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
  int OrderInLayer() const { return orderInLayer_; }
  void SetOrderInLayer(int order) { orderInLayer_ = order; }

  /// The material as shared with others; null draws with the plain sprite shader.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material, copied from the shared one (or a plain one) on first use, so that
  /// changing its colour or properties touches no other renderer.
  Material& InstanceMaterial();

  void Submit(DrawList& list, const Camera& camera) override;
  std::optional<Bounds> WorldBounds() const override;
  std::string SpriteName() const override { return sprite_ ? sprite_->address : std::string(); }

  template <class V>
  void Fields(V& v) {
    v("sprite", sprite_);
    v("colour", colour_);
    v("flipX", flipX_);
    v("flipY", flipY_);
    v("sortingLayer", sortingLayer_);
    v("orderInLayer", orderInLayer_);
    v("material", material_);
  }
  STEW_REFLECT(SpriteRenderer, Drawable)

 private:
  bool Corners(Vertex (&out)[4]) const;

  SpriteRef sprite_;
  glm::vec4 colour_{1};
  bool flipX_ = false;
  bool flipY_ = false;
  std::string sortingLayer_ = "Default";
  int orderInLayer_ = 0;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

/// Vertex colour from a 0..1 colour.
glm::u8vec4 ToBytes(glm::vec4 colour);
/// World bounds of a quad's corners.
Bounds QuadBounds(const Vertex (&v)[4]);

}  // namespace engine
