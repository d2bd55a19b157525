#pragma once
// Decides which node the player may take (a row-0 node on a fresh map, else one the last entered node
// leads to), records the move (stored at once), and after a short render-time delay enters the node: a
// fight for enemy and boss nodes (the map window hides), a dialogue for the others (the map stays).
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapModel.h"
#include "game/Map/MapView.h"

namespace game::Map {

class MapNode;

class MapPlayerTracker : public engine::Component {
 public:
  static constexpr int kRestDialogue = 8;
  static constexpr int kFindDialogue = 9;
  static inline MapPlayerTracker* Instance = nullptr;

  /// The value Locked takes on every move.
  bool lockAfterSelecting = false;
  /// Seconds between a move and entering its node.
  float enterNodeDelay = 1;
  engine::Ref<MapManager> mapManager;
  engine::Ref<MapView> view;

  /// While true every selection is ignored.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }

  void SelectNode(MapNode* mapNode);
  /// Records the move (stored at once) and enters the node after enterNodeDelay; a fight node is marked
  /// as an unfinished fight until its fight ends.
  void SendPlayerToNode(MapNode* mapNode);
  void EnterNode(MapNode* mapNode);
  /// Opens the fight of a fight node and hides the map; nothing for another kind.
  static void EnterFight(NodeType kind);
  /// A move is waiting out its delay.
  bool Moving() const { return moving_; }
  /// Takes back a move still waiting out its delay: its node is not entered, the path and the stored
  /// map are as before it, and the next move is free. Leaving the map (ExitMap, the window hiding) does
  /// this. Nothing when no move waits.
  void CancelMove();
  /// Logs "Selected node cannot be accessed"; the player sees nothing.
  void PlayWarningThatNodeCannotBeAccessed();

  void WhenCreated() override { Instance = this; }
  void WhenDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("lockAfterSelecting", lockAfterSelecting);
    v("enterNodeDelay", enterNodeDelay);
    v("mapManager", mapManager);
    v("view", view);
  }
  STEW_REFLECT(MapPlayerTracker, engine::Component)

 private:
  bool locked_ = false;
  bool moving_ = false;
  /// What the waiting move changed, to put back.
  bool fightBefore_ = false;
  engine::Sequence delay_;
};

}  // namespace game::Map
