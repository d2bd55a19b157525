#pragma once
// The map's connection lines: a dotted line in the world (LineRenderer) and its interface twin
// (UILineRenderer). Both draw their sprite (a dot) once per repeat of the texture along the polyline of
// their points, which are local to their object; DottedLineRenderer keeps the repeat count in step with
// the line's length, so the dots keep their spacing whatever the length.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace game::Map {

/// Where the dots of a polyline go: `count` centres at equal steps along it, half a step from each end.
std::vector<glm::vec2> DotCentres(const std::vector<glm::vec3>& points, int count);

class LineRenderer : public engine::Drawable {
 public:
  std::vector<glm::vec3> positions;
  /// World units of one texture repeat: the spacing of the dots.
  float widthMultiplier = 30;
  /// World size of a dot.
  float dotSize = 16;
  /// x: repeats of the texture along the line (set by DottedLineRenderer).
  glm::vec2 textureScale{1, 1};
  glm::vec4 colour{1};
  engine::SpriteRef sprite;
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  void SetColor(glm::vec4 c) { colour = c; }
  void Submit(engine::DrawList& list, const engine::Camera& camera) override;
  std::optional<engine::Bounds> WorldBounds() const override;
  std::string SpriteName() const override { return sprite ? sprite->address : std::string(); }

  template <class V>
  void Fields(V& v) {
    v("widthMultiplier", widthMultiplier);
    v("dotSize", dotSize);
    v("colour", colour);
    v("sprite", sprite);
    v("sortingLayer", sortingLayer);
    v("orderInLayer", orderInLayer);
  }
  STEW_REFLECT(LineRenderer, engine::Drawable)
};

class UILineRenderer : public engine::Graphic {
 public:
  /// Layout units of one texture repeat: the spacing of the dots.
  float widthMultiplier = 30;
  /// Layout size of a dot.
  float dotSize = 16;
  void SetPoints(std::vector<glm::vec3> points);
  const std::vector<glm::vec3>& Points() const { return points_; }
  glm::vec2 TextureScale() const { return textureScale_; }
  void SetTextureScale(glm::vec2 s);
  const engine::AtlasPage* Page() override { return sprite_ ? sprite_->page.get() : nullptr; }
  std::string SpriteName() const override { return sprite_ ? sprite_->address : std::string(); }

  template <class V>
  void Fields(V& v) {
    v("widthMultiplier", widthMultiplier);
    v("dotSize", dotSize);
    v("sprite", sprite_);
    if constexpr (std::is_same_v<V, engine::JsonReader>) MarkDirty();
  }
  STEW_REFLECT(UILineRenderer, engine::Graphic)

 protected:
  void BuildMesh(std::vector<engine::Vertex>& mesh) override;

 private:
  std::vector<glm::vec3> points_;
  glm::vec2 textureScale_{1, 1};
  engine::SpriteRef sprite_;
};

/// On a line object: sets the texture repeat to (distance between the first and last points ÷ the
/// line's width, 1) at start, and every frame while `scaleInUpdate` is on.
class DottedLineRenderer : public engine::Component {
 public:
  bool scaleInUpdate = false;
  void ScaleMaterial();
  void WhenStarted() override;
  void EachFrame() override;

  template <class V>
  void Fields(V& v) {
    v("scaleInUpdate", scaleInUpdate);
  }
  STEW_REFLECT(DottedLineRenderer, engine::Component)
};

}  // namespace game::Map
