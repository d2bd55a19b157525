/*
 * Puts the toolbox on the running engine: random numbers come from its generator, while timers,
 * scaling and counters are tweens of its Tweens module. The named timers, the preference functions
 * and the date override are static, so all callers share them. CheckLogIn reads the stored day
 * through CheckLastLogIn and then overwrites it, so a caller that needs to know whether the last
 * login was yesterday must ask CheckLastLogIn first. The consecutive-day counter is separate, and
 * CheckLogIn does not change it.
 */
#include "framework/Tool/XQ_Tool.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace framework {

int XQ_Tool::Range(int min, int max) { return engine::Engine::Current().GetRandom().Range(min, max); }

float XQ_Tool::Range(float min, float max) { return engine::Engine::Current().GetRandom().Range(min, max); }

engine::Tween XQ_Tool::ObjScale(engine::SceneObject& tf, float endValue, float time, engine::Ease ease) {
  // Set at once, so the object does not show its old size before the tween's first step.
  tf.SetLocalScale(glm::vec3(0.0f));
  engine::Ref<engine::SceneObject> target(tf);
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  engine::Tween t = tweens.Value(
      0.0f, endValue, [target](float s) { target->SetLocalScale(glm::vec3(s)); }, time,
      engine::TweenTarget(tf));
  t.SetEase(ease);
  return t;
}

void XQ_Tool::CleanChild(engine::SceneObject& tf) {
  // Destruction waits for the end of the frame, so the child list keeps its length during the
  // walk. If children left the list at once, the rising index would skip every second one.
  for (std::size_t i = 0; i < tf.ChildCount(); ++i) tf.Child(i)->Destroy();
}

engine::Tween XQ_Tool::DelayTime(float delayTime, std::function<void()> ac, int loopTimes, bool invokeStart,
                                 const std::string& eventName) {
  // This call comes on top of the cycles: loopTimes = 3 with invokeStart runs the callback four
  // times.
  if (invokeStart && ac) ac();
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  // The setter does nothing; the tween serves only as a clock whose cycle lasts delayTime.
  engine::Tween t = tweens.Value(
      0.0f, 1.0f, [](float) {}, delayTime);
  // Other values below 1, such as -5, also become one cycle.
  t.SetLoops(loopTimes == -1 ? -1 : std::max(loopTimes, 1), engine::LoopType::Restart);
  if (ac) t.OnStep(std::move(ac));
  if (!eventName.empty()) {
    // Entries are not erased when a timer ends or is killed, so the map keeps the last tween for
    // each name until that name is used again.
    auto [it, added] = dealyEventDic.try_emplace(eventName, t);
    if (!added) {
      it->second.Kill();
      it->second = t;
    }
  }
  return t;
}

void XQ_Tool::KillDealyEvent(const std::string& eventName) {
  if (auto it = dealyEventDic.find(eventName); it != dealyEventDic.end()) it->second.Kill();
}

// This also stops unnamed timers, and with them any interface motion still waiting for its delay.
void XQ_Tool::DoKillEvent() { engine::Engine::Current().Get<engine::Tweens>().KillAll(false); }

glm::vec2 XQ_Tool::Bezier(float t, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  t = std::clamp(t, 0.0f, 1.0f);
  // p1 runs from a to b and p2 from b to c, and the result runs from p1 to p2. For the values 0,
  // 10, 0 at t = 0.5 both are 5, and so is the result.
  glm::vec2 p1 = a + (b - a) * t;
  glm::vec2 p2 = b + (c - b) * t;
  return p1 + (p2 - p1) * t;
}

namespace {
engine::Camera* MainCamera() {
  engine::Scene& scene = engine::Engine::Current().GetScene();
  // An object with this name wins if it carries a camera; otherwise the scene's component search
  // decides, and it may find none.
  if (engine::SceneObject* named = scene.Find("Main Camera"))
    if (auto* cam = named->Get<engine::Camera>()) return cam;
  return scene.FindComponent<engine::Camera>();
}
}  // namespace

glm::vec3 XQ_Tool::GetWorldPos(glm::vec2 screenPos) {
  engine::Camera* cam = MainCamera();
  if (!cam) throw std::runtime_error("no camera in the scene");
  glm::vec3 world = cam->ScreenToWorld(screenPos);
  world.z = 0;
  return world;
}

glm::vec3 XQ_Tool::GetScreenToWorldPoint() {
  return GetWorldPos(engine::Engine::Current().Get<engine::Input>().PointerPosition());
}

