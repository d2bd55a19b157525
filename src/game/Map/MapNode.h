#pragma once
// The widget of one map node: its blueprint's sprite in the colour of its state (locked, visited, or
// attainable: pulsing towards the visited colour), a ring shown once visited, a swirl when entered, a
// grow on hover. A press released within half a second asks the tracker to select the node; a longer
// one is a drag of the map and selects nothing. Works with a world sprite (`sr`) or an image (`image`).
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/Map/MapConfig.h"
#include "game/Map/MapModel.h"

namespace game::Map {

enum class NodeStates { Locked = 0, Visited = 1, Attainable = 2 };

class MapNode : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kHoverScaleFactor = 1.2f;
  static constexpr float kMaxClickDuration = 0.5f;

  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::SpriteRenderer> visitedCircle;
  engine::Ref<engine::Image> circleImage;
  engine::Ref<engine::Image> visitedCircleImage;
  /// Optional: a halo shown behind the node while it can be taken.
  engine::Ref<engine::Image> attainableHalo;
  float initialScale = 1;
  float mouseDownTime = 0;

  const std::shared_ptr<Node>& GetNode() const { return node_; }
  const std::shared_ptr<const NodeBlueprint>& Blueprint() const { return blueprint_; }
  NodeStates State() const { return state_; }
  /// The graphic's colour (sprite or image).
  glm::vec4 Colour() const;

  void SetUp(std::shared_ptr<Node> node, std::shared_ptr<const NodeBlueprint> blueprint);
  /// Throws std::out_of_range naming "state" for a value outside the enum.
  void SetState(NodeStates state);
  /// The visited ring's fill runs from 0 to 1 in 0.3 s.
  void ShowSwirlAnimation();

  std::uint16_t Kinds() const override {
    return engine::PointerKind::Enter | engine::PointerKind::Exit | engine::PointerKind::Down |
           engine::PointerKind::Up;
  }
  /// Only a node that can be taken does anything when tapped.
  bool TakesTaps() const override { return state_ == NodeStates::Attainable; }
  void OnPointerEnter(engine::PointerEvent&) override;
  void OnPointerExit(engine::PointerEvent&) override;
  void OnPointerDown(engine::PointerEvent&) override;
  void OnPointerUp(engine::PointerEvent&) override;

  template <class V>
  void Fields(V& v) {
    v("sr", sr);
    v("image", image);
    v("visitedCircle", visitedCircle);
    v("circleImage", circleImage);
    v("visitedCircleImage", visitedCircleImage);
    v("attainableHalo", attainableHalo);
  }
  STEW_REFLECT(MapNode, engine::Component)

 private:
  engine::SceneObject* GraphicObject() const;
  void SetColour(glm::vec4 c);
  void ScaleTo(float scale);

  std::shared_ptr<Node> node_;
  std::shared_ptr<const NodeBlueprint> blueprint_;
  NodeStates state_ = NodeStates::Locked;
  engine::Tween colourTween_, scaleTween_;
};

}  // namespace game::Map
