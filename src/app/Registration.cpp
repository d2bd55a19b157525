#include "app/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/GameTypes.h"

namespace app {

void RegisterTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterAudioTypes();
  engine::RegisterPhysicsTypes();
  game::RegisterGameTypes();
}

}  // namespace app
