/*
 * Builds the visible map from a Map and keeps its colours in step with the path. ShowMap runs the
 * steps in order: clear, parent objects, node widgets, lines, orientation, node states, line
 * colours, background. The widgets and lines gathered on the way are what later colouring and
 * lookups work on. MapView places objects in the world, turns the whole map and finds presses
 * itself, while MapViewUI has its own building steps for scroll views and works out a position for
 * each node per orientation. SetAttainableNodes and SetLineColors can run again after a move
 * without rebuilding.
 */
#include "game/Map/MapView.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectBox.h"
#include "game/Map/MapManager.h"
#include "game/Map/ScrollNonUI.h"

namespace game::Map {
namespace {

// Gives the zero vector for a length of almost nothing, so two nodes at the same place cause no
// division by zero and their line ends are simply not shifted.
glm::vec3 Unit(glm::vec3 v) {
  float len = glm::length(v);
  return len <= 1e-5f ? glm::vec3(0) : v / len;
}

void Stretch(engine::SceneObject& o) {
  auto* box = o.Get<engine::RectBox>();
  if (!box) box = &o.Add<engine::RectBox>();
  // Anchors at opposite corners with a zero size delta make the box follow its parent's full size;
  // scale is reset so that nothing inherited distorts it.
  box->SetAnchors({0, 0}, {1, 1});
  box->SetSizeDelta({0, 0});
  box->SetAnchoredPosition({0, 0});
  o.SetLocalScale({1, 1, 1});
}

std::string WidgetName(const Node& n) { return fmt::format("Node_{}_{}", n.point.x, n.point.y); }

/// A copy of an inactive prototype, made live under `parent`.
engine::SceneObject& Copy(const engine::SceneObject& prototype, engine::SceneObject& parent) {
  engine::SceneObject& made = engine::Instantiate(prototype, &parent);
  made.SetActive(true);
  return made;
}

}  // namespace

void LineConnection::SetColor(glm::vec4 colour) {
  if (auto* l = lr.GetOrNull()) l->SetColor(colour);
  if (auto* u = uilr.GetOrNull()) u->SetColour(colour);
}

void MapView::WhenCreated() {
  Instance = this;
  // A camera assigned beforehand is kept; the main camera only fills an empty reference.
  if (!cam)
    if (auto* main = engine::Engine::Current().Get<engine::Renderer>().MainCamera()) cam = main;
}

void MapView::WhenDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void MapView::WhenEnabled() {
  if (dynamic_cast<MapViewUI*>(this)) return;  // interface widgets go through the interface hit test
  engine::Ref<MapView> self(this);
  raycaster_ = engine::Engine::Current().Get<engine::EventSystem>().AddWorldRaycaster(
      [self](glm::vec2 pixels) -> engine::SceneObject* {
        MapView* v = self.GetOrNull();
        // The raycaster stays registered with the event system, so the callback checks that the
        // view still exists and is active before it searches.
        return v && v->IsActiveAndEnabled() ? v->WorldHit(pixels) : nullptr;
      });
}

void MapView::WhenDisabled() {
  // Zero means nothing was registered, as for the interface view. The engine may also be gone by
  // now, in which case there is no event system left to tell.
  if (raycaster_ == 0 || !engine::Engine::HasCurrent()) return;
  if (auto* events = engine::Engine::Current().Find<engine::EventSystem>())
    events->RemoveWorldRaycaster(raycaster_);
  raycaster_ = 0;
}

engine::SceneObject* MapView::WorldHit(glm::vec2 pixels) const {
  engine::Camera* camera = cam.GetOrNull();
  if (!camera) return nullptr;
  glm::vec2 world(camera->ScreenToWorld(pixels));
  // Goes backwards so that of two overlapping nodes the one created later wins. Nodes are tried
  // before the map area, otherwise a press on a node would only reach the scroll.
  for (auto it = MapNodes.rbegin(); it != MapNodes.rend(); ++it) {
    MapNode* n = it->GetOrNull();
    if (!n || !n->Object().ActiveInHierarchy() || !n->sr) continue;
    if (auto b = n->sr->WorldBounds())
      if (world.x >= b->min.x && world.x <= b->max.x && world.y >= b->min.y && world.y <= b->max.y)
        return &n->Object();
  }
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!parent || !parent->Get<ScrollNonUI>()) return nullptr;
  auto* area = parent->Get<engine::BoxCollider>();
  if (!area) return nullptr;
  // Half the collider's size in world units: a size of 100 at scale 1 accepts points up to 50
  // units from the parent's centre on each axis.
  glm::vec2 half = area->Size() * glm::vec2(parent->LossyScale()) * 0.5f;
  glm::vec2 d = glm::abs(world - glm::vec2(parent->Position()));
  return d.x <= half.x && d.y <= half.y ? parent : nullptr;
}

