#pragma once
// The contract of a window: a plain object over one instance of its template. The window module calls
// the overridable operations in this order: OnAwake once per object, then SetVisible and OnShow or
// OnHide as it is shown and hidden, OnUpdate each frame while visible, OnDestroy before the object goes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace framework {

class WindowBase;

class UIModule;

/// A Lifetime, so that a Ref<WindowBase> and the event bus's listeners read a destroyed window as gone:
/// its lifeline ends when the window module destroys it, before the object itself is freed.
class WindowBehaviour : public engine::Lifetime {
 public:
  virtual ~WindowBehaviour() = default;
  /// Whether the window module has destroyed this window.
  bool Destroyed() const { return Lifeline().expired(); }

  /// The window's root object (the instance of its template); the same object is its transform.
  engine::Ref<engine::SceneObject> nodula;
  engine::Ref<engine::SceneObject> transform;
  /// The canvas on the root; its sorting order decides the animations and the mask rule.
  engine::Ref<engine::Canvas> Canvas;
  /// The window class's name.
  std::string Name;
  bool Visible = false;
  /// Shown by the module's window queue.
  bool PopStack = false;
  /// Called when the queue shows this window.
  std::function<void(WindowBase*)> PopStackListener;

  virtual void OnAwake() {}
  virtual void OnShow() {}
  virtual void OnUpdate() {}
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  virtual void SetVisible(bool /*isVisble*/) {}

 private:
  friend class UIModule;
  void Retire() { EndLife(); }
};

}  // namespace framework

/// In a window class: names it for the window module (`STEW_WINDOW(UIBag)`).
#define STEW_WINDOW(Type) \
 public:                  \
  static constexpr std::string_view kWindowName = #Type;
