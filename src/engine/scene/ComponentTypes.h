#pragma once
// Component types by name, so that templates and scenes can name them. Register each type once at
// start-up (the app does it for the game's types).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ComponentTypes {
 public:
  struct Entry {
    std::function<std::unique_ptr<Component>()> make;
    std::uint16_t hooks = 0;
    int order = 0;
  };

  template <class T>
  static void Register() {
    Register(T::kTypeName,
             Entry{[] { return std::make_unique<T>(); }, HookMaskOf<T>(), ExecutionOrderOf<T>()});
  }
  static void Register(std::string_view name, Entry entry);
  /// Null when unknown.
  static const Entry* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine
