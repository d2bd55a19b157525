#pragma once
// The buffs an actor gives itself by id: each made with the actor as creator and carrier.
#include <memory>
#include <vector>

#include "game/Buff/Buff.h"

namespace game {

class BuffSystem {
 public:
  explicit BuffSystem(std::shared_ptr<LogicActor> logicActor) : mSkillCreater(std::move(logicActor)) {}

  std::weak_ptr<LogicActor> mSkillCreater;
  std::vector<int> mBuffIdArr;
  std::vector<std::shared_ptr<Buff>> mBuffArr;

  void AddBuff(int buffID);
};

}  // namespace game
