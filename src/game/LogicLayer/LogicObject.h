#pragma once
// A logic object of the logic clock: fixed-point position, facing and speed, its life state, and the
// pairing with its view. The view holds it weakly and it holds the view by a checked handle; neither
// frees the other.
#include <cstdint>
#include <memory>

#include "game/LogicLayer/LogicBehaviour.h"
#include "math/FixIntPhysics3D/ColliderBehaviour.h"
#include "math/FixMath/FixInt.h"
#include "math/FixMath/FixIntVector.h"

namespace game {

enum class LogicObjectState : std::int32_t { Survival = 0, Death = 1, SurvivalWiteing = 2 };
enum class LogicObjectType : std::int32_t { Role = 0, Monster = 1, Effect = 2 };

class LogicObject : public LogicBehaviour {
 public:
  FixMath::FixIntVector3 logicPos, logicDir, logicAngle;
  FixMath::FixInt logicMoveSpeed;
  FixMath::FixInt logicAxix = FixMath::FixInt(1);
  /// Nothing reads or writes it.
  FixMath::FixIntVector3 isActive;
  LogicObjectState objectState = LogicObjectState::Survival;

  const FixMath::FixIntVector3& LogicPos() const { return logicPos; }
  void LogicPos(const FixMath::FixIntVector3& v) { logicPos = v; }
  const FixMath::FixIntVector3& LogicDir() const { return logicDir; }
  void LogicDir(const FixMath::FixIntVector3& v) { logicDir = v; }
  const FixMath::FixIntVector3& LogicAngle() const { return logicAngle; }
  void LogicAngle(const FixMath::FixIntVector3& v) { logicAngle = v; }
  FixMath::FixInt LogicMoveSpeed() const { return logicMoveSpeed; }
  void LogicMoveSpeed(FixMath::FixInt v) { logicMoveSpeed = v; }
  FixMath::FixInt LogicAxix() const { return logicAxix; }
  void LogicAxix(FixMath::FixInt v) { logicAxix = v; }
  const FixMath::FixIntVector3& IsActive() const { return isActive; }
  void IsActive(const FixMath::FixIntVector3& v) { isActive = v; }
  LogicObjectType ObjectType() const { return objectType_; }
  void ObjectType(LogicObjectType t) { objectType_ = t; }
  const std::shared_ptr<FixIntPhysics::FixIntBoxCollider>& Collider() const { return collider_; }
  void Collider(std::shared_ptr<FixIntPhysics::FixIntBoxCollider> c) { collider_ = std::move(c); }

  /// Pairs it with `view`: alive again, and logicPosition taken from the view's world position. The
  /// view is told separately (RenderObject::SetLogicObjct).
  void SetRenderObject(RenderObject& view);

  virtual void OnCreate() {}
  virtual void OnLogicFrameUpdate() {}
  virtual void OnDestroy() {}

 private:
  LogicObjectType objectType_ = LogicObjectType::Role;
  std::shared_ptr<FixIntPhysics::FixIntBoxCollider> collider_;
};

}  // namespace game
