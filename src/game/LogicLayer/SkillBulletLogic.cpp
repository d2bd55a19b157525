/*
 * Counts a bullet's life in 66 ms logic steps.
 */
#include "game/LogicLayer/SkillBulletLogic.h"

#include "game/RenderLayer/RenderObject.h"

namespace game {

void SkillBulletLogic::OnLogicFrameUpdate() {
  if (isFailure) return;
  // Taken before the count rises: with a survival time of 100, steps read 0, 66, 132 and the third
  // expires it.
  mCurLogicFrameAccTime = mCurLogicFrame * 66;
  ++mCurLogicFrame;
  if (mCurLogicFrameAccTime >= survivalTimeMsg && RenderObj) Release();
}

void SkillBulletLogic::Release() {
  if (RenderObject* view = RenderObj.GetOrNull()) view->OnRelease();
  isFailure = true;
}

}  // namespace game
