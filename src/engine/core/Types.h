#pragma once
// Reflected types by name, so that a stored "$type" can be made again. A base type finds its
// subclasses through dynamic casts on what Create returns.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflected.h"

namespace engine {

class Types {
 public:
  using Factory = std::function<std::shared_ptr<Reflected>()>;

  /// A later registration under the same name replaces the earlier one.
  static void Register(std::string_view name, Factory factory);
  template <class T>
  static void Register() {
    Register(T::kTypeName, [] { return std::static_pointer_cast<Reflected>(std::make_shared<T>()); });
  }
  /// Empty when the name is unknown.
  static std::shared_ptr<Reflected> Create(std::string_view name);
  static bool Known(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine
