#pragma once
// Canvases: roots of widget trees. A screen-overlay canvas covers the screen: its box is the screen in
// layout units (screen pixels / scale factor, y up as in every box) and its root object is placed and
// scaled (y mirrored) so that world units below it are screen pixels from the top left, y down, which is
// what the renderer's overlay pass takes for vertices and clips. A screen-overlay canvas is a root
// object. A camera canvas stands in the world where its object is and draws through one camera.
//
// The Canvases module keeps the live root canvases, lays them out once a frame (late phase) and walks
// each tree in order, which fixes the draw order (canvas sorting order, then tree order), the canvas
// groups' alpha and hit flags, and the clipping of each graphic. The walk is kept, for the hit test and
// the next frame, until something it reads changes (SceneObject::ChangeCount). Within a canvas, drawing
// may move a graphic past graphics it does not overlap, so that graphics on one page (with one material and
// clip) draw together: the picture is the one of tree order, in fewer draw calls. The app connects the
// renderer:
//   renderer.AddOverlaySubmitter([&](DrawList& l, glm::ivec2 s) { canvases.SubmitOverlay(l, s); });
// camera canvases are drawn through their graphics' Drawable::Submit. The first live canvas also makes
// the EventSystem module, so widgets take input with no more wiring.
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectBox.h"

namespace engine {

class CanvasGroup;
class CanvasScaler;
class ClipBox;

enum class RenderMode { ScreenOverlay = 0, Camera = 1 };
STEW_ENUM_NAMES(RenderMode, {RenderMode::ScreenOverlay, "screenOverlay"}, {RenderMode::Camera, "camera"})

/// Sets an interface setting, noting a change when it differs (the walk is kept while nothing changes).
template <class T>
void Changed(T& field, const T& value) {
  if (!(field == value)) SceneObject::NoteChange();
  field = value;
}

/// What the tree walk found for one graphic.
struct CanvasItem {
  Graphic* graphic = nullptr;
  RectBox* box = nullptr;        // the graphic's box, laid out by the walk (null: it had none)
  std::optional<ClipRect> clip;  // world units
  float alpha = 1;
  bool interactable = true;
  bool blocksHits = true;
  std::uint64_t sequence = 0;  // tree order across canvases (hits go by it)
  // Drawing: the order, grouped by page where nothing in between overlaps; the clip, left out where it
  // cuts nothing; and whether anything shows at all.
  std::uint64_t drawSequence = 0;
  std::optional<ClipRect> drawClip;
  bool drawn = true;
};

class Canvas : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Changed(sortingOrder_, order); }
  engine::RenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(engine::RenderMode m) { Changed(renderMode_, m); }
  /// The camera a camera canvas draws through.
  Ref<engine::Camera> CameraRef() const { return camera_; }
  void SetCamera(Ref<engine::Camera> camera) {
    SceneObject::NoteChange();
    camera_ = camera;
  }
  /// Used when the object has no CanvasScaler.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s) { Changed(scaleFactor_, s); }
  /// The scale in force since the last layout (the scaler's when there is one).
  float EffectiveScale() const { return effectiveScale_; }

  bool DrawsFor(const Camera& camera) const;
  /// Lays out for a screen of `screen` pixels and walks the tree.
  void Refresh(glm::ivec2 screen);
  /// Graphics in draw order, as of the last refresh.
  const std::vector<CanvasItem>& Items() const { return items_; }
  const CanvasItem* ItemOf(const Graphic& g) const;
  void SubmitGraphic(DrawList& list, Graphic& g);
  /// Screen pixels (from the top left) to world units; empty when a camera canvas has no mapping.
  std::optional<glm::vec2> PixelsToWorld(glm::vec2 pixels) const;
  /// World units to screen pixels from the top left.
  std::optional<glm::vec2> WorldToPixels(glm::vec2 world) const;

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("sortingOrder", sortingOrder_);
    v("renderMode", renderMode_);
    v("camera", camera_);
    v("scaleFactor", scaleFactor_);
  }
  STEW_REFLECT(Canvas, Component)

 private:
  friend class Canvases;
  /// The tree below the canvas in walk order, with each object's interface components, kept until the
  /// tree's structure changes: the walk then runs every frame without looking components up.
  struct Node {
    SceneObject* object;
    RectBox* box;
    CanvasGroup* group;
    ClipBox* clipBox;
    size_t graphicsBegin, graphicsEnd;  // into graphics_
    size_t end;                         // one past the last node of its subtree
  };
  void BuildNodes(SceneObject& obj);
  /// `clip` by its index in clips_ (-1 for none): an optional passed down by value stalls every call.
  void Walk(size_t node, RectBox* parentBox, int clip, float alpha, bool interactable, bool blocks);
  /// The clip of clips_[i]: its box's world rectangle within the clip above it.
  ClipRect ClipOf(size_t i);
  /// Works out every clip again and hands each item its own: the walk stands but objects moved.
  void Reclip();
  /// Sets each item's drawSequence, once per refresh.
  void OrderForDrawing();

  int sortingOrder_ = 0;
  engine::RenderMode renderMode_ = engine::RenderMode::ScreenOverlay;
  Ref<engine::Camera> camera_;
  float scaleFactor_ = 1;
  float effectiveScale_ = 1;
  glm::ivec2 screen_{1920, 1080};
  // The object's scaler and box, looked up again when its components change.
  std::uint64_t ownComponents_ = 0;
  CanvasScaler* scaler_ = nullptr;
  RectBox* box_ = nullptr;
  std::vector<Node> nodes_;
  std::vector<Graphic*> graphics_;
  std::uint64_t nodesVersion_ = 0;  // versions start at 1
  std::vector<CanvasItem> items_;
  struct Clip {
    RectBox* box;
    int parent;  // the clip it lies within, -1 for none
    ClipRect rect;
  };
  std::vector<Clip> clips_;    // in walk order, so each comes after the one it lies within
  std::vector<int> itemClip_;  // by item: its clip's index, -1 for none
  mutable std::unordered_map<const Graphic*, size_t> index_;  // made on first use after each walk
  mutable bool indexed_ = false;
  std::uint64_t firstSequence_ = 0;
  bool drawOrdered_ = false;
  struct DrawEntry {
    UiRect bounds;
    bool draws;
    bool lone;  // over several pages
    int level;
    size_t batch;  // by page, material and clip
    size_t id;     // the batch, or an id of its own for a lone graphic
    size_t index;
  };
  std::vector<DrawEntry> drawScratch_, sortedScratch_;
};

