/*
 * Enters the overlap demo's piece, selection, legend and view components in the engine's component
 * registry through one call, so its caller needs none of their headers.
 */
#include "game/ColliderDemo/ColliderDemoTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ColliderDemo/DemoLegend.h"
#include "game/ColliderDemo/DemoSelection.h"
#include "game/ColliderDemo/DemoView.h"

namespace game {

void RegisterColliderDemoTypes() {
  engine::ComponentTypes::Register<DemoPiece>();
  engine::ComponentTypes::Register<DemoSelection>();
  engine::ComponentTypes::Register<DemoLegend>();
  engine::ComponentTypes::Register<DemoView>();
}

}  // namespace game
