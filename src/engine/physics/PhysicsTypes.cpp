/*
 * Hands Body, BoxCollider and NavAgent to ComponentTypes in one call; a new physics component
 * needs its line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavAgent.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterPhysicsTypes() {
  ComponentTypes::Register<Body>();
  ComponentTypes::Register<BoxCollider>();
  ComponentTypes::Register<NavAgent>();
}

}  // namespace engine
