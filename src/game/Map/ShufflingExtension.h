#pragma once
// List helpers of the map generator: shuffles and random picks. They draw from the engine's random
// source while an engine runs, so a run started with --seed makes the same maps again; without an
// engine they fall back to a generator of their own seeded by the platform.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace game::Map {

class ShufflingExtension {
 public:
  /// An integer in [0, n); 0 when n ≤ 0.
  static int Next(int n);

  /// With n = count, while n ≥ 2: swap item Next(n) with item n − 1, then n − 1.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
      int k = Next(n);
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
  }
  /// A random item; the list must not be empty.
  template <class T>
  static const T& Random(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(Next(static_cast<int>(list.size()))));
  }
  template <class T>
  static const T& Last(const std::vector<T>& list) {
    return list.at(list.size() - 1);
  }
  /// The first min(count, size) items of a shuffled copy.
  template <class T>
  static std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
    Shuffle(list);
    if (elementsCount < static_cast<int>(list.size()))
      list.resize(static_cast<size_t>(std::max(0, elementsCount)));
    return list;
  }
};

}  // namespace game::Map
