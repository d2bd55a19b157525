/*
 * Hands the engine's component registry the four collider debug types and gives FixIntBoxCollider
 * a maker that returns a new shared GizmoOutline on each call; no outline is built here.
 */
#include "math/FixIntPhysics3D/ColliderTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "math/FixIntPhysics3D/AABBTest.h"
#include "math/FixIntPhysics3D/ColliderGizmos.h"

namespace FixIntPhysics {

void RegisterColliderTypes() {
  engine::ComponentTypes::Register<BoxColliderGizmo>();
  engine::ComponentTypes::Register<CylinderColliderGizom>();
  engine::ComponentTypes::Register<SphereColliderGizom>();
  engine::ComponentTypes::Register<AABBTest>();
  FixIntBoxCollider::SetOutlineMaker([] { return std::make_shared<GizmoOutline>(); });
}

}  // namespace FixIntPhysics