void MapView::ShowMap(std::shared_ptr<Map> m) {
  if (!m) {
    engine::Log::Warning("Map was null in MapView.ShowMap()");
    return;
  }
  map_ = std::move(m);
  ClearMap();
  CreateMapParent();
  for (const auto& node : map_->nodes)
    if (MapNode* w = CreateMapNode(node)) MapNodes.emplace_back(w);
  // All widgets exist by this point. Lines look up their target through GetNode, and a target in a
  // higher row would not be found if lines were made while the nodes were still being created.
  std::vector<engine::Ref<MapNode>> widgets = MapNodes;
  for (auto& ref : widgets)
    if (MapNode* w = ref.GetOrNull())
      for (Point p : w->GetNode()->outgoing) AddLineConnection(w, GetNode(p));
  // Comes after the nodes because it looks up the boss widget, and before the loop below, which
  // sets each node's rotation back to 0 so that sprites stand upright on a turned map.
  SetOrientation();
  for (auto& ref : MapNodes)
    if (MapNode* w = ref.GetOrNull()) w->Object().SetRotation(0);
  SetAttainableNodes();
  SetLineColors();
  CreateMapBackground(*map_);
}

void MapView::ClearMap() {
  // The map parent, with its nodes and lines, hangs under this outer object, so destroying it
  // takes down the whole former map; the references and lists are then emptied to match.
  if (auto* first = firstParent.GetOrNull()) first->Destroy();
  firstParent = {};
  mapParent = {};
  MapNodes.clear();
  lineConnections.clear();
}

void MapView::CreateMapParent() {
  engine::Scene& scene = Owner();
  engine::SceneObject& first = scene.Create("OuterMapParent", &Object());
  engine::SceneObject& parent = scene.Create("MapParentWithAScroll", &first);
  auto& scroll = parent.Add<ScrollNonUI>();
  bool vertical = orientation == MapOrientation::BottomToTop || orientation == MapOrientation::TopToBottom;
  // Dragging is left free only along the map's length: a vertical map freezes x, a horizontal one
  // freezes y.
  scroll.freezeX = vertical;
  scroll.freezeY = !vertical;
  parent.Add<engine::BoxCollider>().SetSize({100, 100});
  firstParent = &first;
  mapParent = &parent;
}

MapNode* MapView::CreateMapNode(const std::shared_ptr<Node>& node) {
  engine::SceneObject* prototype = nodeCasten.GetOrNull();
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!prototype || !parent) return nullptr;
  engine::SceneObject& made = Copy(*prototype, *parent);
  made.SetName(WidgetName(*node));
  auto* widget = made.Get<MapNode>();
  if (!widget) throw std::runtime_error("the node prototype carries no MapNode");
  // The blueprint is looked up through the current map's config, so map_ must be set before nodes
  // are made. A null blueprint is accepted by SetUp, which then leaves the prototype's sprite
  // alone.
  widget->SetUp(node, GetBlueprint(node->blueprintName));
  made.SetLocalPosition({node->position.x, node->position.y, 0});
  return widget;
}

std::vector<glm::vec3> MapView::LinePoints(glm::vec3 start, glm::vec3 end) const {
  std::vector<glm::vec3> points;
  // At least two points, since the step divides by count - 1 and a line needs both ends.
  int count = std::max(linePointsCount, 2);
  for (int i = 0; i < count; ++i)
    points.push_back((end - start) *
                     std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.0f, 1.0f));
  return points;
}

