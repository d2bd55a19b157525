/*
 * Fills and empties a bag's stacks, builds items from their configuration, and routes toasts.
 * AddItem tops up partial stacks through Item::AddCount and opens further ones through AddNewItem;
 * UseItem checks the total first, then drains stacks from the front and drops emptied ones through
 * RemoveItem. AddNewItem and RemoveItem change Items and curGridCount together, because IsFull
 * looks only at the counter.
 */
#include "game/Data/Bag.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/Configs.h"

namespace game {

namespace {
std::function<void(std::string_view)>& TipHandler() {
  // Built on first use, so a handler can be set even while other statics are still being
  // initialised.
  static std::function<void(std::string_view)> handler;
  return handler;
}
void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }
}  // namespace

void ShowTip(std::string_view text) {
  // An empty function tests false, so setting an empty handler brings the log fallback back.
  if (auto& handler = TipHandler()) {
    handler(text);
    return;
  }
  engine::Log::Warning(text);
}

void SetTipHandler(std::function<void(std::string_view)> handler) { TipHandler() = std::move(handler); }

Item::Item(const ItemConfig& data, int count)
    : itemID(data.itemid),
      itemName(data.Name),
      count(count),
      maxCount(data.maxcount),
      icon(data.icon),
      worldIcon(data.worldicon),
      type(data.type),
      price(data.price),
      canUse(data.canuse),
      itemDes(data.des) {
  // The upper bound of Range is exclusive, hence the + 1: a record with 2 to 4 calls Range(2, 5)
  // and can draw 2, 3 or 4.
  if (type == ItemType::解析物) {
    analyzeItem = data.analyzeItem;
    analyzeCount =
        engine::Engine::Current().GetRandom().Range(data.analyzeMinCount, data.analyzeMaxCount + 1);
  }
}

void Item::AddCount(int addCount) {
  Green("获得物品" + itemName + "叠加个数" + std::to_string(addCount));
  count += addCount;
}

void Item::DelCount(int delCount) {
  Green("减少物品" + itemName + "减少个数" + std::to_string(delCount));
  count -= delCount;
}

void Bag::AddItem(const Item& item, int count) {
  if (count <= 0) {
    Green("添加物品的个数必须大于0: " + item.itemName + " " + std::to_string(count));
    return;
  }
  // With one stack at 7 of 10, adding 15 puts 3 there, then opens a stack of 10 and one of 2.
  while (count > 0) {
    int at = GetItemIndexWithIDNotFull(item.itemID);
    if (at >= 0) {
      Item& stack = Items[static_cast<size_t>(at)];
      int room = stack.maxCount - stack.count;
      if (count <= room) {
        stack.AddCount(count);
        return;
      }
      stack.AddCount(room);
      count -= room;
      continue;
    }
    // Checked before count is reduced, so the toast names exactly what did not fit.
    if (IsFull()) {
      ShowTip("背包已经满了,未拾取的物品为: " + item.itemName + "个数为:" + std::to_string(count));
      return;
    }
    Item fresh(item);
    // A stack size below 1 would never fill; such a stack takes everything that is left.
    fresh.count = item.maxCount > 0 ? std::min(count, item.maxCount) : count;
    count -= fresh.count;
    AddNewItem(fresh);
  }
}

void Bag::AddNewItem(const Item& item) {
  if (IsFull()) {
    Green("背包已经满了");
    return;
  }
  Green("获得新物品" + item.itemName + "个数" + std::to_string(item.count));
  Items.push_back(item);
  ++curGridCount;
}

void Bag::UseItem(const Item& item, int count) {
  // Testing the total before touching a stack makes the call all or nothing.
  if (GetItemCountWithID(item.itemID) < count) {
    Green("当前背包没有足够的物品: " + item.itemName + "请检查");
    return;
  }
  while (count > 0) {
    // Looked up again on each pass, since RemoveItem shifts the later indices. Using 6 from stacks
    // of 5 and 3 removes the first, then leaves 2 in the second.
    int at = GetItemIndexWithID(item.itemID);
    if (at < 0) return;
    Item& stack = Items[static_cast<size_t>(at)];
    if (stack.count < count) {
      count -= stack.count;
      RemoveItem(at);
      continue;
    }
    stack.DelCount(count);
    if (stack.count == 0) RemoveItem(at);
    return;
  }
}

void Bag::RemoveItem(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Items.size()) return;
  Items.erase(Items.begin() + index);
  --curGridCount;
}

int Bag::GetItemIndexWithID(int itemID) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].itemID == itemID) return static_cast<int>(i);
  return -1;
}

int Bag::GetItemIndexWithIDNotFull(int itemID) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].itemID == itemID && Items[i].count < Items[i].maxCount) return static_cast<int>(i);
  return -1;
}

int Bag::GetItemCountWithID(int itemID) const {
  int total = 0;
  for (const Item& i : Items)
    if (i.itemID == itemID) total += i.count;
  return total;
}

bool Bag::BagHasItems(const std::vector<Item>& items) const {
  // An empty list gives true.
  return std::all_of(items.begin(), items.end(),
                     [&](const Item& i) { return GetItemCountWithID(i.itemID) >= i.count; });
}

bool Bag::HasResolvent() const {
  return std::any_of(Items.begin(), Items.end(), [](const Item& i) { return i.type == ItemType::解析物; });
}

std::optional<Item> Bag::GetResolvent() const {
  for (const Item& i : Items)
    if (i.type == ItemType::解析物) return i;
  return std::nullopt;
}

}  // namespace game
