/*
 * Turns a tapped node into a move and then into an event. SelectNode checks the move against the
 * current path, SendPlayerToNode records and saves it and starts the delay, and the end of the
 * delay calls EnterNode. Until then CancelMove can restore the previous path and flag; moving_
 * marks the span in which it may. locked_ blocks further selections and is released after a
 * dialogue or a cancelled move, but not when a fight is entered.
 */
#include "game/Map/MapPlayerTracker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapNode.h"
#include "game/Map/MapView.h"
#include "game/Map/UIMap.h"
#include "game/Maze/MazeFightManager.h"
#include "game/UI/UIMazeStart.h"

namespace game::Map {
namespace {
MazeFightManager* Fights() {
  if (!MazeFightManager::This) engine::Log::Error("The maze fight manager is missing; the node does nothing");
  return MazeFightManager::This;
}
}  // namespace

void MapPlayerTracker::SelectNode(MapNode* mapNode) {
  if (locked_ || !mapNode || !mapNode->GetNode()) return;
  MapManager* manager = mapManager.GetOrNull();
  const Map* map = manager ? manager->CurrentMap().get() : nullptr;
  if (!map) return PlayWarningThatNodeCannotBeAccessed();
  const Point point = mapNode->GetNode()->point;
  bool accepted = false;
  if (map->path.empty()) {
    accepted = point.y == 0;
  } else if (const Node* last = map->GetNode(map->path.back())) {
    // Follows the model's one-way links: if the last node leads to (1,3) and (2,3), only those two
    // points pass, and a step back or sideways is refused.
    accepted = std::find(last->outgoing.begin(), last->outgoing.end(), point) != last->outgoing.end();
  }
  if (!accepted) return PlayWarningThatNodeCannotBeAccessed();
  SendPlayerToNode(mapNode);
}

void MapPlayerTracker::SendPlayerToNode(MapNode* mapNode) {
  MapManager* manager = mapManager.GetOrNull();
  if (!manager || !manager->CurrentMap() || !mapNode) return;
  locked_ = lockAfterSelecting;
  Map& map = *manager->CurrentMap();
  // Read before the flag is overwritten below, since CancelMove puts this value back.
  fightBefore_ = map.unfinishedFight;
  map.path.push_back(mapNode->GetNode()->point);
  // A game that stops from here to the fight's end opens this fight again.
  map.unfinishedFight = IsFight(mapNode->GetNode()->nodeType);
  manager->SaveMap();  // stored before anything else happens
  if (auto* v = view.GetOrNull()) {
    v->SetAttainableNodes();
    v->SetLineColors();
  }
  mapNode->ShowSwirlAnimation();
  engine::Ref<MapNode> node(mapNode);
  engine::Ref<MapPlayerTracker> self(this);
  delay_ = engine::Engine::Current().Get<engine::Tweens>().NewSequence(engine::TweenTarget(*this));
  delay_.AppendInterval(enterNodeDelay);
  moving_ = true;
  delay_.OnComplete([self, node] {
    if (!self) return;
    self->moving_ = false;  // entering may hide the map, which must not take the move back now
    if (node) self->EnterNode(node.GetOrNull());
  });
}

void MapPlayerTracker::CancelMove() {
  // Once the delay has ended moving_ is false, so a later call leaves the path and the entered
  // fight as they are.
  if (!moving_) return;
  moving_ = false;
  delay_.Kill();
  locked_ = false;
  MapManager* manager = mapManager.GetOrNull();
  if (!manager || !manager->CurrentMap()) return;
  Map& map = *manager->CurrentMap();
  if (!map.path.empty()) map.path.pop_back();
  map.unfinishedFight = fightBefore_;
  manager->SaveMap();
  if (auto* v = view.GetOrNull()) {
    v->SetAttainableNodes();
    v->SetLineColors();
  }
}

void MapPlayerTracker::EnterFight(NodeType kind) {
  if (!IsFight(kind)) return;
  // Hiding the window calls for CancelMove; after a normal move that does nothing, because moving_
  // was cleared before EnterNode ran.
  framework::UIModule::Instance().HideWindow<UIMap>();
  if (auto* f = Fights()) {
    if (kind == NodeType::Boss)
      f->EnterMazeFightBoss();
    else
      f->EnterMazeFight();
  }
}

void MapPlayerTracker::EnterNode(MapNode* mapNode) {
  if (!mapNode || !mapNode->GetNode()) return;
  switch (mapNode->GetNode()->nodeType) {
    case NodeType::MinorEnemy:
    case NodeType::EliteEnemy:
    case NodeType::Boss:
      EnterFight(mapNode->GetNode()->nodeType);
      // Leaves before the unlock at the end, so a lock taken by the move stays on during the
      // fight.
      return;
    case NodeType::RestSite:
      UIMazeStart::OpenDialogue(kRestDialogue);
      if (auto* f = Fights()) f->CampfireEvent();
      break;
    case NodeType::Treasure:
    case NodeType::Store:
    case NodeType::Mystery:
      UIMazeStart::OpenDialogue(kFindDialogue);
      break;
  }
  locked_ = false;  // the map stays up: the next node may be chosen
}

void MapPlayerTracker::PlayWarningThatNodeCannotBeAccessed() {
  engine::Log::Warning("Selected node cannot be accessed");
}

}  // namespace game::Map
