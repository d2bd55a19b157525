#pragma once
// The overlap demo: mirrors six scene objects into fixed-point colliders every frame and writes one
// information line for each pair that overlaps, in a fixed order. An empty transform field is reported
// once and leaves the demo idle.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "math/FixIntPhysics3D/ColliderBehaviour.h"

namespace FixIntPhysics {

class AABBTest : public engine::Component {
 public:
  void WhenCreated() override;
  /// The per-frame refresh and tests. Pointer handlers move objects in the update phase; running after
  /// it lets colliders, outlines and the log follow in the same frame.
  void EachLateFrame() override;
  void WhenDestroyed() override;

  /// False while idle (an empty transform field).
  bool Running() const { return running_; }
  FixIntBoxCollider* Box1() const { return box1.get(); }
  FixIntBoxCollider* Box2() const { return box2.get(); }
  FixIntCylinderCollider* Cylinder1() const { return cylinderCollider1.get(); }
  FixIntCylinderCollider* Cylinder2() const { return cylinderCollider2.get(); }
  FixIntSphereCollider* Sphere1() const { return shpereColider1.get(); }
  FixIntSphereCollider* Sphere2() const { return shpereColider2.get(); }

  template <class V>
  void Fields(V& v) {
    v("boxTrans1", boxTrans1);
    v("boxTrans2", boxTrans2);
    v("cylinder1", cylinder1);
    v("cylinder2", cylinder2);
    v("sphere1", sphere1);
    v("sphere2", sphere2);
  }
  STEW_REFLECT(AABBTest, engine::Component)

  engine::Ref<engine::SceneObject> boxTrans1, boxTrans2, cylinder1, cylinder2, sphere1, sphere2;

 private:
  /// The first empty transform field, or null when all are set.
  const char* MissingField() const;
  void Stop(const char* field);

  std::unique_ptr<FixIntBoxCollider> box1, box2;
  std::unique_ptr<FixIntCylinderCollider> cylinderCollider1, cylinderCollider2;
  std::unique_ptr<FixIntSphereCollider> shpereColider1, shpereColider2;
  bool running_ = false;
};

}  // namespace FixIntPhysics
