#pragma once
// The map window of the maze run: the node map on a parchment scroll, its tracker and its view. It is made
// on the first maze entry of a run and afterwards only hidden and shown.
#include "framework/Runtime/Base/WindowBase.h"
#include "game/Map/UIMapDataComponent.h"

namespace game {

namespace Map {
class MapManager;
class MapPlayerTracker;
}  // namespace Map

class UIMap : public framework::WindowBase {
  STEW_WINDOW(UIMap)
 public:
  HYUIFrameWork::UIMapDataComponent* dataCompt = nullptr;

  /// Generates and shows a fresh node map.
  void GenerateNewMap();
  void OnPlayerAtkButtonClick() {}
  void OnEndRoundButtonClick() {}

  void OnAwake() override;
  /// Showing the map again frees the tracker for the next move.
  void OnShow() override;
  /// Hiding the map takes back a move still waiting out its delay.
  void OnHide() override;
  void OnDestroy() override { WindowBase::OnDestroy(); }

  Map::MapManager* Manager() const;
  Map::MapPlayerTracker* Tracker() const;
};

/// Registers the node map's component and record types.
void RegisterMapTypes();

}  // namespace game