void MapView::AddLineConnection(MapNode* from, MapNode* to) {
  engine::SceneObject* prototype = lineCasten.GetOrNull();
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!prototype || !parent || !from || !to) return;
  engine::SceneObject& made = Copy(*prototype, *parent);
  // Worked out under the map parent, so the line turns with the map.
  glm::vec3 a = from->Object().LocalPosition(), b = to->Object().LocalPosition();
  glm::vec3 d = Unit(b - a);
  // Pulls both ends in towards each other: nodes at y 0 and y 4 with an offset of 0.5 give a line
  // from 0.5 to 3.5.
  glm::vec3 start = a + d * offsetFromNodes, end = b - d * offsetFromNodes;
  made.SetLocalPosition({start.x, start.y, a.z});
  auto* lr = made.Get<LineRenderer>();
  if (lr) lr->positions = LinePoints(start, end);
  if (auto* dotted = made.Get<DottedLineRenderer>()) dotted->ScaleMaterial();
  // A connection fills either the world renderer or the interface one and leaves the other empty;
  // SetColor handles both. The two widgets are kept so that SetLineColors can match the line by
  // its end points.
  lineConnections.push_back({lr, {}, from, to});
}

void MapView::SetOrientation() {
  engine::SceneObject* first = firstParent.GetOrNull();
  engine::SceneObject* parent = mapParent.GetOrNull();
  engine::Camera* camera = cam.GetOrNull();
  if (!first || !parent || !map_) return;
  // The length is taken from the model, so it does not depend on how the parents are turned or
  // moved below.
  const float span = map_->DistanceBetweenFirstAndLastLayers();
  glm::vec2 screen = camera ? glm::vec2(camera->ScreenSize()) : glm::vec2(1);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  engine::Log::Info(fmt::format("Map span in set orientation: {} camera aspect: {}", span, aspect));
  glm::vec3 c = camera ? camera->Object().Position() : glm::vec3(0);
  // Puts the outer parent on the camera before its local position is read; each case then shifts
  // it from there, while the rotation is applied to the inner parent.
  first->SetPosition({c.x, c.y, 0});
  MapNode* boss = map_->GetBossNode() ? GetNode(map_->GetBossNode()->point) : nullptr;
  const float bossY = boss ? boss->Object().Position().y : 0;
  const float offset = orientationOffset;
  auto* scroll = parent->Get<ScrollNonUI>();
  glm::vec3 at = first->LocalPosition();
  switch (orientation) {
    case MapOrientation::BottomToTop:
      parent->SetLocalRotation(0);
      first->SetLocalPosition({at.x, at.y + offset, at.z});
      // Lets the map travel its span plus the offset at both ends: offset 1 and span 10 give a
      // range from -12 to 0. The opposite direction mirrors it to 0 to 12.
      if (scroll) scroll->yConstraints = {-(2 * offset + span), 0};
      break;
    case MapOrientation::TopToBottom:
      parent->SetLocalRotation(180);
      first->SetLocalPosition({at.x, at.y - offset, at.z});
      if (scroll) scroll->yConstraints = {0, 2 * offset + span};
      break;
    case MapOrientation::RightToLeft:
      parent->SetLocalRotation(90);
      first->SetLocalPosition({at.x - offset * aspect, at.y - bossY, at.z});
      // Along x the offset is widened by the screen's aspect: offset 1, aspect 2 and span 10 give
      // a range from 0 to 14.
      if (scroll) scroll->xConstraints = {0, 2 * offset * aspect + span};
      break;
    case MapOrientation::LeftToRight:
      parent->SetLocalRotation(-90);
      first->SetLocalPosition({at.x + offset * aspect, at.y - bossY, at.z});
      if (scroll) scroll->xConstraints = {-(2 * offset * aspect + span), 0};
      break;
    default:
      throw std::out_of_range("orientation");
  }
}

