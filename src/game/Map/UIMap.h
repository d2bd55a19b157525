#pragma once
// The map window of the maze run: the node map on a parchment scroll, its tracker and its view.
#include "framework/Runtime/Base/WindowBase.h"

namespace game {

class UIMap : public framework::WindowBase {
  STEW_WINDOW(UIMap)
 public:
  /// Generates and shows a fresh node map.
  void GenerateNewMap();
  void OnPlayerAtkButtonClick() {}
  void OnEndRoundButtonClick() {}
};

}  // namespace game
