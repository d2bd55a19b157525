/*
 * Picks a bounded random index, choosing its random source anew on each call.
 */
#include "game/Map/ShufflingExtension.h"

#include <random>

#include "engine/scene/Engine.h"

namespace game::Map {

int ShufflingExtension::Next(int n) {
  if (n <= 0) return 0;
  if (engine::Engine::HasCurrent()) return engine::Engine::Current().GetRandom().Range(0, n);
  static std::mt19937 fallback{std::random_device{}()};
  // This distribution includes both ends, hence n - 1: n = 3 gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(0, n - 1)(fallback);
}

}  // namespace game::Map
