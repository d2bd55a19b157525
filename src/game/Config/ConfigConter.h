#pragma once
// Finds configuration records in the catalogue: one record by id, at once (a missing one logs its line
// and gives null; nothing is cached here), and whole labels, delivered in ascending id. Keeps every dish
// and every food combination once their label loads have completed.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "game/Config/Configs.h"

namespace game {

class ConfigConter {
 public:
  static inline const std::string kFoodLabel = "FoodLabel";
  static inline const std::string kFoodComboLabel = "FoodComboLabel";
  static inline const std::string kRecipeLabel = "RecipeLabel";

  static std::shared_ptr<const RoleConfig> LoadRoleConfig(int roleID);
  static std::shared_ptr<const AdvConfig> LoadAdvConfig(int advID);
  static std::shared_ptr<const IncidentConfig> LoadIncidentConfig(int ID);
  static std::shared_ptr<const ItemConfig> LoadItemConfig(int ID);
  static std::shared_ptr<const SkillDataConfig> LoadSkillConfig(int ID);
  static std::shared_ptr<const BuffConfig> LoadBuffConfig(int ID);
  static std::shared_ptr<const RecipeConfig> LoadRecipeConfig(int ID);
  static std::shared_ptr<const DialogueConfig> LoadDialogueConfig(int ID);
  static std::shared_ptr<const FoodConfig> LoadFoodConfig(int ID);
  static std::shared_ptr<const IngredientConfig> LoadIngredientConfig(int ID);
  static std::shared_ptr<const FoodComboConfig> LoadFoodComboConfig(int ID);
  /// The user-data file's key setting, at the address "EncryptKey"; empty when missing.
  static std::string LoadEncryptKey();

  /// Every record of T with `label`, on a later frame: `perItem` for each in ascending id, then
  /// `completed` with success or failure.
  template <class T>
  static void LoadLabel(const std::string& label,
                        std::function<void(const std::shared_ptr<const T>&)> perItem,
                        std::function<void(bool ok)> completed);

  /// Requests the dishes and the food combinations; they fill foodCfg and foodComboCfg on a later frame.
  static void Initialized();

  /// Dishes by item id and combinations by id; the first record of an id stays.
  static std::map<int, std::shared_ptr<const FoodConfig>> foodCfg;
  static std::map<int, std::shared_ptr<const FoodComboConfig>> foodComboCfg;

 private:
  template <class T>
  static std::shared_ptr<const T> LoadOne(int id, const char* missing);
};

template <class T>
void ConfigConter::LoadLabel(const std::string& label,
                             std::function<void(const std::shared_ptr<const T>&)> perItem,
                             std::function<void(bool ok)> completed) {
  auto handle = engine::Engine::Current().Get<engine::Catalogue>().LoadAll<T>(label, {});
  handle.OnCompleted([perItem = std::move(perItem), completed = std::move(completed)](const auto& h) {
    if (!h.Failed()) {
      auto list = h.Result();
      std::stable_sort(list.begin(), list.end(),
                       [](const auto& a, const auto& b) { return a->RecordId() < b->RecordId(); });
      if (perItem)
        for (const auto& record : list) perItem(record);
    }
    if (completed) completed(!h.Failed());
  });
}

}  // namespace game
