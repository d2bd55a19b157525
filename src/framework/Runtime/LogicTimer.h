#pragma once
// Timers on the logic clock: a callback after a delay in milliseconds, a given number of times. The
// manager owns them; callers keep no handle and cannot cancel one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Tool/Singleton.h"
#include "math/FixInt/VInt.h"

namespace framework {

class LogicTimer : public ILogicBehaviour {
 public:
  /// `dealyTime` in milliseconds; a `loop` of 0 or less never fires.
  LogicTimer(VInt dealyTime, std::function<void()> callback, std::int32_t loop)
      : dealyTime(dealyTime), loopCount(loop), OnTimerComplete(std::move(callback)) {}

  void OnCreate() override {}
  void OnDestory() override {}
  /// Adds one step; fires when the accumulated time reaches the delay, dropping the excess.
  void OnLogicFrameUpdate();

  bool workFinished = false;
  VInt dealyTime;
  std::int32_t loopCount = 0;
  VInt mCurAccmulaTime;
  std::function<void()> OnTimerComplete;
};

class LogicTimerManager : public Singleton<LogicTimerManager>, public ILogicBehaviour {
 public:
  /// Appends a timer; one made by a running callback is stepped in the same pass.
  void DelayCall(VInt dealyTime, std::function<void()> callback, std::int32_t loop);
  /// One logic step of every timer, in the order they were added; finished ones are dropped after.
  void OnLogicFrameUpdate();
  void OnCreate() override {}
  /// Removes every timer, those that can never fire too. A callback may call it: the timer that is
  /// firing lives until its step has ended.
  void OnDestory() override;

  std::size_t Count() const { return mLogicTimerList.size(); }

 private:
  std::vector<std::shared_ptr<LogicTimer>> mLogicTimerList;
};

}  // namespace framework