void MapView::CreateMapBackground(const Map& m) {
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!background || !parent) return;
  const float span = m.DistanceBetweenFirstAndLastLayers();
  MapNode* boss = m.GetBossNode() ? GetNode(m.GetBossNode()->point) : nullptr;
  engine::SceneObject& bg = Owner().Create("Background", parent);
  // Centred on half the span and on the boss's column: with span 10 and yOffset 1 the centre is at
  // y 5 and the height is 12, so it reaches from -1 to 11.
  bg.SetLocalPosition({boss ? boss->Object().LocalPosition().x : 0, span * 0.5f, 0});
  bg.SetLocalRotation(0);
  auto& sr = bg.Add<engine::SpriteRenderer>();
  sr.SetColour(backgroundColor);
  sr.SetSprite(background);
  sr.SetOrderInLayer(-1);
  // Stretched to (xSize, span + 2 yOffset) world units.
  glm::vec2 native = background->size / std::max(background->pixelsPerUnit, 1e-5f);
  glm::vec2 want{xSize, span + 2 * yOffset};
  // Scale is the wanted size over the sprite's own: a 200 pixel sprite at 100 pixels per unit is 2
  // units wide, so an xSize of 8 needs a scale of 4. A sprite without extent keeps scale 1.
  bg.SetLocalScale({native.x > 0 ? want.x / native.x : 1, native.y > 0 ? want.y / native.y : 1, 1});
}

void MapView::SetAttainableNodes() {
  // States are laid on in passes, each overriding the one before: all locked, then the path
  // visited, then the next choices attainable. The first pass also clears the choices of the
  // previous move.
  for (auto& ref : MapNodes)
    if (MapNode* w = ref.GetOrNull()) w->SetState(NodeStates::Locked);
  if (!map_) return;
  if (map_->path.empty()) {
    for (auto& ref : MapNodes)
      if (MapNode* w = ref.GetOrNull(); w && w->GetNode()->point.y == 0) w->SetState(NodeStates::Attainable);
    return;
  }
  for (auto& ref : MapNodes)
    if (MapNode* w = ref.GetOrNull())
      if (std::find(map_->path.begin(), map_->path.end(), w->GetNode()->point) != map_->path.end())
        w->SetState(NodeStates::Visited);
  // Only the last entered node opens choices; nodes that earlier path points led to but the player
  // passed by stay locked.
  if (Node* last = map_->GetNode(map_->path.back()))
    for (Point p : last->outgoing)
      if (MapNode* w = GetNode(p)) w->SetState(NodeStates::Attainable);
}

void MapView::SetLineColors() {
  for (auto& line : lineConnections) line.SetColor(lineLockedColor);
  if (!map_ || map_->path.empty()) return;
  auto colour = [this](Point from, Point to) {
    for (auto& line : lineConnections)
      if (line.from && line.to && line.from->GetNode()->point == from && line.to->GetNode()->point == to)
        line.SetColor(lineVisitedColor);
  };
  // Lines from the last node to its possible next nodes get the visited colour too, not just the
  // lines already walked.
  Point last = map_->path.back();
  if (Node* n = map_->GetNode(last))
    for (Point p : n->outgoing) colour(last, p);
  // Colours each pair of neighbours on the path, so three points give two lines. Writing i + 1 <
  // size avoids the unsigned wrap of size - 1 on an empty path.
  for (size_t i = 0; i + 1 < map_->path.size(); ++i) colour(map_->path[i], map_->path[i + 1]);
}

MapNode* MapView::GetNode(Point point) const {
  for (auto& ref : MapNodes)
    if (MapNode* w = ref.GetOrNull(); w && w->GetNode() && w->GetNode()->point == point) return w;
  return nullptr;
}

std::shared_ptr<const MapConfig> MapView::GetConfig(const std::string& configName) const {
  for (const auto& ref : allMapConfigs)
    if (ref.Name() == configName)
      if (auto c = ref.Get()) return c;
  return nullptr;
}

std::shared_ptr<const NodeBlueprint> MapView::GetBlueprint(const std::string& blueprintName) const {
  auto config = map_ ? GetConfig(map_->configName) : nullptr;
  return config ? config->Blueprint(blueprintName) : nullptr;
}

std::shared_ptr<const NodeBlueprint> MapView::GetBlueprint(NodeType type) const {
  auto config = map_ ? GetConfig(map_->configName) : nullptr;
  if (!config) return nullptr;
  for (auto& b : config->Blueprints())
    if (b->nodeType == type) return b;
  return nullptr;
}

// ---- the interface view

engine::ScrollView* MapViewUI::Scroll() const {
  bool horizontal = orientation == MapOrientation::RightToLeft || orientation == MapOrientation::LeftToRight;
  return horizontal ? scrollRectHorizontal.GetOrNull() : scrollRectVertical.GetOrNull();
}

