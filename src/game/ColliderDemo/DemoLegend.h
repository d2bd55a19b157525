#pragma once
// The overlap demo's legend: it listens to the log and shows, line by line, the overlap lines the demo
// wrote in the last frame. Lines are recognised by `marker`, which ends each of them.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class DemoLegend : public engine::Component {
 public:
  // After the demo's own late-frame tests.
  static constexpr int kExecutionOrder = 10;

  /// The lines shown since the last frame ended.
  const std::vector<std::string>& Shown() const { return shown_; }

  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachLateFrame() override;

  template <class V>
  void Fields(V& v) {
    v("lines", lines_);
    v("marker", marker_);
  }
  STEW_REFLECT(DemoLegend, engine::Component)

 private:
  // Shared with the log listener, which may run on another thread.
  struct Pending {
    std::mutex lock;
    std::string marker;
    std::vector<std::string> lines;
  };
  void Show();
  std::vector<engine::Ref<engine::Text>> lines_;
  std::string marker_ = "发生碰撞";
  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  std::vector<std::string> shown_;
  int listener_ = 0;
};

}  // namespace game
