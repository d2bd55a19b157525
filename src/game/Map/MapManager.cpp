/*
 * Moves one map between the generator, the preferences and the view. At the start Restore reads
 * the stored JSON, has Unusable check it, and falls back on GenerateNewMap where needed; a map
 * that is taken on becomes currentMap_ before the view shows it. SaveMap writes that same object,
 * so changes made to it elsewhere are stored at the next save.
 */
#include "game/Map/MapManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/Map/MapGenerator.h"
#include "game/Map/MapPlayerTracker.h"
#include "game/Map/MapView.h"
#include "game/Map/UIMap.h"
#include "game/MapScripts/IslandView.h"
#include "game/Maze/MazeFightManager.h"
#include "game/UI/UIMazeStart.h"

namespace game::Map {

void MapManager::WriteFields(engine::JsonWriter& w) const {
  engine::Component::WriteFields(w);
  // Fields is a non-const template that serves reading and writing alike, hence the cast.
  engine::detail::VisitFields(*const_cast<MapManager*>(this), w);
}

void MapManager::ReadFields(engine::JsonReader& r) {
  engine::Component::ReadFields(r);
  engine::detail::VisitFields(*this, r);
}

void MapManager::GenerateNewMap() {
  auto conf = config.Get();
  if (!conf) engine::Log::Error(fmt::format("Map config \"{}\" cannot be found", config.Name()));
  // A missing config passes null on, and GetMap answers with null. currentMap_ is then empty, so
  // SaveMap writes nothing and an earlier stored map stays in the preferences.
  currentMap_ = MapGenerator::GetMap(conf.get());
  if (currentMap_) engine::Log::Info(currentMap_->ToJson());
  if (auto* v = view.GetOrNull()) v->ShowMap(currentMap_);
}

void MapManager::SaveMap() {
  if (!currentMap_ || !engine::Engine::HasCurrent()) return;
  auto& prefs = engine::Engine::Current().Get<engine::Preferences>();
  prefs.SetString(kPreferenceKey, currentMap_->ToJson());
  prefs.Save();
}

void MapManager::ExitMap() {
  // A node entered after the player has left would open its fight or dialogue at home.
  if (auto* tracker = Object().Get<MapPlayerTracker>()) tracker->CancelMove();
  // Leaving the maze saves the game first (the fight manager's way out), then goes home.
  if (MazeFightManager::This) MazeFightManager::This->ExitMaze();
  auto& windows = framework::UIModule::Instance();
  windows.HideWindow<UIMap>();
  // Home is the title, whether the maze was entered from its door or from the island.
  if (auto* title = IslandView::ShowTitle()) title->PlayerExitMaze();
}

void MapManager::FightFinished() {
  // A repeated call finds the flag already cleared and does not save again.
  if (!currentMap_ || !currentMap_->unfinishedFight) return;
  currentMap_->unfinishedFight = false;
  SaveMap();
}

std::optional<std::string> MapManager::Unusable(const Map& stored, const MapView* v) {
  if (!stored.GetBossNode()) return std::string("it has no boss node");
  for (Point p : stored.path)
    if (!stored.GetNode(p)) return fmt::format("its path holds ({}, {}), where it has no node", p.x, p.y);
  for (const auto& n : stored.nodes)
    for (const auto* list : {&n->incoming, &n->outgoing})
      for (Point p : *list)
        if (!stored.GetNode(p))
          return fmt::format("node ({}, {}) is joined to ({}, {}), where it has no node", n->point.x,
                             n->point.y, p.x, p.y);
  // Without a view there is no set of configs to look in, so only the map's own points are
  // checked.
  if (!v) return std::nullopt;
  // The config is looked up by the name stored in the map, which may differ from this manager's
  // `config`.
  auto conf = v->GetConfig(stored.configName);
  if (!conf) return fmt::format("its config \"{}\" is unknown", stored.configName);
  for (const auto& n : stored.nodes)
    if (!conf->Blueprint(n->blueprintName))
      return fmt::format("its blueprint \"{}\" is not in config \"{}\"", n->blueprintName, stored.configName);
  return std::nullopt;
}

void MapManager::WhenStarted() { Restore(); }

void MapManager::Restore() {
  auto& prefs = engine::Engine::Current().Get<engine::Preferences>();
  if (!prefs.HasKey(kPreferenceKey)) return GenerateNewMap();
  std::shared_ptr<Map> stored;
  try {
    stored = Map::FromJson(prefs.GetString(kPreferenceKey));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("The stored map cannot be read, a fresh one is kept: {}", e.what()));
  }
  if (stored)
    if (auto why = Unusable(*stored, view.GetOrNull())) {
      engine::Log::Error(fmt::format("The stored map cannot be shown, a fresh one is kept: {}", *why));
      stored = nullptr;
    }
  if (!stored) {
    // A map made before the start is kept; a new one is built only when there is none.
    if (!currentMap_) GenerateNewMap();
    return;
  }
  Node* fight = stored->UnfinishedFightNode();
  // A run that reached the boss is over only once that fight has ended; with the boss's fight
  // unfinished, the map is restored and the fight reopened.
  if (stored->PathReachedBoss() && !fight) return GenerateNewMap();
  currentMap_ = stored;
  if (auto* v = view.GetOrNull()) v->ShowMap(currentMap_);
  // The fight opens last, when currentMap_ already holds the map whose flag FightFinished will
  // clear.
  if (fight) MapPlayerTracker::EnterFight(fight->nodeType);
}

}  // namespace game::Map
