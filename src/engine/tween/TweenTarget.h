#pragma once
// What a tween drives, as far as the tween module cares: a lifeline (the tween ends silently when it
// expires) and a path that names the target in logged errors.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Lifetime;
class SceneObject;
class Component;

struct TweenTarget {
  /// No target: the tween runs until it ends.
  TweenTarget() = default;
  TweenTarget(const SceneObject& object);
  TweenTarget(const Component& component);
  /// Anything a Ref could point at; `path` names it in logs.
  TweenTarget(const Lifetime& owner, std::string path);
  /// A plain shared object.
  template <class T>
  TweenTarget(const std::shared_ptr<T>& owner, std::string path = {})
      : life(std::weak_ptr<const void>(owner)), watched(true), name(std::move(path)) {}

  std::weak_ptr<const void> life;
  bool watched = false;
  std::string name;
  std::function<std::string()> path;  // computed late: objects may be renamed or moved
};

}  // namespace engine
