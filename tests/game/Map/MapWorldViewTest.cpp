// The world-space map view on a fixture scene: node widgets from a prototype (the boss larger), dotted
// lines that stop short of their nodes, the orientations, and the drag scroll that moves the map along
// its axis only and springs back into its bounds; a long press on a node is a drag, not a move.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/Config/RecordPackage.h"
#include "game/Map/MapGenerator.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapPlayerTracker.h"
#include "game/Map/MapView.h"
#include "game/Map/ScrollNonUI.h"

namespace {

using namespace game::Map;

std::shared_ptr<const NodeBlueprint> Blueprint(std::string name, NodeType type) {
  auto b = std::make_shared<NodeBlueprint>();
  b->name = std::move(name);
  b->nodeType = type;
  b->sprite = type == NodeType::Boss ? "map/node_boss" : "map/node_enemy";
  return b;
}

/// Three columns 300 apart, four rows 200 apart, no jitter.
std::shared_ptr<MapConfig> Fixture() {
  auto c = std::make_shared<MapConfig>();
  c->name = "Fixture";
  for (auto b : {Blueprint("Fight", NodeType::MinorEnemy), Blueprint("Boss", NodeType::Boss)})
    c->nodeBlueprints.emplace_back(b->name, b);
  c->numOfStartingNodes = {2, 3};
  c->numOfPreBossNodes = {2, 3};
  // Equal minimum and maximum leave no room for chance in the distances: the rows stand at 0, 200,
  // 400 and 600, since the first one's distance is set to 0 below.
  for (NodeType t : {NodeType::MinorEnemy, NodeType::MinorEnemy, NodeType::MinorEnemy, NodeType::Boss}) {
    MapLayer l;
    l.nodeType = t;
    l.distanceFromPreviousLayer = {200, 200};
    l.nodesApartDistance = 300;
    c->layers.push_back(l);
  }
  c->layers[0].distanceFromPreviousLayer = {0, 0};
  return c;
}

class MapWorldViewTest : public ::testing::Test {
 protected:
  MapWorldViewTest() {
    engine::Engine& e = *game.engine;
    e.Get<engine::Input>().SetScreenSize({1920, 1080});
    engine::Scene& scene = e.GetScene();
    auto& camObject = scene.Create("Main Camera");
    // Half the view height: 2 * 540 units cover the 1080 pixels of the screen.
    camObject.Add<engine::Camera>().SetOrthoSize(540);  // a world unit is a pixel
    camera = camObject.Get<engine::Camera>();

    holder = &scene.Create("Map");
    // Switched off while its parts are put together, so that no hook of the view, manager or
    // tracker runs before the references between them are set.
    holder->SetActive(false);
    auto& nodeProto = scene.Create("NodeProto", holder);
    auto& sr = nodeProto.Add<engine::SpriteRenderer>();
    auto& ring = scene.Create("Ring", &nodeProto);
    nodeProto.Add<MapNode>().sr = &sr;
    nodeProto.Get<MapNode>()->visitedCircle = &ring.Add<engine::SpriteRenderer>();
    // Off by itself, so it stays hidden once the holder is switched on.
    nodeProto.SetActive(false);
    auto& lineProto = scene.Create("LineProto", holder);
    lineProto.Add<LineRenderer>();
    lineProto.Add<DottedLineRenderer>();
    lineProto.SetActive(false);

    view = &holder->Add<MapView>();
    view->nodeCasten = &nodeProto;
    view->lineCasten = &lineProto;
    view->orientationOffset = 50;
    view->offsetFromNodes = 60;
    view->allMapConfigs.emplace_back("Fixture", config);
    auto& manager = holder->Add<MapManager>();
    manager.config = NamedRef<MapConfig>("Fixture", config);
    manager.view = view;
    tracker = &holder->Add<MapPlayerTracker>();
    tracker->mapManager = &manager;
    tracker->view = view;
    // The local reference hides the member of the same name, hence the explicit this.
    this->manager = &manager;
    holder->SetActive(true);
    Frames(1);  // the manager's start hook makes the first map
  }
  // The input's next frame begins after the engine's, not before, so a press or release set by the
  // test is still fresh when the engine frame reads it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game.engine->Frame(1.0 / 60);
      game.engine->Get<engine::Input>().BeginFrame();
    }
  }
  glm::vec2 Pixels(glm::vec3 world) const { return camera->WorldToScreen(world); }
  engine::Input& Input() { return game.engine->Get<engine::Input>(); }
  MapNode* StartNode() {
    for (auto& ref : view->MapNodes)
      if (ref->GetNode()->point.y == 0) return ref.GetOrNull();
    return nullptr;
  }

  // Declared first and so destroyed last; the raw pointers below point into its scene.
  stewtest::GameEngine game;
  std::shared_ptr<MapConfig> config = Fixture();
  engine::Camera* camera = nullptr;
  engine::SceneObject* holder = nullptr;
  MapView* view = nullptr;
  MapManager* manager = nullptr;
  MapPlayerTracker* tracker = nullptr;
};

