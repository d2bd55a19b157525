/*
 * Hands out floating text objects from two pools, one for damage and one for information, and
 * takes them back for reuse. Get and GetInfo take the last free object and instantiate one when
 * none is left; EachPhysicsStep returns queued objects to the free list once their recoverTime has
 * come. Each pool is a vector, a count and the listIndex stored in the objects themselves, and the
 * helper templates keep these three in step. Entries are references that can go empty, so they are
 * tested before use.
 */
#include "framework/Tool/Hurt/HurtTextMgr.h"

#include <stdexcept>

#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/Tool/XQ_Tool.h"

namespace framework {

namespace {
constexpr float kRecycleTick = 0.1f;

// Clear empties the lists without touching the objects, so listIndex may be stale. It counts only
// when it lies below count and that slot still refers to this object.
template <class T>
bool IsFree(const std::vector<engine::Ref<T>>& list, int count, const T& t) {
  int at = t.listIndex;
  return at >= 0 && at < count && list[static_cast<std::size_t>(at)].GetOrNull() == &t;
}

template <class T>
void AddTo(std::vector<engine::Ref<T>>& list, int& count, T& t) {
  // Twice in the free list, one object would be handed out to two users.
  if (IsFree(list, count, t)) return;
  // Slots from count up to the vector's size are empty leftovers of earlier takes and are filled
  // first. With size 300 and count 298 the object goes into slot 298.
  if (static_cast<int>(list.size()) == count)
    list.emplace_back(&t);
  else
    list[static_cast<std::size_t>(count)] = engine::Ref<T>(&t);
  t.listIndex = count;
  ++count;
  t.Object().SetActive(false);
}

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, int& count, T& t) {
  if (!IsFree(list, count, t)) return;
  int at = t.listIndex;
  int last = count - 1;
  // Filling the hole with the last entry avoids shifting the rest: removing slot 2 of 5 moves slot
  // 4 there and leaves slots 0 to 3 in use.
  list[static_cast<std::size_t>(at)] = list[static_cast<std::size_t>(last)];
  if (T* moved = list[static_cast<std::size_t>(at)].GetOrNull()) moved->listIndex = at;
  list[static_cast<std::size_t>(last)].Reset();
  --count;
  // Set last, because if t was the last entry, it is also the moved object and has just been given
  // its index again.
  t.listIndex = -1;
}

template <class T>
T* TakeLast(std::vector<engine::Ref<T>>& list, int& count) {
  // Entries whose object is gone are dropped on the way, so count can fall by more than one; null
  // means the list is now empty.
  while (count > 0) {
    --count;
    T* t = list[static_cast<std::size_t>(count)].GetOrNull();
    list[static_cast<std::size_t>(count)].Reset();
    if (t) {
      t->listIndex = -1;
      return t;
    }
  }
  return nullptr;
}

// A world canvas in a floating text draws through the main camera.
void AttachCamera(engine::SceneObject& made) {
  auto* drawing = engine::Engine::Current().Find<engine::Renderer>();
  engine::Camera* camera = drawing ? drawing->MainCamera() : nullptr;
  if (!camera) return;
  for (auto* canvas : made.GetAllInChildren<engine::Canvas>(true))
    if (canvas->RenderMode() == engine::RenderMode::Camera && !canvas->CameraRef())
      canvas->SetCamera(engine::Ref<engine::Camera>(camera));
}
}  // namespace

float HurtTextMgr::Now() { return static_cast<float>(engine::Engine::Current().GetClock().Time()); }

void HurtTextMgr::SetTemplates(std::shared_ptr<const engine::Template> hurt,
                               std::shared_ptr<const engine::Template> info) {
  hurtTemplate_ = std::move(hurt);
  infoTemplate_ = std::move(info);
}

const engine::Template& HurtTextMgr::Loaded(std::shared_ptr<const engine::Template>& slot,
                                            const std::string& address) {
  if (!slot)
    slot = engine::Engine::Current()
               .Get<engine::Catalogue>()
               .Load<engine::Template>(address)
               .WaitForCompletion();
  return *slot;
}

engine::SceneObject* HurtTextMgr::Parent(const engine::Ref<engine::SceneObject>& pool) const {
  engine::SceneObject* parent = pool.GetOrNull();
  return parent ? parent : &Object();
}

