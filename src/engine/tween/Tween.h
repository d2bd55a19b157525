#pragma once
// Tween and Sequence: cheap shared handles to a running animation that the Tweens module steps each
// frame. A tween reads its start value when it begins (after its delay), not when it is made; settings
// made in the frame that made it apply from its first step. A handle outlives its tween safely: once the
// tween has ended every call is a no-op.
//
// Callbacks: OnUpdate after each step that applied a value, OnStep after each finished loop,
// OnComplete when the last loop ends, OnKill whenever the tween ends by completing or by Kill. A tween
// whose target is gone ends at its next step without any callback. An exception that leaves a callback
// is logged with the target's path and the tween goes on.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenState;
class SequenceState;
}  // namespace detail

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // odd loops run back from the end to the start
};

class Tween {
 public:
  Tween() = default;

  /// False for a default-made handle.
  bool IsValid() const { return state_ != nullptr; }
  /// Not yet ended (also while paused or waiting out its delay).
  bool IsActive() const;
  bool IsPlaying() const;
  /// Whether it has read its start values.
  bool HasBegun() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `count` loops in all; -1 loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// The end value becomes an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// A name for Tweens::Kill(id).
  Tween& SetId(std::string id);
  const std::string& Id() const;
  /// Runs on the frame time as it is, whatever the module's time scale.
  Tween& SetUnscaledTime(bool unscaled = true);

  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  Tween& OnStep(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);

  /// Ends it now; with `complete` it first jumps to its end value and runs OnComplete. OnKill runs.
  void Kill(bool complete = false);
  /// Jumps to the end (of the current loop when it loops forever), runs OnComplete and OnKill.
  void Complete();
  void Pause();
  void Play();

  /// Seconds of one loop.
  float Duration() const;
  /// Seconds played, delay included.
  float Elapsed() const;
  int CompletedLoops() const;

  friend bool operator==(const Tween& a, const Tween& b) { return a.state_ == b.state_; }

 protected:
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TweenState> state_;
  friend class Tweens;
  friend class Sequence;
};

/// Tweens and callbacks on one timeline. A tween placed in a sequence is driven by it alone; place it
/// before the sequence begins, with its own delay and loops already set (they fix its length). The
/// default ease of a sequence (on its own time) is linear.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// After everything placed so far.
  Sequence& Append(Tween tween);
  /// At the same time as the last tween appended (or joined).
  Sequence& Join(Tween tween);
  /// At `at` seconds from the sequence's start.
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}
  detail::SequenceState& Seq() const;
  friend class Tweens;
};

}  // namespace engine
