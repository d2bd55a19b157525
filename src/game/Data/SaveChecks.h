#pragma once
// Numbers read from an edited save can be anything a JSON number holds; these turn them into ints
// without undefined behaviour.
#include <climits>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace game {

/// The whole number `v` is, when it is one an int holds.
inline std::optional<int> WholeInt(double v) {
  if (!std::isfinite(v) || v != std::trunc(v) || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

/// `v` truncated toward zero and held to [lo, hi]; not-a-number gives 0 (or lo when 0 is outside).
inline int ClampedInt(double v, int lo = INT_MIN, int hi = INT_MAX) {
  if (std::isnan(v)) return 0 < lo ? lo : (0 > hi ? hi : 0);
  v = std::trunc(v);
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

/// The (row, column) cell of a grid key, when both are whole numbers an int holds.
inline std::optional<glm::ivec2> GridCellOf(glm::vec2 key) {
  auto row = WholeInt(key.x), col = WholeInt(key.y);
  if (!row || !col) return std::nullopt;
  return glm::ivec2(*row, *col);
}

}  // namespace game
