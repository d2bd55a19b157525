#pragma once
// The three singleton bases. Singleton<T>: a plain object made on first use. BaseManager<T>: the same,
// made under a lock through T's own (usually private) constructor; T befriends BaseManager<T>.
// SingletionVimo<T>: a scene component, found in the scene or made on a new object named after T.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/DebuggerXQ.h"

namespace framework {

template <class T>
class Singleton {
 public:
  /// Made with T's parameterless constructor on first access; lives for the whole run.
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
};

template <class T>
class BaseManager {
 public:
  /// Made once even when two threads ask at once. Null, with an error line, when T has no
  /// parameterless constructor that BaseManager<T> may call.
  static T* Instance() {
    // The pointer is atomic: a caller that finds it set without taking the lock sees the whole object.
    if (T* made = instance_.load(std::memory_order_acquire)) return made;
    std::lock_guard<std::mutex> guard(lockObj_);
    if (T* made = instance_.load(std::memory_order_relaxed)) return made;
    if constexpr (requires { new T(); }) {
      owner_.reset(new T());
      instance_.store(owner_.get(), std::memory_order_release);
    } else {
      DebuggerXQ::LogError(nullptr, "没有得到对应的无参构造函数");
    }
    return instance_.load(std::memory_order_relaxed);
  }

 protected:
  BaseManager() = default;

 private:
  static inline std::atomic<T*> instance_{nullptr};
  static inline std::unique_ptr<T> owner_;
  static inline std::mutex lockObj_;
};

template <class T>
class SingletionVimo {
 public:
  /// The stored component while it lives; else the first T in the scene; else a T on a new object
  /// named after the type. Needs a current engine.
  static T& Instance() {
    if (T* live = _instance.GetOrNull(); live && !live->IsDestroyed()) return *live;
    engine::Scene& scene = engine::Engine::Current().GetScene();
    T* found = scene.template FindComponent<T>(true);
    if (!found) found = &scene.Create(std::string(T::kTypeName)).template Add<T>();
    _instance = engine::Ref<T>(found);
    return *found;
  }

 protected:
  SingletionVimo() = default;

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace framework
