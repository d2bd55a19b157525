#pragma once
// Drops: loot-table rolls, the item objects that pop out of a tree, a sheep, a dying role or a finished
// job, and their flights. LootManager is the scene service; XQ_Item, FallItem and DroppedItem are
// components of the drop objects.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/Item.h"

namespace game {

class LootManager : public engine::Component {
 public:
  static inline LootManager* This = nullptr;
  /// Catalogue address of the animated drop; templates of the placed drops under CastenPath.
  static constexpr const char* kItemTemplate = "Item";

  /// The object of the curve flight, its control points and its seconds so far.
  engine::Ref<engine::SceneObject> t1;
  glm::vec3 startPos{0}, heightPos{0}, endPos{0};
  float time = 0;

  /// Rows in order, one uniform draw in [0, 1] each; the first whose draw is at most its chance gives
  /// its item id; 0 when none does.
  static int GetRandomLoot(const std::vector<std::shared_ptr<Loot>>& table);
  static int GetRandomLoot(const std::vector<Loot>& table);
  /// A sheep's wool (item 5) or a tree's wood (item 2), count 1; null for other kinds.
  static std::shared_ptr<Item> GetItemWithTileType(TileType kind);
  /// A new stack of one of the item, and, unless it is an analysable item, its icon popping up at
  /// `start` under `parent` (rising 140, falling 80, its collider on at the end) as the drop "Drop".
  /// Null with an error line when the item has no record.
  std::shared_ptr<Item> CreateItem2D(int itemID, glm::vec2 start, engine::SceneObject* parent);
  /// A placed drop of a world item under the dropped-item parent at `point`.
  engine::SceneObject* CreateItem(const std::string& id, glm::vec3 point, bool needScale);
  engine::SceneObject* CreateFrameItem(const std::string& id, glm::vec3 point);
  std::vector<engine::SceneObject*> CreateLoot(const std::vector<std::string>& ids, glm::vec3 point);
  std::vector<engine::SceneObject*> CreateItems(const std::vector<std::string>& ids, glm::vec3 point);
  std::shared_ptr<Item> CreateItemBezier(int itemID, glm::vec3 start, glm::vec3 height, glm::vec3 end,
                                         engine::SceneObject* parent);

  void WhenCreated() override;
  void WhenDestroyed() override;
  void EachFrame() override;

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(LootManager, engine::Component)

 private:
  engine::SceneObject* Place(const std::string& templ, const std::string& id, glm::vec3 point);
};

/// A world item's view: its sprite and collider, the flight to a collector.
class XQ_Item : public engine::Component {
 public:
  std::string itemID;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::BoxCollider> coll;
  engine::Ref<engine::SceneObject> targetAI;
  bool hasFrameAn = false;
  std::function<void()> anEndToDo;

  void Init(const std::string& id);
  void SetAnEndCallBack(std::function<void()> action) { anEndToDo = std::move(action); }
  /// Flies to the target's position while shrinking, 0.3 s, then goes; ignored once flying.
  void PickItemToTarget(engine::SceneObject& target);

  void WhenCreated() override;
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("spriteRenderer", spriteRenderer);
    v("coll", coll);
    v("hasFrameAn", hasFrameAn);
  }
  STEW_REFLECT(XQ_Item, engine::Component)
};

/// A tappable drop: a tap shrinks it away.
class FallItem : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::SceneObject> targetAI;

  void PickCoin();
  void PickItemToTarget(engine::SceneObject& target);
  void AddPickEvent() {}
  void PickEvent(engine::PointerEvent&) { PickCoin(); }

  std::uint16_t Kinds() const override { return static_cast<std::uint16_t>(engine::PointerKind::Click); }
  void OnPointerClick(engine::PointerEvent& e) override { PickEvent(e); }

  template <class V>
  void Fields(V&) {}
  STEW_REFLECT(FallItem, engine::Component)
};

/// The physics pop of a harvest drop: an impulse up and sideways, then heavy drag and its collider on.
class DroppedItem : public engine::Component {
 public:
  float forceMin = 2, forceMax = 4, torqueMin = -10, torqueMax = 10, dampingTime = 0.5f, dampingValue = 50;

  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("forceMin", forceMin);
    v("forceMax", forceMax);
    v("torqueMin", torqueMin);
    v("torqueMax", torqueMax);
    v("dampingTime", dampingTime);
    v("dampingValue", dampingValue);
  }
  STEW_REFLECT(DroppedItem, engine::Component)
};

/// Registers the loot component types by name.
void RegisterLootTypes();

}  // namespace game
