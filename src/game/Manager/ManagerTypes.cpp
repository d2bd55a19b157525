/*
 * Makes the five manager components known to the engine's type registry, so a component type added
 * to this folder needs its own line here.
 */
#include "game/Manager/ManagerTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/Init.h"
#include "game/Manager/SceneServices.h"
#include "game/Manager/UIMain.h"

namespace game {

void RegisterManagerTypes() {
  engine::ComponentTypes::Register<GameManager>();
  engine::ComponentTypes::Register<GlobalManager>();
  engine::ComponentTypes::Register<UIManager>();
  engine::ComponentTypes::Register<UIMain>();
  engine::ComponentTypes::Register<Init>();
}

}  // namespace game
