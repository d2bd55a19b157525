#pragma once
// Component: behaviour attached to a scene object. Every component type says STEW_REFLECT(Type, Base)
// and lists its fields (see engine/core/Reflected.h); types that templates name are registered with
// ComponentTypes.
//
// Hooks, all run by the scene, never by callers:
// - WhenCreated: once, when the object first becomes active in the hierarchy, inside that call.
// - WhenEnabled / WhenDisabled: each time the component becomes live (object active, component enabled)
//   or stops being so.
// - WhenStarted: once, before the component's first EachFrame, never inside the call that made it live.
// - EachFrame, EachLateFrame: every frame while live; EachPhysicsStep on each fixed physics step.
// - WhenDestroyed: at the end of the frame in which Destroy was called (after WhenDisabled).
// - WhenFocusChanged, WhenQuitting: application focus and shut-down.
// An exception that leaves a hook is logged (level exception) with the object's path; the frame goes on.
// Hooks are public so the scene can tell which ones a type overrides; a type that has none of the frame
// hooks costs nothing per frame.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Scene;

class Component : public Lifetime, public Reflected {
 public:
  /// Lower runs earlier within each hook of a frame; ties keep creation order.
  static constexpr int kExecutionOrder = 0;

  Component() = default;
  ~Component() override = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  Scene& Owner() const;
  /// Fields read into a live component may move or hide it: notes a change (SceneObject::ChangeCount).
  void ReadFields(JsonReader& r) override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// The object is active in the hierarchy and the component enabled.
  bool IsActiveAndEnabled() const { return live_; }
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  /// Object path and type, for messages: "UIRoot/Panel (Button)".
  std::string Path() const;

  template <class T>
  T* Get() const;

  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  virtual void WhenStarted() {}
  virtual void EachFrame() {}
  virtual void EachLateFrame() {}
  virtual void EachPhysicsStep() {}
  virtual void WhenDisabled() {}
  virtual void WhenDestroyed() {}
  virtual void WhenFocusChanged(bool /*focused*/) {}
  virtual void WhenQuitting() {}

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool listed_ = false;
  std::uint16_t hooks_ = 0;
  int order_ = 0;
  std::uint64_t sequence_ = 0;
};

enum HookBit : std::uint16_t {
  kHookStarted = 1 << 0,
  kHookFrame = 1 << 1,
  kHookLateFrame = 1 << 2,
  kHookPhysics = 1 << 3,
  kHookFocus = 1 << 4,
  kHookQuitting = 1 << 5,
};

namespace detail {
template <class Sig>
using HookPointer = Sig Component::*;
// True unless T is known to keep the base's empty hook. An override the scene cannot see counts.
#define STEW_OVERRIDES(Hook, Sig)                                   \
  template <class T>                                                \
  constexpr bool Overrides##Hook() {                                \
    if constexpr (requires { &T::Hook; })                           \
      return !std::is_same_v<decltype(&T::Hook), HookPointer<Sig>>; \
    else                                                            \
      return true;                                                  \
  }
STEW_OVERRIDES(WhenStarted, void())
STEW_OVERRIDES(EachFrame, void())
STEW_OVERRIDES(EachLateFrame, void())
STEW_OVERRIDES(EachPhysicsStep, void())
STEW_OVERRIDES(WhenFocusChanged, void(bool))
STEW_OVERRIDES(WhenQuitting, void())
#undef STEW_OVERRIDES
}  // namespace detail

template <class T>
constexpr std::uint16_t HookMaskOf() {
  std::uint16_t m = 0;
  if (detail::OverridesWhenStarted<T>()) m |= kHookStarted;
  if (detail::OverridesEachFrame<T>()) m |= kHookFrame;
  if (detail::OverridesEachLateFrame<T>()) m |= kHookLateFrame;
  if (detail::OverridesEachPhysicsStep<T>()) m |= kHookPhysics;
  if (detail::OverridesWhenFocusChanged<T>()) m |= kHookFocus;
  if (detail::OverridesWhenQuitting<T>()) m |= kHookQuitting;
  return m;
}

template <class T>
constexpr int ExecutionOrderOf() {
  return T::kExecutionOrder;
}

}  // namespace engine

// Every component may hold Ref fields, so their JSON form comes with the component base.
#include "engine/scene/RefJson.h"
