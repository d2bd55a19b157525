#pragma once
// The scene's stepper of frame animators: a dense list of the registered ones, stepped once per logic
// step. Registration and removal take constant time (removal swaps the last entry into the hole).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Tool/Frame/FrameAnimator.h"

namespace framework {

class FrameController : public engine::Component {
 public:
  /// The scene's controller, set when it is created; null when there is none.
  static inline FrameController* This = nullptr;

  /// The first `listCount` entries are the registered animators.
  std::vector<engine::Ref<FrameAnimator>> listAni;
  int listCount = 0;
  /// Kept for a throttle that nothing uses.
  std::map<float, float> dicDeltaTime;

  void AddFrameAni(FrameAnimator& ani);
  /// Moves the last registered animator into `ani`'s place and stops `ani`. An animator that is not
  /// registered here is left alone.
  void RemoveFrameAni(FrameAnimator& ani);
  /// One logic step of every registered animator, each once, those registered during the step too; an
  /// animator that a step removes (itself or another) makes none skipped. Entries whose animator is gone
  /// are dropped on the way.
  void OnLogicFrameUpdate();

  void WhenCreated() override;
  void WhenDestroyed() override;

  STEW_REFLECT(FrameController, engine::Component)

 private:
  void RemoveAt(int index);
  std::uint64_t steps_ = 0;
  std::uint64_t removals_ = 0;
};

}  // namespace framework
