/*
 * Tests the overlap checks between boxes, spheres and cylinders, and how the colliders take in new
 * positions, sizes and radii. Small helpers build a shape at a position, and
 * PhysicsManager::IsCollision answers for each pair. Touching counts as a hit, so many cases come
 * in pairs: exactly touching, then one fixed-point step further apart. The last test swaps in a
 * recording outline to check which calls a box collider passes on to its drawing, and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "math/FixIntPhysics3D/PhysicsManager.h"

namespace {

using FixIntPhysics::ColliderType;
using FixIntPhysics::FixIntBoxCollider;
using FixIntPhysics::FixIntCylinderCollider;
using FixIntPhysics::FixIntSphereCollider;
using FixIntPhysics::PhysicsManager;
using FixMath::FixInt;
using FixMath::FixIntVector3;
using FixMath::Float3;

// One raw unit of FixInt, the smallest gap it can hold. It is a power of two, so sums such as 1 +
// kStep are exact in float.
constexpr float kStep = 1.0f / 1024;

// The constructor takes no position, so the update supplies it and hands over the same size again.
FixIntBoxCollider Box(Float3 pos, Float3 size = {1, 1, 1}, Float3 conter = {}) {
  FixIntBoxCollider box(size, conter);
  box.UpdateColliderInfo(FixIntVector3(pos), FixIntVector3(size), FixInt());
  return box;
}
// The position is set directly, because UpdateColliderInfo would also halve the radius.
FixIntSphereCollider Sphere(Float3 pos, float radius, Float3 conter = {}) {
  FixIntSphereCollider s(FixInt(radius), conter);
  s.SetLogicPosition(FixIntVector3(pos));
  return s;
}
FixIntCylinderCollider Cylinder(Float3 pos, float radius) {
  FixIntCylinderCollider c(FixInt(radius), {});
  c.SetLogicPosition(FixIntVector3(pos));
  return c;
}

TEST(Colliders, BoxAgainstBoxCountsTouchingFaces) {
  struct Case {
    const char* what;
    Float3 a, b, conterB;
    bool hit;
  };
  // Unit boxes reach 0.5 each way, so centres 1 apart just touch. A box's Conter is added to its
  // position: 3 - 2 = 1 touches again, while an offset of 2 in y parts boxes that otherwise
  // overlap.
  const Case cases[] = {
      {"centres 1 apart touch", {0, 0, 0}, {1, 0, 0}, {}, true},
      {"one step further apart", {0, 0, 0}, {1 + kStep, 0, 0}, {}, false},
      {"apart in y", {0, 0, 0}, {0, 1 + kStep, 0}, {}, false},
      {"apart in z", {0, 0, 0}, {0, 0, -1 - kStep}, {}, false},
      {"Conter moves the box", {0, 0, 0}, {3, 0, 0}, {-2, 0, 0}, true},
      {"Conter moves it away", {0, 0, 0}, {0.5f, 0, 0}, {0, 2, 0}, false},
      {"inside", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {}, true},
  };
  for (const auto& c : cases) {
    // Both orders are asked, since the answer must not depend on which box comes first.
    const auto a = Box(c.a), b = Box(c.b, {1, 1, 1}, c.conterB);
    EXPECT_EQ(PhysicsManager::IsCollision(a, b), c.hit) << c.what;
    EXPECT_EQ(PhysicsManager::IsCollision(b, a), c.hit) << c.what;
  }
  // The demo's crates: scale 2 at x = -5 and -3 meet at x = -4.
  EXPECT_TRUE(PhysicsManager::IsCollision(Box({-5, 0, 0}, {2, 2, 2}), Box({-3, 0, 0}, {2, 2, 2})));
  // The second crate now starts at -2.875 - 1 = -3.875, which leaves a gap of 0.125 after the
  // first one's end at -4.
  EXPECT_FALSE(PhysicsManager::IsCollision(Box({-5, 0, 0}, {2, 2, 2}), Box({-2.875f, 0, 0}, {2, 2, 2})));
}

TEST(Colliders, CylinderAgainstBoxIgnoresHeightAndConters) {
  struct Case {
    const char* what;
    Float3 cylinder;
    Float3 boxConter;
    bool hit;
  };
  // The test finds the point of the box nearest to the cylinder's axis in x and z, and compares
  // that distance with the radius. At (1.25, 1.25) the offsets from the corner are 0.75 each, a
  // distance of about 1.06, which misses; at (1.1, 1.1) they are 0.6, about 0.85, which hits
  // whatever the height.
  const Case cases[] = {
      {"far above", {0, 100, 0}, {}, true},
      {"far below", {0, -100, 0}, {}, true},
      {"touching the side", {1.5f, 0, 0}, {}, true},
      {"closest x 0.5, distance 1.1", {1.6f, 0, 0}, {}, false},
      {"beyond the corner", {1.25f, 0, 1.25f}, {}, false},
      {"near the corner", {1.1f, 7, 1.1f}, {}, true},
      {"the box's Conter is not used", {0, 0, 0}, {5, 0, 0}, true},
      {"nor for a miss", {5, 0, 0}, {5, 0, 0}, false},
  };
  for (const auto& c : cases) {
    const auto box = Box({0, 0, 0}, {1, 1, 1}, c.boxConter);
    EXPECT_EQ(PhysicsManager::IsCollision(Cylinder(c.cylinder, 1), box), c.hit) << c.what;
  }
}

TEST(Colliders, RoundShapes) {
  struct Case {
    const char* what;
    bool got, want;
  };
  const auto box2 = Box({0, 0, 0}, {2, 2, 2});
  // Against a box a sphere's Conter shifts it, so 3 - 1 = 2 touches; between two spheres it is
  // ignored, or the offset of 9 would part them. Pillars are compared with pillars and balls by
  // the distance between centres in three dimensions, so height matters here, unlike against a
  // box: radii 1 + 1 touch at 2 and miss at 2 + kStep.
  const Case cases[] = {
      {"sphere touching a box face", PhysicsManager::IsCollision(box2, Sphere({2, 0, 0}, 1)), true},
      {"sphere one step off", PhysicsManager::IsCollision(box2, Sphere({2 + kStep, 0, 0}, 1)), false},
      {"sphere inside the box", PhysicsManager::IsCollision(box2, Sphere({0.5f, 0, 0}, 0.1f)), true},
      {"sphere's Conter counts against a box",
       PhysicsManager::IsCollision(box2, Sphere({3, 0, 0}, 1, {-1, 0, 0})), true},
      {"sphere off a corner", PhysicsManager::IsCollision(box2, Sphere({1.75f, 1.75f, 0}, 1)), false},
      {"balls touching",
       PhysicsManager::IsCollision(Sphere({-1, -2.5f, 0}, 1), Sphere({0.5f, -2.5f, 0}, 0.5f)), true},
      {"balls apart",
       PhysicsManager::IsCollision(Sphere({-1, -2.5f, 0}, 1), Sphere({0.5f + kStep, -2.5f, 0}, 0.5f)), false},
      {"balls ignore Conter",
       PhysicsManager::IsCollision(Sphere({0, 0, 0}, 1, {9, 0, 0}), Sphere({1, 0, 0}, 1)), true},
      {"pillars touching", PhysicsManager::IsCollision(Cylinder({0, 0, 0}, 1), Cylinder({0, 0, 2}, 1)), true},
      {"pillars apart in y",
       PhysicsManager::IsCollision(Cylinder({0, 0, 0}, 1), Cylinder({0, 2 + kStep, 0}, 1)), false},
      {"pillar and ball: a ball too",
       PhysicsManager::IsCollision(Cylinder({0, 0, 0}, 1), Sphere({0, 1.5f, 0}, 0.5f)), true},
      {"pillar and ball apart in y",
       PhysicsManager::IsCollision(Cylinder({0, 0, 0}, 1), Sphere({0, 1.5f + kStep, 0}, 0.5f)), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Colliders, AnInactiveShapeOverlapsNothingItselfIncluded) {
  auto box = Box({0, 0, 0});
  auto sphere = Sphere({0, 0, 0}, 1);
  auto cylinder = Cylinder({0, 0, 0}, 1);
  // Shows that an active box does overlap itself, so that the false results below can only come
  // from Active.
  ASSERT_TRUE(PhysicsManager::IsCollision(box, box));
  box.Active = false;
  sphere.Active = false;
  cylinder.Active = false;
  const auto other = Box({0, 0, 0});
  EXPECT_FALSE(PhysicsManager::IsCollision(box, box));
  EXPECT_FALSE(PhysicsManager::IsCollision(box, other));
  EXPECT_FALSE(PhysicsManager::IsCollision(other, box));
  EXPECT_FALSE(PhysicsManager::IsCollision(other, sphere));
  EXPECT_FALSE(PhysicsManager::IsCollision(sphere, sphere));
  EXPECT_FALSE(PhysicsManager::IsCollision(cylinder, other));
  EXPECT_FALSE(PhysicsManager::IsCollision(cylinder, cylinder));
  // The sphere is active here: one inactive partner is enough, on either side of the call.
  EXPECT_FALSE(PhysicsManager::IsCollision(cylinder, Sphere({0, 0, 0}, 1)));
}

TEST(Colliders, RadiiFromUpdatesAreHalved) {
  FixIntSphereCollider built(FixInt(2), {0, 0, 0});
  EXPECT_EQ(built.Radius(), FixInt(2));
  EXPECT_EQ(built.ColliderType(), ColliderType::Shpere);
  // The constructor keeps the radius as given, but an update treats its last argument as a
  // diameter: 2 is stored as 1.
  built.UpdateColliderInfo(FixIntVector3(1.0f, 2.0f, 3.0f), FixIntVector3::zero(), FixInt(2));
  EXPECT_EQ(built.Radius(), FixInt(1));
  EXPECT_EQ(built.LogicPosition(), FixIntVector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(built.X() + built.Y() + built.Z(), FixInt(6));
  // The float overload halves too: 3.0 becomes 1.5, which is 1536 raw.
  built.UpdateColliderInfo(Float3(0.5f, 0, 0), Float3(), 3.0f);
  EXPECT_EQ(built.Radius().value, 1536);
  EXPECT_EQ(built.LogicPosition().x.value, 512);
  // -3 / 2 truncates to -1, where an arithmetic shift would give -2.
  built.UpdateColliderInfo(FixIntVector3::zero(), FixIntVector3::zero(), FixInt(std::int64_t{-3}));
  EXPECT_EQ(built.Radius().value, -1) << "halved toward zero in raw units";
  built.SetBoxData(2.0f, Float3(0, 1, 0), true);
  EXPECT_EQ(built.Radius(), FixInt(2)) << "SetBoxData takes the radius as stored";
  EXPECT_EQ(built.Conter(), FixIntVector3::up());
  EXPECT_TRUE(built.mIsFloowTarget);

  FixIntCylinderCollider pillar(FixInt(2), {0, 0, 0});
  EXPECT_EQ(pillar.ColliderType(), ColliderType::Cylinder);
  pillar.UpdateColliderInfo(FixIntVector3::one(), FixIntVector3::zero(), FixInt(3));
  EXPECT_EQ(pillar.Radius().value, 1536);
  // For a cylinder the float overload leaves both position and radius alone, so the values from
  // the call before must survive.
  pillar.UpdateColliderInfo(Float3(9, 9, 9), Float3(), 8.0f);
  EXPECT_EQ(pillar.LogicPosition(), FixIntVector3::one()) << "a pillar has no float update";
  EXPECT_EQ(pillar.Radius().value, 1536);

  FixIntBoxCollider box({2, 2, 2}, {0, 0.5f, 0});
  EXPECT_EQ(box.ColliderType(), ColliderType::Box);
  EXPECT_EQ(box.Size(), FixIntVector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(box.Conter(), FixIntVector3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(box.XAxis(), FixIntVector3::right());
  EXPECT_EQ(box.YAxis(), FixIntVector3::up());
  EXPECT_EQ(box.ZAxis(), FixIntVector3::forward());
}

// Held through a shared_ptr by the test and the outline alike, so the list can still be read after
// the collider has let go of its outline.
struct Recorded {
  std::vector<std::string> calls;
};

// Stands in for a real outline and writes each call down as text. Only x is recorded, which is
// enough to tell the calls apart; std::to_string prints six decimals.
class FakeOutline : public FixIntPhysics::BoxOutline {
 public:
  explicit FakeOutline(std::shared_ptr<Recorded> r) : r_(std::move(r)) {}
  void SetBox(const Float3& conter, const Float3& size, bool follow) override {
    r_->calls.push_back("box " + std::to_string(conter.x) + " " + std::to_string(size.x) +
                        (follow ? " follow" : ""));
  }
  void MoveTo(const Float3& p) override { r_->calls.push_back("move " + std::to_string(p.x)); }
  void Destroy() override { r_->calls.push_back("destroy"); }

 private:
  std::shared_ptr<Recorded> r_;
};

TEST(Colliders, BoxOutlineIsMadeOnceAndReleasedOnce) {
  auto record = std::make_shared<Recorded>();
  int made = 0;
  // The maker is a static setting shared by the box colliders, and this lambda refers to local
  // variables. It must be taken out again before the test ends.
  FixIntBoxCollider::SetOutlineMaker([&] {
    ++made;
    return std::make_shared<FakeOutline>(record);
  });

  FixIntBoxCollider box({1, 1, 1}, {0, 0, 0});
  box.UpdateColliderInfo(FixIntVector3::one(), FixIntVector3::one(), FixInt());
  EXPECT_EQ(made, 0) << "nothing to move before the first SetBoxData";
  // The first SetBoxData creates the outline and sends it the data twice, with the old follow flag
  // and then with the new one. The second call reuses that outline and sends once.
  box.SetBoxData(Float3(1, 0, 0), Float3(2, 2, 2), true);
  box.SetBoxData(Float3(0, 0, 0), Float3(3, 3, 3), false);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(box.Size(), FixIntVector3(3.0f, 3.0f, 3.0f));
  EXPECT_FALSE(box.mIsFloowTarget);
  // Raw 1029 is about 1.0049, and the outline receives the position rounded to two decimals, hence
  // 1.00.
  box.UpdateColliderInfo(FixIntVector3(FixInt(std::int64_t{1029}), FixInt(), FixInt()), FixIntVector3::one(),
                         FixInt());
  box.UpdateColliderInfo(Float3(0.25f, 0, 0), Float3(1, 1, 1), 0);
  EXPECT_EQ(box.LogicPosition().x.value, 256);
  // Releasing twice must reach the outline once; the pointer is cleared, so the second call finds
  // nothing to destroy.
  box.OnRelease();
  box.OnRelease();
  const std::vector<std::string> want = {"box 1.000000 2.000000",         // the earlier flag first
                                         "box 1.000000 2.000000 follow",  // then the new one
                                         "box 0.000000 3.000000",  // a later call only hands the data on
                                         "move 1.000000",          // two decimals of raw 1029
                                         "move 0.250000",
                                         "destroy"};
  EXPECT_EQ(record->calls, want);
  EXPECT_EQ(box.boxDraw, nullptr);

  // Removes the lambda before its locals go away, and sets up the case of a collider with no
  // outline at all.
  FixIntBoxCollider::SetOutlineMaker(nullptr);
  FixIntBoxCollider plain({1, 1, 1}, {0, 0, 0});
  plain.SetBoxData(Float3(0, 0, 0), Float3(4, 4, 4), true);
  plain.OnRelease();
  EXPECT_EQ(plain.Size(), FixIntVector3(4.0f, 4.0f, 4.0f)) << "without an outline the data is still taken";
  EXPECT_EQ(plain.boxDraw, nullptr);
}

}  // namespace
