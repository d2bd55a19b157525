#pragma once
// Resource folders: templates and records under "<package>/resources/<path>.json", read at once.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Records.h"
#include "engine/assets/Template.h"

namespace engine {

class Resources {
 public:
  /// Null when there is no such file; throws (naming the file) when it does not fit T.
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    std::string rel = "resources/" + path + ".json";
    std::filesystem::path file = FileOf(rel);
    if (file.empty()) return nullptr;
    if constexpr (std::is_same_v<T, Template>) {
      return Template::FromFile(file, rel);
    } else {
      static_assert(std::is_base_of_v<Reflected, T>, "resources are templates and records");
      return ReadRecord<T>(ReadJsonFile(file), rel);
    }
  }

 private:
  /// The full path in the current engine's package folder, or empty when there is no such file.
  static std::filesystem::path FileOf(const std::string& relative);
};

}  // namespace engine
