/*
 * Turns loot into items and scene objects: a table roll yields an item id, the create methods load
 * its record or template and pop the object in with tweens, and a pick-up shrinks it away onto its
 * taker. Tween and timer callbacks hold checked handles, because a drop can be destroyed before
 * they fire. The Bezier flight is instead moved by EachFrame from fields of the manager, so it
 * carries one object at a time and a new flight replaces the one under way.
 */
#include "game/Loot/LootManager.h"

#include <cmath>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Resource/PathManager.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/Manager/SceneServices.h"
#include "game/MapScripts/MapManager.h"
#include "game/UI/BagItem.h"

namespace game {

namespace {
engine::Engine& E() { return engine::Engine::Current(); }

// Fits the object's box collider to its sprite: the sprite's size, offset to its centre's height.
void FitCollider(engine::SceneObject& obj) {
  auto* sr = obj.Get<engine::SpriteRenderer>();
  auto* coll = obj.Get<engine::BoxCollider>();
  if (!sr || !coll || !sr->GetSprite()) return;
  const engine::Sprite& s = *sr->GetSprite();
  // Falls back to 1 so that the division below never meets zero.
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  const glm::vec2 size = glm::vec2(s.size.x, s.size.y) / ppu;
  // Corrects for the vertical pivot only. A 64x32 sprite at 32 pixels per unit is 2x1; with its
  // pivot at the bottom (0) the box moves up 0.5, with a centred pivot (0.5) it does not move.
  const float centreY = (0.5f - s.pivot.y) * size.y;
  coll->SetSize(size);
  coll->SetOffset({0, centreY});
}

// Shrinks the object to nothing over `seconds`, then destroys it.
void ShrinkAway(engine::SceneObject& obj, float seconds) {
  // The object may be destroyed by something else during the tween, so the callback checks the
  // handle first.
  engine::Ref<engine::SceneObject> self(obj);
  E().Get<engine::Tweens>().Scale(obj, 0.0f, seconds).OnComplete([self] {
    if (engine::SceneObject* o = self.GetOrNull()) o->Destroy();
  });
}

// A picked-up drop flies onto whoever picked it up, shrinking away on the way.
void FlyOnto(engine::SceneObject& obj, const engine::SceneObject& target) {
  // The target's position is read once, so a target that walks on is not followed. Both tweens
  // last 0.3 s, and the shrink destroys the object at its end.
  E().Get<engine::Tweens>().Move(obj, glm::vec2(target.Position()), 0.3f);
  ShrinkAway(obj, 0.3f);
}
}  // namespace

// Each row rolls its own number in table order and the first success wins, so row order matters.
// Two rows at 0.5 give the first 50% of the time, the second 25% and nothing (0) the remaining
// 25%.
int LootManager::GetRandomLoot(const std::vector<std::shared_ptr<Loot>>& table) {
  for (const auto& row : table) {
    if (!row) continue;
    if (framework::XQ_Tool::Range(0.0f, 1.0f) <= row->dropChance) return row->itemID;
  }
  return 0;
}

// The same rule for rows held by value.
int LootManager::GetRandomLoot(const std::vector<Loot>& table) {
  for (const Loot& row : table)
    if (framework::XQ_Tool::Range(0.0f, 1.0f) <= row.dropChance) return row.itemID;
  return 0;
}

std::shared_ptr<Item> LootManager::GetItemWithTileType(TileType kind) {
  int id = 0;
  if (kind == TileType::Sheep) id = 5;
  if (kind == TileType::Tree) id = 2;
  // Kinds without a drop return null quietly; a missing record is logged as an error.
  if (id == 0) return nullptr;
  auto config = ConfigConter::LoadItemConfig(id);
  if (!config) {
    framework::DebuggerXQ::LogError(nullptr, "没有物品的配置: " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<Item>(*config, 1);
}

std::shared_ptr<Item> LootManager::CreateItem2D(int itemID, glm::vec2 start, engine::SceneObject* parent) {
  auto config = ConfigConter::LoadItemConfig(itemID);
  if (!config) {
    framework::DebuggerXQ::LogError(this, "没有物品的配置: " + std::to_string(itemID));
    return nullptr;
  }
  auto item = std::make_shared<Item>(*config, 1);
  // These items get no object in the scene. Here and when the template fails to load the caller
  // still receives the item, so null means only that the record is missing.
  if (item->type == ItemType::解析物) return item;
  auto tmpl = framework::LoadCatalogueTemplate(kItemTemplate);
  if (!tmpl) return item;
  engine::SceneObject& obj = engine::Instantiate(*tmpl, parent);
  obj.SetName("Drop");
  if (auto* sr = obj.Get<engine::SpriteRenderer>()) {
    // The icon goes on before the fit, because the collider is measured from the current sprite.
    // Without an icon the template's sprite stays.
    if (engine::SpriteRef icon = ItemIconSprite(*item)) sr->SetSprite(icon);
    FitCollider(obj);
  }
  if (!obj.Get<IslandTap>()) obj.Add<IslandTap>();
  obj.SetLocalPosition({start.x, start.y, 0});
  // Starts squashed to 0.65 of its height and springs back to full size while it rises.
  obj.SetLocalScale({1, 0.65f, 1});
  auto& tweens = E().Get<engine::Tweens>();
  tweens.Scale(obj, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  engine::Ref<engine::SceneObject> ref(obj);
  // World height, read after the object is placed. From 100 the drop rises to 240 and falls to
  // 160, so it lands 60 above its start.
  const float y = obj.Position().y;
  tweens.Move(obj, {obj.Position().x, y + 140}, 0.35f).SetEase(engine::Ease::OutBack).OnComplete([ref] {
    engine::SceneObject* o = ref.GetOrNull();
    if (!o) return;
    engine::Engine::Current()
        .Get<engine::Tweens>()
        .Move(*o, {o->Position().x, o->Position().y - 80}, 0.2f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref] {
          // The collider is switched on once the fall has ended, not during the hop.
          if (engine::SceneObject* done = ref.GetOrNull())
            if (auto* coll = done->Get<engine::BoxCollider>()) coll->SetEnabled(true);
        });
  });
  return item;
}

engine::SceneObject* LootManager::Place(const std::string& templ, const std::string& id, glm::vec3 point) {
  auto tmpl = framework::LoadCatalogueTemplate(framework::PathManager::CastenPath + templ);
  if (!tmpl) return nullptr;
  // Without a GlobalManager or its drop parent the object is made with no parent; `point` is a
  // local position either way.
  engine::SceneObject* parent = GlobalManager::This ? GlobalManager::This->fallItemTf.GetOrNull() : nullptr;
  engine::SceneObject& obj = engine::Instantiate(*tmpl, parent);
  obj.SetLocalPosition(point);
  // XQ_Item::WhenStarted passes this id to Init; a template without that component ignores the id.
  if (auto* item = obj.Get<XQ_Item>()) item->itemID = id;
  return &obj;
}

engine::SceneObject* LootManager::CreateItem(const std::string& id, glm::vec3 point, bool needScale) {
  engine::SceneObject* obj = Place("Item", id, point);
  if (obj && needScale) {
    obj->SetLocalScale({0, 0, 1});
    E().Get<engine::Tweens>().Scale(*obj, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  }
  return obj;
}

engine::SceneObject* LootManager::CreateFrameItem(const std::string& id, glm::vec3 point) {
  return Place("FrameItem", id, point);
}

std::vector<engine::SceneObject*> LootManager::CreateLoot(const std::vector<std::string>& ids,
                                                          glm::vec3 point) {
  std::vector<engine::SceneObject*> out;
  for (const std::string& id : ids) {
    engine::SceneObject* obj = Place("FallItem", id, point);
    // An id whose template fails to load is left out, so the result can be shorter than `ids`.
    if (!obj) continue;
    // All drops start at the same point; the random toss of this component scatters them.
    obj->Add<DroppedItem>();
    obj->SetLocalScale({0, 0, 1});
    E().Get<engine::Tweens>().Scale(*obj, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    out.push_back(obj);
  }
  return out;
}

std::vector<engine::SceneObject*> LootManager::CreateItems(const std::vector<std::string>& ids,
                                                           glm::vec3 point) {
  std::vector<engine::SceneObject*> out;
  for (const std::string& id : ids)
    if (engine::SceneObject* obj = CreateItem(id, point, true)) out.push_back(obj);
  return out;
}

std::shared_ptr<Item> LootManager::CreateItemBezier(int itemID, glm::vec3 start, glm::vec3 height,
                                                    glm::vec3 end, engine::SceneObject* parent) {
  auto config = ConfigConter::LoadItemConfig(itemID);
  if (!config) {
    framework::DebuggerXQ::LogError(this, "没有物品的配置: " + std::to_string(itemID));
    return nullptr;
  }
  auto item = std::make_shared<Item>(*config, 1);
  auto tmpl = framework::LoadCatalogueTemplate(kItemTemplate);
  if (!tmpl) return item;
  engine::SceneObject& obj = engine::Instantiate(*tmpl, parent);
  if (auto* sr = obj.Get<engine::SpriteRenderer>())
    if (engine::SpriteRef icon = ItemIconSprite(*item)) sr->SetSprite(icon);
  obj.SetLocalPosition(start);
  obj.SetLocalScale({0, 0, 1});
  E().Get<engine::Tweens>().Scale(obj, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
  // From here EachFrame drives the object. The points are local to `parent`, as is the position it
  // writes.
  t1 = engine::Ref<engine::SceneObject>(obj);
  startPos = start;
  heightPos = height;
  endPos = end;
  time = 0;
  return item;
}

void LootManager::EachFrame() {
  // Empty both when no flight is under way and when the flying object has been destroyed.
  engine::SceneObject* obj = t1.GetOrNull();
  if (!obj) return;
  time += E().GetClock().FrameTime();
  // The flight lasts 0.8 s: at 0.2 s the curve is a quarter of the way along.
  glm::vec2 p =
      framework::XQ_Tool::Bezier(time / 0.8f, glm::vec2(startPos), glm::vec2(heightPos), glm::vec2(endPos));
  // The curve is flat, so the object keeps its own depth.
  obj->SetLocalPosition({p.x, p.y, obj->LocalPosition().z});
  if (time >= 0.8f) {
    // The manager only lets go; the object stays in the scene where the flight ended.
    t1 = nullptr;
    time = 0;
  }
}

void LootManager::WhenCreated() { This = this; }
void LootManager::WhenDestroyed() {
  // Cleared only while it still points here, so a manager created later is not unset by an older
  // one going away.
  if (This == this) This = nullptr;
}

// ---- drop views

void XQ_Item::WhenCreated() {
  // A handle that is already set is kept; the object's own component only fills an empty one.
  if (!spriteRenderer)
    spriteRenderer = engine::Ref<engine::SpriteRenderer>(Object().Get<engine::SpriteRenderer>());
  if (!coll) coll = engine::Ref<engine::BoxCollider>(Object().Get<engine::BoxCollider>());
}

void XQ_Item::WhenStarted() {
  if (!itemID.empty()) Init(itemID);
}

void XQ_Item::Init(const std::string& id) {
  itemID = id;
  // World items (seeds, harvests) come with the villagers; an id without details keeps the template's look.
  if (spriteRenderer && coll) FitCollider(Object());
}

void XQ_Item::PickItemToTarget(engine::SceneObject& target) {
  // The target doubles as the taken mark: a second pick-up while it is set starts no further
  // tweens.
  if (targetAI) return;
  targetAI = engine::Ref<engine::SceneObject>(target);
  FlyOnto(Object(), target);
}

// Shrinks on the spot, without flying to anyone.
void FallItem::PickCoin() { ShrinkAway(Object(), 0.5f); }

void FallItem::PickItemToTarget(engine::SceneObject& target) {
  if (targetAI) return;
  targetAI = engine::Ref<engine::SceneObject>(target);
  FlyOnto(Object(), target);
}

void DroppedItem::WhenStarted() {
  auto* rb = Object().Get<engine::Body>();
  // Sideways either way but always upwards: the flattest toss, (1, 0.5), leaves at about 27
  // degrees.
  glm::vec2 dir{framework::XQ_Tool::Range(-1.0f, 1.0f), framework::XQ_Tool::Range(0.5f, 1.0f)};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // Made unit length, so the strength of the toss comes from the force range alone.
  dir = len > 0.00001f ? dir / len : glm::vec2(0);
  if (rb) rb->AddImpulse(dir * framework::XQ_Tool::Range(forceMin, forceMax));
  engine::Ref<engine::SceneObject> self(Object());
  // Copied because the callback holds only the object's handle, not this component. Without a body
  // there is no toss, but the collider is still enabled after the delay.
  const float damping = dampingValue;
  framework::XQ_Tool::DelayTime(dampingTime, [self, damping] {
    engine::SceneObject* o = self.GetOrNull();
    if (!o) return;
    if (auto* body = o->Get<engine::Body>()) body->SetLinearDamping(damping);
    if (auto* coll = o->Get<engine::BoxCollider>()) coll->SetEnabled(true);
  });
}

void RegisterLootTypes() {
  engine::ComponentTypes::Register<LootManager>();
  engine::ComponentTypes::Register<XQ_Item>();
  engine::ComponentTypes::Register<FallItem>();
  engine::ComponentTypes::Register<DroppedItem>();
}

}  // namespace game
