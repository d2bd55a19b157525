#pragma once
// Pools of floating texts. Free objects are inactive and sit in a dense free list; taking one is
// constant time from its end. A handed-back object waits in a queue, still visible, until its time has
// come; a recycle tick every 0.1 s of physics steps drains each queue from the front and stops at the
// first object not yet due. Objects are never destroyed; the pools only grow.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "framework/Tool/Hurt/HurtText.h"
#include "framework/Tool/Resource/PathManager.h"

namespace framework {

class HurtTextMgr : public engine::Component {
 public:
  /// The scene's pools, set when the manager is created.
  static inline HurtTextMgr* This = nullptr;

  /// Catalogue addresses of the two templates.
  std::string 伤害跳字 = PathManager::CastenPath + "伤害跳字";
  std::string 信息跳字 = PathManager::CastenPath + "信息跳字";
  /// Parents of the made objects (the manager's own object when empty).
  engine::Ref<engine::SceneObject> Pool, InfoPool;
  /// Made when the manager starts.
  int count = 300;
  int infoCount = 50;

  std::vector<engine::Ref<HurtText>> list;
  int listCount = 0;
  std::vector<engine::Ref<InfoText>> infoList;
  int infoListCount = 0;
  std::deque<engine::Ref<HurtText>> queRev;
  std::deque<engine::Ref<InfoText>> queInfoRev;
  /// Accumulated physics time of the recycle tick.
  float deltaTime = 0;

  /// The clock of recoverTime: seconds of frame time since the engine started.
  static float Now();

  /// The last free damage text (a new one made first when none is free), reset and still inactive.
  HurtText& Get();
  InfoText& GetInfo();
  /// An information text at world point `pos`: raised 50 units, floating up 20 to 30 more over 0.68 s,
  /// handed back after `hideTime` seconds.
  InfoText& PopupInfoText(const std::string& text, glm::vec3 pos, int icon, float hideTime);

  /// To the end of the free list, inactive; one already free stays where it is.
  void Add(HurtText& t);
  void Add(InfoText& t);
  /// Out of the free list (the last free one takes its place).
  void Remove(HurtText& t);
  void Remove(InfoText& t);
  /// Empties both free lists.
  void Clear();
  /// Into the hand-back queue; one that already waits there keeps its place (its new time counts).
  void AddRecover(HurtText& t) { Enqueue(queRev, t); }
  void AddRecover(InfoText& t) { Enqueue(queInfoRev, t); }

  /// The templates, loaded from the catalogue on first need unless set here.
  void SetTemplates(std::shared_ptr<const engine::Template> hurt,
                    std::shared_ptr<const engine::Template> info);

  void WhenCreated() override;
  void WhenStarted() override;
  void EachPhysicsStep() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("伤害跳字", 伤害跳字);
    v("信息跳字", 信息跳字);
    v("Pool", Pool);
    v("InfoPool", InfoPool);
    v("count", count);
    v("infoCount", infoCount);
  }
  STEW_REFLECT(HurtTextMgr, engine::Component)

 private:
  HurtText& MakeHurt();
  InfoText& MakeInfo();
  const engine::Template& Loaded(std::shared_ptr<const engine::Template>& slot, const std::string& address);
  engine::SceneObject* Parent(const engine::Ref<engine::SceneObject>& pool) const;
  template <class T>
  void Drain(std::deque<engine::Ref<T>>& queue, float now);
  template <class T>
  static void Enqueue(std::deque<engine::Ref<T>>& queue, T& t) {
    engine::Ref<T> ref(&t);
    for (const auto& waiting : queue)
      if (waiting == ref) return;
    queue.push_back(ref);
  }

  std::shared_ptr<const engine::Template> hurtTemplate_, infoTemplate_;
};

}  // namespace framework
