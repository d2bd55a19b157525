/*
 * Builds two box, two sphere and two cylinder colliders from scene objects, then refreshes them
 * each late frame and logs the overlaps among six chosen pairs. The fields are checked before
 * anything is dereferenced, both at creation and every frame, and an empty one switches the demo
 * off through running_. The boxes also own outlines, which are released when the component is
 * destroyed.
 */
#include "math/FixIntPhysics3D/AABBTest.h"

#include "engine/core/Log.h"
#include "math/FixIntPhysics3D/ColliderGizmos.h"
#include "math/FixIntPhysics3D/PhysicsManager.h"

namespace FixIntPhysics {

namespace {

Float3 ScaleOf(const engine::SceneObject& o) { return Float3(o.LocalScale()); }

template <class Collider>
void Refresh(Collider& c, const engine::SceneObject& o) {
  // The x scale goes in as a diameter, which round shapes halve, so a sphere scaled to 2 gets
  // radius 1. Boxes ignore that argument and take the whole scale as their size.
  const glm::vec3 scale = o.LocalScale();
  c.UpdateColliderInfo(FixIntVector3(Float3(o.Position())), FixIntVector3(Float3(scale)), FixInt(scale.x));
}

// Gives an outline object its box's name, so that it can be told apart on screen.
void NameOutline(const FixIntBoxCollider& box, const engine::SceneObject& owner) {
  // The box has an outline only after SetBoxData, so this must run later. With no outline, or one
  // of another class, the cast gives null and nothing is renamed.
  if (auto* outline = dynamic_cast<GizmoOutline*>(box.boxDraw.get()))
    if (engine::SceneObject* o = outline->Object().GetOrNull()) o->SetName(owner.Name() + "Outline");
}

}  // namespace

const char* AABBTest::MissingField() const {
  const std::pair<const char*, const engine::Ref<engine::SceneObject>*> fields[] = {
      {"boxTrans1", &boxTrans1}, {"boxTrans2", &boxTrans2}, {"cylinder1", &cylinder1},
      {"cylinder2", &cylinder2}, {"sphere1", &sphere1},     {"sphere2", &sphere2}};
  for (auto& [name, ref] : fields)
    if (ref->IsEmpty()) return name;
  return nullptr;
}

void AABBTest::Stop(const char* field) {
  engine::Log::Errorf("{}: the transform field {} is empty; the overlap demo is idle", Path(), field);
  // EachLateFrame returns at once from now on, which keeps the error to a single line.
  running_ = false;
}

void AABBTest::WhenCreated() {
  // Stopping here leaves every collider pointer null, which is why WhenDestroyed tests the boxes
  // first.
  if (const char* missing = MissingField()) return Stop(missing);
  const Float3 zero{};
  box1 = std::make_unique<FixIntBoxCollider>(ScaleOf(*boxTrans1), zero);
  box2 = std::make_unique<FixIntBoxCollider>(ScaleOf(*boxTrans2), zero);
  // Radii are replaced every frame.
  shpereColider1 = std::make_unique<FixIntSphereCollider>(FixInt(), zero);
  shpereColider2 = std::make_unique<FixIntSphereCollider>(FixInt(), zero);
  cylinderCollider1 = std::make_unique<FixIntCylinderCollider>(FixInt(), zero);
  cylinderCollider2 = std::make_unique<FixIntCylinderCollider>(FixInt(), zero);
  box1->SetBoxData(zero, ScaleOf(*boxTrans1), false);
  box2->SetBoxData(zero, ScaleOf(*boxTrans2), false);
  NameOutline(*box1, *boxTrans1);
  NameOutline(*box2, *boxTrans2);
  shpereColider1->SetBoxData(sphere1->LocalScale().x, zero, false);
  shpereColider2->SetBoxData(sphere2->LocalScale().x, zero, false);
  cylinderCollider1->SetBoxData(cylinder1->LocalScale().x, zero, false);
  cylinderCollider2->SetBoxData(cylinder2->LocalScale().x, zero, false);
  // Set last, so that the frame step never dereferences a collider that has not been made.
  running_ = true;
}

void AABBTest::EachLateFrame() {
  if (!running_) return;
  if (const char* missing = MissingField()) return Stop(missing);
  Refresh(*box1, *boxTrans1);
  Refresh(*box2, *boxTrans2);
  Refresh(*cylinderCollider1, *cylinder1);
  Refresh(*cylinderCollider2, *cylinder2);
  Refresh(*shpereColider1, *sphere1);
  Refresh(*shpereColider2, *sphere2);
  using P = PhysicsManager;
  // All six shapes are refreshed before the first test, so each pair compares positions from the
  // same frame. A lasting overlap is logged again every frame.
  if (P::IsCollision(*box1, *box2)) engine::Log::Info("box1 与   box2 发生碰撞");
  if (P::IsCollision(*cylinderCollider1, *box1)) engine::Log::Info("box1 与   cylinder1 发生碰撞");
  if (P::IsCollision(*cylinderCollider1, *cylinderCollider2))
    engine::Log::Info("cylinder1 与   cylinder2 发生碰撞");
  if (P::IsCollision(*shpereColider1, *shpereColider2)) engine::Log::Info("sphere1 与   sphere2 发生碰撞");
  if (P::IsCollision(*box1, *shpereColider2)) engine::Log::Info("box1 与   sphere2 发生碰撞");
  if (P::IsCollision(*cylinderCollider1, *shpereColider2))
    engine::Log::Info("cylinder1 与   sphere2 发生碰撞");
}

void AABBTest::WhenDestroyed() {
  if (box1) box1->OnRelease();
  if (box2) box2->OnRelease();
}

}  // namespace FixIntPhysics
