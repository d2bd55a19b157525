#pragma once
// Picking and moving the overlap demo's pieces: a tap selects a piece (a gold ring shows around it), a
// drag moves it under the pointer, Tab selects the next piece and the arrow keys move the selected one
// by a fixed step. Pieces are found through the hit test, by a world raycaster this component adds.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace game {

class DemoSelection;

/// A piece of the demo that can be picked and dragged. `round` pieces are hit inside their circle, the
/// others inside their sprite's rectangle.
class DemoPiece : public engine::Component, public engine::PointerHandler {
 public:
  bool Round() const { return round_; }
  /// The selection ring's diameter over the piece's x scale.
  float RingSize() const { return ringSize_; }
  /// Whether the world point lies on the piece's sprite.
  bool Contains(glm::vec2 world) const;
  /// The sprite's order in its layer: a piece drawn over another is hit first.
  int DrawOrder() const;

  std::uint16_t Kinds() const override;
  void OnPointerDown(engine::PointerEvent& e) override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;

  template <class V>
  void Fields(V& v) {
    v("round", round_);
    v("ringSize", ringSize_);
  }
  STEW_REFLECT(DemoPiece, engine::Component)

 private:
  DemoSelection* Selection() const;
  bool round_ = false;
  float ringSize_ = 1.5f;
  glm::vec2 grab_{0};  // from the pointer's world point to the piece's position
};

class DemoSelection : public engine::Component {
 public:
  /// Live pieces in scene order, the order Tab walks.
  std::vector<DemoPiece*> Pieces() const;
  /// The topmost piece under a screen point (pixels from the top left), or null.
  engine::SceneObject* PieceAt(glm::vec2 pixels) const;
  /// Screen pixels to a world point on the main camera.
  static glm::vec2 ToWorld(glm::vec2 pixels);

  engine::SceneObject* Selected() const { return selected_.GetOrNull(); }
  void Select(engine::SceneObject* piece);
  /// The piece after the selected one, wrapping; the first when none is selected.
  void SelectNext();
  float Step() const { return step_; }

  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override;
  void EachLateFrame() override;

  /// Moves `piece` the least that keeps its drawing on the board's parchment, inside the frame.
  void KeepOnBoard(engine::SceneObject& piece) const;

  template <class V>
  void Fields(V& v) {
    v("ring", ring_);
    v("step", step_);
    v("board", board_);
    v("boardInset", boardInset_);
  }
  STEW_REFLECT(DemoSelection, engine::Component)

 private:
  void FollowWithRing();
  engine::Ref<engine::SceneObject> ring_;
  float step_ = 0.125f;
  engine::Ref<engine::SpriteRenderer> board_;
  float boardInset_ = 0.2f;  // the frame's width, world units
  engine::Ref<engine::SceneObject> selected_;
  int raycaster_ = 0;
};

}  // namespace game
