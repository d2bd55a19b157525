#pragma once
// Base of every widget that draws. Its mesh (quads, four vertices each, in the object's own units) is
// built only when something it depends on changes: a property, the box's size, a mesh effect. Then the
// mesh effects on the same object modify it, in component order. Drawing transforms the cached mesh to
// world units and applies the canvas groups' alpha and the selectable tint, which cost no rebuild.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/ui/RectBox.h"

namespace engine {

class Canvas;

/// Modifies the mesh of the graphic on its object (outlines, shadows, gradients). Call MarkGraphicDirty
/// when an input of the modification changes.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(std::vector<Vertex>& mesh) = 0;
  void WhenEnabled() override { MarkGraphicDirty(); }
  void WhenDisabled() override { MarkGraphicDirty(); }
  STEW_REFLECT(MeshEffect, Component)

 protected:
  void MarkGraphicDirty();
};

class Graphic : public Drawable {
 public:
  /// Colour in 0..1, multiplied into every vertex.
  glm::vec4 Colour() const { return colour_; }
  void SetColour(glm::vec4 c);
  /// Whether the hit test may stop at this graphic.
  bool HitTarget() const { return hitTarget_; }
  void SetHitTarget(bool on) {
    if (hitTarget_ != on) SceneObject::NoteChange();
    hitTarget_ = on;
  }
  const engine::Material* Material() const { return material_; }
  void SetMaterial(const engine::Material* m) { material_ = m; }
  /// A colour multiplied in when drawing (button transitions); changing it rebuilds nothing.
  glm::vec4 Tint() const { return tint_; }
  void SetTint(glm::vec4 t) { tint_ = t; }

  /// The next Mesh() builds again.
  void MarkDirty() { dirty_ = true; }
  /// The mesh in the object's own units, built first if anything changed.
  const std::vector<Vertex>& Mesh();
  /// How often the mesh was built (for tests of the caching).
  int MeshBuilds() const { return builds_; }
  /// The texture page the mesh samples; null for plain white.
  virtual const AtlasPage* Page() { return nullptr; }
  /// Whether the whole mesh samples Page() (a text may spread over several glyph pages).
  virtual bool OnePage() { return true; }
  /// Bounds of Mesh() in world units; empty for an empty mesh.
  std::optional<UiRect> MeshWorldBounds();
  /// Whether drawing at `alpha` (a canvas group's) can change the picture: false when every vertex
  /// would get no alpha and the material blends by it, so that the graphic needs no draw call.
  bool ShowsAt(float alpha);

  RectBox& Box();
  /// The root canvas above this graphic, or null.
  Canvas* GetCanvas() const;

  /// Adds the mesh in world units.
  void SubmitTo(DrawList& list, const SortKey& key, float alpha, std::optional<ClipRect> clip);
  /// Draws for a canvas that renders through `camera`; screen-overlay canvases are drawn by the
  /// canvases' overlay submitter instead.
  void Submit(DrawList& list, const Camera& camera) override;
  bool IsWidget() const override { return true; }
  std::optional<Bounds> WorldBounds() const override;

  void WhenCreated() override;
  void WhenEnabled() override { dirty_ = true; }

  template <class V>
  void Fields(V& v) {
    v("colour", colour_);
    v("hitTarget", hitTarget_);
    if constexpr (std::is_same_v<V, JsonReader>) dirty_ = true;
  }
  STEW_REFLECT(Graphic, Drawable)

 protected:
  /// Fills `mesh` (empty on entry) with quads in the box's units. The default is one plain quad.
  virtual void BuildMesh(std::vector<Vertex>& mesh);
  /// True when something the graphic cannot be told about (its canvas's scale) has changed.
  virtual bool Stale() { return false; }
  /// Hands the world-unit mesh to the list; a graphic on several pages splits it.
  virtual void AddToList(DrawList& list, const SortKey& key, const std::vector<Vertex>& world,
                         std::optional<ClipRect> clip);

  glm::vec4 colour_{1};

 private:
  bool hitTarget_ = true;
  const engine::Material* material_ = nullptr;
  glm::vec4 tint_{1};
  bool dirty_ = true;
  unsigned seenLayout_ = 0;
  int builds_ = 0;
  std::vector<Vertex> mesh_;
  UiRect meshBounds_;           // local units
  std::uint8_t meshAlpha_ = 0;  // the highest vertex alpha
  std::vector<Vertex> scratch_;
};

/// 0..1 colour to bytes.
glm::u8vec4 ColourBytes(glm::vec4 c);
/// Appends one quad: corners of `r`, texture corners `uv` (u0, v0, u1, v1).
void AddRectQuad(std::vector<Vertex>& mesh, UiRect r, glm::vec4 uv, glm::u8vec4 colour);

}  // namespace engine
