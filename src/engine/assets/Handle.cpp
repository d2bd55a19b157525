#include "engine/assets/Handle.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine::detail {

void ReportCallbackError(const std::exception& e) { Scene::ReportException("asset callback", e); }

Dispatcher::Dispatcher(Engine& engine) : engine_(&engine) {}

void Dispatcher::Add(std::shared_ptr<PendingWork> work) {
  work->stamp = engine_->GetClock().FrameCount();
  queue_.push_back(std::move(work));
}

void Dispatcher::Update() {
  std::int64_t now = engine_->GetClock().FrameCount();
  std::vector<std::shared_ptr<PendingWork>> ready;
  std::erase_if(queue_, [&](const std::shared_ptr<PendingWork>& w) {
    if (w->stamp >= now) return false;
    ready.push_back(w);
    return true;
  });
  for (auto& w : ready) {
    bool wasDone = w->done;
    w->Finish();
    if (w->failed && !wasDone) Log::Error(w->error);
    w->Notify();
  }
}

}  // namespace engine::detail
