/*
 * Fills a bag cell from an item stack and finds the sprite to show in it. Init shows or hides the
 * cell's content, and ItemIconSprite supplies the picture, trying the item's own icon name before
 * the icon in its config record.
 */
#include "game/UI/BagItem.h"

#include "engine/render/Atlases.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Resource/PathManager.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"

namespace game {

engine::SpriteRef ItemIconSprite(const Item& item) {
  auto& atlases = engine::Engine::Current().Get<engine::Atlases>();
  // Item icons are baked into the "items" atlas under their icon names.
  if (!item.icon.empty())
    if (engine::SpriteRef s = atlases.Find("items/" + item.icon)) return s;
  // The record's ICon is looked up exactly as it stands, while the item's own icon name gets the
  // "items/" prefix.
  if (auto record = ConfigConter::LoadItemConfig(item.itemID); record && !record->ICon.empty())
    if (engine::SpriteRef s = atlases.Find(record->ICon)) return s;
  framework::DebuggerXQ::LogError(nullptr,
                                  "物品图标不存在：" + framework::PathManager::ItemIconPath + item.icon);
  return nullptr;
}

void BagItem::Init(const Item* data, std::function<void()> callback) {
  if (!data || data->itemID == 0) {
    if (auto* content = item.GetOrNull()) content->Object().SetActive(false);
    return;
  }
  // An empty stack has returned above and left the previous itemData in place, so hidden content,
  // not itemData, marks a cell as empty.
  itemData = *data;
  if (auto* content = item.GetOrNull()) content->Object().SetActive(true);
  if (auto* image = icon.GetOrNull()) image->SetSprite(ItemIconSprite(*data));
  if (auto* label = count.GetOrNull()) label->SetString(std::to_string(data->count));
  engine::Button* button = itemBtn.GetOrNull();
  if (!button) return;
  if (callback) {
    button->SetInteractable(true);
    // A cell can be filled many times, as the selling box does after a tap, so the old handler
    // goes before the new one is connected. Without this one click would run both.
    button->OnClick().Clear();
    button->OnClick().Connect(std::move(callback));
  } else {
    button->SetInteractable(false);
  }
}

}  // namespace game
