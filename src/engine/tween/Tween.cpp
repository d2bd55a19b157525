/*
 * Moves tweens along their own time. Goto turns seconds into a loop index and a fraction, begins
 * the tween once its delay is over, catches up on finished loops, then renders and runs callbacks.
 * A sequence is itself a tween: its Render turns the fraction into a time on its timeline and
 * sends each placed tween there through SafeGoto. Callbacks, getters and setters may end the
 * tween, so the stepping code tests `dead` again before it goes on. The handles at the bottom only
 * share the state; empty ones ignore settings, but the sequence builders throw.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace engine {

// ---- targets

TweenTarget::TweenTarget(const SceneObject& object) : life(object.Lifeline()), watched(true) {
  // The path is looked up when asked for, through a Ref that is tested first, so a report can
  // still name a target that is gone.
  Ref<SceneObject> ref(const_cast<SceneObject*>(&object));
  path = [ref] { return ref ? ref->Path() : std::string("(destroyed)"); };
}

TweenTarget::TweenTarget(const Component& component) : life(component.Lifeline()), watched(true) {
  Ref<Component> ref(const_cast<Component*>(&component));
  path = [ref] { return ref ? ref->Path() : std::string("(destroyed)"); };
}

TweenTarget::TweenTarget(const Lifetime& owner, std::string path)
    : life(owner.Lifeline()), watched(true), name(std::move(path)) {}

namespace detail {

// ---- one tween

float TweenState::Length() const {
  // A delay of 0.5 with three loops of 2 seconds gives 6.5.
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + LoopDuration() * static_cast<float>(std::max(loops, 1));
}

bool TweenState::TargetGone() const { return target.watched && target.life.expired(); }

std::string TweenState::Path() const {
  if (target.path) return target.path();
  if (!target.name.empty()) return target.name;
  return id.empty() ? std::string("tween") : "tween " + id;
}

// Reports a std::exception and swallows it, so a failing callback does not stop the step that ran
// it.
void TweenState::Call(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;  // the callback may replace itself
  try {
    copy();
  } catch (const std::exception& e) {
    Scene::ReportException(Path(), e);
  }
}

void TweenState::Goto(float t) {
  if (dead) return;
  const float dur = LoopDuration();
  const int count = std::max(loops, 1);
  const float total = Length();
  t = std::clamp(t, 0.0f, total);
  position = t;
  if (!began) {
    if (t < delay) return;
    began = true;
    Begin();
    if (dead) return;
  }
  // With delay 0.5, three loops of 2 seconds and t = 4.5, local is 4, so index is 2 and frac 0. If
  // `loop` was still 1, loop 1 is first shown at its end, then loop 2 at its start.
  const float local = std::max(0.0f, t - delay);
  int index = 0;
  float frac = 1;
  if (dur > 0) {
    float loopsDone = std::floor(local / dur);
    // The cap keeps the conversion to int in range for a tween that loops forever.
    index = static_cast<int>(std::min(loopsDone, 1e9f));
    frac = local / dur - loopsDone;
  } else if (loops >= 0) {
    // Loops without length are all over at once, so the last one is shown at its end.
    index = count - 1;
  }
  // At exactly the full length the division gives one loop too many: 6 / 2 is index 3 of three
  // loops. It becomes the end of loop 2.
  if (loops >= 0 && index >= count) {
    index = count - 1;
    frac = 1;
  }
  const bool atEnd = loops >= 0 && t >= total;
  if (index < loop) loop = index;  // moved back (a rewinding sequence)
  while (loop < index) {
    // A long step can pass several loops; each is shown at its end value and gets its OnStep.
    Render(loop, 1);
    if (dead) return;
    ++loop;
    Call(onStep);
    if (dead) return;
    LoopStarted();
    if (dead) return;
  }
  Render(loop, frac);
  if (dead) return;
  Call(onUpdate);
  if (dead) return;
  // The last loop's OnStep runs here, as the loop above covers only earlier ones. `reachedEnd`
  // keeps OnComplete from running twice at the end, and moving back clears it, so a tween replayed
  // by a sequence completes again.
  if (atEnd && !reachedEnd) {
    reachedEnd = true;
    Call(onStep);
    if (dead) return;
    Call(onComplete);
  } else if (!atEnd) {
    reachedEnd = false;
  }
}

void TweenState::SafeGoto(float t) {
  try {
    Goto(t);
  } catch (const std::exception& e) {
    Scene::ReportException(Path(), e);
    Silence();
  }
}

void TweenState::Finish(bool complete) {
  if (dead) return;
  if (complete) {
    // Length() is infinite here, so Goto has no end to go to.
    if (loops < 0) {
      // Forever: the end of the current loop.
      try {
        if (!began) {
          began = true;
          Begin();
        }
        if (!dead) Render(loop, 1);
      } catch (const std::exception& e) {
        Scene::ReportException(Path(), e);
        Silence();
      }
      if (dead) return;
      Call(onComplete);
    } else {
      SafeGoto(Length());
    }
    if (dead) return;  // a callback killed it, and OnKill has run
  }
  // Set before OnKill, so a Kill from inside that callback returns at once.
  dead = true;
  Call(onKill);
  Ended();
}

// ---- sequences

void SequenceState::Place(float at, std::shared_ptr<TweenState> tween) {
  // The length is taken once, here. With `end` at 2, a tween of 1.5 placed at 2 moves it to 3.5;
  // one placed earlier that ends sooner leaves it alone.
  float length = tween->Length();
  if (!std::isfinite(length)) throw std::logic_error("a tween that loops forever cannot go in a sequence");
  tween->inSequence = true;
  items.push_back({at, std::move(tween), {}});
  lastStart = at;
  end = std::max(end, at + length);
}

void SequenceState::SeekTo(float u, bool jump) {
  const float from = cursor;
  cursor = u;
  auto step = [&](Item& item) {
    if (dead) return;
    if (item.tween) {
      TweenState& child = *item.tween;
      if (child.dead) return;
      if (child.TargetGone()) {
        child.Silence();
        return;
      }
      // A tween not reached yet is left alone, so it reads its start value only when its turn
      // comes.
      if (u < item.at && !child.began) return;
      // Only tweens whose own time moves: one that is over must not show its end again over a later one.
      float t = std::clamp(u - item.at, 0.0f, child.Length());
      if (child.began && t == child.position) return;
      child.SafeGoto(t);
      return;
    }
    if (jump) return;
    // One edge is open, so stepping 0.9, 1.0, 1.1 runs a callback at 1 once, on the second step.
    // The initial cursor of -1 lets a callback at 0 run.
    bool crossed = u >= from ? (item.at > from && item.at <= u) : (item.at > u && item.at <= from);
    if (crossed) Call(item.callback);
  };
  // Forward in placement order; backward in reverse, so the earliest tween shows last.
  if (u >= from) {
    for (size_t i = 0; i < items.size(); ++i) step(items[i]);
  } else {
    for (size_t i = items.size(); i-- > 0;) step(items[i]);
  }
}

void SequenceState::Render(int index, float frac) {
  // The ease bends the whole timeline. One that overshoots gives a time outside 0..end, which
  // SeekTo clamps for the placed tweens.
  float e = Evaluate(ease, Directed(index, frac));
  SeekTo(e * end, false);
}

void SequenceState::LoopStarted() {
  // A Yoyo loop goes on from where the last one stopped. Restart rewinds the tweens that have
  // begun, without running callbacks; they keep the start values they first read.
  if (loopType != LoopType::Restart) return;
  SeekTo(0, true);
  cursor = -1;  // callbacks at 0 run again
}

void SequenceState::Ended() {
  // Tweens that have already ended are skipped, so their OnKill does not run twice. The nested
  // Ended call carries this into sequences within sequences.
  for (auto& item : items)
    if (item.tween && !item.tween->dead) {
      item.tween->dead = true;
      item.tween->Call(item.tween->onKill);
      item.tween->Ended();
    }
}

void SequenceState::Silence() {
  dead = true;
  for (auto& item : items)
    if (item.tween) item.tween->Silence();
}

}  // namespace detail

// ---- handles

bool Tween::IsActive() const { return state_ && !state_->dead; }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
bool Tween::HasBegun() const { return state_ && state_->began; }

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (state_) {
    // Any negative count means forever, and 0 counts as 1.
    state_->loops = count < 0 ? -1 : std::max(count, 1);
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (state_) state_->relative = relative;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}
const std::string& Tween::Id() const {
  static const std::string none;
  return state_ ? state_->id : none;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (state_) state_->onKill = std::move(fn);
  return *this;
}
Tween& Tween::OnStep(std::function<void()> fn) {
  if (state_) state_->onStep = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (state_) state_->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_) return;
  auto keep = state_;  // a callback may drop the last other handle
  keep->Finish(complete);
}
void Tween::Complete() { Kill(true); }
void Tween::Pause() {
  if (state_) state_->paused = true;
}
void Tween::Play() {
  if (state_) state_->paused = false;
}

float Tween::Duration() const { return state_ ? state_->LoopDuration() : 0; }
float Tween::Elapsed() const { return state_ ? state_->position : 0; }
int Tween::CompletedLoops() const {
  if (!state_) return 0;
  // `loop` stays on the last loop at the end, so three finished loops are 2 + 1.
  return state_->loop + (state_->reachedEnd ? 1 : 0);
}

detail::SequenceState& Sequence::Seq() const {
  if (!state_) throw std::logic_error("empty sequence handle");
  // The cast is unchecked: it relies on the private constructor being given a SequenceState.
  return static_cast<detail::SequenceState&>(*state_);
}

namespace {
// Refuses what would run twice or loop inside the sequence.
std::shared_ptr<detail::TweenState> Placeable(const detail::SequenceState& seq,
                                              const std::shared_ptr<detail::TweenState>& state) {
  // Runs before Place changes anything, so a refused tween leaves the sequence as it was.
  if (!state) throw std::logic_error("empty tween handle");
  if (seq.began) throw std::logic_error("the sequence has already begun");
  if (state->inSequence || state->began || state->dead)
    throw std::logic_error("the tween is already placed or running");
  if (state.get() == static_cast<const detail::TweenState*>(&seq))
    throw std::logic_error("a sequence cannot hold itself");
  return state;
}
}  // namespace

// Appending A (1 s) and B (2 s), then joining C (0.5 s), puts A at 0, B and C at 1, and the end at
// 3.
Sequence& Sequence::Append(Tween tween) {
  auto& s = Seq();
  s.Place(s.end, Placeable(s, tween.state_));
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  auto& s = Seq();
  // Insert moves `lastStart` too, so a Join after it lines up with the inserted tween. Intervals
  // and callbacks do not move it.
  s.Place(s.lastStart, Placeable(s, tween.state_));
  return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
  auto& s = Seq();
  s.Place(std::max(0.0f, at), Placeable(s, tween.state_));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  auto& s = Seq();
  s.end += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto& s = Seq();
  s.items.push_back({s.end, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  auto& s = Seq();
  s.items.push_back({std::max(0.0f, at), nullptr, std::move(fn)});
  // Stretches the sequence if needed, so that its time reaches the callback.
  s.end = std::max(s.end, at);
  return *this;
}

}  // namespace engine
