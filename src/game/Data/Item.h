#pragma once
// One stack of a bag (Item) and one loot-table row (Loot), as the save keeps them.
#include <memory>
#include <string>
#include <vector>

#include "game/Config/ConfigEnums.h"

namespace game {

class ItemConfig;

/// One loot-table row: an item id, its drop chance (0 to 1) and how many drop.
struct Loot {
  int itemID = 0;
  float dropChance = 0;
  int minCount = 0;
  int maxCount = 0;
  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("dropChance", dropChance);
    v("minCount", minCount);
    v("maxCount", maxCount);
  }
};

/// A stack: `count` items of one id, at most `maxCount`. Analysable items (解析物) carry their possible
/// results, shared with the configuration record.
struct Item {
  int itemID = 0;
  std::string itemName;
  int count = 0;
  int maxCount = 0;
  std::string icon;
  std::string worldIcon;
  ItemType type = ItemType::材料;
  int price = 0;
  bool canUse = false;
  std::string itemDes;
  int analyzeCount = 0;
  std::vector<std::shared_ptr<Loot>> analyzeItem;

  Item() = default;
  /// A stack of `count` from the record; an analysable item draws its result count from the record's
  /// range (both ends included).
  Item(const ItemConfig& data, int count);
  /// A copy of the stack (an analysable item's results list is shared).
  Item(const Item& item) = default;
  Item& operator=(const Item&) = default;

  void AddCount(int addCount);
  void DelCount(int delCount);
  bool IsMaxCount() const { return count == maxCount; }
  bool CanAddCount(int addCount) const { return count + addCount <= maxCount; }
  bool CanDelCount(int delCount) const { return count - delCount >= 0; }
  int DeviationFromMax() const { return maxCount - count; }

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("itemName", itemName);
    v("count", count);
    v("maxCount", maxCount);
    v("icon", icon);
    v("worldIcon", worldIcon);
    v("type", type);
    v("price", price);
    v("canUse", canUse);
    v("itemDes", itemDes);
    v("analyzeCount", analyzeCount);
    v("analyzeItem", analyzeItem);
  }
};

/// Declared for the buffs a food item would carry; nothing makes one yet.
struct Food : Item {
  std::vector<int> buffs;
  template <class V>
  void Fields(V& v) {
    Item::Fields(v);
    v("buffs", buffs);
  }
};

}  // namespace game