engine::Tween XQ_Tool::MoneyTextTween(const std::shared_ptr<MoneyTex>& t, std::int64_t end) {
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  // lastShow follows the number on display, so a count started midway through another begins at
  // the number then shown.
  std::int64_t from = t->lastShow;
  std::weak_ptr<MoneyTex> weak = t;
  engine::Tween tween = tweens.Value(
      0.0f, 1.0f,
      [weak, from, end](float p) {
        auto m = weak.lock();
        if (!m) return;
        // The difference is signed, so counting down works: from 200 to 100 at p = 0.25 gives 200
        // - 25 = 175.
        m->lastShow = from + static_cast<std::int64_t>(std::llround(static_cast<double>(end - from) * p));
        if (m->tex) m->tex(std::to_string(m->lastShow));
      },
      0.3f, engine::TweenTarget(t, "MoneyTex"));
  tween.SetEase(engine::Ease::OutCubic).SetUnscaledTime().OnComplete([weak, end] {
    if (auto m = weak.lock()) m->lastShow = end;
  });
  return tween;
}

std::string XQ_Tool::TransformationTime(std::int64_t time) {
  // Only the two largest units are shown and the rest is cut off: 90061 s is 1 day and 3661 s,
  // which gives "1D01H".
  std::int64_t days = time / 86400, s = time % 86400;
  std::int64_t hours = s / 3600, minutes = (s % 3600) / 60, seconds = s % 60;
  if (time >= 86400) return fmt::format("{}D{:02}H", days, hours);
  if (hours >= 1) return fmt::format("{}H{:02}M", hours, minutes);
  if (minutes >= 1) return fmt::format("{}M{:02}S", minutes, seconds);
  return fmt::format("{}S", seconds);
}

std::chrono::year_month_day XQ_Tool::Today() {
  if (today_) return today_();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  return std::chrono::year{local.tm_year + 1900} /
         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

namespace {
/// "yyyyMMdd" as a valid date, or nothing.
std::optional<std::chrono::year_month_day> ParseDay(const std::string& text) {
  if (text.size() != 8) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  int year = std::stoi(text.substr(0, 4));
  unsigned month = static_cast<unsigned>(std::stoi(text.substr(4, 2)));
  unsigned day = static_cast<unsigned>(std::stoi(text.substr(6, 2)));
  std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  // Eight digits can still name no real day, such as 20230230. The digit check above keeps
  // std::stoi from throwing.
  if (!date.ok()) return std::nullopt;
  return date;
}

// The zero padding gives the eight characters ParseDay demands for years of up to four digits: 5
// March 2024 becomes 20240305.
std::string FormatDay(std::chrono::year_month_day d) {
  return fmt::format("{:04}{:02}{:02}", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                     static_cast<unsigned>(d.day()));
}
}  // namespace

int XQ_Tool::CheckLastLogIn() {
  std::string last = preferences_.GetString ? preferences_.GetString(lastLogIn, "") : std::string();
  if (last.empty()) return -1;
  auto date = ParseDay(last);
  if (!date) return -1;  // a malformed date counts as no login
  // Subtracting day counts handles month ends: 20240229 to 20240301 is 1. A stored date in the
  // future gives a negative number and so -1.
  auto days = (std::chrono::sys_days(Today()) - std::chrono::sys_days(*date)).count();
  if (days == 1) return 1;
  if (days == 0) return 0;
  return -1;
}

bool XQ_Tool::CheckLogIn() {
  // Must come before the write, or today's date would already be stored and the first login would
  // look like a repeat.
  int last = CheckLastLogIn();
  if (preferences_.SetString) preferences_.SetString(lastLogIn, FormatDay(Today()));
  return last != 0;
}

int XQ_Tool::GetConsecutiveLogInNum() {
  return preferences_.GetInt ? preferences_.GetInt(consecutiveLogInNum, 0) : 0;
}

void XQ_Tool::ConsecutiveDaysAddOne() {
  // There is no check of the date here, so calling this at most once per day is up to the caller.
  if (preferences_.SetInt) preferences_.SetInt(consecutiveLogInNum, GetConsecutiveLogInNum() + 1);
}

glm::vec3 PositionUtils::GetRandomStandPosition(glm::vec3 targetPosition, float minDistance,
                                                float maxDistance) {
  // A uniform point inside the unit circle, by rejection from the square around it.
  glm::vec2 p;
  // Points in the square's corners are drawn again, because they would make diagonal directions
  // more likely. About 79 % of the draws (pi/4) are accepted.
  do {
    p = {XQ_Tool::Range(-1.0f, 1.0f), XQ_Tool::Range(-1.0f, 1.0f)};
  } while (glm::dot(p, p) > 1.0f);
  float length = glm::length(p);
  // A point almost at the centre has no usable direction; the zero vector avoids dividing by a
  // tiny length and leaves the target position unchanged.
  glm::vec2 direction = length > 1e-5f ? p / length : glm::vec2(0.0f);
  float distance = XQ_Tool::Range(minDistance, maxDistance);
  return targetPosition + glm::vec3(direction.x * distance, direction.y * distance, 0.0f);
}

}  // namespace framework
