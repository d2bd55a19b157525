#include "game/Map/UIMap.h"

namespace game {

// The node map is being built.
void UIMap::GenerateNewMap() {}

}  // namespace game
