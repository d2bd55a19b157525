#pragma once
// Base of every component that draws (sprite renderers, tile maps, widgets, lines). The renderer asks
// each live drawable that a camera sees for its quads; the playtest's `see` asks for its bounds, which
// needs no drawing.
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// World-space axis-aligned bounds.
struct Bounds {
  glm::vec2 min{0};
  glm::vec2 max{0};
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

class Drawable : public Component {
 public:
  /// Adds this component's quads. `camera` is the camera being drawn for.
  virtual void Submit(DrawList& list, const Camera& camera) = 0;
  /// Bounds in world space, or nothing when it shows nothing.
  virtual std::optional<Bounds> WorldBounds() const = 0;
  /// The sprite shown, for `see`; empty when none.
  virtual std::string SpriteName() const { return {}; }
  /// A widget, drawn through its canvas's camera rather than as a thing in the world.
  virtual bool IsWidget() const { return false; }
  /// The text shown, for `see`; empty when none.
  virtual std::string ShownText() const { return {}; }

  STEW_REFLECT(Drawable, Component)
};

}  // namespace engine
