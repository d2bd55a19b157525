#pragma once
// Makes the maze combatants. A scene component reached through Instance(), found in the scene or made
// on a new object.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Tool/Singleton.h"
#include "game/LogicLayer/HeroLogic.h"

namespace game {

class HeroManager : public engine::Component, public framework::SingletionVimo<HeroManager> {
 public:
  /// A new combatant over `data` (which it shares), initialised from it.
  std::shared_ptr<HeroLogic> CreateHero(std::shared_ptr<RoleData> data);

  std::vector<std::shared_ptr<HeroLogic>> playerHero;

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(HeroManager, engine::Component)
};

/// Registers the logic layer's component types by name.
void RegisterLogicTypes();

}  // namespace game
