#pragma once
// The restaurant's scene component. The restaurant's cooking runs through the building's job; the
// component itself has nothing to do at start or per frame, so it takes neither hook.
#include "engine/scene/Component.h"

namespace game {

class Restaurant : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(Restaurant, engine::Component)
};

}  // namespace game
