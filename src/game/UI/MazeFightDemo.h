#pragma once
// The fight scene's host: it opens the fight window over a fight made by hand, the save's maze pet
// against `enemyRole`, the way the fight manager makes one, so the window can be played and looked at
// without walking the map. `gridItems` (row, column, item id) fill the pet's grid first and `looseItems`
// drop into the drop area; `tutorial` off marks the tutorial as seen.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class MazeFightDemo : public engine::Component {
 public:
  int enemyRole = 13;
  std::vector<glm::ivec3> gridItems;
  std::vector<int> looseItems;
  bool tutorial = true;

  /// Runs after the start-up has loaded the save (the scene lists it after Init).
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("enemyRole", enemyRole);
    v("gridItems", gridItems);
    v("looseItems", looseItems);
    v("tutorial", tutorial);
  }
  STEW_REFLECT(MazeFightDemo, engine::Component)
};

}  // namespace game
