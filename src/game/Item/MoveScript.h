#pragma once
// A small marker of the ingredient grid: it keeps the item view of its own object.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Item/MazeItemRender.h"

namespace game {

class MoveScript : public engine::Component {
 public:
  engine::Ref<MazeItemRender> item;

  void WhenCreated() override { item = engine::Ref<MazeItemRender>(Object().Get<MazeItemRender>()); }

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(MoveScript, engine::Component)
};

}  // namespace game
