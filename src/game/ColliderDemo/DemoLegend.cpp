/*
 * Gathers matching Info lines from the log into a locked buffer, and once per late frame moves
 * them to shown_ and writes them to the text slots. The listener lives from enable to disable.
 */
#include "game/ColliderDemo/DemoLegend.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DemoLegend::WhenEnabled() {
  {
    std::lock_guard hold(pending_->lock);
    // The listener compares against this copy, so a changed marker_ takes effect at the next
    // enable.
    pending_->marker = marker_;
    pending_->lines.clear();
  }
  // Held weakly, so a late log call finds nothing once the component is gone.
  std::weak_ptr<Pending> weak = pending_;
  listener_ = engine::Log::AddListener([weak](const engine::LogLine& line) {
    auto pending = weak.lock();
    if (!pending || line.level != engine::LogLevel::Info) return;
    std::lock_guard hold(pending->lock);
    if (line.text.ends_with(pending->marker)) pending->lines.push_back(line.text);
  });
  Show();
}

void DemoLegend::WhenDisabled() { engine::Log::RemoveListener(listener_); }

void DemoLegend::EachLateFrame() {
  {
    std::lock_guard hold(pending_->lock);
    shown_ = std::move(pending_->lines);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending_->lines.clear();
  }
  Show();
}

void DemoLegend::Show() {
  // Lines beyond the number of slots are not displayed.
  for (size_t i = 0; i < lines_.size(); ++i) {
    engine::Text* text = lines_[i].GetOrNull();
    if (!text) continue;
    bool used = i < shown_.size();
    // A line past the last one shown goes away, so the screen lists only what was logged.
    text->Object().SetActive(used);
    if (used) text->SetString(shown_[i]);
  }
}

}  // namespace game