TEST_F(MapWorldViewTest, NodesComeFromThePrototypeAndLinesStopShortOfThem) {
  const Map& m = *manager->CurrentMap();
  ASSERT_EQ(view->MapNodes.size(), m.nodes.size());
  MapNode* boss = view->GetNode(m.GetBossNode()->point);
  EXPECT_FLOAT_EQ(boss->Object().LocalScale().x, 1.5f);
  EXPECT_EQ(boss->sr->GetSprite()->address, "map/node_boss");
  for (auto& ref : view->MapNodes) {
    MapNode& w = *ref;
    EXPECT_EQ(glm::vec2(w.Object().LocalPosition()),
              glm::vec2(w.GetNode()->position.x, w.GetNode()->position.y));
    EXPECT_EQ(w.State(), w.GetNode()->point.y == 0 ? NodeStates::Attainable : NodeStates::Locked);
  }
  size_t connections = 0;
  for (auto& n : m.nodes) connections += n->outgoing.size();
  // Every connection is counted once, at the node it leaves, so a line drawn from both ends would
  // show as double the number.
  ASSERT_EQ(view->lineConnections.size(), connections);
  for (auto& line : view->lineConnections) {
    glm::vec2 a(line.from->Object().LocalPosition()), b(line.to->Object().LocalPosition());
    glm::vec2 start(line.lr->Object().LocalPosition());
    glm::vec2 end = start + glm::vec2(line.lr->positions.back());
    EXPECT_NEAR(glm::distance(a, start), 60, 1e-3);
    EXPECT_NEAR(glm::distance(b, end), 60, 1e-3);
    EXPECT_EQ(line.lr->positions.size(), 10u);
    // The texture repeats once per line width. Nodes 200 apart leave a line of 200 - 2 * 60 = 80;
    // at a width of 8 that makes 10 repeats.
    EXPECT_NEAR(line.lr->textureScale.x, glm::distance(start, end) / line.lr->widthMultiplier, 1e-3)
        << "the dots keep their spacing";
    EXPECT_EQ(line.lr->colour, view->lineLockedColor);
  }
}

