/*
 * Lays out the canvases, collects their visible graphics and hands these to the renderer.
 * Canvases::Refresh runs in the late phase and again before the overlay is drawn; it either keeps
 * the last walk or has each root canvas refresh itself. A canvas flattens its tree into nodes,
 * then walks them to lay out boxes and record an item per graphic with clip, alpha and hit flags.
 * Draw order is worked out later, on the first submit after a refresh, because it depends on looks
 * that can change while the walk stands. Items and their sequence numbers must therefore exist
 * before OrderForDrawing runs.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// ---- Canvas

void Canvas::WhenCreated() {
  if (!Get<RectBox>()) Object().Add<RectBox>();
}

void Canvas::WhenEnabled() {
  Engine& engine = Engine::Current();
  engine.Get<Canvases>().Add(*this);
  engine.Get<EventSystem>();  // widgets on screen take input without further wiring
}

void Canvas::WhenDisabled() {
  // With no current engine there is no list to leave.
  if (Engine::HasCurrent()) Engine::Current().Get<Canvases>().Remove(*this);
}

bool Canvas::DrawsFor(const Camera& camera) const {
  if (renderMode_ != engine::RenderMode::Camera) return false;
  return camera_.GetOrNull() == &camera;
}

void Canvas::Refresh(glm::ivec2 screen) {
  screen_ = screen;
  // The version is read again after the lookups, because adding a box may itself change it.
  if (ownComponents_ != Object().ComponentsVersion()) {
    if (!Get<RectBox>()) Object().Add<RectBox>();
    scaler_ = Get<CanvasScaler>();
    box_ = Get<RectBox>();
    ownComponents_ = Object().ComponentsVersion();
  }
  CanvasScaler* scaler = scaler_;
  float scale = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFor(screen) : scaleFactor_;
  // Written as a negated test so that NaN is caught along with zero and negative scales; the size
  // below is divided by it.
  if (!(scale > 0)) scale = 1;
  effectiveScale_ = scale;
  RectBox* box = box_;
  // A 1280 by 720 screen at scale 0.5 gives a box of 2560 by 1440 units.
  glm::vec2 size = glm::vec2(screen) / scale;
  SceneObject& o = Object();
  if (renderMode_ == engine::RenderMode::ScreenOverlay) {
    box->Drive(size, {0, 0});
    glm::vec3 p = o.LocalPosition();
    float top = static_cast<float>(screen.y);
    // The root sits at the screen's bottom edge and its y scale is negative. On a screen 720 high
    // at scale 0.5, local y 0 lands on pixel 720 and local y 1440 on 720 - 1440 * 0.5 = 0, the
    // top. Values are written only when they differ, so a settled root is left alone.
    if (p.x != 0 || p.y != top) o.SetLocalPosition({0, top, p.z});
    if (o.LocalScale() != glm::vec3(scale, -scale, 1)) o.SetLocalScale({scale, -scale, 1});
  } else {
    box->Drive(size, {0.5f, 0.5f});
  }
  items_.clear();
  if (indexed_) index_.clear();
  indexed_ = false;
  drawOrdered_ = false;
  // The nodes hold plain pointers to objects and components, so they must be rebuilt before the
  // walk whenever the structure has changed.
  if (nodesVersion_ != o.StructureVersion()) {
    nodes_.clear();
    graphics_.clear();
    BuildNodes(o);
    nodesVersion_ = o.StructureVersion();
  }
  RectBox::LayoutPass pass;
  clips_.clear();
  itemClip_.clear();
  Walk(0, nullptr, -1, 1, true, true);
}

// Example: A and C use one page, B another, in tree order A, B, C, and only A and B overlap. A
// gets level 0, B level 1 and C level 0, so they draw as A, C, B and the first two can share a
// batch. Had C overlapped B, it would get level 2 and stay last.
void Canvas::OrderForDrawing() {
  if (drawOrdered_) return;
  drawOrdered_ = true;
  // Each graphic gets a level: at least that of every earlier graphic it overlaps, one more when that
  // one draws with another page, material or clip. Drawing by level, then by batch, then in tree order
  // keeps every overlapping pair in tree order. A graphic over several pages (a text that mixes
  // faces) batches with nothing; it overlaps nothing else on its level, so it goes right after the
  // batch of its first page, where that run joins it.
  struct Key {
    const AtlasPage* page;
    const engine::Material* material;
    std::optional<ClipRect> clip;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> keys;  // by batch
  auto& entries = drawScratch_;
  entries.clear();
  size_t lone = 0;  // ids of graphics over several pages, apart from the batches'
  for (size_t i = 0; i < items_.size(); ++i) {
    CanvasItem& item = items_[i];
    Graphic& g = *item.graphic;
    // An entry is kept even for a graphic that does not draw, so that every item still gets a
    // drawSequence; submitting skips it by its drawn flag.
    DrawEntry e{{}, false, false, 0, 0, 0, i};
    item.drawClip = item.clip;
    if (auto b = g.MeshWorldBounds()) {
      e.bounds = *b;
      if (const auto& clip = item.clip) {
        constexpr float kSlack = 0.01f;  // layout rounding at a clip's edge
        if (glm::all(glm::greaterThanEqual(b->min, clip->min - kSlack)) &&
            glm::all(glm::lessThanEqual(b->max, clip->max + kSlack)))
          item.drawClip.reset();  // it cuts nothing, so it need not split a batch
        // Overlap is judged on the visible part only, so pieces hidden by a clip do not push other
        // graphics up a level. This uses the item's full clip, even when drawClip was dropped.
        e.bounds.min = glm::max(e.bounds.min, clip->min);
        e.bounds.max = glm::min(e.bounds.max, clip->max);
      }
      e.draws = e.bounds.min.x < e.bounds.max.x && e.bounds.min.y < e.bounds.max.y && g.ShowsAt(item.alpha);
    }
    item.drawn = e.draws;
    if (e.draws) {
      // Using drawClip rather than clip lets a graphic that lies wholly inside its clip batch with
      // unclipped ones.
      Key key{g.Page(), g.Material(), item.drawClip};
      e.batch = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
      if (e.batch == keys.size()) keys.push_back(key);
      e.lone = !g.OnePage();
      // The complement counts down from the largest size_t while batches count up from 0, so a
      // lone graphic's id matches no other and anything overlapping it later goes up a level.
      e.id = e.lone ? ~lone++ : e.batch;
      for (const DrawEntry& before : entries) {
        if (!before.draws) continue;
        // The comparisons are strict: boxes that merely share an edge do not overlap.
        bool overlaps = before.bounds.min.x < e.bounds.max.x && e.bounds.min.x < before.bounds.max.x &&
                        before.bounds.min.y < e.bounds.max.y && e.bounds.min.y < before.bounds.max.y;
        if (overlaps) e.level = std::max(e.level, before.level + (before.id == e.id ? 0 : 1));
      }
    }
    entries.push_back(e);
  }
  sortedScratch_ = entries;
  // Stability matters: overlapping graphics of one batch may share a level, and only their tree
  // order keeps them right.
  std::stable_sort(sortedScratch_.begin(), sortedScratch_.end(), [](const DrawEntry& a, const DrawEntry& b) {
    if (a.level != b.level) return a.level < b.level;
    if (a.batch != b.batch) return a.batch < b.batch;
    return a.lone < b.lone;
  });
  // The canvas hands out its own run of sequence numbers in a new order. Items numbered 5, 6, 7
  // still use 5 to 7 for drawing, so canvases with equal sorting order do not mix.
  std::uint64_t base = items_.empty() ? 0 : items_.front().sequence;
  for (size_t k = 0; k < sortedScratch_.size(); ++k) items_[sortedScratch_[k].index].drawSequence = base + k;
}

// Stores the tree in preorder, inactive objects included. For a root with children A and B, where
// A has one child, the nodes are root, A, A's child, B with ends 4, 3, 3, 4. The entry is reached
// by index after the recursion because nodes_ may have reallocated. An object's graphics are added
// before its children's, which keeps its range contiguous.
void Canvas::BuildNodes(SceneObject& obj) {
  size_t at = nodes_.size();
  nodes_.push_back(
      {&obj, obj.Get<RectBox>(), obj.Get<CanvasGroup>(), obj.Get<ClipBox>(), graphics_.size(), 0, 0});
  for (auto& c : obj.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) graphics_.push_back(g);
  nodes_[at].graphicsEnd = graphics_.size();
  for (size_t i = 0; i < obj.ChildCount(); ++i) BuildNodes(*obj.Child(i));
  nodes_[at].end = nodes_.size();
}

void Canvas::Walk(size_t node, RectBox* parentBox, int clip, float alpha, bool interactable, bool blocks) {
  const Node& n = nodes_[node];
  SceneObject& obj = *n.object;
  // Returning here drops the whole subtree, as the children are visited only from this call.
  if (!obj.ActiveInHierarchy() || obj.IsDestroyed()) return;
  // Lays out every box, so that positions read after the late phase are current. Below the canvas the
  // nodes know each box's parent box.
  if (n.box) node == 0 ? n.box->LayoutVersion() : n.box->LayoutVersionUnder(parentBox);
  if (CanvasGroup* g = n.group; g && g->IsActiveAndEnabled()) {
    alpha *= g->Alpha();
    interactable = interactable && g->Interactable();
    blocks = blocks && g->BlocksHits();
  }
  if (ClipBox* c = n.clipBox; c && c->IsActiveAndEnabled())
    if (n.box) {
      // The entry is pushed first because ClipOf reads it back by index. This happens before the
      // object's graphics are listed, so a clip box also cuts graphics on its own object.
      clips_.push_back({n.box, clip, {}});
      clip = static_cast<int>(clips_.size() - 1);
      clips_.back().rect = ClipOf(clips_.size() - 1);
    }
  for (size_t i = n.graphicsBegin; i < n.graphicsEnd; ++i)
    if (Graphic* g = graphics_[i]; g->IsActiveAndEnabled()) {
      CanvasItem& item = items_.emplace_back();
      item.graphic = g;
      item.box = n.box;
      if (clip >= 0) item.clip = clips_[clip].rect;
      itemClip_.push_back(clip);
      item.alpha = alpha;
      item.interactable = interactable;
      item.blocksHits = blocks;
    }
  // A node's end is the index of its next sibling, so the loop steps over grandchildren, which the
  // recursion visits.
  for (size_t child = node + 1; child < n.end; child = nodes_[child].end)
    Walk(child, n.box, clip, alpha, interactable, blocks);
}

ClipRect Canvas::ClipOf(size_t i) {
  UiRect r = clips_[i].box->WorldRect();
  ClipRect mine{r.min, r.max};
  if (int above = clips_[i].parent; above >= 0) {
    const ClipRect& clip = clips_[above].rect;
    mine.min = glm::max(mine.min, clip.min);
    // The outer max keeps the rectangle from turning inside out. A box from 10 to 20 within a clip
    // from 30 to 40 gives min 30 and max 30, which is empty.
    mine.max = glm::max(mine.min, glm::min(mine.max, clip.max));
  }
  return mine;
}

void Canvas::Reclip() {
  // Ascending order is needed: ClipOf reads the enclosing clip's rectangle, which must already be
  // the new one.
  for (size_t i = 0; i < clips_.size(); ++i) clips_[i].rect = ClipOf(i);
  for (size_t i = 0; i < items_.size(); ++i)
    if (itemClip_[i] >= 0) items_[i].clip = clips_[itemClip_[i]].rect;
}

// The result points into items_ and holds only until the next refresh. It is null for a graphic
// the walk did not reach or found inactive.
const CanvasItem* Canvas::ItemOf(const Graphic& g) const {
  if (!indexed_) {
    for (size_t i = 0; i < items_.size(); ++i) index_[items_[i].graphic] = i;
    indexed_ = true;
  }
  auto it = index_.find(&g);
  return it == index_.end() ? nullptr : &items_[it->second];
}

void Canvas::SubmitGraphic(DrawList& list, Graphic& g) {
  // Must come before drawn, drawClip and drawSequence are read, as it sets all three.
  OrderForDrawing();
  if (const CanvasItem* item = ItemOf(g); item && item->drawn)
    g.SubmitTo(list, SortKey{0, sortingOrder_, 0, item->drawSequence}, item->alpha, item->drawClip);
}

std::optional<glm::vec2> Canvas::PixelsToWorld(glm::vec2 pixels) const {
  if (renderMode_ == engine::RenderMode::ScreenOverlay) return pixels;
  auto& map = Engine::Current().Get<Canvases>().CameraToWorld();
  if (!map || !camera_) return std::nullopt;
  return map(*camera_, pixels);
}

std::optional<glm::vec2> Canvas::WorldToPixels(glm::vec2 world) const {
  if (renderMode_ == engine::RenderMode::ScreenOverlay) return world;
  auto& map = Engine::Current().Get<Canvases>().CameraToPixels();
  if (!map || !camera_) return std::nullopt;
  return map(*camera_, world);
}

// ---- CanvasScaler

float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
  // The logarithms below need positive ratios, so an empty screen or reference falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
  float logWidth = std::log2(static_cast<float>(screen.x) / reference_.x);
  float logHeight = std::log2(static_cast<float>(screen.y) / reference_.y);
  float m = std::clamp(match_, 0.0f, 1.0f);
  // Blending logarithms makes opposite changes cancel. With match 0.5, a screen half as wide and
  // twice as high as the reference gives -1 and 1, so the scale is 1; half as wide at equal height
  // gives about 0.71.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

// ---- ClipBox

void ClipBox::WhenCreated() {
  if (!Get<RectBox>()) Object().Add<RectBox>();
}

// ---- Canvases

Canvases::Canvases(Engine& engine) : engine_(engine) {
  lateId_ = engine.GetScene().LateListeners().Connect([this](float) { Refresh(); });
  // The renderer is made first, so it ends after this module.
  Renderer& renderer = engine.Get<Renderer>();
  overlayId_ = renderer.AddOverlaySubmitter(
      [this](DrawList& list, glm::ivec2 screen) { SubmitOverlay(list, screen); });
  SetCameraMapping(
      [&renderer](const Component& c, glm::vec2 pixels) -> std::optional<glm::vec2> {
        auto* camera = dynamic_cast<const Camera*>(&c);
        if (!camera) return std::nullopt;
        return glm::vec2(camera->ScreenToWorld(pixels, renderer.ScreenSize()));
      },
      [&renderer](const Component& c, glm::vec2 world) -> std::optional<glm::vec2> {
        auto* camera = dynamic_cast<const Camera*>(&c);
        if (!camera) return std::nullopt;
        return camera->WorldToScreen(glm::vec3(world, 0), renderer.ScreenSize());
      });
}

Canvases::~Canvases() {
  if (auto* renderer = engine_.Find<Renderer>()) renderer->RemoveSubmitter(overlayId_);
}

void Canvases::Add(Canvas& c) {
  SceneObject::NoteChange();
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
  // Zero marks the root list as stale, so Sorted builds it again.
  rootsVersion_ = 0;
}

// The change must be noted here: when Refresh keeps the last walk it loops over roots_ as it
// stands, which may still hold this canvas.
void Canvases::Remove(Canvas& c) {
  SceneObject::NoteChange();
  std::erase(canvases_, &c);
  rootsVersion_ = 0;
}

std::vector<Canvas*> Canvases::Sorted() const {
  // Whether a canvas is nested changes only with the tree or the components in it.
  if (rootsVersion_ != SceneObject::LatestVersion()) {
    roots_.clear();
    for (Canvas* c : canvases_) {
      // A nested canvas is left out since the outer one's walk already covers its subtree; listing
      // both would collect its graphics twice.
      SceneObject* p = c->Object().Parent();
      bool nested = p && p->GetInParent<Canvas>();
      if (!nested) roots_.push_back(c);
    }
    rootsVersion_ = SceneObject::LatestVersion();
  }
  // Sorted on every call, in a copy, because a sorting order can change without the cached root
  // list being rebuilt.
  std::vector<Canvas*> out = roots_;
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

glm::ivec2 Canvases::Screen() const { return engine_.Get<Input>().ScreenSize(); }

void Canvases::Refresh() { Refresh(Screen()); }

void Canvases::Refresh(glm::ivec2 screen) {
  if (walkedChanges_ && walkedChanges_ == SceneObject::ChangeCount() && screen == walkedScreen_) {
    // The items stand; what they look like (sprites, texts, colours, places) may not, so drawing orders
    // anew. A move changes no layout and no item but the clips, which are world rectangles (the hit
    // test reads each box's transform as it stands).
    bool moved = walkedMoves_ != SceneObject::MoveCount();
    for (Canvas* c : roots_) {
      c->drawOrdered_ = false;
      if (moved && walkedClips_) c->Reclip();
    }
    walkedMoves_ = SceneObject::MoveCount();
    return;
  }
  ++walks_;
  // Numbering runs on from canvas to canvas, so a later canvas in sorted order has higher numbers
  // throughout.
  std::uint64_t next = 1;
  walkedClips_ = false;
  for (Canvas* c : Sorted()) {
    c->Refresh(screen);
    for (auto& item : c->items_) {
      item.sequence = next++;
      walkedClips_ = walkedClips_ || item.clip.has_value();
    }
  }
  // The count after the walk: what its layout moved (parents before children, each box from its
  // parent's rectangle) is what a second walk would find.
  walkedChanges_ = SceneObject::ChangeCount();
  walkedMoves_ = SceneObject::MoveCount();
  walkedScreen_ = screen;
}

void Canvases::SubmitOverlay(DrawList& list, glm::ivec2 screenPixels) {
  // Usually keeps the late phase's walk, but lays out again if something changed since or the
  // renderer's screen size differs from the input's.
  Refresh(screenPixels);
  for (Canvas* c : Sorted()) {
    if (c->RenderMode() != RenderMode::ScreenOverlay) continue;
    c->OrderForDrawing();
    for (auto& item : c->items_)
      if (item.drawn)
        item.graphic->SubmitTo(list, SortKey{0, c->SortingOrder(), 0, item.drawSequence}, item.alpha,
                               item.drawClip);
  }
}

void Canvases::SubmitCamera(DrawList& list, const Camera& camera) {
  for (Canvas* c : Sorted())
    if (c->DrawsFor(camera))
      for (auto& item : c->items_) c->SubmitGraphic(list, *item.graphic);
}

void Canvases::SetCameraMapping(ToWorld toWorld, ToPixels toPixels) {
  toWorld_ = std::move(toWorld);
  toPixels_ = std::move(toPixels);
}

namespace {
// Climbs to the top instead of stopping at the first canvas, because the outermost one sets the
// render mode and camera for everything below.
Canvas* RootCanvas(SceneObject& obj) {
  Canvas* canvas = nullptr;
  for (SceneObject* o = &obj; o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) canvas = c;
  return canvas;
}
}  // namespace

std::optional<glm::vec2> PixelsToLocal(RectBox& box, glm::vec2 pixels) {
  Canvas* canvas = RootCanvas(box.Object());
  if (!canvas) return std::nullopt;
  auto world = canvas->PixelsToWorld(pixels);
  if (!world) return std::nullopt;
  return box.WorldToLocal(*world);
}

std::optional<glm::vec4> ScreenRectOf(RectBox& box) {
  Canvas* canvas = nullptr;
  for (SceneObject* o = &box.Object(); o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) canvas = c;
  if (!canvas) return std::nullopt;
  // Starts inverted so the first corner sets both ends. Taking extremes over all corners copes
  // with rotation and the mirrored y: pixels spanning (10, 20) to (110, 60) give [10, 20, 100,
  // 40].
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& corner : box.WorldCorners()) {
    auto p = canvas->WorldToPixels(glm::vec2(corner));
    if (!p) return std::nullopt;
    lo = glm::min(lo, *p);
    hi = glm::max(hi, *p);
  }
  return glm::vec4(lo, hi - lo);
}

}  // namespace engine
