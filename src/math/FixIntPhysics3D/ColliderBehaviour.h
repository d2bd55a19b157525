#pragma once
// Deterministic 3D collision shapes on fixed-point vectors: a box, a sphere and a cylinder. They are plain
// objects, not engine colliders; a box can show an outline through a maker the scene side installs.
#include <functional>
#include <memory>

#include "math/FixMath/FixIntVector.h"

namespace FixIntPhysics {

using FixMath::FixInt;
using FixMath::FixIntVector3;
using FixMath::Float3;

enum class ColliderType : int { Box = 0, Cylinder = 1, Shpere = 2 };

class ColliderBehaviour {
 public:
  virtual ~ColliderBehaviour() = default;

  /// An inactive shape overlaps nothing, itself included.
  bool Active = true;

  FixIntPhysics::ColliderType ColliderType() const { return type_; }
  const FixIntVector3& LogicPosition() const { return logicPosition_; }
  void SetLogicPosition(const FixIntVector3& v) { logicPosition_ = v; }
  /// Offset of the shape's centre from `LogicPosition`.
  const FixIntVector3& Conter() const { return conter_; }
  void SetConter(const FixIntVector3& v) { conter_ = v; }
  /// Full extent of a box.
  const FixIntVector3& Size() const { return size_; }
  void SetSize(const FixIntVector3& v) { size_ = v; }
  FixIntVector3 XAxis() const { return FixIntVector3::right(); }
  FixIntVector3 YAxis() const { return FixIntVector3::up(); }
  FixIntVector3 ZAxis() const { return FixIntVector3::forward(); }
  FixInt X() const { return logicPosition_.x; }
  FixInt Y() const { return logicPosition_.y; }
  FixInt Z() const { return logicPosition_.z; }

  /// Base: only the position is taken. Shapes with a radius take a diameter here and store half of it.
  virtual void UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3& size, FixInt radius);
  /// Base: nothing.
  virtual void UpdateColliderInfo(const Float3& pos, const Float3& size, float radius);
  /// Base: nothing. The radius is stored as given.
  virtual void SetBoxData(float raduis, const Float3& conter, bool isFloowTarget);
  /// Base: nothing.
  virtual void SetBoxData(const Float3& conter, const Float3& size, bool isFloowTarget);
  /// Base: nothing.
  virtual void OnRelease();

 protected:
  explicit ColliderBehaviour(FixIntPhysics::ColliderType type) : type_(type) {}

 private:
  FixIntPhysics::ColliderType type_;
  FixIntVector3 logicPosition_;
  FixIntVector3 conter_;
  FixIntVector3 size_;
};

/// A box's outline, drawn by the scene side.
class BoxOutline {
 public:
  virtual ~BoxOutline() = default;
  /// Centre and size in the object's local space; the flag is handed on.
  virtual void SetBox(const Float3& conter, const Float3& size, bool isFloowTarget) = 0;
  virtual void MoveTo(const Float3& position) = 0;
  /// Removes the outline's object at once.
  virtual void Destroy() = 0;
};

class FixIntBoxCollider : public ColliderBehaviour {
 public:
  using OutlineMaker = std::function<std::shared_ptr<BoxOutline>()>;

  FixIntBoxCollider(const Float3& size, const Float3& conter);

  /// Makes the outline on a box's first `SetBoxData`; without a maker boxes have none.
  static void SetOutlineMaker(OutlineMaker maker);

  void UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3& size, FixInt radius) override;
  void UpdateColliderInfo(const Float3& pos, const Float3& size, float radius) override;
  using ColliderBehaviour::SetBoxData;
  void SetBoxData(const Float3& conter, const Float3& size, bool isFloowTarget) override;
  /// Destroys the outline; without one, nothing.
  void OnRelease() override;

  bool mIsFloowTarget = false;
  std::shared_ptr<BoxOutline> boxDraw;
};

class FixIntSphereCollider : public ColliderBehaviour {
 public:
  FixIntSphereCollider(FixInt radius, const Float3& conter);

  FixInt Radius() const { return radius_; }
  void SetRadius(FixInt v) { radius_ = v; }

  void UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3& size, FixInt radius) override;
  void UpdateColliderInfo(const Float3& pos, const Float3& size, float radius) override;
  using ColliderBehaviour::SetBoxData;
  void SetBoxData(float raduis, const Float3& conter, bool isFloowTarget) override;

  bool mIsFloowTarget = false;

 private:
  FixInt radius_;
};

/// Unbounded in y.
class FixIntCylinderCollider : public ColliderBehaviour {
 public:
  FixIntCylinderCollider(FixInt radius, const Float3& conter);

  FixInt Radius() const { return radius_; }
  void SetRadius(FixInt v) { radius_ = v; }

  using ColliderBehaviour::UpdateColliderInfo;
  void UpdateColliderInfo(const FixIntVector3& pos, const FixIntVector3& size, FixInt radius) override;

 private:
  FixInt radius_;
};

}  // namespace FixIntPhysics
