#pragma once
// Inside of the tween module: the state behind Tween handles. Not for use outside engine/tween.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {
class Tweens;
}

namespace engine::detail {

class TweenState {
 public:
  virtual ~TweenState() = default;

  // settings
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;
  std::string id;
  TweenTarget target;
  std::function<void()> onComplete, onKill, onStep, onUpdate;

  // progress
  float position = 0;  // seconds since played, delay included
  int loop = 0;
  bool began = false;
  bool reachedEnd = false;
  bool dead = false;
  bool inSequence = false;

  virtual float LoopDuration() const { return duration; }
  /// Delay and every loop; infinite when it loops forever.
  float Length() const;
  bool TargetGone() const;
  std::string Path() const;

  /// Moves to `t` seconds since played, applying values and running callbacks on the way.
  void Goto(float t);
  /// As Goto, but an exception from a getter or setter is logged and ends the tween silently.
  void SafeGoto(float t);
  /// Ends with OnKill (after jumping to the end and OnComplete when `complete`).
  void Finish(bool complete);
  /// Ends without callbacks (target gone, failing setter).
  virtual void Silence() { dead = true; }
  void Call(const std::function<void()>& fn);

 protected:
  virtual void Begin() {}
  /// Shows loop `index` at progress `frac` (0..1 of the loop).
  virtual void Render(int index, float frac) = 0;
  /// A new loop starts after a finished one.
  virtual void LoopStarted() {}

 public:
  /// After OnKill: a sequence ends its placed tweens.
  virtual void Ended() {}

 protected:
  float Directed(int index, float frac) const {
    return loopType == LoopType::Yoyo && index % 2 == 1 ? 1 - frac : frac;
  }
};

template <class T>
class PropertyState final : public TweenState {
 public:
  std::function<T()> get;  // empty when the start is fixed
  std::function<void(T)> set;
  T start{};
  T to{};
  T end{};

 protected:
  void Begin() override {
    if (get) start = get();
    end = relative ? start + to : to;
  }
  void Render(int index, float frac) override {
    float e = Evaluate(ease, Directed(index, frac));
    set(start + (end - start) * e);
  }
};

class SequenceState final : public TweenState {
 public:
  SequenceState() { ease = Ease::Linear; }

  struct Item {
    float at = 0;
    std::shared_ptr<TweenState> tween;  // or
    std::function<void()> callback;
  };
  std::vector<Item> items;  // in placement order
  float end = 0;            // where Append places
  float lastStart = 0;      // where Join places
  float cursor = -1;        // sequence time last shown; -1 before the start

  float LoopDuration() const override { return end; }
  void Place(float at, std::shared_ptr<TweenState> tween);
  void Silence() override;

 protected:
  void Render(int index, float frac) override;
  void LoopStarted() override;

 public:
  void Ended() override;

 private:
  void SeekTo(float u, bool jump);
};

}  // namespace engine::detail
