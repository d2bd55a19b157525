#pragma once
// Entries of a maze backpack and of the dish slots: an item (ingredient or dish) and a cooked dish with
// the ingredients cooked into it beyond its recipe. Held through shared pointers, a dish stays a dish.
#include <optional>
#include <vector>

#include "engine/core/Json.h"

namespace game {

class MazeItem : public engine::Reflected {
 public:
  int itemID = 0;
  bool isFood = false;

  MazeItem() = default;
  MazeItem(int itemID, bool isFood) : itemID(itemID), isFood(isFood) {}

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("isFood", isFood);
  }
  STEW_REFLECT(MazeItem, engine::Reflected)
};

class MazeFood : public MazeItem {
 public:
  /// None when the dish was made without extras; never shared with the list it was made from.
  std::optional<std::vector<int>> extraFood;

  MazeFood() = default;
  MazeFood(const MazeItem& item, std::optional<std::vector<int>> extra)
      : MazeItem(item.itemID, item.isFood), extraFood(std::move(extra)) {}
  MazeFood(int itemID, std::optional<std::vector<int>> extra)
      : MazeItem(itemID, true), extraFood(std::move(extra)) {}
  MazeFood(const MazeFood& other) : MazeItem(other.itemID, true), extraFood(other.extraFood) {}
  MazeFood& operator=(const MazeFood&) = default;

  template <class V>
  void Fields(V& v) {
    v("extraFood", extraFood);
  }
  STEW_REFLECT(MazeFood, MazeItem)
};

}  // namespace game
