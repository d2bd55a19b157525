/*
 * Enters the configuration record types and both maze entry types in the engine's type registry.
 */
#include "game/Data/DataTypes.h"

#include "engine/core/Types.h"
#include "game/Config/Configs.h"
#include "game/Data/MazeItem.h"

namespace game {

void RegisterDataTypes() {
  using engine::Types;
  Types::Register<ItemConfig>();
  Types::Register<FoodConfig>();
  Types::Register<IngredientConfig>();
  Types::Register<RoleConfig>();
  Types::Register<FoodComboConfig>();
  Types::Register<RecipeConfig>();
  Types::Register<BuffConfig>();
  Types::Register<SkillDataConfig>();
  Types::Register<AdvConfig>();
  Types::Register<IncidentConfig>();
  Types::Register<DialogueConfig>();
  Types::Register<KeySetting>();
  // Both are needed: a shared pointer to MazeItem may hold a MazeFood, whose extraFood exists only
  // in the derived type.
  Types::Register<MazeItem>();
  Types::Register<MazeFood>();
}

}  // namespace game
