/*
 * Covers two small tools: the coloured log helper, whose output is compared as exact text, and the
 * singleton bases. The singletons come in three forms: one built on demand behind a pointer, one
 * returned by reference, and one that lives as a component in the scene. The first two last for
 * the process, while the component form must cope with its object being destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Singleton.h"

namespace {

using framework::DebuggerXQ;
using framework::LogColor;

TEST(DebuggerXQTest, ColourLinesByteForByte) {
  struct Case {
    LogColor colour;
    const char* line;
  };
  const Case cases[] = {
      {LogColor::Red, "<color=#ff0000>x</color>"},
      {LogColor::Blue, "<color=#0000ff>x</color>"},
      {LogColor::Green, "<color=#00ff00>x</color>"},
      {LogColor::Purple, "<color=#800080>x</color>"},
      {LogColor::Yellow, "<color=#ffff00>x</color>"},
      {static_cast<LogColor>(7), "<color=#ff0000>x</color>"},  // outside the enumeration: red
  };
  for (const Case& c : cases) {
    // A new capture per colour, so exactly the two lines below are counted.
    engine::LogCapture log;
    DebuggerXQ::LogColor("x", c.colour);
    // The overload with a context object must give the same text; the capture's address merely
    // serves as a non-null pointer.
    DebuggerXQ::LogColor(&log, "x", c.colour);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
      EXPECT_EQ(line.level, engine::LogLevel::Info);
      EXPECT_EQ(line.text, c.line);
    }
  }
  engine::LogCapture log;
  DebuggerXQ::LogColor("新存档", LogColor::Green);
  // A null context is accepted, and errors carry no colour tag.
  DebuggerXQ::LogError(nullptr, "坏了");
  DebuggerXQ::Log(nullptr, "plain");
  auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "<color=#00ff00>新存档</color>");
  EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[1].text, "坏了");
  EXPECT_EQ(lines[2].level, engine::LogLevel::Info);
  EXPECT_EQ(lines[2].text, "plain");
}

// ---- singletons

std::atomic<int> made{0};

// The constructor is private, so the base needs friendship to create the object.
class Hidden : public framework::BaseManager<Hidden> {
  friend class framework::BaseManager<Hidden>;
  Hidden() {
    ++made;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // widens the race
  }
};

// Declaring a constructor with a parameter removes the default one, so the base has no way to
// build this type.
class NoDefault : public framework::BaseManager<NoDefault> {
 public:
  explicit NoDefault(int) {}
};

struct Plain : framework::Singleton<Plain> {
  Plain() { ++count; }
  static inline int count = 0;
};

TEST(SingletonTest, PlainSingletonsAreMadeOnce) {
  Hidden* seen[4] = {};
  std::vector<std::thread> threads;
  // Each thread writes its own array slot, so the results need no lock; they are read after the
  // joins.
  for (auto& s : seen) threads.emplace_back([&s] { s = Hidden::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(made, 1);
  for (auto* s : seen) EXPECT_EQ(s, seen[0]);
  EXPECT_NE(seen[0], nullptr);

  engine::LogCapture log;
  // Asking for an instance that cannot be built gives null and an error in the log, not a crash.
  EXPECT_EQ(NoDefault::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有得到对应的无参构造函数"));

  EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
  EXPECT_EQ(Plain::count, 1);
}

struct Keeper : engine::Component, framework::SingletionVimo<Keeper> {
  STEW_REFLECT(Keeper, engine::Component)
};

TEST(SingletonTest, ComponentSingletonIsFoundOrMadeOnceAndRemadeWhenGone) {
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  engine::Scene& scene = engine.GetScene();
  Keeper& first = Keeper::Instance();
  EXPECT_EQ(first.Object().Name(), "Keeper");
  EXPECT_EQ(&Keeper::Instance(), &first);
  EXPECT_EQ(scene.ObjectCount(), 1u);

  first.Object().Destroy();
  // A destroyed object goes away when a frame runs; a frame of zero length is enough.
  engine.Frame(0);
  engine::SceneObject& holder = scene.Create("Holder");
  Keeper& placed = holder.Add<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &placed);  // found in the scene, not made
  EXPECT_EQ(scene.ObjectCount(), 1u);

  holder.Destroy();
  engine.Frame(0);
  Keeper& again = Keeper::Instance();
  EXPECT_EQ(again.Object().Name(), "Keeper");
  // One object in the scene: the holder is gone and the singleton was remade just once.
  EXPECT_EQ(scene.ObjectCount(), 1u);
}

}  // namespace
