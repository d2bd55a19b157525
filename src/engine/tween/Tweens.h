#pragma once
// The tween module: makes tweens and steps them on the scene's update phase with the frame time (times
// its time scale, unless a tween runs unscaled). Tweens made or killed inside a tween callback are safe;
// those made then first step in the next frame. With a fixed frame time a run repeats exactly.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Engine.h"
#include "engine/tween/Fadable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class SceneObject;

class Tweens final : public Module {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens() override;

  // ---- scene objects (2D: z stays as it is)
  /// World position.
  Tween Move(SceneObject& object, glm::vec2 to, float duration);
  Tween MoveLocal(SceneObject& object, glm::vec2 to, float duration);
  /// Local scale.
  Tween Scale(SceneObject& object, glm::vec2 to, float duration);
  Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, glm::vec2(to), duration);
  }
  /// World rotation, degrees; no wrapping, so 0 to 720 turns twice.
  Tween Rotate(SceneObject& object, float degrees, float duration);

  // ---- properties
  /// A Fadable that is a component or another Lifetime is watched.
  Tween Fade(Fadable& target, float to, float duration);
  Tween Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration,
             TweenTarget target = {});
  /// A float such as an image's fill amount.
  Tween Fill(std::function<float()> get, std::function<void(float)> set, float to, float duration,
             TweenTarget target = {});
  Tween Colour(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
               float duration, TweenTarget target = {});
  /// From a fixed start: nothing is read.
  Tween Value(float from, float to, std::function<void(float)> set, float duration, TweenTarget target = {});
  Tween Value(glm::vec2 from, glm::vec2 to, std::function<void(glm::vec2)> set, float duration,
              TweenTarget target = {});

  Sequence NewSequence(TweenTarget target = {});

  /// Ends every running tween with this id; returns how many.
  int Kill(std::string_view id, bool complete = false);
  /// Ends every running tween that drives `target` (an object, a component); returns how many.
  int KillTarget(const Lifetime& target, bool complete = false);
  void KillAll(bool complete = false);

  /// Running tweens (paused ones and those in their delay count; tweens inside a sequence do not).
  std::size_t Count() const;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  /// One step of `frameTime` seconds; the scene's update phase calls it.
  void Step(float frameTime);

 private:
  template <class T>
  Tween Property(std::function<T()> get, std::function<void(T)> set, T from, T to, float duration,
                 TweenTarget target);
  void Start(std::shared_ptr<detail::TweenState> state);
  std::vector<std::shared_ptr<detail::TweenState>> Snapshot() const;

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenState>> running_;
  std::vector<std::shared_ptr<detail::TweenState>> joining_;  // made during a step
  bool stepping_ = false;
  float timeScale_ = 1;
  int listener_ = 0;
};

}  // namespace engine
