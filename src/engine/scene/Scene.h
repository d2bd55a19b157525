#pragma once
// The scene: owns every object, runs the hooks of live components in frame phases, and destroys what was
// marked at the end of the frame.
//
// A frame (RunFrame) is: pending WhenStarted hooks, fixed physics steps (EachPhysicsStep, then the
// physics listeners), EachFrame, the update listeners (tweens, sound, loads), EachLateFrame, the late
// listeners (cameras, layout), then destruction. Within a phase, components run by execution order, then
// creation order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// A new active object under `parent` (a root when null).
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// Roots in order.
  std::vector<SceneObject*> Roots() const;
  /// The first object with this name, roots first then breadth first; null when none. Inactive objects
  /// count when `includeInactive`.
  SceneObject* Find(std::string_view name, bool includeInactive = false) const;
  /// "Root/Child/Leaf" from a root; null when absent.
  SceneObject* FindPath(std::string_view path) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;

  /// Kept objects survive Clear (a scene load).
  void KeepAcrossLoads(SceneObject& root);
  bool IsKept(const SceneObject& obj) const;
  /// Destroys every root that is not kept, at once (hooks run).
  void Clear();

  /// One frame of `frameTime` seconds.
  void RunFrame(float frameTime);
  /// Runs pending WhenStarted hooks now (a frame does this first).
  void RunStarts();
  void NotifyFocus(bool focused);
  /// Runs WhenQuitting on every live component, once.
  void NotifyQuitting();
  /// Destroys what was marked (a frame does this last).
  void FlushDestroyed();

  /// Listeners per phase, for engine modules.
  Signal<float>& PhysicsListeners() { return physics_; }
  Signal<float>& UpdateListeners() { return update_; }
  Signal<float>& LateListeners() { return late_; }

  std::size_t ObjectCount() const;
  std::size_t LiveComponentCount() const;
  /// Logs an exception that left a hook or callback, naming `where`.
  static void ReportException(std::string_view where, const std::exception& e);

 private:
  friend class SceneObject;
  friend class Component;
  void Enlist(Component& c);
  void Delist(Component& c);
  /// Runs one hook of `c`, logging an exception that leaves it.
  template <class F>
  static void Guarded(Component& c, F&& hook) {
    try {
      hook();
    } catch (const std::exception& e) {
      ReportException(c.Path(), e);
    }
  }
  /// WhenCreated, the first time only.
  static void Awaken(Component& c);
  /// Makes `c` live (WhenEnabled) when it is enabled on an active object; otherwise nothing.
  void GoLive(Component& c);
  /// Makes a live `c` stop being so (WhenDisabled).
  void GoDormant(Component& c);
  void MarkDestroyed(SceneObject& obj);
  void MarkDestroyed(Component& c);
  void MergeJoining();
  template <class F>
  void ForLive(std::uint16_t bit, F&& f);
  std::uint64_t NextSequence() { return ++sequence_; }
  void DestroyNow(SceneObject& obj);
  void DisableTree(SceneObject& obj);

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<SceneObject*> kept_;
  struct LiveEntry {
    int order;
    std::uint64_t sequence;
    Component* component;  // null once removed
    bool operator<(const LiveEntry& o) const {
      return order != o.order ? order < o.order : sequence < o.sequence;
    }
  };
  std::vector<LiveEntry> live_;      // sorted by (order, sequence)
  std::vector<Component*> joining_;  // became live during a phase
  std::vector<Component*> toStart_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::uint64_t sequence_ = 0;
  float physicsAccumulator_ = 0;
  bool quitNotified_ = false;
  Signal<float> physics_, update_, late_;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (auto& r : roots_)
    if (T* t = r->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& r : roots_) {
    auto sub = r->GetAllInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace engine
