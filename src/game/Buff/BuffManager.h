#pragma once
// Makes buffs and steps the real-time ones. A scene component reached through Instance(), found in the
// scene or made on a new object; the start-up's logic step runs its step first in every step.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Tool/Singleton.h"
#include "game/Buff/Buff.h"

namespace game {

class BuffManager : public engine::Component, public framework::SingletionVimo<BuffManager> {
 public:
  std::vector<std::shared_ptr<Buff>> mBuffList;

  /// A real-time buff by `owner` on `attacker`, registered; the carrier takes it at its first step.
  std::shared_ptr<Buff> CraterBuff(int buffID, const std::shared_ptr<LogicActor>& owner,
                                   const std::shared_ptr<LogicActor>& attacker);
  /// A maze-fight buff from a dish's buff line, not registered; null (logged) without its record.
  std::shared_ptr<Buff> CraterBuff(const FoodAddBuff& buffInfo);
  /// Steps every registered buff, last first, so that buffs ending in the step can leave.
  void OnLogicFrameUpdate();
  void RemoveBuff(const Buff& buff);
  /// Ends every registered buff, last first.
  void OnDestory();

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(BuffManager, engine::Component)
};

/// Registers the buff manager's type and gives the start-up its buff step.
void RegisterBuffTypes();

}  // namespace game
