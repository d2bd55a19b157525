/*
 * Drives a small engine frame by frame and checks which component hooks run, in what order and on
 * which call. Recorder hooks append "tag.hook" strings to the vector that journal points at, and
 * the tests drain it with Take, so each expectation covers what happened since the previous drain.
 * The remaining tests cover emptied references, logged exceptions, tree lookup and reparenting,
 * scene loads, the list of live components and the clock. The fixture must set journal before a
 * Recorder is added, because its hooks write through that pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

// Note dereferences this without a check, so SetUp has to point it at the current fixture's lines
// before the first hook runs.
std::vector<std::string>* journal = nullptr;

// The text is built when the hook runs, so it shows the tag of that moment: a hook that runs
// before the tag is assigned logs ".created".
struct Recorder : engine::Component {
  std::string tag;
  template <class V>
  void Fields(V& v) {
    v("tag", tag);
  }
  void Note(const char* what) { journal->push_back(tag + "." + what); }
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void EachFrame() override { Note("frame"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }
  void WhenQuitting() override { Note("quitting"); }
  STEW_REFLECT(Recorder, engine::Component)
};

// Inherits the recording hooks and lowers the execution order to -10, so its start and frame hooks
// come ahead of those of a plain Recorder.
struct Early : Recorder {
  static constexpr int kExecutionOrder = -10;
  STEW_REFLECT(Early, Recorder)
};

// Overrides no hook, which is what keeps it out of LiveComponentCount.
struct Quiet : engine::Component {
  STEW_REFLECT(Quiet, engine::Component)
};

struct Thrower : engine::Component {
  // Raised before the throw, so it counts attempted frames and shows whether the component is
  // still called after failing.
  int frames = 0;
  void EachFrame() override {
    ++frames;
    throw std::runtime_error("boom");
  }
  STEW_REFLECT(Thrower, engine::Component)
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  // Returns the recorded lines and leaves the vector empty for the next step.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  // Declared before engine and so destroyed after it: a hook that runs while the engine is torn
  // down still has a live vector to write to.
  std::vector<std::string> lines;
  Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  engine::Scene& scene = engine.GetScene();
};

using Lines = std::vector<std::string>;

TEST_F(SceneTest, HooksRunInTheirOrder) {
  SceneObject& a = scene.Create("a");
  auto& r = a.Add<Recorder>();
  r.tag = "a";  // set after the hooks of Add: an active object runs them inside Add
  EXPECT_EQ(Take(), (Lines{".created", ".enabled"}));
  engine.Frame(0);
  EXPECT_EQ(Take(), (Lines{"a.started", "a.frame"}));
  // Disabling takes effect inside this call; the following Frame adds nothing to the journal.
  a.SetActive(false);
  engine.Frame(0);
  a.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"a.disabled", "a.enabled"}));  // created once; nothing while inactive
  a.Destroy();
  EXPECT_TRUE(Ref<SceneObject>(a));  // still there until the frame ends
  engine.Frame(0);
  // Destroy is deferred, so the object gets one more frame hook before it is disabled and
  // destroyed. There is no second "a.started", although it was disabled and enabled again.
  EXPECT_EQ(Take(), (Lines{"a.frame", "a.disabled", "a.destroyed"}));
}

TEST_F(SceneTest, InactiveCopiesWaitAndCreationPrecedesStart) {
  SceneObject& root = scene.Create("root");
  root.SetActive(false);
  SceneObject& x = scene.Create("x", &root);
  x.Add<Recorder>().tag = "x";
  SceneObject& y = scene.Create("y", &root);
  y.Add<Early>().tag = "y";
  EXPECT_TRUE(Take().empty());
  root.SetActive(true);
  // Creation and enabling go object by object, x before y, even though y holds the Early
  // component. The execution order shows up in the start and frame hooks below.
  EXPECT_EQ(Take(), (Lines{"x.created", "x.enabled", "y.created", "y.enabled"}));
  engine.Frame(0);
  // Execution order: Early first.
  EXPECT_EQ(Take(), (Lines{"y.started", "x.started", "y.frame", "x.frame"}));
}

TEST_F(SceneTest, StartNeverRunsInsideTheCallThatMadeItLive) {
  SceneObject& a = scene.Create("a");
  // This frame runs before the component exists, so the test covers an object that is already live
  // when a component is added to it.
  engine.Frame(0);
  a.Add<Recorder>().tag = "late";
  EXPECT_EQ(Take(), (Lines{".created", ".enabled"}));
  engine.Frame(0);
  EXPECT_EQ(Take(), (Lines{"late.started", "late.frame"}));
}

TEST_F(SceneTest, RefsEmptyOnceGoneAndThrowOnUse) {
  SceneObject& a = scene.Create("a");
  Ref<Quiet> q = &a.Add<Quiet>();
  Ref<SceneObject> obj = &a;
  a.Destroy();
  engine.Frame(0);
  EXPECT_TRUE(obj.IsEmpty());
  EXPECT_TRUE(q.IsEmpty());
  // Access through an emptied reference raises EmptyRef instead of reaching the destroyed
  // component.
  EXPECT_THROW(q->Enabled(), engine::EmptyRef);
  // A reference whose target has gone compares equal to one that was never set.
  EXPECT_EQ(q, Ref<Quiet>());
}

TEST_F(SceneTest, ExceptionsAreLoggedWithThePathAndTheFrameGoesOn) {
  engine::LogCapture log;
  SceneObject& parent = scene.Create("UIRoot");
  SceneObject& child = scene.Create("Panel", &parent);
  auto& t = child.Add<Thrower>();
  auto& r = scene.Create("after").Add<Recorder>();
  r.tag = "after";
  engine.Frame(0);
  // The second frame shows that a throw neither disables nor removes the component: frames reaches
  // 2.
  engine.Frame(0);
  EXPECT_EQ(t.frames, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "UIRoot/Panel (Thrower): boom"));
  EXPECT_EQ(Take().back(), "after.frame");
}

TEST_F(SceneTest, TreeFindsByNameAndPathAndKeepsWorldOnReparent) {
  SceneObject& root = scene.Create("UIRoot");
  SceneObject& panel = scene.Create("Panel", &root);
  SceneObject& button = scene.Create("Button", &panel);
  EXPECT_EQ(scene.FindPath("UIRoot/Panel/Button"), &button);
  EXPECT_EQ(root.Find("Panel/Button"), &button);
  EXPECT_EQ(button.Find("../.."), &root);
  EXPECT_EQ(scene.Find("Button"), &button);
  EXPECT_EQ(button.Path(), "UIRoot/Panel/Button");
  panel.SetActive(false);
  // Button itself is still active, but its parent is not, and that is enough for the plain search
  // to skip it. Passing true includes inactive objects.
  EXPECT_EQ(scene.Find("Button"), nullptr);
  EXPECT_EQ(scene.Find("Button", true), &button);
  panel.SetActive(true);

  root.SetLocalPosition({10, 0, 0});
  root.SetLocalScale({2, 2, 1});
  button.SetLocalPosition({1, 1, 0});
  // The parent's scale applies to the local offset before its position is added: 10 + 2 * 1 = 12
  // and 0 + 2 * 1 = 2.
  EXPECT_EQ(button.Position(), glm::vec3(12, 2, 0));
  button.SetParent(nullptr);
  EXPECT_EQ(button.Position(), glm::vec3(12, 2, 0));
  // With no parent left to supply the scale, the button's own local scale takes over the 2, 2, 1
  // to keep its world size.
  EXPECT_EQ(button.LocalScale(), glm::vec3(2, 2, 1));
  // Panel is a child of root, so this would close a cycle in the tree.
  EXPECT_THROW(root.SetParent(&panel), std::logic_error);
}

TEST_F(SceneTest, KeptObjectsSurviveASceneLoadAndQuitHooksRun) {
  auto& kept = scene.Create("AudioManager");
  kept.Add<Recorder>().tag = "kept";
  scene.KeepAcrossLoads(kept);
  scene.Create("level").Add<Recorder>().tag = "level";
  Take();
  engine.SetSceneLoader([](Engine& e, const std::string& name) { e.GetScene().Create(name); });
  engine.LoadScene("next");
  // The load finishes within the call: the level object is already gone without a Frame in
  // between, and the kept object logs nothing.
  EXPECT_EQ(Take(), (Lines{"level.disabled", "level.destroyed"}));
  EXPECT_NE(scene.Find("AudioManager"), nullptr);
  EXPECT_NE(scene.Find("next"), nullptr);
  engine.Quit();
  engine.Quit();
  // The second Quit adds no further line.
  EXPECT_EQ(Take(), (Lines{"kept.quitting"}));
}

TEST_F(SceneTest, ObjectsWithoutFrameHooksAreNotListed) {
  for (int i = 0; i < 100; ++i) scene.Create("q").Add<Quiet>();
  auto& r = scene.Create("r").Add<Recorder>();
  // The 100 Quiet components add nothing, so the Recorder alone makes the count 1.
  EXPECT_EQ(scene.LiveComponentCount(), 1u);
  r.Object().SetActive(false);
  EXPECT_EQ(scene.LiveComponentCount(), 0u);
}

TEST(Clock, FramesReportAtMostAQuarterSecond) {
  engine::Clock c;
  c.BeginFrame(3.0);
  EXPECT_FLOAT_EQ(c.FrameTime(), 0.25f);
  EXPECT_DOUBLE_EQ(c.RealTime(), 3.0);
  c.SetFixedFrameTime(0.5);
  c.BeginFrame(0.001);
  // The fixed time of 0.5 replaces the measured 0.001 and is then capped like a measured one,
  // giving 0.25.
  EXPECT_FLOAT_EQ(c.FrameTime(), 0.25f);
}

}  // namespace

namespace {
TEST_F(SceneTest, StillFramesRunHooksButNoTimePasses) {
  auto& r = scene.Create("r").Add<Recorder>();
  r.tag = "r";
  // Gets the start hook out of the way, so the still frame below has just the frame hook to log.
  engine.Frame(0);
  double before = engine.GetClock().Time();
  Take();
  engine.StillFrame();
  EXPECT_EQ(Take(), (Lines{"r.frame"}));
  EXPECT_EQ(engine.GetClock().Time(), before);
  EXPECT_EQ(engine.GetClock().FrameTime(), 0.0f);
}
}  // namespace
