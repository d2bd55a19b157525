/*
 * Runs the registration function of each module in turn. The Host constructor calls it before
 * making the engine, so the names are known by the time a scene is loaded; a new module's types
 * need their call added here.
 */
#include "app/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/Runtime/Core/WindowTypes.h"
#include "framework/Tool/FrameworkTypes.h"
#include "framework/Tool/ServiceTypes.h"
#include "game/GameTypes.h"
#include "math/FixIntPhysics3D/ColliderTypes.h"

namespace app {

void RegisterTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterAudioTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterUiTypes();
  FixIntPhysics::RegisterColliderTypes();
  framework::RegisterFrameworkTypes();
  framework::RegisterWindowTypes();
  framework::RegisterServiceTypes();
  game::RegisterGameTypes();
}

}  // namespace app
