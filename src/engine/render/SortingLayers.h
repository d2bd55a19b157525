#pragma once
// The sorting layers, by name in drawing order ("Default" first). The game sets its table at start-up;
// a sprite on a later layer draws over one on an earlier layer whatever their orders in layer.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  /// Replaces the table; "Default" is put first when missing.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  /// The layer's place in the table; an unknown name warns once and counts as "Default" (0).
  static int Index(std::string_view name);
};

}  // namespace engine
