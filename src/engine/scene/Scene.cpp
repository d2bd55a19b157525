/*
 * Owns the object tree and drives component hooks. A frame runs pending starts, fixed physics
 * steps, frame hooks, late hooks, then queued destruction, and signal listeners follow the
 * component hooks of their phase. Live components with frame-type hooks sit in a list sorted by
 * order and sequence; newcomers wait in a joining list until the next pass begins, and leavers are
 * blanked rather than erased, so hooks can change the scene while a pass walks it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"

namespace engine {
Scene::Scene() = default;

Scene::~Scene() {
  // Hooks still run, so components can let go of engine modules before those are gone.
  std::vector<SceneObject*> all;
  // Copied first because DestroyNow takes each root out of roots_.
  for (auto& r : roots_) all.push_back(r.get());
  for (SceneObject* r : all) DestroyNow(*r);
  roots_.clear();
}

void Scene::ReportException(std::string_view where, const std::exception& e) {
  Log::Exception(std::string(where) + ": " + e.what());
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  ref.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  if (parent) parent->StructureChanged();
  ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return ref;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// Breadth-first, so the match nearest the roots wins. Unless includeInactive is set, an inactive
// object is skipped together with its whole subtree.
SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
  std::deque<SceneObject*> queue;
  for (auto& r : roots_) queue.push_back(r.get());
  while (!queue.empty()) {
    SceneObject* o = queue.front();
    queue.pop_front();
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (o->name_ == name && !o->destroyed_) return o;
    for (auto& c : o->children_) queue.push_back(c.get());
  }
  return nullptr;
}

SceneObject* Scene::FindPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  for (auto& r : roots_)
    if (r->name_ == root) {
      if (slash == std::string_view::npos) return r.get();
      // Roots may share a name, so a failed lookup under one goes on to the next. For "A/B", each
      // root "A" is asked for "B".
      if (SceneObject* o = r->Find(path.substr(slash + 1))) return o;
    }
  return nullptr;
}

void Scene::KeepAcrossLoads(SceneObject& obj) {
  // Clear decides root by root, so keeping a nested object means keeping its whole tree.
  SceneObject* root = &obj;
  while (root->parent_) root = root->parent_;
  if (!IsKept(*root)) kept_.push_back(root);
}

bool Scene::IsKept(const SceneObject& obj) const {
  return std::find(kept_.begin(), kept_.end(), &obj) != kept_.end();
}

void Scene::Clear() {
  std::vector<SceneObject*> doomed;
  for (auto& r : roots_)
    if (!IsKept(*r)) doomed.push_back(r.get());
  for (SceneObject* r : doomed) DestroyNow(*r);
}

// ---- live list

void Scene::Awaken(Component& c) {
  if (c.created_) return;
  // Set before the hook, so a nested call cannot run WhenCreated twice.
  c.created_ = true;
  Guarded(c, [&] { c.WhenCreated(); });
}

void Scene::GoLive(Component& c) {
  if (c.live_ || !c.enabled_ || c.destroyed_ || !c.object_->ActiveInHierarchy()) return;
  // Set before WhenEnabled runs, so the hook already sees itself as live and may disable itself
  // again through GoDormant.
  c.live_ = true;
  SceneObject::NoteChange();
  Enlist(c);
  Guarded(c, [&] { c.WhenEnabled(); });
}

void Scene::GoDormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  SceneObject::NoteChange();
  Delist(c);
  Guarded(c, [&] { c.WhenDisabled(); });
}

void Scene::Enlist(Component& c) {
  if (c.hooks_ == 0) {
    c.started_ = true;  // nothing to start or run
    return;
  }
  c.listed_ = true;
  // Not put straight into live_, since a pass may be walking it and an insertion would shift its
  // indices.
  joining_.push_back(&c);
  if (!c.started_) toStart_.push_back(&c);
}

void Scene::Delist(Component& c) {
  if (!c.listed_) return;
  c.listed_ = false;
  for (auto& p : joining_)
    if (p == &c) p = nullptr;
  // Removed entries keep their key, so the list stays searchable.
  auto it = std::lower_bound(live_.begin(), live_.end(), LiveEntry{c.order_, c.sequence_, nullptr});
  // If the component is still only joining, the search lands on another entry or the end, hence
  // the identity check.
  if (it != live_.end() && it->component == &c) it->component = nullptr;
  for (auto& p : toStart_)
    if (p == &c) p = nullptr;
}

void Scene::MergeJoining() {
  if (joining_.empty()) return;
  std::vector<LiveEntry> incoming;
  for (Component* c : joining_)
    if (c) incoming.push_back({c->order_, c->sequence_, c});
  joining_.clear();
  std::sort(incoming.begin(), incoming.end());
  // Blank entries go before the merge. Otherwise a component disabled and enabled again would have
  // two entries with one key, and Delist could find the blank one.
  std::erase_if(live_, [](const LiveEntry& e) { return !e.component; });
  std::vector<LiveEntry> merged;
  merged.reserve(live_.size() + incoming.size());
  std::merge(live_.begin(), live_.end(), incoming.begin(), incoming.end(), std::back_inserter(merged));
  live_ = std::move(merged);
}

template <class F>
void Scene::ForLive(std::uint16_t bit, F&& f) {
  // Components that join during the pass wait for the next one. One first enabled in EachFrame is
  // merged before the late pass, but skipped there because it has not started; one that had
  // started earlier does get its EachLateFrame.
  MergeJoining();
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i].component;
    if (!c || !c->started_ || !(c->hooks_ & bit)) continue;
    try {
      f(*c);
    } catch (const std::exception& e) {
      ReportException(c->Path(), e);
    }
  }
}

void Scene::RunStarts() {
  // Starts may make more components live; those start in the same pass.
  for (int round = 0; round < 64 && !toStart_.empty(); ++round) {
    std::vector<Component*> batch;
    batch.swap(toStart_);
    std::erase(batch, nullptr);
    auto key = [](const Component* x) { return std::pair(x->order_, x->sequence_); };
    std::stable_sort(batch.begin(), batch.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    for (Component* c : batch) {
      // An earlier start in this batch may have disabled this component. If it was also enabled
      // again it is queued twice, and started_ stops the second run.
      if (!c->live_ || c->started_) continue;
      // Set even without a WhenStarted hook, because ForLive passes over components that have not
      // started.
      c->started_ = true;
      if (!(c->hooks_ & kHookStarted)) continue;
      try {
        c->WhenStarted();
      } catch (const std::exception& e) {
        ReportException(c->Path(), e);
      }
    }
  }
}

void Scene::RunFrame(float frameTime) {
  RunStarts();
  physicsAccumulator_ += frameTime;
  // Leftover time carries over: from an empty accumulator, a frame of 2.5 steps runs two and keeps
  // half a step. A frame time of zero runs none.
  while (physicsAccumulator_ >= kPhysicsStep) {
    physicsAccumulator_ -= kPhysicsStep;
    ForLive(kHookPhysics, [](Component& c) { c.EachPhysicsStep(); });
    physics_.Raise(kPhysicsStep);
  }
  ForLive(kHookFrame, [](Component& c) { c.EachFrame(); });
  update_.Raise(frameTime);
  ForLive(kHookLateFrame, [](Component& c) { c.EachLateFrame(); });
  late_.Raise(frameTime);
  FlushDestroyed();
}

void Scene::NotifyFocus(bool focused) {
  ForLive(kHookFocus, [focused](Component& c) { c.WhenFocusChanged(focused); });
}

void Scene::NotifyQuitting() {
  if (quitNotified_) return;
  quitNotified_ = true;
  // Quit hooks run whether or not the component has had its first frame.
  MergeJoining();
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i].component;
    if (!c || !(c->hooks_ & kHookQuitting)) continue;
    try {
      c->WhenQuitting();
    } catch (const std::exception& e) {
      ReportException(c->Path(), e);
    }
  }
}

// ---- destruction

void Scene::MarkDestroyed(SceneObject& obj) {
  if (obj.destroyed_) return;
  obj.destroyed_ = true;
  SceneObject::NoteChange();
  // Held as a Ref, so if destroying a parent frees this object first, the flush finds it empty and
  // skips it.
  doomedObjects_.emplace_back(&obj);
}

void Scene::MarkDestroyed(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  c.object_->ComponentsChanged();
  doomedComponents_.emplace_back(&c);
}

void Scene::DisableTree(SceneObject& obj) {
  // Indexed loops, because a WhenDisabled hook may add components or children and reallocate the
  // vector.
  for (size_t i = 0; i < obj.components_.size(); ++i) GoDormant(*obj.components_[i]);
  for (size_t i = 0; i < obj.children_.size(); ++i) DisableTree(*obj.children_[i]);
}

void Scene::DestroyNow(SceneObject& obj) {
  SceneObject::NoteChange();
  // The whole tree goes dormant first, then the destroy hooks run, and only then is memory freed.
  // A hook can therefore still reach the other objects of its tree.
  DisableTree(obj);
  obj.activeInHierarchy_ = false;
  // Children first, then this object's components.
  std::vector<std::function<void()>> destroyedHooks;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    o.destroyed_ = true;
    for (size_t i = 0; i < o.children_.size(); ++i) collect(*o.children_[i]);
    for (auto& c : o.components_) {
      c->destroyed_ = true;
      // WhenDestroyed pairs with WhenCreated, so a component that was never active gets neither.
      if (c->created_) {
        Component* raw = c.get();
        destroyedHooks.push_back([raw] { raw->WhenDestroyed(); });
      }
    }
  };
  collect(obj);
  for (auto& h : destroyedHooks) {
    try {
      h();
    } catch (const std::exception& e) {
      ReportException(obj.Path(), e);
    }
  }
  // kept_ holds plain pointers, and a stale one could match a later object at the same address.
  std::erase(kept_, &obj);
  std::unique_ptr<SceneObject> owned;
  obj.DetachFromParent(owned);
  owned.reset();
}

void Scene::FlushDestroyed() {
  // Destroy hooks may mark more things, so each round moves the queues out and later marks fill
  // fresh ones. After 64 rounds the rest waits for the next flush.
  for (int round = 0; round < 64 && (!doomedObjects_.empty() || !doomedComponents_.empty()); ++round) {
    auto comps = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.GetOrNull();
      if (!c) continue;
      // Taken before the component is erased, since its object is still needed afterwards.
      SceneObject& o = c->Object();
      GoDormant(*c);
      if (c->created_) Guarded(*c, [c] { c->WhenDestroyed(); });
      std::erase_if(o.components_, [c](auto& p) { return p.get() == c; });
      o.ComponentsChanged();
    }
    auto objs = std::move(doomedObjects_);
    doomedObjects_.clear();
    for (auto& ref : objs)
      if (SceneObject* o = ref.GetOrNull()) DestroyNow(*o);
  }
  std::erase_if(live_, [](const LiveEntry& e) { return !e.component; });
}

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  std::function<void(const SceneObject&)> count = [&](const SceneObject& o) {
    ++n;
    for (auto& c : o.children_) count(*c);
  };
  for (auto& r : roots_) count(*r);
  return n;
}

// Components without any hook in their mask are never listed, so they are not counted even while
// enabled.
std::size_t Scene::LiveComponentCount() const {
  std::size_t n = 0;
  for (auto* c : joining_) n += c != nullptr;
  for (auto& e : live_) n += e.component != nullptr;
  return n;
}

}  // namespace engine
