#pragma once
// What a real-time buff does. A kind acts only when the buff fires; start, delay and end do nothing.
// The kind follows the record's buff type (MakeBuffLogic); types without one fire without effect.
#include <memory>

#include "game/Config/ConfigEnums.h"

namespace game {

class Buff;

class BuffComposite {
 public:
  explicit BuffComposite(Buff& buff) : mBuff(&buff) {}
  virtual ~BuffComposite() = default;
  virtual void BuffDelay() {}
  virtual void BuffStart() {}
  virtual void BuffTrigger() = 0;
  virtual void BuffEnd() {}

 protected:
  Buff* mBuff;
};

/// Heals the carrier by a fifth of the creator's maximum hit points (whole points).
class HurtRestoreHpBuff : public BuffComposite {
 public:
  using BuffComposite::BuffComposite;
  void BuffTrigger() override;
};

/// Heals the carrier by the creator's magic times the record's damage rate.
class MagicRecoveryBuff : public BuffComposite {
 public:
  using BuffComposite::BuffComposite;
  void BuffTrigger() override;
};

/// Damages the carrier by the creator's whole attack per stack.
class PoisonBuff : public BuffComposite {
 public:
  using BuffComposite::BuffComposite;
  void BuffTrigger() override;
};

/// Holds the carrier still; a firing changes nothing.
class StiffBuff : public BuffComposite {
 public:
  using BuffComposite::BuffComposite;
  void BuffTrigger() override {}
};

/// 治疗 heals, 回合结束后恢复HP recovers by magic, 中毒 poisons, 束缚 stiffens; any other type: none.
std::unique_ptr<BuffComposite> MakeBuffLogic(BuffType type, Buff& buff);

}  // namespace game
