#pragma once
// A bag of item stacks with a fixed number of places (20 for the player and for every building).
// Adding tops up the first stacks of the id that are not full, then opens new stacks; using takes from
// the oldest stacks first. A full bag drops what it cannot hold and says so in a toast.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Item.h"

namespace game {

/// Where toasts go; until a window shows them they are logged as warnings.
void ShowTip(std::string_view text);
void SetTipHandler(std::function<void(std::string_view)> handler);

struct Bag {
  std::vector<Item> Items;
  int maxGridCount = 0;
  int curGridCount = 0;

  Bag() = default;
  explicit Bag(int maxGridCount) : maxGridCount(maxGridCount) {}

  /// Stores `count` items of `item`'s kind as copies of it; a count of 0 or less is logged and ignored.
  void AddItem(const Item& item, int count);
  /// Appends `item` as a new stack unless the bag is full.
  void AddNewItem(const Item& item);
  /// Takes `count` items of `item.itemID`; with too few, logs and changes nothing.
  void UseItem(const Item& item, int count);
  void RemoveItem(int index);
  int GetItemIndexWithID(int itemID) const;
  int GetItemIndexWithIDNotFull(int itemID) const;
  int GetItemCountWithID(int itemID) const;
  /// Every entry's count is covered by the bag's total of its id (each tested on its own).
  bool BagHasItems(const std::vector<Item>& items) const;
  bool IsFull() const { return curGridCount == maxGridCount; }
  bool HasResolvent() const;
  /// A copy of the first analysable stack, or none: a pointer into Items would not survive a change.
  std::optional<Item> GetResolvent() const;

  template <class V>
  void Fields(V& v) {
    v("Items", Items);
    v("maxGridCount", maxGridCount);
    v("curGridCount", curGridCount);
  }
};

}  // namespace game
