// The recipe record's own matching and the loading of the recipe book into the save.
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/ConfigConter.h"
#include "game/Data/PlayerData.h"

namespace game {

namespace {
void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }
}  // namespace

Recipe::Recipe(const RecipeConfig& config)
    : name(config.Name), ingredients(config.ingredients), resultFood(config.food) {
  // An ingredient listed twice puts its id in ids twice, which is how a recipe asks for two of the
  // same item.
  for (const auto& ingredient : ingredients) ids.push_back(ingredient.Id());
}

bool Recipe::Matches(const std::vector<int>& items) const { return AreArraysContain(ids, items); }

// Each id found is struck off a working copy of items, so duplicates count: ids {1, 1, 2} are
// contained in {2, 1, 3, 1} but not in {1, 2}. Order and surplus items make no difference, and
// empty ids match whatever items hold.
bool Recipe::AreArraysContain(const std::vector<int>& ids, const std::vector<int>& items) {
  std::vector<int> left = items;
  for (int id : ids) {
    auto it = std::find(left.begin(), left.end(), id);
    if (it == left.end()) return false;
    left.erase(it);
  }
  return true;
}

// Both arguments are copies, so sorting leaves the caller's order alone. {3, 1, 1} equals {1, 3,
// 1}, but not {1, 3}.
bool Recipe::AreArraysEqual(std::vector<int> array1, std::vector<int> array2) {
  if (array1.size() != array2.size()) return false;
  std::sort(array1.begin(), array1.end());
  std::sort(array2.begin(), array2.end());
  return array1 == array2;
}

void PlayerData::InitRecipes() {
  // The load completes on later frames, by when this save may have been replaced and freed.
  std::weak_ptr<PlayerData> weak = weak_from_this();
  // The weak pointer is expired when no shared_ptr owns this object. Every lock in the callbacks
  // would then fail and the load would do nothing, without a word.
  if (weak.expired()) {
    engine::Log::Error("recipes are loaded only into a save held by the data service");
    return;
  }
  ConfigConter::LoadLabel<RecipeConfig>(
      ConfigConter::kRecipeLabel,
      [weak](const std::shared_ptr<const RecipeConfig>& config) {
        auto save = weak.lock();
        if (!save) return;
        auto& recipeDic = save->recipeDic;
        if (auto* known = recipeDic.Find(config->id)) {
          (*known)->name = config->Name;
          (*known)->ingredients = config->ingredients;
          (*known)->resultFood = CfgRef<FoodConfig>(config->food.Id());
          return;
        }
        recipeDic.Add(config->id, std::make_shared<Recipe>(*config));
        Green("初始化食谱信息" + config->Name);
      },
      [weak](bool ok) {
        auto save = weak.lock();
        if (!save) return;
        // The number is the size of the whole dictionary, so recipes present before this load
        // count too.
        Green(ok ? "食谱加载完成 总个数为" + std::to_string(save->recipeDic.Size())
                 : std::string("食谱加载失败！"));
      });
}

}  // namespace game