float MapViewUI::Length() const {
  // Padding plus the span in pixels: padding 100, span 10 and a multiplier of 10 give 200. Without
  // a map only the padding remains.
  return padding + (map_ ? map_->DistanceBetweenFirstAndLastLayers() : 0) * unitsToPixelsMultiplier;
}

void MapViewUI::ClearMap() {
  // Both scroll views are emptied and hidden, whichever orientation was shown last;
  // CreateMapParent then switches on the one it needs.
  for (auto* s : {scrollRectHorizontal.GetOrNull(), scrollRectVertical.GetOrNull()}) {
    if (!s) continue;
    s->Object().SetActive(false);
    if (engine::RectBox* content = s->Content())
      for (size_t i = 0; i < content->Object().ChildCount(); ++i) content->Object().Child(i)->Destroy();
  }
  firstParent = {};
  mapParent = {};
  MapNodes.clear();
  lineConnections.clear();
}

void MapViewUI::CreateMapParent() {
  engine::ScrollView* scroll = Scroll();
  // Leaving here keeps mapParent empty, and the node, line and background steps then make nothing.
  if (!scroll || !scroll->Content()) return;
  scroll->Object().SetActive(true);
  engine::RectBox& content = *scroll->Content();
  engine::Scene& scene = Owner();
  engine::SceneObject& first = scene.Create("OuterMapParent", &content.Object());
  Stretch(first);
  engine::SceneObject& parent = scene.Create("MapParentWithAScroll", &first);
  Stretch(parent);
  firstParent = &first;
  mapParent = &parent;
  glm::vec2 size = content.SizeDelta();
  const float length = Length();
  // A jump far beyond the length of an ordinary map; its sign chooses the end of the content to
  // head for and is opposite for opposite orientations.
  constexpr float far = 1e6f;
  switch (orientation) {
    case MapOrientation::BottomToTop:
      content.SetSizeDelta({size.x, length});
      scroll->ScrollBy({0, far});
      break;
    case MapOrientation::TopToBottom:
      content.SetSizeDelta({size.x, length});
      scroll->ScrollBy({0, -far});
      break;
    case MapOrientation::RightToLeft:
      content.SetSizeDelta({length, size.y});
      scroll->ScrollBy({-far, 0});
      break;
    case MapOrientation::LeftToRight:
      content.SetSizeDelta({length, size.y});
      scroll->ScrollBy({far, 0});
      break;
  }
}

glm::vec2 MapViewUI::GetNodePosition(const Node& node) const {
  // Since L is padding + k * span, (padding - L) / 2 is minus half the map's pixel length. With
  // padding 100, k 10 and span 10, y 0 lands at -50 and y 10 at +50, which centres the map and
  // leaves half the padding at each end.
  const float k = unitsToPixelsMultiplier, L = Length();
  const float x = node.position.x, y = node.position.y;
  const glm::vec2 B = backgroundPadding;
  if (crossMargin > 0 && map_ && !map_->nodes.empty()) {
    // Across the map the nodes fill the scroll view's width: the map is centred and stretched to it.
    const bool horizontal =
        orientation == MapOrientation::RightToLeft || orientation == MapOrientation::LeftToRight;
    // Starting from this node's own x gives valid bounds from the outset; the loop widens them to
    // the whole map.
    float lo = node.position.x, hi = node.position.x;
    for (const auto& n : map_->nodes) {
      lo = std::min(lo, n->position.x);
      hi = std::max(hi, n->position.x);
    }
    engine::ScrollView* scroll = Scroll();
    auto* box = scroll ? scroll->Object().Get<engine::RectBox>() : nullptr;
    // The room is measured across the direction of travel, so a horizontal map uses the box's
    // height. The margin is taken off on both sides.
    const float room = box ? (horizontal ? box->Rect().Size().y : box->Rect().Size().x) - 2 * crossMargin : 0;
    // With x from 0 to 4, room 400 and k 10, the factor is 100 and the outer nodes land at -200
    // and +200. The factor never drops below k, so a narrow box does not squeeze the map. A single
    // column sits at 0, which also avoids dividing by zero.
    const float across = hi > lo ? std::max(k, room / (hi - lo)) * (x - (lo + hi) / 2) : 0;
    switch (orientation) {
      case MapOrientation::BottomToTop:
        return {across, (padding - L) / 2 + k * y};
      case MapOrientation::TopToBottom:
        return {-across, (L - padding) / 2 - k * y};
      case MapOrientation::RightToLeft:
        return {(L - padding) / 2 - k * y, -across};
      case MapOrientation::LeftToRight:
        return {(padding - L) / 2 + k * y, across};
    }
  }
  switch (orientation) {
    case MapOrientation::BottomToTop:
      // Without crossMargin, x is only scaled by k and shifted by half the background padding; the
      // part along the map is the same as above.
      return {k * x - B.x / 2, (padding - L) / 2 + k * y};
    case MapOrientation::TopToBottom:
      return {B.x / 2 - k * x, (L - padding) / 2 - k * y};
    case MapOrientation::RightToLeft:
      return {(L - padding) / 2 - k * y, B.y / 2 - k * x};
    case MapOrientation::LeftToRight:
      return {(padding - L) / 2 + k * y, k * x - B.y / 2};
  }
  return {0, 0};
}

