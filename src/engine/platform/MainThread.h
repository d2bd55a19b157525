#pragma once
// The main-thread queue: any thread may Post a job, and the engine runs the queued jobs once a frame, in
// the order they were posted, during the scene's update listeners. A job that throws is logged (level
// exception) and the rest still run. Jobs posted while the queue drains run in the next frame.
//
// Draining starts when the module exists: Engine::Get<MainThread>() (the app and the web requests make it).
// Jobs still queued when the module ends are dropped.
#include <functional>
#include <thread>

#include "engine/scene/Engine.h"

namespace engine {

class MainThread : public Module {
 public:
  explicit MainThread(Engine& engine);
  ~MainThread() override;

  /// Safe from any thread.
  static void Post(std::function<void()> job);
  /// Runs what is queued now; the frame does this itself.
  static void Drain();
  /// Jobs waiting.
  static std::size_t Pending();
  /// The thread that made the module.
  static bool IsMainThread();
};

}  // namespace engine
