/*
 * Builds a combatant, initialises it from its data before returning it, and registers the manager
 * as a component type.
 */
#include "game/LogicLayer/HeroManager.h"

#include "engine/scene/ComponentTypes.h"

namespace game {

std::shared_ptr<HeroLogic> HeroManager::CreateHero(std::shared_ptr<RoleData> data) {
  auto hero = std::make_shared<HeroLogic>();
  hero->Init(std::move(data));
  return hero;
}

void RegisterLogicTypes() { engine::ComponentTypes::Register<HeroManager>(); }

}  // namespace game
