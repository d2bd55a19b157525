#pragma once
// An anchored box: a widget's rectangle, laid out from its parent's rectangle by anchors, pivot, anchored
// position and size delta. It owns its object's local x and y (z is left alone). The rectangle is worked
// out on demand and again only when an input or the parent's rectangle changed.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// An axis-aligned rectangle by its corners.
struct UiRect {
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const UiRect&) const = default;
};

class RectBox : public Component {
 public:
  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 v) { Set(anchorMin_, v); }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 v) { Set(anchorMax_, v); }
  /// Sets both anchors.
  void SetAnchors(glm::vec2 min, glm::vec2 max) { Set(anchorMin_, min), Set(anchorMax_, max); }
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 v) { Set(pivot_, v); }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 v) { Set(anchoredPosition_, v); }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 v) { Set(sizeDelta_, v); }

  /// The rectangle in the object's own units, the pivot at the origin.
  UiRect Rect();
  /// Corners in world units: bottom left, bottom right, top right, top left.
  std::array<glm::vec3, 4> WorldCorners();
  /// World-space axis-aligned bounds of the corners.
  UiRect WorldRect();
  /// Whether a world point falls inside the rectangle.
  bool ContainsWorld(glm::vec2 world);
  /// ContainsWorld on the rectangle as last laid out, for a box laid out since its inputs last changed
  /// (the interface's walk lays out every box it lists).
  bool LaidOutContainsWorld(glm::vec2 world) const { return rect_.Contains(WorldToLocal(world)); }
  /// A world point in the rectangle's own units.
  glm::vec2 WorldToLocal(glm::vec2 world) const;

  /// Changes whenever the rectangle's size or pivot changes (graphics rebuild on it).
  unsigned LayoutVersion();
  /// As LayoutVersion, for a walk down a tree whose structure has not changed since it looked up
  /// `parent`, the box of this object's parent (null when it has none).
  unsigned LayoutVersionUnder(RectBox* parent);
  /// How often the rectangle was worked out (for tests of the caching).
  int Rebuilds() const { return rebuilds_; }

  /// While one lives, each box works out its rectangle at most once: a canvas's walk lays out its tree
  /// top down, and nothing in it changes what a box's rectangle comes from once that box is done.
  class LayoutPass {
   public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;
  };

  /// A canvas drives its own box: a fixed size, no parent, its transform left to the canvas.
  void Drive(glm::vec2 size, glm::vec2 pivot);
  bool Driven() const { return driven_; }

  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
  }
  STEW_REFLECT(RectBox, Component)

 private:
  static void Set(glm::vec2& field, glm::vec2 v) {
    if (field != v) SceneObject::NoteChange();
    field = v;
  }
  void Update();
  void Update(RectBox* parent);

  // What a layout reads comes first, so that a box found unchanged costs few cache lines.
  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, anchoredPosition_{0}, sizeDelta_{100};
  static inline std::uint64_t pass_ = 0;  // the live LayoutPass, 0 for none
  static inline std::uint64_t lastPass_ = 0;
  std::uint64_t donePass_ = 0;
  unsigned version_ = 1;
  bool computed_ = false;
  bool driven_ = false;
  glm::vec2 drivenSize_{0};

  // What the rectangle was last worked out from.
  struct Inputs {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    const RectBox* parent;
    unsigned parentVersion;
    bool driven;
    glm::vec2 drivenSize;
    bool operator==(const Inputs&) const = default;
  };
  Inputs seen_{};
  UiRect rect_;
  glm::vec2 position_{0};
  int rebuilds_ = 0;
  // The parent's box, looked up again when the parent or its components change.
  const SceneObject* parentObject_ = nullptr;
  std::uint64_t parentComponents_ = 0;
  RectBox* parentBox_ = nullptr;
  // The world-to-local matrix as of the object's transform version (the hit test asks every frame).
  mutable glm::mat4 inverse_{1.0f};
  mutable unsigned inverseVersion_ = 0;
};

}  // namespace engine
