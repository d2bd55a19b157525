#pragma once
// A GET for the main thread: Send starts it on a worker, the game polls IsDone each frame (or passes a
// callback, run on the main thread in the frame after the transfer ends) and then reads Result. The
// request takes its reachability from the current engine's Network module when sent; with none it is done
// at once with an error. Dropping the object mid-transfer is safe: the transfer ends on its own time-out.
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace engine {

class WebRequest {
 public:
  using WhenDone = std::function<void(const HttpResponse&)>;

  explicit WebRequest(std::string url, double timeoutSeconds = 10);

  const std::string& Url() const { return url_; }
  double TimeoutSeconds() const { return timeout_; }

  /// Starts the transfer; a second call does nothing. `whenDone` must hold its owner weakly.
  void Send(WhenDone whenDone = {});
  bool IsSent() const { return state_ != nullptr; }
  bool IsDone() const;
  /// The response once done; before that an empty one whose error says it is not finished.
  const HttpResponse& Result() const;
  /// Blocks until done (loading screens, tests). Does nothing before Send.
  void Wait() const;

 private:
  struct State;
  std::string url_;
  double timeout_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
