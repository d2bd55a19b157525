/*
 * Answers yes-or-no overlap questions for pairs of fixed-point shapes, keeping no state and
 * changing neither shape. Each test first rejects inactive shapes, then compares either two spans
 * or a squared distance with a squared radius, so no square root is taken. Boxes are read as
 * axis-aligned spans except against a cylinder, where the box's own axes are used.
 */
#include "math/FixIntPhysics3D/PhysicsManager.h"

#include "math/FixMath/FixIntMath.h"

namespace FixIntPhysics {

namespace {

using FixMath::FixIntMath;

struct Span {
  FixIntVector3 min, max;
};

Span BoxSpan(const FixIntBoxCollider& box) {
  const FixIntVector3 centre = box.LogicPosition() + box.Conter();
  const FixIntVector3 half = box.Size() * FixInt(0.5);
  return {centre - half, centre + half};
}

// Inclusive compare of squares: centres 3 apart with radii summing to 3 give 9 <= 9, a hit.
bool Within(const FixIntVector3& a, const FixIntVector3& b, FixInt radii) {
  const FixIntVector3 d = a - b;
  return d.sqrMagnitude() <= radii * radii;
}

}  // namespace

bool PhysicsManager::IsCollision(const FixIntBoxCollider& a, const FixIntBoxCollider& b) {
  if (!a.Active || !b.Active) return false;
  const Span sa = BoxSpan(a), sb = BoxSpan(b);
  return !(sa.max.x < sb.min.x || sa.min.x > sb.max.x) && !(sa.max.y < sb.min.y || sa.min.y > sb.max.y) &&
         !(sa.max.z < sb.min.z || sa.min.z > sb.max.z);
}

bool PhysicsManager::IsCollision(const FixIntCylinderCollider& cylinder, const FixIntBoxCollider& box) {
  if (!cylinder.Active || !box.Active) return false;
  const FixIntVector3 d = cylinder.LogicPosition() - box.LogicPosition();
  const FixInt halfX = box.Size().x / 2, halfZ = box.Size().z / 2;
  // The dot products measure the offset along the box's axes, which must be unit length for the
  // clamp to half sizes to hold. With half width 2, a cylinder 3 out along x clamps to 2, leaving
  // a gap of 1 to weigh against the radius.
  const FixInt dx = FixIntMath::Clamp(FixIntVector3::Dot(d, box.XAxis()), -halfX, halfX);
  const FixInt dz = FixIntMath::Clamp(FixIntVector3::Dot(d, box.ZAxis()), -halfZ, halfZ);
  const FixIntVector3 closest = box.LogicPosition() + box.XAxis() * dx + box.ZAxis() * dz;
  FixIntVector3 v = cylinder.LogicPosition() - closest;
  v.y = FixInt::Zero;
  return FixIntVector3::Dot(v, v) <= cylinder.Radius() * cylinder.Radius();
}

bool PhysicsManager::IsCollision(const FixIntCylinderCollider& a, const FixIntCylinderCollider& b) {
  if (!a.Active || !b.Active) return false;
  // Height counts here, unlike in the box test, because Within keeps y.
  return Within(a.LogicPosition(), b.LogicPosition(), a.Radius() + b.Radius());
}

bool PhysicsManager::IsCollision(const FixIntSphereCollider& a, const FixIntSphereCollider& b) {
  if (!a.Active || !b.Active) return false;
  return Within(a.LogicPosition(), b.LogicPosition(), a.Radius() + b.Radius());
}

bool PhysicsManager::IsCollision(const FixIntBoxCollider& box, const FixIntSphereCollider& sphere) {
  if (!box.Active || !sphere.Active) return false;
  const Span s = BoxSpan(box);
  const FixIntVector3 centre = sphere.LogicPosition() + sphere.Conter();
  // A centre inside the box clamps to itself, so the distance is zero and the test passes whatever
  // the radius.
  const FixIntVector3 clamped(FixIntMath::Clamp(centre.x, s.min.x, s.max.x),
                              FixIntMath::Clamp(centre.y, s.min.y, s.max.y),
                              FixIntMath::Clamp(centre.z, s.min.z, s.max.z));
  return Within(clamped, centre, sphere.Radius());
}

bool PhysicsManager::IsCollision(const FixIntCylinderCollider& cylinder, const FixIntSphereCollider& sphere) {
  if (!cylinder.Active || !sphere.Active) return false;
  return Within(cylinder.LogicPosition(), sphere.LogicPosition(), cylinder.Radius() + sphere.Radius());
}

}  // namespace FixIntPhysics