/// Scales a canvas with the screen from a reference resolution. `match` blends, in log space, between
/// fitting the width (0) and the height (1).
class CanvasScaler : public Component {
 public:
  glm::vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 r) { Changed(reference_, r); }
  float Match() const { return match_; }
  void SetMatch(float m) { Changed(match_, m); }
  float ScaleFor(glm::ivec2 screen) const;

  template <class V>
  void Fields(V& v) {
    v("referenceResolution", reference_);
    v("match", match_);
  }
  STEW_REFLECT(CanvasScaler, Component)

 private:
  glm::vec2 reference_{1920, 1080};
  float match_ = 0.5f;
};

/// Fades and gates a subtree: alpha multiplies, and nested groups combine (alphas multiply, the flags
/// must all be on).
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { Changed(alpha_, a); }
  /// Off: widgets below are hit but do not react.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { Changed(interactable_, on); }
  /// Off: the hit test looks through the subtree.
  bool BlocksHits() const { return blocksHits_; }
  void SetBlocksHits(bool on) { Changed(blocksHits_, on); }

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha_);
    v("interactable", interactable_);
    v("blocksHits", blocksHits_);
  }
  STEW_REFLECT(CanvasGroup, Component)

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksHits_ = true;
};

/// Clips the graphics below it (and their hits) to its box. Nested clips intersect.
class ClipBox : public Component {
 public:
  void WhenCreated() override;
  STEW_REFLECT(ClipBox, Component)
};

class Canvases : public Module {
 public:
  explicit Canvases(Engine& engine);
  ~Canvases() override;

  void Add(Canvas& c);
  void Remove(Canvas& c);
  /// Root canvases by sorting order (ties: the order they became live).
  std::vector<Canvas*> Sorted() const;
  /// Lays out and walks every root canvas for the input's screen size (or `screen`); kept as it is while
  /// SceneObject::ChangeCount and the screen stay as they were after the last walk, and MoveCount too
  /// when anything is clipped.
  void Refresh();
  void Refresh(glm::ivec2 screen);
  /// The walks made so far (a walk kept as it was counts none).
  std::uint64_t Walks() const { return walks_; }
  /// Adds every screen-overlay canvas, lower sorting order first.
  void SubmitOverlay(DrawList& list, glm::ivec2 screenPixels);
  /// Adds every canvas that draws through `camera`; for renderers that draw widgets by camera rather
  /// than by drawable (use one way or the other).
  void SubmitCamera(DrawList& list, const Camera& camera);

  /// How a camera canvas maps screen pixels to world units and back; the render layer installs it.
  using ToWorld = std::function<std::optional<glm::vec2>(const Component& camera, glm::vec2 pixels)>;
  using ToPixels = std::function<std::optional<glm::vec2>(const Component& camera, glm::vec2 world)>;
  void SetCameraMapping(ToWorld toWorld, ToPixels toPixels);
  const ToWorld& CameraToWorld() const { return toWorld_; }
  const ToPixels& CameraToPixels() const { return toPixels_; }
  glm::ivec2 Screen() const;

 private:
  Engine& engine_;
  std::vector<Canvas*> canvases_;
  // The root canvases among them, in the same order, as of the scene's latest version.
  mutable std::vector<Canvas*> roots_;
  mutable std::uint64_t rootsVersion_ = 0;
  std::uint64_t walkedChanges_ = 0;  // the change count the last walk stands for, 0 for none
  std::uint64_t walkedMoves_ = 0;
  bool walkedClips_ = false;  // whether any item of the walk is clipped
  glm::ivec2 walkedScreen_{0};
  std::uint64_t walks_ = 0;
  ToWorld toWorld_;
  ToPixels toPixels_;
  int lateId_ = 0;
  int overlayId_ = 0;
};

/// Screen pixels (from the top left) in a box's own units; empty when it cannot map.
std::optional<glm::vec2> PixelsToLocal(RectBox& box, glm::vec2 pixels);

/// Screen rectangle of a box as [x, y, w, h] in pixels from the top left (for the playtest's `see`);
/// empty when it is on no canvas or its canvas cannot map.
std::optional<glm::vec4> ScreenRectOf(RectBox& box);

}  // namespace engine
