/*
 * Makes tweens and advances them once per frame. Each factory binds a getter and a setter into a
 * shared state, which goes both into a list here and into the handle the caller gets. Step moves
 * the entries that are not paused by the frame time, ends those that are done or whose target is
 * gone, and sweeps the lists afterwards. While a step runs, new tweens wait in a second list, so
 * the loop's own list keeps its shape; the kill calls work on a snapshot for a similar reason.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tweens::Tweens(Engine& engine) : engine_(engine) {
  listener_ = engine_.GetScene().UpdateListeners().Connect([this](float dt) { Step(dt); });
}

// The scene ends before the modules, taking its listener lists with it.
Tweens::~Tweens() = default;

// Step's loop reads the list's size on each pass, so a tween pushed straight into running_ by a
// callback would be advanced in that same frame, by time that passed before it was made.
void Tweens::Start(std::shared_ptr<detail::TweenState> state) {
  (stepping_ ? joining_ : running_).push_back(std::move(state));
}

template <class T>
Tween Tweens::Property(std::function<T()> get, std::function<void(T)> set, T from, T to, float duration,
                       TweenTarget target) {
  auto s = std::make_shared<detail::PropertyState<T>>();
  s->get = std::move(get);
  s->set = std::move(set);
  s->start = from;
  s->to = to;
  // A negative duration becomes 0. The argument order matters as well: a NaN duration compares
  // false here and so gives 0 too.
  s->duration = std::max(0.0f, duration);
  s->target = std::move(target);
  Start(s);
  return Tween(s);
}

Tween Tweens::Move(SceneObject& object, glm::vec2 to, float duration) {
  Ref<SceneObject> o(object);
  return Property<glm::vec2>([o] { return glm::vec2(o->Position()); },
                             [o](glm::vec2 p) {
                               // z is read afresh at each write, so a change made to it elsewhere
                               // while the tween runs is kept.
                               o->SetPosition({p, o->Position().z});
                             },
                             {}, to, duration, TweenTarget(object));
}

Tween Tweens::MoveLocal(SceneObject& object, glm::vec2 to, float duration) {
  Ref<SceneObject> o(object);
  return Property<glm::vec2>([o] { return glm::vec2(o->LocalPosition()); },
                             [o](glm::vec2 p) {
                               o->SetLocalPosition({p, o->LocalPosition().z});
                             },
                             {}, to, duration, TweenTarget(object));
}

Tween Tweens::Scale(SceneObject& object, glm::vec2 to, float duration) {
  Ref<SceneObject> o(object);
  return Property<glm::vec2>([o] { return glm::vec2(o->LocalScale()); },
                             [o](glm::vec2 s) {
                               o->SetLocalScale({s, o->LocalScale().z});
                             },
                             {}, to, duration, TweenTarget(object));
}

Tween Tweens::Rotate(SceneObject& object, float degrees, float duration) {
  Ref<SceneObject> o(object);
  return Property<float>([o] { return o->Rotation(); }, [o](float r) { o->SetRotation(r); }, 0, degrees,
                         duration, TweenTarget(object));
}

Tween Tweens::Fade(Fadable& target, float to, float duration) {
  TweenTarget watched;
  // Component is tried first, so a component gets the target built for components; other Lifetimes
  // are logged under the fixed name "fade".
  if (auto* c = dynamic_cast<const Component*>(&target))
    watched = TweenTarget(*c);
  else if (auto* l = dynamic_cast<const Lifetime*>(&target))
    watched = TweenTarget(*l, "fade");
  Fadable* f = &target;
  return Property<float>([f] { return f->Alpha(); }, [f](float a) { f->SetAlpha(a); }, 0, to, duration,
                         std::move(watched));
}

Tween Tweens::Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                   TweenTarget target) {
  return Property<float>(std::move(get), std::move(set), 0, to, duration, std::move(target));
}

Tween Tweens::Fill(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                   TweenTarget target) {
  return Property<float>(std::move(get), std::move(set), 0, to, duration, std::move(target));
}

Tween Tweens::Colour(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                     float duration, TweenTarget target) {
  return Property<glm::vec4>(std::move(get), std::move(set), {}, to, duration, std::move(target));
}

Tween Tweens::Value(float from, float to, std::function<void(float)> set, float duration,
                    TweenTarget target) {
  // The empty getter goes with the fixed start: from is the real first value here, where the
  // tweens that have a getter pass a placeholder.
  return Property<float>({}, std::move(set), from, to, duration, std::move(target));
}

Tween Tweens::Value(glm::vec2 from, glm::vec2 to, std::function<void(glm::vec2)> set, float duration,
                    TweenTarget target) {
  return Property<glm::vec2>({}, std::move(set), from, to, duration, std::move(target));
}

Sequence Tweens::NewSequence(TweenTarget target) {
  auto s = std::make_shared<detail::SequenceState>();
  s->target = std::move(target);
  Start(s);
  return Sequence(s);
}

// Copies the shared pointers out of both lists. Finish may run callbacks that start tweens, which
// would invalidate iterators into the lists themselves.
std::vector<std::shared_ptr<detail::TweenState>> Tweens::Snapshot() const {
  std::vector<std::shared_ptr<detail::TweenState>> all;
  for (auto* list : {&running_, &joining_})
    for (auto& s : *list)
      if (!s->dead && !s->inSequence) all.push_back(s);
  return all;
}

int Tweens::Kill(std::string_view id, bool complete) {
  int n = 0;
  // dead is tested again although Snapshot filters on it: finishing one tween may end a later one
  // in the copy, and that one must not be counted.
  for (auto& s : Snapshot())
    if (s->id == id && !s->dead) {
      s->Finish(complete);
      ++n;
    }
  return n;
}

int Tweens::KillTarget(const Lifetime& target, bool complete) {
  std::weak_ptr<const void> life = target.Lifeline();
  // Two weak pointers that order neither way share one control block, which holds even after
  // expiry. Empty ones are also equal to each other, so the loop tests watched first to keep
  // tweens without a target out of the match.
  auto same = [&](const std::weak_ptr<const void>& other) {
    return !life.owner_before(other) && !other.owner_before(life);
  };
  int n = 0;
  for (auto& s : Snapshot())
    if (s->target.watched && same(s->target.life) && !s->dead) {
      s->Finish(complete);
      ++n;
    }
  return n;
}

void Tweens::KillAll(bool complete) {
  for (auto& s : Snapshot()) s->Finish(complete);
}

std::size_t Tweens::Count() const {
  std::size_t n = 0;
  for (auto* list : {&running_, &joining_})
    for (auto& s : *list) n += !s->dead && !s->inSequence;
  return n;
}

void Tweens::Step(float frameTime) {
  stepping_ = true;
  // Worked out once, so a time scale set by a callback counts from the next step. With a frame
  // time of 0.02 and a scale of 0.5, scaled tweens advance 0.01 and unscaled ones 0.02.
  const float scaled = frameTime * timeScale_;
  // By index: callbacks may kill entries, and new ones wait in joining_.
  for (size_t i = 0; i < running_.size(); ++i) {
    std::shared_ptr<detail::TweenState> s = running_[i];
    if (s->dead || s->inSequence || s->paused) continue;
    // Tested before SafeGoto, so that no getter or setter is run for a target that has expired.
    if (s->TargetGone()) {
      s->Silence();
      continue;
    }
    s->SafeGoto(s->position + (s->unscaled ? frameTime : scaled));
    // A negative loops value keeps the tween alive past its end. The callback may already have
    // killed it, hence the test of dead.
    if (!s->dead && s->reachedEnd && s->loops >= 0) s->Finish(false);
  }
  stepping_ = false;
  // Removal waits until the loop is over, since erasing inside it would shift the indices. A tween
  // that was put into a sequence leaves the list here too.
  std::erase_if(running_, [](auto& s) { return s->dead || s->inSequence; });
  for (auto& s : joining_) running_.push_back(std::move(s));
  joining_.clear();
}

}  // namespace engine
