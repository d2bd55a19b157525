#pragma once
// Overlap tests between the fixed-point shapes. Touching counts as overlapping; an inactive shape
// overlaps nothing.
#include "math/FixIntPhysics3D/ColliderBehaviour.h"

namespace FixIntPhysics {

class PhysicsManager {
 public:
  /// Each box spans LogicPosition + Conter ± Size / 2 on every axis.
  static bool IsCollision(const FixIntBoxCollider& a, const FixIntBoxCollider& b);
  /// The nearest point of the box in x and z only: height never parts a cylinder from a box, and
  /// neither Conter is used.
  static bool IsCollision(const FixIntCylinderCollider& cylinder, const FixIntBoxCollider& box);
  /// Distance between the logic positions against the summed radii.
  static bool IsCollision(const FixIntCylinderCollider& a, const FixIntCylinderCollider& b);
  static bool IsCollision(const FixIntSphereCollider& a, const FixIntSphereCollider& b);
  /// The sphere's centre (with its Conter) clamped into the box.
  static bool IsCollision(const FixIntBoxCollider& box, const FixIntSphereCollider& sphere);
  /// The cylinder is treated as a sphere.
  static bool IsCollision(const FixIntCylinderCollider& cylinder, const FixIntSphereCollider& sphere);
};

}  // namespace FixIntPhysics
