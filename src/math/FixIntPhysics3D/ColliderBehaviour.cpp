/*
 * Keeps each shape's fixed-point position, centre offset and size or radius up to date; the float
 * overloads convert to fixed point before storing. A box also drives an optional outline, made by
 * a maker shared by all boxes, and passes it position and box changes. Spheres and cylinders have
 * only their own radius to maintain.
 */
#include "math/FixIntPhysics3D/ColliderBehaviour.h"

#include <utility>

namespace FixIntPhysics {

namespace {
FixIntBoxCollider::OutlineMaker& Maker() {
  // A local static is built on first use, so a maker can be installed even during static
  // initialisation. Until then it is an empty function, which SetBoxData tests for.
  static FixIntBoxCollider::OutlineMaker maker;
  return maker;
}
}  // namespace

void ColliderBehaviour::UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3&, FixInt) {
  logicPosition_ = pos;
}
void ColliderBehaviour::UpdateColliderInfo(const Float3&, const Float3&, float) {}
void ColliderBehaviour::SetBoxData(float, const Float3&, bool) {}
void ColliderBehaviour::SetBoxData(const Float3&, const Float3&, bool) {}
void ColliderBehaviour::OnRelease() {}

FixIntBoxCollider::FixIntBoxCollider(const Float3& size, const Float3& conter)
    : ColliderBehaviour(FixIntPhysics::ColliderType::Box) {
  SetSize(FixIntVector3(size));
  SetConter(FixIntVector3(conter));
}

void FixIntBoxCollider::SetOutlineMaker(OutlineMaker maker) { Maker() = std::move(maker); }

void FixIntBoxCollider::UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3& size, FixInt) {
  SetLogicPosition(pos);
  SetSize(size);
  // Only the position reaches the outline here; its centre and size come from SetBoxData.
  if (boxDraw) boxDraw->MoveTo(pos.ToVector3());
}

void FixIntBoxCollider::UpdateColliderInfo(const Float3& pos, const Float3& size, float) {
  SetLogicPosition(FixIntVector3(pos));
  SetSize(FixIntVector3(size));
  if (boxDraw) boxDraw->MoveTo(pos);
}

void FixIntBoxCollider::SetBoxData(const Float3& conter, const Float3& size, bool isFloowTarget) {
  // The outline is made once and reused by later calls. If no maker was installed, or it returned
  // null, the next call tries again.
  if (!boxDraw && Maker()) {
    boxDraw = Maker()();
    if (boxDraw) boxDraw->SetBox(conter, size, mIsFloowTarget);
  }
  mIsFloowTarget = isFloowTarget;
  SetConter(FixIntVector3(conter));
  SetSize(FixIntVector3(size));
  if (boxDraw) boxDraw->SetBox(conter, size, isFloowTarget);
}

void FixIntBoxCollider::OnRelease() {
  if (!boxDraw) return;
  boxDraw->Destroy();
  // Clearing the pointer makes a second release do nothing and lets a later SetBoxData make a new
  // outline.
  boxDraw.reset();
}

FixIntSphereCollider::FixIntSphereCollider(FixInt radius, const Float3& conter)
    : ColliderBehaviour(FixIntPhysics::ColliderType::Shpere), radius_(radius) {
  SetConter(FixIntVector3(conter));
}

void FixIntSphereCollider::UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3&, FixInt radius) {
  SetLogicPosition(pos);
  // The argument is a diameter, so 4 is stored as 2, whereas SetBoxData stores 4 as 4. The last of
  // the two calls decides the radius.
  radius_ = radius / 2;
}

void FixIntSphereCollider::UpdateColliderInfo(const Float3& pos, const Float3&, float radius) {
  SetLogicPosition(FixIntVector3(pos));
  radius_ = FixInt(radius) / 2;
}

void FixIntSphereCollider::SetBoxData(float raduis, const Float3& conter, bool isFloowTarget) {
  mIsFloowTarget = isFloowTarget;
  SetConter(FixIntVector3(conter));
  radius_ = FixInt(raduis);
}

FixIntCylinderCollider::FixIntCylinderCollider(FixInt radius, const Float3& conter)
    : ColliderBehaviour(FixIntPhysics::ColliderType::Cylinder), radius_(radius) {
  SetConter(FixIntVector3(conter));
}

void FixIntCylinderCollider::UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3&,
                                                FixInt radius) {
  SetLogicPosition(pos);
  radius_ = radius / 2;
}

}  // namespace FixIntPhysics
