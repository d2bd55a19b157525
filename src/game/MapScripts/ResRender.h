#pragma once
// The view of a tree or a sheep on the island: its clips, and the collect that shakes or topples it,
// drops its loot into the bag and takes it off the map.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/Item.h"

namespace game {

class ResRender : public engine::Component {
 public:
  /// Tree or Sheep.
  TileType tileType = TileType::Tree;
  /// Its clips ("TreeIdle", "TreeHurt"; "SheepIdle", "SheepDead"); the list on this object when empty.
  engine::Ref<framework::FrameList> frameList;
  /// A collect runs, or a role has reserved this resource.
  bool onCollect = false;
  /// Collects left before it goes.
  int collectCount = 1;
  /// The last loot it dropped.
  std::shared_ptr<Item> item;

  /// Ignored while a collect runs. Else the hurt clip plays; at its end one collect is used up: at 0
  /// the loot drops at crePos (x, y) into the player's bag and the resource leaves the map; before 0 it
  /// drops only with `creItem`.
  void Collect(glm::vec3 crePos, bool creItem);
  /// Sheep: "SheepDead", then the callback; tree: "TreeHurt", then "TreeIdle" and the callback; any
  /// other kind: nothing (the callback never runs).
  void PlayHurt(std::function<void()> callback);
  bool ResIsOnce() const { return tileType == TileType::Sheep; }
  void PlayDie() {}

  void WhenCreated() override;

  template <class V>
  void Fields(V& v) {
    v("tileType", tileType);
    v("frameList", frameList);
    v("onCollect", onCollect);
    v("collectCount", collectCount);
  }
  STEW_REFLECT(ResRender, engine::Component)

 private:
  void Play(const char* clip, std::function<void()> done);
};

}  // namespace game
