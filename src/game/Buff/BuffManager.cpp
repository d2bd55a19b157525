/*
 * Creates both forms of buff and drives the registered ones. A real-time buff joins mBuffList, is
 * stepped from there on the logic clock and leaves through RemoveBuff when it ends; a maze buff is
 * just handed to the caller.
 */
#include "game/Buff/BuffManager.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"
#include "game/Config/ConfigConter.h"
#include "game/Manager/StartupHooks.h"

namespace game {

std::shared_ptr<Buff> BuffManager::CraterBuff(int buffID, const std::shared_ptr<LogicActor>& owner,
                                              const std::shared_ptr<LogicActor>& attacker) {
  // The second actor, called attacker here, becomes the carrier.
  auto buff = std::make_shared<Buff>(buffID, owner, attacker);
  buff->curStackingNum = 1;
  buff->OnCreate();
  buff->registered = true;
  mBuffList.push_back(buff);
  return buff;
}

std::shared_ptr<Buff> BuffManager::CraterBuff(const FoodAddBuff& buffInfo) {
  auto buff = std::make_shared<Buff>(buffInfo.buff.Id());
  buff->Create(buffInfo);
  if (!buff->BuffCfg) return nullptr;  // the loader has logged the missing record
  return buff;
}

void BuffManager::OnLogicFrameUpdate() {
  // A copy: a step may end other buffs (a firing that kills clears the carrier's list).
  const auto snapshot = mBuffList;
  // Buffs removed earlier in this pass are still in the copy, and the flag skips them. Buffs added
  // during the pass wait for the next one.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if ((*it)->registered) (*it)->OnLogicFrameUpdate();
}

void BuffManager::RemoveBuff(const Buff& buff) {
  auto found =
      std::find_if(mBuffList.begin(), mBuffList.end(), [&](const auto& b) { return b.get() == &buff; });
  if (found == mBuffList.end()) return;
  (*found)->registered = false;
  // The flag is cleared beforehand because erasing may release the last hold on the buff.
  mBuffList.erase(found);
}

void BuffManager::OnDestory() {
  // Each OnDestroy takes its buff out of mBuffList, so the loop walks a copy.
  const auto snapshot = mBuffList;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) (*it)->OnDestroy();
}

void RegisterBuffTypes() {
  engine::ComponentTypes::Register<BuffManager>();
  StartupHooks::SetStep(std::string(kBuffStep), [] { BuffManager::Instance().OnLogicFrameUpdate(); });
}

}  // namespace game
