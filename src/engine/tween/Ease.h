#pragma once
// Easing curves: each maps progress 0..1 to an eased 0..1 (back and elastic overshoot on the way).
// Tweens use OutQuad unless told otherwise.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The eased value of `t`, which is clamped to 0..1 first; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

/// "Linear", "OutQuad", ... as content names them; nothing when unknown.
std::optional<Ease> EaseByName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
