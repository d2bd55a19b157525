#pragma once
// Named operations of component types, and Call: a value naming an object and an operation, so that a
// layout can bind a button to a component's method.
//
//   Operations::Register<TitleScreen>("OnStartGameButtonClick", &TitleScreen::OnStartGameButtonClick);
//   {"onClick": {"target": "TitleScreen", "operation": "OnStartGameButtonClick"}}
//
// In a template the target is a path like any reference; an operation that the target's components do
// not have is an error naming the file. Subclasses have their bases' operations.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RefJson.h"

namespace engine {

class Operations {
 public:
  using Fn = std::function<void(Component&)>;

  template <class T>
  static void Register(std::string_view name, void (T::*method)()) {
    Register(name, &detail::Fits<T>, [method](Component& c) { (dynamic_cast<T&>(c).*method)(); });
  }
  /// A later registration of the same name for the same type check replaces the earlier one.
  static void Register(std::string_view name, ComponentFits fits, Fn fn);
  /// The first live-or-not component on `target` that has `name`, or null.
  static Component* Find(const SceneObject& target, std::string_view name);
  /// Runs `name` on `target`; false when no component there has it.
  static bool Invoke(SceneObject& target, std::string_view name);
};

struct Call {
  Ref<SceneObject> target;
  std::string operation;

  bool IsSet() const { return !operation.empty(); }
  /// Runs the operation. False, with a warning, when the target is gone or lacks the operation.
  bool Invoke() const;
};

/// {"target": path, "operation": name}; null when not set.
Json StewEncode(JsonWriter& w, const Call& call);
void StewDecode(JsonReader& r, const Json& json, Call& call);

}  // namespace engine
