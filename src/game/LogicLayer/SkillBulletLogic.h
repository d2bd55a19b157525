#pragma once
// A bullet a skill fired: the caster drops it at its next step once it is finished, and steps it
// until then.
#include "engine/scene/Ref.h"
#include "game/LogicLayer/LogicObject.h"

namespace game {

class LogicActor;

class SkillBulletLogic : public LogicObject {
 public:
  /// Finished: the caster drops it at its next step.
  bool isFailure = false;
  LogicActor* mSkillCreater = nullptr;
  /// Logic steps since it was fired and their time in milliseconds.
  int mCurLogicFrame = 0;
  int mCurLogicFrameAccTime = 0;
  /// It expires after this long.
  int survivalTimeMsg = 0;

  /// One step: its clock moves on; past its survival time its view goes and it is finished.
  void OnLogicFrameUpdate() override;
  /// Releases its view and finishes.
  void Release();
};

}  // namespace game
