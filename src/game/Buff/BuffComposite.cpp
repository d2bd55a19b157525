/*
 * Holds the effects of the buff kinds and the factory that picks one by buff type. Each effect
 * locks the buff's weak links to creator and carrier for the length of the firing, and gives up
 * when an actor it needs is gone.
 */
#include "game/Buff/BuffComposite.h"

#include "game/Buff/Buff.h"
#include "game/LogicLayer/LogicActor.h"

namespace game {

void HurtRestoreHpBuff::BuffTrigger() {
  auto creator = mBuff->mCreater.lock();
  auto carrier = mBuff->mAttackerTarget.lock();
  if (!creator || !carrier) return;
  // A fifth in single precision, then whole points.
  const float fifth = static_cast<float>(creator->maxHp.RawInt()) * 0.2f;
  // The cast drops the fraction: a maximum of 123 gives 24.6 and heals 24.
  carrier->RestoreHp(VInt(static_cast<int>(fifth)));
}

void MagicRecoveryBuff::BuffTrigger() {
  auto creator = mBuff->mCreater.lock();
  auto carrier = mBuff->mAttackerTarget.lock();
  if (!creator || !carrier || !mBuff->BuffCfg) return;
  carrier->RestoreHp(VInt(creator->magic.RawInt() * mBuff->BuffCfg->damageRate));
}

void PoisonBuff::BuffTrigger() {
  auto creator = mBuff->mCreater.lock();
  auto carrier = mBuff->mAttackerTarget.lock();
  if (!carrier) return;
  // Poison outlasts its creator: with the creator gone the hit still goes through, but for 0. An
  // attack of 12 at 3 stacks deals 36.
  const int perStack = creator ? creator->atk.RawInt() : 0;
  carrier->TakeBuffDamage(VInt(perStack * mBuff->curStackingNum), creator.get(), mBuff->buffID);
}

std::unique_ptr<BuffComposite> MakeBuffLogic(BuffType type, Buff& buff) {
  switch (type) {
    case BuffType::治疗:
      return std::make_unique<HurtRestoreHpBuff>(buff);
    case BuffType::回合结束后恢复HP:
      return std::make_unique<MagicRecoveryBuff>(buff);
    case BuffType::中毒:
      return std::make_unique<PoisonBuff>(buff);
    case BuffType::束缚:
      return std::make_unique<StiffBuff>(buff);
    default:
      // BuffTrigger in Buff accepts a null behaviour and still counts the firing.
      return nullptr;
  }
}

}  // namespace game
