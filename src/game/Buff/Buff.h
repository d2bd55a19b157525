#pragma once
// One buff. In real-time fights it is made from a buff record for a creator and a carrier, registered
// with the buff manager and stepped on the logic clock (timed firings, a duration, a firing count), and
// fired by the carrier's fight events. In the maze fight it is made from a dish's buff line, never
// registered, and counted down by its holder's hits (`roundRemain`).
#include <cstdint>
#include <memory>

#include "game/Config/Configs.h"

namespace game {

class LogicActor;
class BuffComposite;

enum class BuffState : std::int32_t { None = 0, Delay = 1, Start = 2, Update = 3, End = 4 };

class Buff : public std::enable_shared_from_this<Buff> {
 public:
  /// The record; null when it could not be loaded (the buff then never runs).
  std::shared_ptr<const BuffConfig> BuffCfg;
  int buffID = 0;
  /// What a firing does; none for kinds without a behaviour.
  std::unique_ptr<BuffComposite> buffLogic;
  /// The actor whose stats the behaviour reads, and the carrier.
  std::weak_ptr<LogicActor> mCreater, mAttackerTarget;
  BuffState buffState = BuffState::None;
  CallType buffCallType = CallType::TiemDown;
  int curStackingNum = 1;
  /// Milliseconds since the start (or the last refresh) toward the duration.
  int mCurAccTime = 0;
  /// Milliseconds toward the next timed firing.
  int mCurRealTime = 0;
  int mCurBuffSurRoundCount = 0;
  int mCurBuffTriggerCount = 0;
  /// Set while the buff manager holds it.
  bool registered = false;

  // The maze fight's part.
  BuffType buffType = BuffType::None;
  BuffTarget buffTarget = BuffTarget::友方;
  int durRound = 0;
  float value = 0;
  /// Hits of its holder still to go; reaching 0 from 1 removes it, and 0 from the start never runs out.
  int roundRemain = 0;

  Buff();
  Buff(int buffID, std::shared_ptr<LogicActor> creater, std::shared_ptr<LogicActor> targer);
  explicit Buff(int buffID);
  ~Buff();

  /// Loads the record and takes kind, firing event, behaviour and first state from it.
  void OnCreate();
  /// The maze form: record, rounds, target and value from a dish's buff line.
  void Create(const FoodAddBuff& buffInfo);
  /// The buff manager's step of this buff, by its state.
  void OnLogicFrameUpdate();
  /// Starts: attached to its carrier.
  void BuffStart();
  /// Timed firing, then duration and firing count.
  void UpdateBuffLogic();
  /// Fires once unless the draw fails or the carrier is gone or dead.
  void BuffTrigger();
  /// 100 always, above 100 never, else a draw from 0 to 99 below the probability.
  bool BuffProbabiltyGet() const;
  void UpdateBuffDurationTime();
  void UpdateBuffCanTriggerCount();
  /// Adds stacks up to the record's maximum.
  void AddStackingNum(int num);
  void RefreshBuffDurationRound() { mCurBuffSurRoundCount = 0; }
  void RefreshBuffDurationTime() { mCurAccTime = 0; }
  /// Ends: the behaviour's end, then out of the manager and off its carrier.
  void OnDestroy();

  /// The record's name, or "" without one.
  std::string Name() const;
};

}  // namespace game
