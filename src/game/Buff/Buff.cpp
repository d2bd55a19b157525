/*
 * Runs a buff as a small state machine: OnCreate loads the record and picks the first state, and
 * OnLogicFrameUpdate then acts by state. An end noticed during an update is just marked, and
 * OnDestroy follows at the next step. The maze form goes through Create instead, which leaves the
 * state at None and makes no behaviour.
 */
#include "game/Buff/Buff.h"

#include "engine/scene/SceneObject.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Buff/BuffComposite.h"
#include "game/Buff/BuffManager.h"
#include "game/Config/ConfigConter.h"
#include "game/LogicLayer/LogicActor.h"

namespace game {

namespace {
constexpr int kStepMs = framework::LogicFrameSyncConfig::logicFrameIntervalms;
// A duration or firing count of -1 never ends the buff.
constexpr int kForever = -1;
}  // namespace

Buff::Buff() = default;
Buff::Buff(int id, std::shared_ptr<LogicActor> creater, std::shared_ptr<LogicActor> targer)
    : buffID(id), mCreater(std::move(creater)), mAttackerTarget(std::move(targer)) {}
Buff::Buff(int id) : buffID(id) {}
Buff::~Buff() = default;

std::string Buff::Name() const { return BuffCfg ? BuffCfg->buffName : std::string(); }

void Buff::OnCreate() {
  BuffCfg = ConfigConter::LoadBuffConfig(buffID);
  if (!BuffCfg) return;  // logged by the loader; the buff stays in None and never runs
  buffType = BuffCfg->buffType;
  buffCallType = BuffCfg->buffCallType;
  // The behaviour points back at this buff, which owns it, so it cannot outlive the buff.
  buffLogic = MakeBuffLogic(buffType, *this);
  buffState = BuffCfg->buffDelay == 0 ? BuffState::Start : BuffState::Delay;
}

void Buff::Create(const FoodAddBuff& buffInfo) {
  BuffCfg = ConfigConter::LoadBuffConfig(buffInfo.buff.Id());
  if (BuffCfg) {
    durRound = BuffCfg->buffDuration;
    buffType = BuffCfg->buffType;
  }
  // Copied even when the record is missing; the caller recognises that failure by the null
  // BuffCfg.
  roundRemain = buffInfo.round;
  buffTarget = buffInfo.target;
  value = buffInfo.value;
}

void Buff::OnLogicFrameUpdate() {
  switch (buffState) {
    case BuffState::Start:
      BuffStart();
      break;
    case BuffState::Update:
      UpdateBuffLogic();
      break;
    case BuffState::End:
      OnDestroy();
      break;
    case BuffState::Delay:
    case BuffState::None:
      break;
  }
}

void Buff::BuffStart() {
  // Moves on first, so the start runs once; timed firing begins with the following step.
  buffState = BuffState::Update;
  if (buffLogic) buffLogic->BuffStart();
  // The buff must already be held by a shared pointer here, or shared_from_this throws.
  if (auto carrier = mAttackerTarget.lock()) carrier->AddBuff(shared_from_this());
}

void Buff::UpdateBuffLogic() {
  if (!BuffCfg) return;
  // Buffs with another firing event skip this clock but still age and run out below.
  if (BuffCfg->buffCallType == CallType::TiemDown) {
    const int interval = BuffCfg->buffIntervalms;
    if (interval > 0) {
      mCurRealTime += kStepMs;
      if (mCurRealTime >= interval) {
        BuffTrigger();
        // Subtracting keeps the excess: at 105 ms with an interval of 100, 5 ms count toward the
        // next firing. A step fires at most once.
        mCurRealTime -= interval;
      }
    } else if (interval == 0) {
      // An interval of 0 is a single shot: one attempt, then the end, even if the draw fails. A
      // negative interval has no timed firing at all.
      BuffTrigger();
      buffState = BuffState::End;
      return;
    }
  }
  UpdateBuffDurationTime();
  UpdateBuffCanTriggerCount();
}

void Buff::UpdateBuffDurationTime() {
  if (!BuffCfg) return;
  mCurAccTime += kStepMs;
  // The limit is inclusive: a duration of 500 ends at the first step whose sum reaches 500, and 0
  // ends at the first update.
  if (BuffCfg->buffDurationms != kForever && mCurAccTime >= BuffCfg->buffDurationms)
    buffState = BuffState::End;
}

void Buff::UpdateBuffCanTriggerCount() {
  if (!BuffCfg) return;
  // Firings caused by fight events are counted too, but the end is noticed here, at the next
  // update.
  if (BuffCfg->buffTriggerCount != kForever && mCurBuffTriggerCount >= BuffCfg->buffTriggerCount)
    buffState = BuffState::End;
}

bool Buff::BuffProbabiltyGet() const {
  // Without a record the chance is 0, which no draw falls below, so a passed draw guarantees
  // BuffTrigger a record to read.
  const int p = BuffCfg ? BuffCfg->buffTriggerProbability : 0;
  if (p == 100) return true;
  if (p > 100) return false;
  return framework::XQ_Tool::Range(0, 100) < p;
}

void Buff::BuffTrigger() {
  auto carrier = mAttackerTarget.lock();
  // Leaving here skips the counter below, so a failed draw uses up none of the allowed firings.
  if (!BuffProbabiltyGet() || !carrier || carrier->isDie) return;
  const BuffEffectConfig& effect = BuffCfg->effectConfig;
  if (!effect.effect.empty()) {
    if (engine::SceneObject* view = carrier->viewObject.GetOrNull()) {
      engine::SceneObject* shown =
          framework::ResourcesManager::Instance().LoadObject(effect.effectPath + effect.effect, view);
      if (shown) {
        // The effect may be gone before the second is over, so the callback holds a Ref and tests
        // it before destroying.
        engine::Ref<engine::SceneObject> made(*shown);
        framework::XQ_Tool::DelayTime(1, [made] {
          if (made) made->Destroy();
        });
      } else {
        framework::DebuggerXQ::LogError(this, "Buff特效未找到:" + effect.effectPath + effect.effect);
      }
    }
  }
  if (buffLogic) buffLogic->BuffTrigger();
  ++mCurBuffTriggerCount;
}

void Buff::AddStackingNum(int num) {
  const int most = BuffCfg ? BuffCfg->maxStackingNum : 1;
  // With 2 stacks, 5 more and a maximum of 4, the result is 4; without a record the maximum is 1.
  curStackingNum = std::min(curStackingNum + num, most);
}

void Buff::OnDestroy() {
  buffState = BuffState::End;
  // The behaviour ends first, while the buff is still attached to its carrier.
  if (buffLogic) buffLogic->BuffEnd();
  if (registered) BuffManager::Instance().RemoveBuff(*this);
  if (auto carrier = mAttackerTarget.lock()) carrier->RemoveBuff(*this);
}

}  // namespace game
