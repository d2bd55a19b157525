#include "framework/Runtime/LogicTimer.h"

namespace framework {

void LogicTimer::OnLogicFrameUpdate() {
  mCurAccmulaTime = mCurAccmulaTime + VInt(LogicFrameSyncConfig::logicFrameIntervalms);
  if (mCurAccmulaTime < dealyTime || loopCount <= 0) return;
  if (OnTimerComplete) OnTimerComplete();
  mCurAccmulaTime = VInt();
  if (loopCount-- == 1) workFinished = true;
}

void LogicTimerManager::DelayCall(VInt dealyTime, std::function<void()> callback, std::int32_t loop) {
  mLogicTimerList.push_back(std::make_shared<LogicTimer>(dealyTime, std::move(callback), loop));
}

void LogicTimerManager::OnLogicFrameUpdate() {
  // The length is read again for each timer: one added by a callback is stepped in this pass. The
  // timer being stepped is held here too, so a callback that empties the list (OnDestory) leaves it,
  // and the callback running, whole until the step returns.
  for (std::size_t i = 0; i < mLogicTimerList.size(); ++i) {
    std::shared_ptr<LogicTimer> timer = mLogicTimerList[i];
    timer->OnLogicFrameUpdate();
  }
  std::erase_if(mLogicTimerList, [](const std::shared_ptr<LogicTimer>& t) { return t->workFinished; });
}

void LogicTimerManager::OnDestory() { mLogicTimerList.clear(); }

}  // namespace framework
