/*
 * Runs a GET on a worker and hands the result back through a State owned jointly by the request,
 * the job and the posted callback. Send creates the State, Finish fills it and wakes waiters, and
 * IsDone, Result and Wait read it. Whichever owner lasts longest keeps it alive, so the WebRequest
 * may go first.
 */
#include "engine/net/WebRequest.h"

#include <atomic>
#include <condition_variable>

#include "engine/platform/MainThread.h"
#include "engine/platform/Workers.h"

namespace engine {

struct WebRequest::State {
  Lock lock;
  std::condition_variable_any doneSignal;
  std::atomic<bool> done{false};
  HttpResponse response;

  void Finish(HttpResponse r, WhenDone whenDone, std::shared_ptr<State> self) {
    {
      Locked hold(lock);
      response = std::move(r);
      // Set after the response is stored, so a reader that sees done can read the response without
      // the lock.
      done = true;
    }
    doneSignal.notify_all();
    if (whenDone)
      MainThread::Post(
          [self = std::move(self), whenDone = std::move(whenDone)] { whenDone(self->response); });
  }
};

WebRequest::WebRequest(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeout_(timeoutSeconds) {}

void WebRequest::Send(WhenDone whenDone) {
  if (state_) return;
  state_ = std::make_shared<State>();
  Engine& engine = Engine::Current();
  if (whenDone) engine.Get<MainThread>();
  HttpOptions options{.timeoutSeconds = timeout_, .reach = engine.Get<Network>().Reachability()};
  if (options.reach == Reach::None) {
    // HttpGet returns its error without a transfer here, so the request is done before Send
    // returns; the callback is still posted.
    state_->Finish(HttpGet(url_, options), std::move(whenDone), state_);
    return;
  }
  // The guard finishes the request even when shut-down drops the job before it runs.
  struct Guard {
    std::shared_ptr<State> state;
    WhenDone whenDone;
    ~Guard() {
      // After a normal run done is already true and nothing happens.
      if (state && !state->done)
        state->Finish(HttpResponse{.error = "the transfer was stopped"}, std::move(whenDone), state);
    }
  };
  // Shared, so copies of the job hold one guard; a Guard copied by value would finish the request
  // when its first copy died.
  auto guard = std::make_shared<Guard>();
  guard->state = state_;
  guard->whenDone = std::move(whenDone);
  Workers::Run([guard, url = url_, options] {
    guard->state->Finish(HttpGet(url, options), std::move(guard->whenDone), guard->state);
  });
}

bool WebRequest::IsDone() const { return state_ && state_->done; }

const HttpResponse& WebRequest::Result() const {
  static const HttpResponse notFinished{.error = "the request has not finished"};
  return IsDone() ? state_->response : notFinished;
}

void WebRequest::Wait() const {
  if (!state_) return;
  // Finish sets done under this same lock, so its signal cannot slip in between the check and the
  // sleep.
  std::unique_lock hold(state_->lock);
  state_->doneSignal.wait(hold, [this] { return state_->done.load(); });
}

}  // namespace engine