MapNode* MapViewUI::CreateMapNode(const std::shared_ptr<Node>& node) {
  engine::SceneObject* prototype = nodeCasten.GetOrNull();
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!prototype || !parent) return nullptr;
  engine::SceneObject& made = Copy(*prototype, *parent);
  made.SetName(WidgetName(*node));
  auto* widget = made.Get<MapNode>();
  if (!widget) throw std::runtime_error("the node prototype carries no MapNode");
  // The position must be set before lines are made, because AddLineConnection reads the boxes'
  // anchored positions.
  if (auto* box = made.Get<engine::RectBox>()) box->SetAnchoredPosition(GetNodePosition(*node));
  widget->SetUp(node, GetBlueprint(node->blueprintName));
  return widget;
}

void MapViewUI::CreateMapBackground(const Map&) {
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!background || !parent) return;
  engine::SceneObject& bg = Owner().Create("Background", parent);
  Stretch(bg);
  // The background is created after nodes and lines, so it has to be moved to the front of the
  // sibling order to be drawn behind them.
  bg.SetAsFirstSibling();
  // On a stretched box the size delta is added to the parent's size, so the image grows beyond the
  // map by backgroundPadding in total.
  bg.Get<engine::RectBox>()->SetSizeDelta(backgroundPadding);
  auto& image = bg.Add<engine::Image>();
  image.SetColour(backgroundColor);
  image.SetType(engine::ImageType::Sliced);
  image.SetSprite(background);
  // Keeps the image from catching presses meant for the scroll view; the lines are treated the
  // same way.
  image.SetHitTarget(false);
  (void)backgroundPPUMultiplier;  // the sliced border is drawn at the sprite's own size
}

void MapViewUI::AddLineConnection(MapNode* from, MapNode* to) {
  engine::SceneObject* prototype = uiLineCasten.GetOrNull();
  engine::SceneObject* parent = mapParent.GetOrNull();
  if (!prototype || !parent || !from || !to) return;
  auto* fromBox = from->Object().Get<engine::RectBox>();
  auto* toBox = to->Object().Get<engine::RectBox>();
  if (!fromBox || !toBox) return;
  engine::SceneObject& made = Copy(*prototype, *parent);
  // Puts the line ahead of the nodes in sibling order, so it is drawn beneath them.
  made.SetAsFirstSibling();
  glm::vec3 a(fromBox->AnchoredPosition(), 0), b(toBox->AnchoredPosition(), 0);
  glm::vec3 d = Unit(b - a);
  // Both ends stop offsetFromNodes short of their node's centre.
  glm::vec3 start = a + d * offsetFromNodes, end = b - d * offsetFromNodes;
  // The box sits at the trimmed start, which is the origin that LinePoints measures from.
  if (auto* box = made.Get<engine::RectBox>()) box->SetAnchoredPosition(glm::vec2(start));
  auto* line = made.Get<UILineRenderer>();
  if (line) {
    line->SetPoints(LinePoints(start, end));
    line->SetHitTarget(false);
  }
  if (auto* dotted = made.Get<DottedLineRenderer>()) dotted->ScaleMaterial();
  lineConnections.push_back({{}, line, from, to});
}

}  // namespace game::Map