TEST_F(MapWorldViewTest, EachOrientationTurnsTheMapAndFreesOneScrollAxis) {
  struct Case {
    MapView::MapOrientation orientation;
    float rotation;
    bool vertical;
  };
  const Case cases[] = {{MapView::MapOrientation::BottomToTop, 0, true},
                        {MapView::MapOrientation::TopToBottom, 180, true},
                        {MapView::MapOrientation::RightToLeft, 90, false},
                        {MapView::MapOrientation::LeftToRight, -90, false}};
  const float span = manager->CurrentMap()->DistanceBetweenFirstAndLastLayers();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    view->orientation = c.orientation;
    // Shown again under the new orientation; the parent and its scroll are fetched afterwards,
    // since those of the round before may be gone.
    view->ShowMap(manager->CurrentMap());
    auto* scroll = view->mapParent->Get<ScrollNonUI>();
    EXPECT_FLOAT_EQ(view->mapParent->LocalRotation(), c.rotation);
    EXPECT_EQ(scroll->freezeX, c.vertical);
    EXPECT_EQ(scroll->freezeY, !c.vertical);
    const FloatMinMax& bounds = c.vertical ? scroll->yConstraints : scroll->xConstraints;
    // The span is three steps of 200, 600 in all. Up and down the bounds are 2 * 50 + 600 = 700
    // apart; sideways the padding grows by the screen's shape, 2 * 50 * 1.78 + 600, about 778.
    EXPECT_NEAR(bounds.max - bounds.min, c.vertical ? 2 * 50 + span : 2 * 50 * (1920.0f / 1080) + span, 1e-2);
    for (auto& ref : view->MapNodes) EXPECT_FLOAT_EQ(ref->Object().Rotation(), 0) << "nodes stay upright";
  }
  // Neither 7 nor the 9 below names a member of its enum. Both calls must throw instead of falling
  // back to a default, and the failed ShowMap must leave nodes to find, as StartNode is used right
  // after it.
  view->orientation = static_cast<MapView::MapOrientation>(7);
  EXPECT_THROW(view->ShowMap(manager->CurrentMap()), std::out_of_range);
  EXPECT_THROW(StartNode()->SetState(static_cast<NodeStates>(9)), std::out_of_range);
}

TEST_F(MapWorldViewTest, DraggingMovesTheMapAlongItsAxisAndItSpringsBack) {
  engine::SceneObject& parent = *view->mapParent;
  glm::vec3 home = parent.LocalPosition();
  // The drag area around the parent, clear of the nodes.
  glm::vec2 at = Pixels(parent.Position() + glm::vec3(0, 30, 0));
  // The pointer arrives a frame before the press, so what lies under it is known when the button
  // goes down.
  Input().PointerMoved(at);
  Frames(1);
  Input().PointerDown(engine::PointerButton::Left);
  Frames(1);
  ASSERT_TRUE(parent.Get<ScrollNonUI>()->Dragging());
  for (int i = 1; i <= 10; ++i) {
    // Screen y grows downwards, so -30 is up. Ten steps add up to 200 right and 300 up; with one
    // unit a pixel the parent rises by 300 and its x stays put.
    Input().PointerMoved(at + glm::vec2(20 * i, -30 * i));  // right and up
    Frames(1);
  }
  EXPECT_FLOAT_EQ(parent.LocalPosition().x, home.x) << "a bottom-to-top map does not move sideways";
  EXPECT_NEAR(parent.LocalPosition().y, home.y + 300, 1e-2);
  Input().PointerUp(engine::PointerButton::Left);
  // 9 frames are 0.15 s, half way through the spring; the 12 that follow make it 0.35 s, past its
  // end at 0.3 s.
  Frames(9);
  EXPECT_GT(parent.LocalPosition().y, 0.5f) << "springing back, not there yet";
  Frames(12);
  EXPECT_NEAR(parent.LocalPosition().y, 0, 1e-3) << "back at the upper bound in 0.3 s";
}

TEST_F(MapWorldViewTest, AShortPressOnANodeMovesALongOneDoesNot) {
  MapNode* start = StartNode();
  ASSERT_TRUE(start);
  Input().PointerMoved(Pixels(start->Object().Position()));
  Frames(1);
  Input().PointerDown(engine::PointerButton::Left);
  Frames(31);  // just over half a second
  Input().PointerUp(engine::PointerButton::Left);
  Frames(1);
  EXPECT_TRUE(manager->CurrentMap()->path.empty()) << "a long press is a drag";
  // The second press lasts 2 frames, about 0.03 s, at the same spot. Its success also shows that
  // the long press neither took the node nor locked the tracker.
  Input().PointerDown(engine::PointerButton::Left);
  Frames(2);
  Input().PointerUp(engine::PointerButton::Left);
  Frames(1);
  EXPECT_EQ(manager->CurrentMap()->path, std::vector<Point>{start->GetNode()->point});
  EXPECT_EQ(start->State(), NodeStates::Visited);
  EXPECT_TRUE(start->visitedCircle->Object().ActiveSelf());
}

}  // namespace
