#pragma once
// One cell of a bag grid: the stack's icon and count, and a button that runs the cell's callback.
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Data/Item.h"

namespace game {

/// The icon of an item: the frame `PathManager::ItemIconPath` + icon names in the items' atlas, else
/// the icon of the item's record; null with a log line when neither exists.
engine::SpriteRef ItemIconSprite(const Item& item);

class BagItem : public engine::Component {
 public:
  /// The cell's content (icon and count), hidden for an empty cell.
  engine::Ref<engine::RectBox> item;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Button> itemBtn;
  Item itemData;

  /// An empty stack (none, or id 0) hides the content and changes nothing else. Otherwise shows the
  /// stack; with a callback the button runs it (its only handler), without it the button is off.
  void Init(const Item* data, std::function<void()> callback = {});

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("icon", icon);
    v("count", count);
    v("itemBtn", itemBtn);
  }
  STEW_REFLECT(BagItem, engine::Component)
};

}  // namespace game