HurtText& HurtTextMgr::MakeHurt() {
  const engine::Template& tmpl = Loaded(hurtTemplate_, 伤害跳字);
  engine::SceneObject& made = engine::Instantiate(tmpl, Parent(Pool));
  auto* t = made.Get<HurtText>();
  if (!t) throw std::runtime_error(tmpl.Source() + ": the root carries no HurtText");
  AttachCamera(made);
  return *t;
}

InfoText& HurtTextMgr::MakeInfo() {
  const engine::Template& tmpl = Loaded(infoTemplate_, 信息跳字);
  engine::SceneObject& made = engine::Instantiate(tmpl, Parent(InfoPool));
  auto* t = made.Get<InfoText>();
  if (!t) throw std::runtime_error(tmpl.Source() + ": the root carries no InfoText");
  AttachCamera(made);
  return *t;
}

// Even a new object goes through Add, which makes it inactive, and is then taken out again, so
// listIndex is -1 on both paths.
HurtText& HurtTextMgr::Get() {
  if (listCount == 0) Add(MakeHurt());
  HurtText* t = TakeLast(list, listCount);
  if (!t) {  // every free entry was gone
    Add(MakeHurt());
    t = TakeLast(list, listCount);
  }
  t->Init();
  return *t;
}

InfoText& HurtTextMgr::GetInfo() {
  if (infoListCount == 0) Add(MakeInfo());
  InfoText* t = TakeLast(infoList, infoListCount);
  if (!t) {
    Add(MakeInfo());
    t = TakeLast(infoList, infoListCount);
  }
  t->Init();
  return *t;
}

InfoText& HurtTextMgr::PopupInfoText(const std::string& text, glm::vec3 pos, int icon, float hideTime) {
  InfoText& info = GetInfo();
  info.Show(icon, text);
  engine::SceneObject& object = info.Object();
  object.SetActive(true);
  object.SetPosition(pos);
  // Raised before the tween is set up, so that the rise starts from here: from y 100 the text
  // starts at 150 and, with a rise of 25, ends at 175.
  object.SetPosition(object.Position() + glm::vec3(0, 50, 0));
  glm::vec3 at = object.Position();
  float rise = XQ_Tool::Range(20.0f, 30.0f);
  engine::Engine::Current()
      .Get<engine::Tweens>()
      .Move(object, glm::vec2(at.x, at.y + rise), 0.68f)
      .SetEase(engine::Ease::OutBack);
  info.Recover(hideTime);
  return info;
}

void HurtTextMgr::Add(HurtText& t) { AddTo(list, listCount, t); }
void HurtTextMgr::Add(InfoText& t) { AddTo(infoList, infoListCount, t); }
void HurtTextMgr::Remove(HurtText& t) { RemoveFrom(list, listCount, t); }
void HurtTextMgr::Remove(InfoText& t) { RemoveFrom(infoList, infoListCount, t); }

void HurtTextMgr::Clear() {
  list.clear();
  listCount = 0;
  infoList.clear();
  infoListCount = 0;
}

void HurtTextMgr::WhenCreated() { This = this; }

void HurtTextMgr::WhenStarted() {
  for (int i = 0; i < count; ++i) Add(MakeHurt());
  for (int i = 0; i < infoCount; ++i) Add(MakeInfo());
}

template <class T>
void HurtTextMgr::Drain(std::deque<engine::Ref<T>>& queue, float now) {
  while (!queue.empty()) {
    T* t = queue.front().GetOrNull();
    // Only the front is tested, so an object due at 5 s behind one due at 6 s waits until 6 s. An
    // entry whose object is gone is dropped at any time.
    if (t && now < t->recoverTime) break;
    queue.pop_front();
    if (t) Add(*t);
  }
}

void HurtTextMgr::EachPhysicsStep() {
  deltaTime += engine::Scene::kPhysicsStep;
  if (deltaTime <= kRecycleTick) return;
  // Subtracting keeps the remainder for the next tick: 0.11 leaves about 0.01. At most one tick
  // runs per physics step.
  deltaTime -= kRecycleTick;
  float now = Now();
  Drain(queRev, now);
  Drain(queInfoRev, now);
}

void HurtTextMgr::WhenDestroyed() {
  // A later manager may have taken over This, and its pointer must survive the end of this one.
  if (This == this) This = nullptr;
}

}  // namespace framework
