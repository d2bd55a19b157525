/*
 * Turns pointer and key input into a selected piece and its movement. The world raycaster added on
 * enable hands screen points to PieceAt, and the piece's pointer handlers then call back into
 * DemoSelection to select it and keep it on the board. Tab and the arrow keys reach the same
 * Select and KeepOnBoard from EachFrame. The ring is placed on every selection and again each late
 * frame, after the frame's moves.
 */
#include "game/ColliderDemo/DemoSelection.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace game {

// ---- DemoPiece

bool DemoPiece::Contains(glm::vec2 world) const {
  auto* sprite = Get<engine::SpriteRenderer>();
  // A hidden or disabled sprite cannot be hit.
  if (!sprite || !sprite->IsActiveAndEnabled()) return false;
  auto bounds = sprite->WorldBounds();
  if (!bounds) return false;
  if (!round_)
    return world.x >= bounds->min.x && world.x <= bounds->max.x && world.y >= bounds->min.y &&
           world.y <= bounds->max.y;
  // The radius comes from the width alone: bounds from x 1 to 3 give a radius of 1 around the
  // centre of the bounds.
  glm::vec2 centre = (bounds->min + bounds->max) * 0.5f;
  float radius = (bounds->max.x - bounds->min.x) * 0.5f;
  glm::vec2 d = world - centre;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

int DemoPiece::DrawOrder() const {
  auto* sprite = Get<engine::SpriteRenderer>();
  return sprite ? sprite->OrderInLayer() : 0;
}

std::uint16_t DemoPiece::Kinds() const {
  using K = engine::PointerKind;
  return K::Down | K::BeginDrag | K::Drag | K::EndDrag;
}

// Looked up on each use; with no DemoSelection present the handlers skip selecting and clamping.
DemoSelection* DemoPiece::Selection() const { return Owner().FindComponent<DemoSelection>(); }

void DemoPiece::OnPointerDown(engine::PointerEvent&) {
  if (DemoSelection* s = Selection()) s->Select(&Object());
}

void DemoPiece::OnBeginDrag(engine::PointerEvent& e) {
  // From where the press went down, so the piece does not jump by the drag threshold.
  grab_ = glm::vec2(Object().Position()) - DemoSelection::ToWorld(e.pressPosition);
  if (DemoSelection* s = Selection()) s->Select(&Object());
}

void DemoPiece::OnDrag(engine::PointerEvent& e) {
  // With the piece at x 3 and the press at 2.8, grab_ is 0.2, so a pointer at 5 puts the piece at
  // 5.2. grab_ does not change when the board stops the piece, so it meets the pointer again at
  // the same spot on the way back.
  glm::vec2 to = DemoSelection::ToWorld(e.position) + grab_;
  Object().SetPosition({to, Object().Position().z});
  if (DemoSelection* s = Selection()) s->KeepOnBoard(Object());
}

// ---- DemoSelection

std::vector<DemoPiece*> DemoSelection::Pieces() const {
  std::vector<DemoPiece*> out;
  for (DemoPiece* p : Owner().FindComponents<DemoPiece>())
    if (p->IsActiveAndEnabled()) out.push_back(p);
  return out;
}

glm::vec2 DemoSelection::ToWorld(glm::vec2 pixels) {
  engine::Camera* camera = engine::Engine::Current().Get<engine::Renderer>().MainCamera();
  // Without a main camera the pixels come back unconverted.
  return camera ? glm::vec2(camera->ScreenToWorld(pixels)) : pixels;
}

engine::SceneObject* DemoSelection::PieceAt(glm::vec2 pixels) const {
  glm::vec2 world = ToWorld(pixels);
  DemoPiece* best = nullptr;
  // On equal draw order the later piece in Pieces() wins, because of the >=.
  for (DemoPiece* p : Pieces())
    if (p->Contains(world) && (!best || p->DrawOrder() >= best->DrawOrder())) best = p;
  return best ? &best->Object() : nullptr;
}

void DemoSelection::Select(engine::SceneObject* piece) {
  // Null is allowed and clears the selection, which hides the ring.
  selected_ = piece;
  FollowWithRing();
}

void DemoSelection::SelectNext() {
  auto pieces = Pieces();
  if (pieces.empty()) return Select(nullptr);
  auto at = std::find_if(pieces.begin(), pieces.end(),
                         [this](DemoPiece* p) { return &p->Object() == selected_.GetOrNull(); });
  // The end test comes first, so at + 1 is never formed from the end iterator. A selected piece
  // that has been disabled is not in the list, and the walk restarts at the first.
  Select(at == pieces.end() || at + 1 == pieces.end() ? &pieces.front()->Object() : &(*(at + 1))->Object());
}

void DemoSelection::WhenEnabled() {
  engine::Ref<DemoSelection> self(this);
  raycaster_ = engine::Engine::Current().Get<engine::EventSystem>().AddWorldRaycaster(
      [self](glm::vec2 pixels) -> engine::SceneObject* {
        DemoSelection* s = self.GetOrNull();
        return s && s->IsActiveAndEnabled() ? s->PieceAt(pixels) : nullptr;
      });
  FollowWithRing();
}

void DemoSelection::WhenDisabled() {
  // A disable that comes when the engine or its event system is already gone skips the removal.
  if (engine::Engine::HasCurrent())
    if (auto* events = engine::Engine::Current().Find<engine::EventSystem>())
      events->RemoveWorldRaycaster(raycaster_);
}

void DemoSelection::EachFrame() {
  engine::Input& input = engine::Engine::Current().Get<engine::Input>();
  if (input.KeyPressed("Tab")) SelectNext();
  // Read after Tab is handled, so an arrow pressed in the same frame moves the newly selected
  // piece.
  engine::SceneObject* piece = selected_.GetOrNull();
  if (!piece) return;
  glm::vec2 move{0};
  if (input.KeyPressed("Left")) move.x -= step_;
  if (input.KeyPressed("Right")) move.x += step_;
  if (input.KeyPressed("Down")) move.y -= step_;
  if (input.KeyPressed("Up")) move.y += step_;
  // Also taken when opposite arrows cancel out.
  if (move == glm::vec2(0)) return;
  piece->SetPosition(piece->Position() + glm::vec3(move, 0));
  KeepOnBoard(*piece);
}

void DemoSelection::KeepOnBoard(engine::SceneObject& piece) const {
  engine::SpriteRenderer* board = board_.GetOrNull();
  auto* sprite = piece.Get<engine::SpriteRenderer>();
  if (!board || !sprite) return;
  auto area = board->WorldBounds();
  auto drawn = sprite->WorldBounds();
  if (!area || !drawn) return;
  // A board from 0 to 10 with an inset of 0.2 leaves 0.2 to 9.8. A piece whose left edge is at
  // -0.3 is then shifted by 0.5. Each axis is settled on its own, so a piece can slide along an
  // edge.
  const glm::vec2 lo = area->min + boardInset_, hi = area->max - boardInset_;
  glm::vec2 shift{0};
  for (int axis = 0; axis < 2; ++axis) {
    // A piece wider than the parchment is centred on it.
    if (drawn->max[axis] - drawn->min[axis] > hi[axis] - lo[axis])
      shift[axis] = (lo[axis] + hi[axis] - drawn->min[axis] - drawn->max[axis]) / 2;
    else if (drawn->min[axis] < lo[axis])
      shift[axis] = lo[axis] - drawn->min[axis];
    else if (drawn->max[axis] > hi[axis])
      shift[axis] = hi[axis] - drawn->max[axis];
  }
  if (shift != glm::vec2(0)) piece.SetPosition(piece.Position() + glm::vec3(shift, 0));
}

void DemoSelection::EachLateFrame() { FollowWithRing(); }

void DemoSelection::FollowWithRing() {
  engine::SceneObject* ring = ring_.GetOrNull();
  if (!ring) return;
  engine::SceneObject* piece = selected_.GetOrNull();
  DemoPiece* p = piece ? piece->Get<DemoPiece>() : nullptr;
  // An object without a DemoPiece can be selected but gets no ring.
  ring->SetActive(p != nullptr);
  if (!p) return;
  // A piece of x scale 2 with a ring size of 1.5 gives 3. The ring keeps its own z, so its depth
  // does not follow the piece.
  float size = piece->LossyScale().x * p->RingSize();
  ring->SetPosition({glm::vec2(piece->Position()), ring->Position().z});
  ring->SetLocalScale({size, size, 1});
}

}  // namespace game
