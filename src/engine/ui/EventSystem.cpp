/*
 * Turns each frame's pointer state into events on scene objects. Process runs as a scene update
 * listener: it hit-tests the pointer, climbs from the hit object to the nearest handler of each
 * kind, and passes the event to Send, which calls that object's matching components. A press
 * stores its handlers, and later frames read them back, so a gesture stays with the objects it
 * began on. The hit queries lay the canvases out first, while their AsLaidOut halves read the
 * existing layout and need that done before them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine.Get<Canvases>();  // made first, so it ends after this
  updateId_ = engine.GetScene().UpdateListeners().Connect([this](float) { Process(); });
}

EventSystem::~EventSystem() = default;

// Ids count up from 1 and are not reused, so an old id cannot remove a newer raycaster. Raycasters
// are asked in the order they were added.
int EventSystem::AddWorldRaycaster(WorldRaycaster fn) {
  raycasters_.emplace_back(nextRaycaster_, std::move(fn));
  return nextRaycaster_++;
}

void EventSystem::RemoveWorldRaycaster(int id) {
  std::erase_if(raycasters_, [id](auto& r) { return r.first == id; });
}

Graphic* EventSystem::HitGraphic(glm::vec2 pixels) {
  engine_.Get<Canvases>().Refresh();
  return HitGraphicAsLaidOut(pixels);
}

// Walks canvases and their items from last to first, since what sorts later lies on top; the first
// match wins. A canvas that cannot map the pixel to a world point is passed over.
Graphic* EventSystem::HitGraphicAsLaidOut(glm::vec2 pixels) {
  auto sorted = engine_.Get<Canvases>().Sorted();
  for (auto c = sorted.rbegin(); c != sorted.rend(); ++c) {
    auto world = (*c)->PixelsToWorld(pixels);
    if (!world) continue;
    const auto& items = (*c)->Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!it->blocksHits || !it->graphic->HitTarget()) continue;
      // The clip edges count as inside.
      if (it->clip && !(world->x >= it->clip->min.x && world->x <= it->clip->max.x &&
                        world->y >= it->clip->min.y && world->y <= it->clip->max.y))
        continue;
      if (it->box ? it->box->LaidOutContainsWorld(*world) : it->graphic->Box().ContainsWorld(*world))
        return it->graphic;
    }
  }
  return nullptr;
}

SceneObject* EventSystem::HitTest(glm::vec2 pixels) {
  engine_.Get<Canvases>().Refresh();
  return HitTestAsLaidOut(pixels);
}

SceneObject* EventSystem::HitTestAsLaidOut(glm::vec2 pixels) {
  if (Graphic* g = HitGraphicAsLaidOut(pixels)) return &g->Object();
  for (size_t i = 0; i < raycasters_.size(); ++i)
    if (SceneObject* o = raycasters_[i].second(pixels)) return o;
  return nullptr;
}

// One active group that is not interactable, on the object or anywhere above it, switches off
// everything below. A disabled group has no say.
bool EventSystem::Interactable(const SceneObject& obj) const {
  for (const SceneObject* o = &obj; o; o = o->Parent())
    if (auto* g = o->Get<CanvasGroup>(); g && g->IsActiveAndEnabled() && !g->Interactable()) return false;
  return true;
}

bool EventSystem::Handles(SceneObject& target, PointerKind kind) const {
  for (auto& c : target.Components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
      if (c->IsActiveAndEnabled() && (h->Kinds() & static_cast<std::uint16_t>(kind)))
        return Interactable(target);
  return false;
}

// An object that is not interactable is stepped over, not treated as a stop: a press on a
// switched-off button can still reach a handler on a parent outside the switched-off group.
SceneObject* EventSystem::HandlerFor(SceneObject* target, PointerKind kind) const {
  for (SceneObject* o = target; o; o = o->Parent())
    if (Handles(*o, kind)) return o;
  return nullptr;
}

bool EventSystem::Tappable(SceneObject& target, glm::vec2 pixels) {
  engine_.Get<Canvases>().Refresh();
  return TappableAsLaidOut(target, pixels);
}

std::vector<bool> EventSystem::Tappable(const std::vector<std::pair<SceneObject*, glm::vec2>>& targets) {
  engine_.Get<Canvases>().Refresh();
  std::vector<bool> out;
  for (auto& [target, pixels] : targets) out.push_back(TappableAsLaidOut(*target, pixels));
  return out;
}

// The hit may be a label inside the target or a parent that encloses it, but not a sibling. Click,
// down and up are each resolved separately, as they may end at different objects, and one active
// component that takes taps is enough.
bool EventSystem::TappableAsLaidOut(SceneObject& target, glm::vec2 pixels) {
  SceneObject* hit = HitTestAsLaidOut(pixels);
  if (!hit || !(hit == &target || hit->IsChildOf(target) || target.IsChildOf(*hit))) return false;
  for (PointerKind kind : {PointerKind::Click, PointerKind::Down, PointerKind::Up})
    if (SceneObject* handler = HandlerFor(hit, kind))
      for (auto& c : handler->Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
          if (c->IsActiveAndEnabled() && (h->Kinds() & static_cast<std::uint16_t>(kind)) && h->TakesTaps())
            return true;
  return false;
}

// Unlike SetSelected, this sends no events.
void EventSystem::SetFocused(SceneObject* obj) { focused_ = obj; }

void EventSystem::SetSelected(SceneObject* obj) {
  if (obj == selected_.GetOrNull()) return;
  PointerEvent e;
  e.position = last_;
  if (SceneObject* old = selected_.GetOrNull()) {
    selected_ = nullptr;  // first: a deselect handler that selects again is not undone
    Send(old, PointerKind::Deselect, e);
  }
  selected_ = obj;
  Send(obj, PointerKind::Select, e);
}

// Does not ask Interactable, so up, exit and end-drag still reach an object that was switched off
// after the gesture began. Components must be active and list the kind.
void EventSystem::Send(SceneObject* target, PointerKind kind, PointerEvent& e) {
  if (!target || target->IsDestroyed()) return;
  // Copies: a handler may add or remove components.
  std::vector<Component*> list;
  for (auto& c : target->Components()) list.push_back(c.get());
  // Goes empty if a handler destroys the object, which ends the loop before the next component is
  // called.
  Ref<SceneObject> alive(target);
  for (Component* c : list) {
    if (!alive) return;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h || !c->IsActiveAndEnabled() || !(h->Kinds() & static_cast<std::uint16_t>(kind))) continue;
    // A handler that throws is reported under its path, and the remaining components still get the
    // event.
    try {
      switch (kind) {
        case PointerKind::Enter:
          h->OnPointerEnter(e);
          break;
        case PointerKind::Exit:
          h->OnPointerExit(e);
          break;
        case PointerKind::Down:
          h->OnPointerDown(e);
          break;
        case PointerKind::Up:
          h->OnPointerUp(e);
          break;
        case PointerKind::Click:
          h->OnPointerClick(e);
          break;
        case PointerKind::BeginDrag:
          h->OnBeginDrag(e);
          break;
        case PointerKind::Drag:
          h->OnDrag(e);
          break;
        case PointerKind::EndDrag:
          h->OnEndDrag(e);
          break;
        case PointerKind::Drop:
          h->OnDrop(e);
          break;
        case PointerKind::Scroll:
          h->OnScroll(e);
          break;
        case PointerKind::Select:
          h->OnSelect(e);
          break;
        case PointerKind::Deselect:
          h->OnDeselect(e);
          break;
        case PointerKind::UpdateSelected:
          h->OnUpdateSelected(e);
          break;
      }
    } catch (const std::exception& ex) {
      Scene::ReportException(c->Path(), ex);
    }
  }
}

// The steps run in a fixed order: update-selected, exit and enter, press, drag, release, wheel.
// All share one event, so a field changed in an early step is seen by the later ones.
void EventSystem::Process() {
  Input& input = engine_.Get<Input>();
  glm::vec2 pos = input.PointerPosition();
  SceneObject* hit = HitTest(pos);
  PointerEvent e;
  e.position = pos;
  e.delta = pos - last_;
  e.pressPosition = pressPosition_;
  e.hit = hit;
  e.pressed = pressed_;
  e.dragged = dragging_ ? dragHandler_ : nullptr;
  last_ = pos;

  if (SceneObject* selected = selected_.GetOrNull()) Send(selected, PointerKind::UpdateSelected, e);

  // Enter and exit follow the nearest handler under the pointer.
  SceneObject* over = HandlerFor(hit, PointerKind::Enter);
  // Moving from a button onto its own label changes the hit but not the nearest enter handler, so
  // neither exit nor enter is sent.
  if (over != hovered_.GetOrNull()) {
    if (SceneObject* old = hovered_.GetOrNull()) Send(old, PointerKind::Exit, e);
    hovered_ = over;
    Send(over, PointerKind::Enter, e);
  }

  // The handlers are looked up once, at the press. Up, drag and end-drag go to these even when the
  // pointer has since moved off them.
  if (input.ButtonPressed(PointerButton::Left)) {
    pressPosition_ = e.pressPosition = pos;
    pressed_ = e.pressed = hit;
    downHandler_ = HandlerFor(hit, PointerKind::Down);
    clickHandler_ = HandlerFor(hit, PointerKind::Click);
    dragHandler_ = HandlerFor(hit, PointerKind::Drag);
    dragging_ = false;
    // Focus moves to what was pressed; pressing elsewhere ends editing.
    if (focused_ && (!hit || (hit != focused_.GetOrNull() && !hit->IsChildOf(*focused_))))
      SetFocused(nullptr);
    // Selection comes before down, so a down handler that selects something else has the last
    // word.
    SetSelected(HandlerFor(hit, PointerKind::Select));
    Send(downHandler_.GetOrNull(), PointerKind::Down, e);
  }

  // The release frame counts as held, so a quick flick still drags: pressed at x 100 and released
  // at x 130 in the next frame, it moved 30 pixels, gets begin-drag and drag here, then drop and
  // end-drag below, and no click.
  bool held = input.ButtonHeld(PointerButton::Left) || input.ButtonReleased(PointerButton::Left);
  // The distance is measured straight from the press point, not along the path. Without a drag
  // handler no drag starts, so a long move can still end as a click.
  if (held && dragHandler_ && !dragging_ && glm::length(pos - pressPosition_) >= kDragThreshold) {
    dragging_ = true;
    e.dragged = dragHandler_;
    Send(dragHandler_.GetOrNull(), PointerKind::BeginDrag, e);
  }
  if (dragging_ && e.delta != glm::vec2(0)) Send(dragHandler_.GetOrNull(), PointerKind::Drag, e);

  if (input.ButtonReleased(PointerButton::Left)) {
    Send(downHandler_.GetOrNull(), PointerKind::Up, e);
    // Handlers are compared, not hit objects: a press on a button's icon and a release on its
    // label still click the button.
    if (!dragging_ && clickHandler_ && HandlerFor(hit, PointerKind::Click) == clickHandler_.GetOrNull())
      Send(clickHandler_.GetOrNull(), PointerKind::Click, e);
    // Drop goes first, so the object under the pointer hears of it before the dragged one ends its
    // drag.
    if (dragging_) {
      Send(HandlerFor(hit, PointerKind::Drop), PointerKind::Drop, e);
      Send(dragHandler_.GetOrNull(), PointerKind::EndDrag, e);
    }
    dragging_ = false;
    // Cleared last, because the sends above still read them.
    pressed_ = downHandler_ = clickHandler_ = dragHandler_ = nullptr;
  }

  if (input.WheelDelta() != 0) {
    e.scroll = input.WheelDelta();
    Send(HandlerFor(hit, PointerKind::Scroll), PointerKind::Scroll, e);
  }
}

}  // namespace engine
