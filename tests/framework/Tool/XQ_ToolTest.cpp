/*
 * Checks the static helpers of XQ_Tool and PositionUtils. Those that draw random numbers, run
 * timers or touch the scene are tested on a seeded engine whose clock moves a quarter second per
 * frame; copies, enumerations, curves, time texts and login days run without one. The login test
 * supplies its own store and date through hooks, so nothing depends on the real day.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"

namespace {

using framework::PositionUtils;
using framework::XQ_Tool;

// Declared out of value order, so that a list sorted by value differs from one in declaration
// order.
enum class Odd { B = 5, A = 1, C = 3 };
// Supplies the enumerators to GetEnumList; the unnamed parameter just selects the overload by
// type.
constexpr std::array<std::pair<Odd, std::string_view>, 3> StewEnumMembers(Odd) {
  return {{{Odd::B, "B"}, {Odd::A, "A"}, {Odd::C, "C"}}};
}

// Frames of 1/4 s: every time below is exact in binary.
constexpr float kFrame = 0.25f;

class XQ_ToolTest : public ::testing::Test {
 protected:
  // The argument 0 adds no time, because fixedFrameTime sets the step: four frames make one
  // second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0);
  }
  engine::Engine engine{engine::EngineSettings{.seed = 7, .fixedFrameTime = kFrame}};
};

TEST_F(XQ_ToolTest, RangesStayInTheirBounds) {
  // Equal bounds give that bound, although a range without its upper end would be empty here.
  EXPECT_EQ(XQ_Tool::Range(3, 3), 3);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    int v = XQ_Tool::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);  // the upper bound is excluded
    seen.insert(v);
    float f = XQ_Tool::Range(0.5f, 0.75f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 0.75f);
  }
  EXPECT_EQ(seen.size(), 5u);
  std::vector<std::string> one{"only"};
  EXPECT_EQ(XQ_Tool::RangeList(one), "only");
  EXPECT_THROW(XQ_Tool::RangeList(std::vector<int>{}), std::out_of_range);
}

TEST_F(XQ_ToolTest, StandPositionsLieInTheRingAroundTheTarget) {
  const glm::vec3 target{10, -4, 3};
  for (int i = 0; i < 200; ++i) {
    glm::vec3 p = PositionUtils::GetRandomStandPosition(target, 2, 5);
    float d = glm::distance(glm::vec2(p), glm::vec2(target));
    ASSERT_GE(d, 2 - 1e-4f);
    ASSERT_LE(d, 5 + 1e-4f);
    ASSERT_EQ(p.z, target.z);
  }
  EXPECT_TRUE(PositionUtils::IsPositionValid({3, 0, 0}, {0, 0, 0}, 2.9f));
  EXPECT_FALSE(PositionUtils::IsPositionValid({3, 0, 0}, {0, 0, 0}, 3.0f));  // strictly farther
}

TEST_F(XQ_ToolTest, DelayTimeCyclesStartCallAndKillByName) {
  struct Case {
    // How often the call repeats, one second apart. 0 still gives one timed call, as 1 does, and
    // -1 repeats until killed. With invokeStart there is an extra call at once, so the first case
    // counts 2.
    int loopTimes;
    bool invokeStart;
    std::vector<int> callsAfterEachSecond;  // over five seconds
  };
  const Case cases[] = {
      {0, true, {2, 2, 2, 2, 2}},  // at once, then after 1 s
      {1, false, {1, 1, 1, 1, 1}},
      {3, false, {1, 2, 3, 3, 3}},
      {-1, false, {1, 2, 3, 4, 5}},  // until killed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loopTimes);
    int calls = 0;
    XQ_Tool::DelayTime(
        1, [&calls] { ++calls; }, c.loopTimes, c.invokeStart, "");
    EXPECT_EQ(calls, c.invokeStart ? 1 : 0);
    std::vector<int> seen;
    for (int s = 0; s < 5; ++s) {
      Frames(4);
      seen.push_back(calls);
    }
    EXPECT_EQ(seen, c.callsAfterEachSecond);
    // Ends the endless case before the next one starts. Its callback holds a reference to this
    // pass's calls, which would be gone by the next firing.
    XQ_Tool::DoKillEvent();
  }

  int first = 0, second = 0;
  XQ_Tool::DelayTime(
      1, [&] { ++first; }, -1, false, "tick");
  Frames(4);
  EXPECT_EQ(first, 1);
  XQ_Tool::DelayTime(
      1, [&] { ++second; }, -1, false, "tick");  // kills the first
  Frames(8);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  XQ_Tool::KillDealyEvent("tick");
  // Killing a name that was never used does nothing.
  XQ_Tool::KillDealyEvent("never stored");
  Frames(8);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(engine.Get<engine::Tweens>().Count(), 0u);
}

TEST_F(XQ_ToolTest, SceneHelpers) {
  engine::SceneObject& parent = engine.GetScene().Create("parent");
  for (const char* name : {"a", "b", "c"}) engine.GetScene().Create(name, &parent);
  XQ_Tool::CleanChild(parent);
  EXPECT_EQ(parent.ChildCount(), 3u);  // gone at the end of the frame
  Frames(1);
  EXPECT_EQ(parent.ChildCount(), 0u);

  parent.SetLocalScale(glm::vec3(3));
  // Grows from 0 whatever the scale was, here 3, to 2 over 0.5 s: two frames, the first ending at
  // 1.
  XQ_Tool::ObjScale(parent, 2, 0.5f, engine::Ease::Linear);
  EXPECT_EQ(parent.LocalScale(), glm::vec3(0));
  Frames(1);
  EXPECT_EQ(parent.LocalScale(), glm::vec3(1));
  Frames(1);
  EXPECT_EQ(parent.LocalScale(), glm::vec3(2));

  auto money = std::make_shared<framework::MoneyTex>();
  std::string shown;
  money->lastShow = 10;
  money->tex = [&shown](const std::string& s) { shown = s; };
  XQ_Tool::MoneyTextTween(money, 250);
  Frames(2);
  EXPECT_EQ(money->lastShow, 250);
  EXPECT_EQ(shown, "250");
}

TEST(XQ_ToolPlainTest, CopiesEnumerationsAndShapes) {
  engine::OrderedMap<std::string, int> ordered;
  ordered.Add("z", 1);
  ordered.Add("a", 2);
  auto copy = XQ_Tool::DicCopy(ordered);
  // Changed after the copy was made, so the copy must still hold 1, and "z" must still come first
  // as it was added first.
  ordered.Set("z", 9);
  ASSERT_EQ(copy.Size(), 2u);
  EXPECT_EQ(copy.begin()->first, "z");
  EXPECT_EQ(copy.At("z"), 1);

  EXPECT_EQ(XQ_Tool::GetEnumList<Odd>(), (std::vector<Odd>{Odd::A, Odd::C, Odd::B}));  // by value
  EXPECT_EQ(XQ_Tool::GetEnumList<framework::LogColor>().size(), 5u);
  EXPECT_EQ(XQ_Tool::StringToEnum<framework::LogColor>("Purple"), framework::LogColor::Purple);
  EXPECT_THROW(XQ_Tool::StringToEnum<framework::LogColor>("purple"), std::invalid_argument);

  const glm::vec2 a{0, 0}, b{2, 4}, c{4, 0};
  EXPECT_EQ(XQ_Tool::Bezier(-1, a, b, c), a);
  EXPECT_EQ(XQ_Tool::Bezier(2, a, b, c), c);
  // With b as the control point: 0.25 * a + 0.5 * b + 0.25 * c = (0 + 1 + 1, 0 + 2 + 0) = (2, 2).
  // Times outside 0 to 1 are clamped to the ends.
  EXPECT_EQ(XQ_Tool::Bezier(0.5f, a, b, c), glm::vec2(2, 2));

  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // The text shows the largest unit and the next one padded to two digits, and drops the rest:
  // 3725 s is 1 h 2 min 5 s and gives "1H02M". Below a minute the seconds stand alone.
  for (const Case& c : {Case{3725, "1H02M"}, Case{59, "59S"}, Case{90061, "1D01H"}, Case{65, "1M05S"},
                        Case{0, "0S"}, Case{86400, "1D00H"}, Case{3600, "1H00M"}, Case{600, "10M00S"}})
    EXPECT_EQ(XQ_Tool::TransformationTime(c.seconds), c.text) << c.seconds;
}

TEST(XQ_ToolPlainTest, LoginDaysOnThePreferenceStore) {
  std::map<std::string, std::string> strings;
  std::map<std::string, int> ints;
  XQ_Tool::SetPreferences({
      .GetString = [&](const std::string& k,
                       const std::string& d) { return strings.count(k) ? strings[k] : d; },
      .SetString = [&](const std::string& k, const std::string& v) { strings[k] = v; },
      .GetInt = [&](const std::string& k, int d) { return ints.count(k) ? ints[k] : d; },
      .SetInt = [&](const std::string& k, int v) { ints[k] = v; },
  });
  using namespace std::chrono;
  XQ_Tool::SetToday([] { return year{2026} / March / 1; });

  struct Case {
    const char* last;  // null: never stored
    int expected;
  };
  const Case cases[] = {
      {nullptr, -1},    {"", -1},          {"20260228", 1},   // yesterday, over a month end
      {"20260301", 0},  {"20260227", -1},  {"20260302", -1},  // a day ahead
      {"2026030", -1},  {"202603011", -1}, {"2026-3-1", -1},  // malformed dates count as none
      {"20261301", -1}, {"20260230", -1},  {"abcdefgh", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last ? c.last : "(none)");
    // CheckLogIn stored today's date in the previous pass, which would turn the "(none)" kind of
    // case into 0.
    strings.clear();
    if (c.last) strings[XQ_Tool::lastLogIn] = c.last;
    EXPECT_EQ(XQ_Tool::CheckLastLogIn(), c.expected);
    // Has to follow CheckLastLogIn, which leaves the stored date alone; CheckLogIn answers whether
    // this is the day's first login and then stores today.
    EXPECT_EQ(XQ_Tool::CheckLogIn(), c.expected != 0);
    EXPECT_EQ(strings[XQ_Tool::lastLogIn], "20260301");
  }

  EXPECT_EQ(XQ_Tool::GetConsecutiveLogInNum(), 0);
  XQ_Tool::ConsecutiveDaysAddOne();
  XQ_Tool::ConsecutiveDaysAddOne();
  EXPECT_EQ(ints["ConsecutiveLogInNum"], 2);
  EXPECT_EQ(XQ_Tool::GetConsecutiveLogInNum(), 2);
  // The hooks refer to this test's local maps, so they are dropped before the maps are destroyed.
  XQ_Tool::SetPreferences({});
  XQ_Tool::SetToday(nullptr);
}

}  // namespace
