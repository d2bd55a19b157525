/*
 * Fetches configuration records from the engine's catalogue in two ways. The typed loaders go
 * through LoadOne, which builds an address from the id and blocks until the record is there.
 * Initialized instead loads all food and combo records by label into the two static maps. The
 * loaders do not consult those maps, so they work before it has run.
 */
#include "game/Config/ConfigConter.h"

#include "engine/core/Log.h"
#include "framework/Tool/DebuggerXQ.h"

namespace game {

// Keyed by itemid, the combos below by id. Both stay empty until the loads started in Initialized
// deliver their records.
std::map<int, std::shared_ptr<const FoodConfig>> ConfigConter::foodCfg;
std::map<int, std::shared_ptr<const FoodComboConfig>> ConfigConter::foodComboCfg;

namespace {
void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }
}  // namespace

// Returns null when the address is unknown or the load throws, so callers have to test the result.
// An exception is logged as an error and the green "missing" line with the id still follows, which
// makes two lines for a failed load and one for an unknown id.
template <class T>
std::shared_ptr<const T> ConfigConter::LoadOne(int id, const char* missing) {
  std::shared_ptr<const T> found;
  auto& catalogue = engine::Engine::Current().Get<engine::Catalogue>();
  std::string address = T::AddressOf(id);
  if (catalogue.Has<T>(address)) {
    try {
      found = catalogue.Load<T>(address).WaitForCompletion();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }
  if (!found) Green(missing + std::to_string(id));
  return found;
}

std::shared_ptr<const RoleConfig> ConfigConter::LoadRoleConfig(int roleID) {
  return LoadOne<RoleConfig>(roleID, "没有对应的角色数据,ID: ");
}
std::shared_ptr<const AdvConfig> ConfigConter::LoadAdvConfig(int advID) {
  return LoadOne<AdvConfig>(advID, "没有对应的副本数据,ID: ");
}
std::shared_ptr<const IncidentConfig> ConfigConter::LoadIncidentConfig(int ID) {
  return LoadOne<IncidentConfig>(ID, "没有对应的事件数据,ID: ");
}
std::shared_ptr<const ItemConfig> ConfigConter::LoadItemConfig(int ID) {
  return LoadOne<ItemConfig>(ID, "没有对应的物品数据,ID: ");
}
std::shared_ptr<const SkillDataConfig> ConfigConter::LoadSkillConfig(int ID) {
  return LoadOne<SkillDataConfig>(ID, "没有对应的技能数据,ID: ");
}
std::shared_ptr<const BuffConfig> ConfigConter::LoadBuffConfig(int ID) {
  return LoadOne<BuffConfig>(ID, "没有对应的buff数据,ID: ");
}
std::shared_ptr<const RecipeConfig> ConfigConter::LoadRecipeConfig(int ID) {
  return LoadOne<RecipeConfig>(ID, "没有对应的食谱数据,ID: ");
}
std::shared_ptr<const DialogueConfig> ConfigConter::LoadDialogueConfig(int ID) {
  return LoadOne<DialogueConfig>(ID, "没有对应的对话数据,ID: ");
}
std::shared_ptr<const FoodConfig> ConfigConter::LoadFoodConfig(int ID) {
  return LoadOne<FoodConfig>(ID, "没有对应的食物数据,ID: ");
}
std::shared_ptr<const IngredientConfig> ConfigConter::LoadIngredientConfig(int ID) {
  return LoadOne<IngredientConfig>(ID, "没有对应的食材数据,ID: ");
}
std::shared_ptr<const FoodComboConfig> ConfigConter::LoadFoodComboConfig(int ID) {
  return LoadOne<FoodComboConfig>(ID, "没有对应的料理combo数据,ID: ");
}

// Waits for the setting to load. When the catalogue has no such entry, it logs an error and
// returns an empty string.
std::string ConfigConter::LoadEncryptKey() {
  auto& catalogue = engine::Engine::Current().Get<engine::Catalogue>();
  if (!catalogue.Has<KeySetting>("EncryptKey")) {
    engine::Log::Error("没有找到加密密钥的设置 EncryptKey");
    return {};
  }
  return catalogue.Load<KeySetting>("EncryptKey").WaitForCompletion()->key;
}

void ConfigConter::Initialized() {
  // The first callback takes one record at a time and the second reports the outcome. try_emplace
  // keeps the first record of an id, so a duplicate is ignored and the logged total counts
  // distinct ids. Calling Initialized again leaves existing entries as they are.
  LoadLabel<FoodConfig>(
      kFoodLabel, [](const auto& food) { foodCfg.try_emplace(food->itemid, food); },
      [](bool ok) {
        Green(ok ? "食物信息加载完成 总个数为" + std::to_string(foodCfg.size())
                 : std::string("食物信息加载失败！"));
      });
  LoadLabel<FoodComboConfig>(
      kFoodComboLabel, [](const auto& combo) { foodComboCfg.try_emplace(combo->id, combo); },
      [](bool ok) {
        Green(ok ? "食物羁绊加载完成 总个数为" + std::to_string(foodComboCfg.size())
                 : std::string("食物羁绊加载失败！"));
      });
}

}  // namespace game
