#pragma once
// An outline round a graphic's mesh (a button's label): the mesh is drawn again `distance` units away in
// eight directions in the outline colour, under the graphic itself.
#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace game {

class TextOutline : public engine::MeshEffect {
 public:
  glm::vec4 colour{0.227f, 0.165f, 0.208f, 1};
  float distance = 3;

  void ModifyMesh(std::vector<engine::Vertex>& mesh) override;

  template <class V>
  void Fields(V& v) {
    v("colour", colour);
    v("distance", distance);
    if constexpr (std::is_same_v<V, engine::JsonReader>) MarkGraphicDirty();
  }
  STEW_REFLECT(TextOutline, engine::MeshEffect)
};

}  // namespace game
