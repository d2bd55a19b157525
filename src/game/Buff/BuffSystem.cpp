/*
 * Gives an actor buffs on itself through the buff manager, unless the actor is gone.
 */
#include "game/Buff/BuffSystem.h"

#include "game/Buff/BuffManager.h"

namespace game {

void BuffSystem::AddBuff(int buffID) {
  auto actor = mSkillCreater.lock();
  if (!actor) return;
  mBuffArr.push_back(BuffManager::Instance().CraterBuff(buffID, actor, actor));
}

}  // namespace game
