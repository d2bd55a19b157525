/*
 * Draws one node and turns pointer input into a selection. SetUp binds the model node and its
 * blueprint and ends in the locked state; after that SetState decides colour, rings and halo,
 * reading the view's colours at each change, so a MapView must exist by then. Hovering scales the
 * graphic through its own tween, apart from the colour tween, so the two can run together. A short
 * press goes to MapPlayerTracker, which decides whether the move is allowed.
 */
#include "game/Map/MapNode.h"

#include <stdexcept>

#include "engine/render/Atlases.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/Map/MapPlayerTracker.h"
#include "game/Map/MapView.h"

namespace game::Map {
namespace {
engine::Tweens& Tweens() { return engine::Engine::Current().Get<engine::Tweens>(); }
void Show(engine::Component* c, bool on) {
  if (c) c->Object().SetActive(on);
}
const MapView& View() {
  if (!MapView::Instance) throw std::logic_error("a map node needs a MapView for its colours");
  return *MapView::Instance;
}
}  // namespace

engine::SceneObject* MapNode::GraphicObject() const {
  if (auto* s = sr.GetOrNull()) return &s->Object();
  if (auto* i = image.GetOrNull()) return &i->Object();
  return nullptr;
}

glm::vec4 MapNode::Colour() const {
  if (auto* s = sr.GetOrNull()) return s->Colour();
  if (auto* i = image.GetOrNull()) return i->Colour();
  return glm::vec4(1);
}

void MapNode::SetColour(glm::vec4 c) {
  if (auto* s = sr.GetOrNull()) s->SetColour(c);
  if (auto* i = image.GetOrNull()) i->SetColour(c);
}

void MapNode::SetUp(std::shared_ptr<Node> node, std::shared_ptr<const NodeBlueprint> blueprint) {
  node_ = std::move(node);
  blueprint_ = std::move(blueprint);
  if (blueprint_) {
    if (auto* s = sr.GetOrNull())
      s->SetSprite(engine::Engine::Current().Get<engine::Atlases>().Find(blueprint_->sprite));
    if (auto* i = image.GetOrNull()) i->SetSpriteAddress(blueprint_->sprite);
  }
  // Must come before initialScale is read: if the graphic sits on this very object, a prototype
  // scale of 1 becomes 1.5 for a boss, and hovering then grows it to 1.8. The factor multiplies
  // the current scale, so SetUp is meant to run once per widget.
  if (node_ && node_->nodeType == NodeType::Boss) Object().SetLocalScale(Object().LocalScale() * 1.5f);
  if (auto* g = GraphicObject()) initialScale = g->LocalScale().x;
  const glm::vec4 visited = View().visitedColor;
  if (auto* c = visitedCircle.GetOrNull()) c->SetColour(visited);
  if (auto* c = circleImage.GetOrNull()) c->SetColour(visited);
  Show(visitedCircle.GetOrNull(), false);
  Show(circleImage.GetOrNull(), false);
  SetState(NodeStates::Locked);
}

void MapNode::SetState(NodeStates state) {
  Show(visitedCircle.GetOrNull(), false);
  Show(circleImage.GetOrNull(), false);
  Show(attainableHalo.GetOrNull(), state == NodeStates::Attainable);
  const MapView& view = View();
  switch (state) {
    case NodeStates::Locked:
      colourTween_.Kill();
      SetColour(view.lockedColor);
      break;
    case NodeStates::Visited:
      colourTween_.Kill();
      SetColour(view.visitedColor);
      Show(visitedCircle.GetOrNull(), true);
      Show(circleImage.GetOrNull(), true);
      break;
    case NodeStates::Attainable: {
      SetColour(view.lockedColor);
      colourTween_.Kill();
      // The callbacks hold a Ref and test it instead of using this, so a tween step after the
      // widget is gone touches nothing.
      engine::Ref<MapNode> self(this);
      // Runs 0.5 s towards the visited colour and 0.5 s back, without end, until a later SetState
      // kills it.
      colourTween_ = Tweens()
                         .Colour([self] { return self ? self->Colour() : glm::vec4(1); },
                                 [self](glm::vec4 c) {
                                   if (self) self->SetColour(c);
                                 },
                                 view.visitedColor, 0.5f, engine::TweenTarget(*this))
                         .SetLoops(-1, engine::LoopType::Yoyo);
      break;
    }
    default:
      // On this path state_ keeps its former value, though the rings and the halo are already
      // hidden.
      throw std::out_of_range("state");
  }
  state_ = state;
}

void MapNode::ShowSwirlAnimation() {
  auto* ring = visitedCircleImage.GetOrNull();
  if (!ring) return;
  engine::Ref<engine::Image> ref(ring);
  ring->SetFillAmount(0);
  Tweens().Fill([ref] { return ref ? ref->FillAmount() : 1.0f; },
                [ref](float f) {
                  if (ref) ref->SetFillAmount(f);
                },
                1.0f, 0.3f, engine::TweenTarget(*ring));
}

void MapNode::ScaleTo(float scale) {
  engine::SceneObject* g = GraphicObject();
  if (!g) return;
  // Without this, a quick enter and exit would leave two tweens pulling the same object towards
  // different scales.
  scaleTween_.Kill();
  scaleTween_ = Tweens().Scale(*g, scale, 0.3f);
}

void MapNode::OnPointerEnter(engine::PointerEvent&) { ScaleTo(initialScale * kHoverScaleFactor); }
void MapNode::OnPointerExit(engine::PointerEvent&) { ScaleTo(initialScale); }

void MapNode::OnPointerDown(engine::PointerEvent&) {
  mouseDownTime = static_cast<float>(engine::Engine::Current().GetClock().Time());
}

void MapNode::OnPointerUp(engine::PointerEvent&) {
  float held = static_cast<float>(engine::Engine::Current().GetClock().Time()) - mouseDownTime;
  // A press held for 0.3 s selects; one of exactly 0.5 s already counts as a drag.
  if (held >= kMaxClickDuration) return;
  if (MapPlayerTracker::Instance) MapPlayerTracker::Instance->SelectNode(this);
}

}  // namespace game::Map
