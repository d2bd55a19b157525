#pragma once
// Handles of work that completes on a later frame: loads and instantiations. Completion callbacks run on
// the main thread from the scene's update phase, never inside the call that asked for them, and each
// runs once. WaitForCompletion finishes the work at once when it is still pending.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Engine;

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

class Dispatcher;

/// Logs an exception that left a completion callback; the other callbacks still run.
void ReportCallbackError(const std::exception& e);

struct PendingWork {
  virtual ~PendingWork() = default;
  /// Does the work unless done; records a failure instead of throwing.
  virtual void Finish() = 0;
  virtual void Notify() = 0;
  std::int64_t stamp = 0;
  bool done = false;
  bool failed = false;
  std::string error;
  std::weak_ptr<Dispatcher> dispatcher;
};

// The queue of a module's pending work, run from the scene's update phase.
class Dispatcher {
 public:
  explicit Dispatcher(Engine& engine);
  void Add(std::shared_ptr<PendingWork> work);
  /// Finishes and notifies what was asked for before this frame.
  void Update();

 private:
  Engine* engine_;
  std::vector<std::shared_ptr<PendingWork>> queue_;
};

}  // namespace detail

template <class R>
class Handle {
 public:
  using Callback = std::function<void(const Handle&)>;

  Handle() = default;

  bool Valid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->done; }
  bool Failed() const { return state_ && state_->failed; }
  const std::string& Error() const { return state_->error; }
  /// Finishes the work now when it is pending; throws AssetError when it failed.
  const R& WaitForCompletion() const {
    state_->Finish();
    if (state_->failed) throw AssetError(state_->error);
    return state_->value;
  }
  /// Empty until done.
  const R& Result() const { return state_->value; }
  /// Runs on a later frame, once the work is done (failed or not).
  void OnCompleted(Callback fn) const {
    state_->callbacks.push_back(std::move(fn));
    if (state_->notified) {
      state_->notified = false;
      if (auto d = state_->dispatcher.lock()) d->Add(state_);
    }
  }

  struct State : detail::PendingWork, std::enable_shared_from_this<State> {
    std::function<R()> work;
    R value{};
    std::vector<Callback> callbacks;
    bool notified = false;
    void Finish() override {
      if (done) return;
      done = true;
      try {
        value = work();
      } catch (const std::exception& e) {
        failed = true;
        error = e.what();
      }
      work = nullptr;
    }
    void Notify() override {
      notified = true;
      auto calls = std::move(callbacks);
      callbacks.clear();
      Handle h(this->shared_from_this());
      for (auto& fn : calls) {
        try {
          fn(h);
        } catch (const std::exception& e) {
          detail::ReportCallbackError(e);
        }
      }
    }
  };

  explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
