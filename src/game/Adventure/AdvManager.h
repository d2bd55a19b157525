#pragma once
// The adventures of the island: every adventure logic, keyed by its record's id.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace game {

class AdvLogic;

class AdvManager : public engine::Component {
 public:
  /// The scene's adventure service, set when the component is created.
  static inline AdvManager* This = nullptr;

  engine::OrderedMap<int, std::shared_ptr<AdvLogic>> advDic;

  /// A new adventure at `crePos` from configuration 1 or 2, its id one more than the adventures held;
  /// null (logged) when the configuration is missing.
  std::shared_ptr<AdvLogic> CreateAdv(glm::ivec3 crePos);

  void WhenCreated() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(AdvManager, engine::Component)
};

/// Registers the adventure components by name.
void RegisterAdventureTypes();

}  // namespace game
