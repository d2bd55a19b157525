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
    accepted = std::find(last->outgoing.begin(), last->outgoing.end(), point) != last->outgoing.end();
  }
  if (!accepted) return PlayWarningThatNodeCannotBeAccessed();
  SendPlayerToNode(mapNode);
}

void MapPlayerTracker::SendPlayerToNode(MapNode* mapNode) {
  MapManager* manager = mapManager.GetOrNull();
  if (!manager || !manager->CurrentMap() || !mapNode) return;
  locked_ = lockAfterSelecting;
  manager->CurrentMap()->path.push_back(mapNode->GetNode()->point);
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
  delay_.OnComplete([self, node] {
    if (self && node) self->EnterNode(node.GetOrNull());
  });
}

void MapPlayerTracker::EnterNode(MapNode* mapNode) {
  if (!mapNode || !mapNode->GetNode()) return;
  auto& windows = framework::UIModule::Instance();
  switch (mapNode->GetNode()->nodeType) {
    case NodeType::MinorEnemy:
    case NodeType::EliteEnemy:
      windows.HideWindow<UIMap>();
      if (auto* f = Fights()) f->EnterMazeFight();
      return;
    case NodeType::Boss:
      windows.HideWindow<UIMap>();
      if (auto* f = Fights()) f->EnterMazeFightBoss();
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
