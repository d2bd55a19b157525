#pragma once
// The game's toolbox: random ranges from the engine's source, render-time timers on the tween module
// (named ones can be killed), copies, enumeration lists, child clean-up, a few maths helpers, and the
// login-day operations on the preference store, which the game connects at start-up.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace framework {

/// A counter label: the number it shows and how to show a new one.
struct MoneyTex {
  std::int64_t lastShow = 0;
  std::function<void(const std::string&)> tex;
};

/// The preference calls the login-day operations need; set once at start-up.
struct PreferenceAccess {
  std::function<std::string(const std::string& key, const std::string& fallback)> GetString;
  std::function<void(const std::string& key, const std::string& value)> SetString;
  std::function<int(const std::string& key, int fallback)> GetInt;
  std::function<void(const std::string& key, int value)> SetInt;
};

/// Enumerations that GetEnumList and StringToEnum serve declare, beside the type, a function found by
/// argument lookup: `constexpr std::array<std::pair<E, std::string_view>, N> StewEnumMembers(E);`.
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) {
  StewEnumMembers(e);
};

class XQ_Tool : public engine::Component {
 public:
  // ---- chance
  /// An integer from `min` (included) to `max` (excluded); `min` when the range is empty.
  static int Range(int min, int max);
  /// A float between the two bounds, both included.
  static float Range(float min, float max);
  /// A random element; an empty list throws std::out_of_range.
  template <class T>
  static const T& RangeList(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
  }

  // ---- copies and enumerations
  /// A shallow copy that keeps the walking order.
  template <class M>
  static M DicCopy(const M& toCopy) {
    M out;
    for (const auto& [k, v] : toCopy) {
      if constexpr (requires { out.Add(k, v); })
        out.Add(k, v);
      else
        out.emplace(k, v);
    }
    return out;
  }
  /// Every member in ascending order of value.
  template <ListedEnum E>
  static std::vector<E> GetEnumList() {
    std::vector<E> out;
    for (const auto& [value, name] : StewEnumMembers(E{})) out.push_back(value);
    std::stable_sort(out.begin(), out.end());
    return out;
  }
  /// The member of that exact name; another name throws std::invalid_argument.
  template <ListedEnum E>
  static E StringToEnum(std::string_view value) {
    for (const auto& [member, name] : StewEnumMembers(E{}))
      if (name == value) return member;
    throw std::invalid_argument("no member named \"" + std::string(value) + "\"");
  }

  // ---- scene
  /// Scale to 0, then to the uniform `endValue` over `time` seconds.
  static engine::Tween ObjScale(engine::SceneObject& tf, float endValue, float time,
                                engine::Ease ease = engine::Ease::OutQuad);
  /// Destroys every child of `tf` (at the end of the frame).
  static void CleanChild(engine::SceneObject& tf);

  // ---- render-time timers
  /// Runs `ac` at the end of every `delayTime`-second cycle (and at once with `invokeStart`).
  /// `loopTimes` -1 repeats until killed; 0 and 1 both mean one cycle. A non-empty name stores the
  /// timer for KillDealyEvent; a second timer under a stored name kills the first.
  static engine::Tween DelayTime(float delayTime, std::function<void()> ac, int loopTimes = 0,
                                 bool invokeStart = false, const std::string& eventName = {});
  /// Kills the timer stored under the name, whose pending callbacks then never run.
  static void KillDealyEvent(const std::string& eventName);
  /// Kills every running tween without completing it.
  static void DoKillEvent();

  // ---- small helpers
  static bool IsNull(const void* go) { return go == nullptr; }
  /// The quadratic Bezier point, `t` clamped to [0, 1].
  static glm::vec2 Bezier(float t, glm::vec2 a, glm::vec2 b, glm::vec2 c);
  /// The main camera's world point of a screen point (pixels from the top left), z = 0.
  static glm::vec3 GetWorldPos(glm::vec2 screenPos);
  /// The same for the pointer.
  static glm::vec3 GetScreenToWorldPoint();
  static float GetTwoPointDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b); }
  /// Counts the label up (or down) to `end` over 0.3 s, whatever the time scale.
  static engine::Tween MoneyTextTween(const std::shared_ptr<MoneyTex>& t, std::int64_t end);
  /// "1D01H", "1H02M", "1M05S" or "59S" for a number of seconds.
  static std::string TransformationTime(std::int64_t time);

  // ---- login days, on the preference store
  static void SetPreferences(PreferenceAccess access) { preferences_ = std::move(access); }
  /// Today's date; the system's local date unless a test sets it.
  static void SetToday(std::function<std::chrono::year_month_day()> today) { today_ = std::move(today); }
  /// 1 when the last login was yesterday, 0 when today, -1 otherwise (none, malformed, other days).
  static int CheckLastLogIn();
  /// Whether this is the day's first login; then records today.
  static bool CheckLogIn();
  static int GetConsecutiveLogInNum();
  static void ConsecutiveDaysAddOne();

  static constexpr const char* lastLogIn = "LastLogIn";
  static constexpr const char* consecutiveLogInNum = "ConsecutiveLogInNum";

  STEW_REFLECT(XQ_Tool, engine::Component)

 private:
  static std::chrono::year_month_day Today();
  static inline std::unordered_map<std::string, engine::Tween> dealyEventDic;
  static inline PreferenceAccess preferences_;
  static inline std::function<std::chrono::year_month_day()> today_;
};

/// Places near a target.
class PositionUtils {
 public:
  /// The target moved by a random distance in [min, max] along a random direction in the plane.
  static glm::vec3 GetRandomStandPosition(glm::vec3 targetPosition, float minDistance, float maxDistance);
  /// Farther than `minDistance` (strictly).
  static bool IsPositionValid(glm::vec3 position, glm::vec3 targetPosition, float minDistance) {
    return glm::distance(position, targetPosition) > minDistance;
  }
};

}  // namespace framework
