/*
 * Plays a resource's clips and turns the end of a hurt clip into a collect. Collect locks the view
 * with onCollect, PlayHurt picks the clip by tileType, and the callback counts down, drops loot
 * and asks MapManager to remove the resource. A clip may end after the view is gone, so the
 * callbacks hold an engine::Ref and check it first.
 */
#include "game/MapScripts/ResRender.h"

#include "engine/render/Grid.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Loot/LootManager.h"
#include "game/Manager/SceneServices.h"
#include "game/MapScripts/MapManager.h"

namespace game {

void ResRender::WhenCreated() {
  if (!frameList) frameList = engine::Ref<framework::FrameList>(Object().Get<framework::FrameList>());
}

void ResRender::Play(const char* clip, std::function<void()> done) {
  framework::FrameList* list = frameList.GetOrNull();
  if (!list) {
    framework::DebuggerXQ::LogError(this, Object().Name() + " 没有帧动画列表，不能播放 " + clip);
    // The callback must run even without a clip, since Collect clears onCollect in it; otherwise
    // the resource would stay locked.
    if (done) done();
    return;
  }
  if (!list->anDic.Contains(clip)) {
    // A missing clip is named; the collect goes on without it.
    framework::DebuggerXQ::LogError(this, Object().Name() + " 没有动画 " + clip);
    if (done) done();
    return;
  }
  list->Play(clip, std::move(done));
}

void ResRender::PlayHurt(std::function<void()> callback) {
  engine::Ref<ResRender> self(this);
  if (tileType == TileType::Sheep) {
    Play("SheepDead", [self, callback] {
      if (self && callback) callback();
    });
  } else if (tileType == TileType::Tree) {
    Play("TreeHurt", [self, callback] {
      if (!self) return;
      self->Play("TreeIdle", {});
      if (callback) callback();
    });
  }
}

void ResRender::Collect(glm::vec3 crePos, bool creItem) {
  if (onCollect) return;
  onCollect = true;
  engine::Ref<ResRender> self(this);
  PlayHurt([self, crePos, creItem] {
    ResRender* r = self.GetOrNull();
    if (!r) return;
    r->onCollect = false;
    r->collectCount -= 1;
    const bool used = r->collectCount <= 0;
    // With collectCount 3 and creItem false, the first two collects leave 2 and 1 and return here;
    // the third leaves 0, drops loot and removes the resource.
    if (!used && !creItem) return;
    r->item = LootManager::GetItemWithTileType(r->tileType);
    if (r->item && LootManager::This) {
      // The drop shows where the resource stood, among the island's drops; its item goes into the bag.
      engine::SceneObject* parent =
          GlobalManager::This ? GlobalManager::This->fallItemTf.GetOrNull() : nullptr;
      glm::vec3 at = r->Object().Position();
      // Makes the position relative to the parent: a resource at (5, 3) under a parent at (2, 1)
      // gives (3, 2).
      if (parent) at -= parent->Position();
      if (auto made = LootManager::This->CreateItem2D(r->item->itemID, glm::vec2(at), parent))
        if (DataMgr::data) DataMgr::PutInBag(DataMgr::data->playerBag, *made);
    }
    // crePos is used only for this removal; the drop above takes the view's own position.
    if (used && MapManager::This) MapManager::This->DelResourceWithPos(r->tileType, crePos);
  });
}

}  // namespace game
