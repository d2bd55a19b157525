#pragma once
// Draws a node map and keeps its node states and line colours in step with the path. MapView builds the
// map in the world: node widgets copied from a prototype under a drag-scrolled parent (ScrollNonUI),
// dotted lines between them, an optional background, turned to its orientation. MapViewUI builds the
// same from interface widgets inside a scroll view. Every ShowMap rebuilds the whole view.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/Map/MapConfig.h"
#include "game/Map/MapLines.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapModel.h"
#include "game/Map/MapNode.h"

namespace game::Map {

/// One drawn connection between two node widgets.
struct LineConnection {
  engine::Ref<LineRenderer> lr;
  engine::Ref<UILineRenderer> uilr;
  engine::Ref<MapNode> from;
  engine::Ref<MapNode> to;
  void SetColor(glm::vec4 colour);
};

class MapView : public engine::Component {
 public:
  enum class MapOrientation { BottomToTop = 0, TopToBottom = 1, RightToLeft = 2, LeftToRight = 3 };

  static inline MapView* Instance = nullptr;

  engine::Ref<MapManager> mapManager;
  MapOrientation orientation = MapOrientation::BottomToTop;
  /// The configs a shown map may name.
  std::vector<NamedRef<MapConfig>> allMapConfigs;
  /// Prototype of a node widget (holds a MapNode); copied for every node.
  engine::Ref<engine::SceneObject> nodeCasten;
  /// Margin before the first row, map units.
  float orientationOffset = 0;
  engine::SpriteRef background;
  glm::vec4 backgroundColor{1};
  float xSize = 0;
  float yOffset = 0;
  /// Prototype of a world line (holds a LineRenderer).
  engine::Ref<engine::SceneObject> lineCasten;
  int linePointsCount = 10;
  float offsetFromNodes = 0.5f;
  glm::vec4 visitedColor{1};
  glm::vec4 lockedColor{0.5f, 0.5f, 0.5f, 1};
  glm::vec4 lineVisitedColor{1};
  glm::vec4 lineLockedColor{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::SceneObject> firstParent;
  engine::Ref<engine::SceneObject> mapParent;
  engine::Ref<engine::Camera> cam;
  std::vector<engine::Ref<MapNode>> MapNodes;
  std::vector<LineConnection> lineConnections;

  /// The map shown.
  const std::shared_ptr<Map>& GetMap() const { return map_; }

  /// Draws `m` (a warning and nothing else when it is null).
  void ShowMap(std::shared_ptr<Map> m);
  void SetAttainableNodes();
  void SetLineColors();

  MapNode* GetNode(Point point) const;
  /// The first config of allMapConfigs with that name, or null.
  std::shared_ptr<const MapConfig> GetConfig(const std::string& configName) const;
  /// The blueprint of that name in the shown map's config, or null.
  std::shared_ptr<const NodeBlueprint> GetBlueprint(const std::string& blueprintName) const;
  std::shared_ptr<const NodeBlueprint> GetBlueprint(NodeType type) const;

  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("mapManager", mapManager);
    v("orientation", orientation);
    v("allMapConfigs", allMapConfigs);
    v("nodeCasten", nodeCasten);
    v("orientationOffset", orientationOffset);
    v("background", background);
    v("backgroundColor", backgroundColor);
    v("xSize", xSize);
    v("yOffset", yOffset);
    v("lineCasten", lineCasten);
    v("linePointsCount", linePointsCount);
    v("offsetFromNodes", offsetFromNodes);
    v("visitedColor", visitedColor);
    v("lockedColor", lockedColor);
    v("lineVisitedColor", lineVisitedColor);
    v("lineLockedColor", lineLockedColor);
  }
  STEW_REFLECT(MapView, engine::Component)

 protected:
  virtual void ClearMap();
  virtual void CreateMapBackground(const Map& m);
  virtual void CreateMapParent();
  virtual MapNode* CreateMapNode(const std::shared_ptr<Node>& node);
  /// Throws std::out_of_range for an orientation outside the enum.
  virtual void SetOrientation();
  virtual void AddLineConnection(MapNode* from, MapNode* to);
  /// Line points from `start` to `end`, local to the line object, `linePointsCount` of them.
  std::vector<glm::vec3> LinePoints(glm::vec3 start, glm::vec3 end) const;

  std::shared_ptr<Map> map_;

 private:
  /// The world hit test of the nodes and the drag area (what a tap on the world view reaches).
  engine::SceneObject* WorldHit(glm::vec2 pixels) const;
  int raycaster_ = 0;
};

class MapViewUI : public MapView {
 public:
  engine::Ref<engine::ScrollView> scrollRectHorizontal;
  engine::Ref<engine::ScrollView> scrollRectVertical;
  float unitsToPixelsMultiplier = 10;
  float padding = 0;
  glm::vec2 backgroundPadding{0};
  float backgroundPPUMultiplier = 1;
  /// Above 0: the nodes spread across the scroll view, this far from its sides, never closer together
  /// than unitsToPixelsMultiplier allows. 0: each map unit is unitsToPixelsMultiplier wide.
  float crossMargin = 0;
  /// Prototype of an interface line (holds a UILineRenderer).
  engine::Ref<engine::SceneObject> uiLineCasten;

  static glm::vec2 Flip(glm::vec2 v) { return {v.y, v.x}; }
  /// A node's anchored position under the map parent.
  glm::vec2 GetNodePosition(const Node& node) const;

  template <class V>
  void Fields(V& v) {
    v("scrollRectHorizontal", scrollRectHorizontal);
    v("scrollRectVertical", scrollRectVertical);
    v("unitsToPixelsMultiplier", unitsToPixelsMultiplier);
    v("padding", padding);
    v("backgroundPadding", backgroundPadding);
    v("backgroundPPUMultiplier", backgroundPPUMultiplier);
    v("uiLineCasten", uiLineCasten);
    v("crossMargin", crossMargin);
  }
  STEW_REFLECT(MapViewUI, MapView)

 protected:
  void ClearMap() override;
  void CreateMapBackground(const Map& m) override;
  void CreateMapParent() override;
  MapNode* CreateMapNode(const std::shared_ptr<Node>& node) override;
  void SetOrientation() override {}
  void AddLineConnection(MapNode* from, MapNode* to) override;

 private:
  engine::ScrollView* Scroll() const;
  /// The content's length along the scroll axis.
  float Length() const;
};

}  // namespace game::Map
