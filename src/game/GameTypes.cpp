#include "game/GameTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ColliderDemo/ColliderDemoTypes.h"
#include "game/Scenery/Drift.h"

namespace game {

void RegisterGameTypes() {
  engine::ComponentTypes::Register<Drift>();
  RegisterColliderDemoTypes();
}

}  // namespace game
