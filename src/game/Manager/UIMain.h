#pragma once
// Hosts the window module: initialises it when created (before any window opens) and updates the
// visible windows every frame. Debug keys: Q hides the role picker, W shows it, S shows the book of
// teams and adventures on its first page, B shows the bag.
#include "engine/scene/Component.h"

namespace game {

class UIMain : public engine::Component {
 public:
  void WhenCreated() override;
  void EachFrame() override;
  STEW_REFLECT(UIMain, engine::Component)
};

}  // namespace game
