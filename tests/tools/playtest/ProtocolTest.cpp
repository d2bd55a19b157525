/*
 * Tests the playtest command protocol against a fake game, without a window or real scenes. The
 * fake counts the frames it is asked for and notes the input visible in each, using the input
 * object of a real engine, so a test can compare a command with the exact frames and gestures it
 * caused. The other tests cover the wording of refusals and the delivery of log lines.
 */
#include "playtest/Protocol.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace {

// Records what the protocol asks of the game, frame by frame.
class FakeGame : public playtest::Game {
 public:
  // Counted apart from still frames, because these stand for passing game time.
  void Frame() override {
    ++frames;
    Record();
  }
  void StillFrame() override {
    ++stillFrames;
    Record();
  }
  // Writes one event per frame: whatever was pressed, released or typed in it, then the pointer's
  // x. A frame with no input leaves just the number, such as "960".
  void Record() {
    auto& in = GetInput();
    std::string e;
    if (in.ButtonPressed(engine::PointerButton::Left)) e += "down ";
    if (in.ButtonReleased(engine::PointerButton::Left)) e += "up ";
    if (in.KeyPressed("Tab")) e += "Tab ";
    if (!in.TextTyped().empty()) e += "text:" + in.TextTyped() + " ";
    events.push_back(e + std::to_string(static_cast<int>(in.PointerPosition().x)));
    // Starts the next input frame once this one is noted, so a press shows up in a single event
    // instead of repeating.
    in.BeginFrame();
  }
  // Knows one target; every other name takes the error path that the refusal test relies on.
  bool Locate(const std::string& target, glm::vec2& at, std::string& error) override {
    if (target == "StartGameButton") {
      at = {960, 800};
      return true;
    }
    error = "nothing called " + target;
    return false;
  }
  engine::Json See() override {
    return {{"windows", engine::Json::array()}, {"objects", engine::Json::array()}};
  }
  engine::Json Save() override { return nullptr; }
  int Shot(const std::string&) override { return 3; }
  engine::Json Stats() override { return {{"objects", 1}, {"tweens", 0}}; }
  void Quit() override { quit = true; }
  engine::Input& GetInput() override { return engine.Get<engine::Input>(); }

  engine::Engine engine;
  int frames = 0;
  int stillFrames = 0;
  bool quit = false;
  std::vector<std::string> events;
};

TEST(Protocol, TimePassesOnlyThroughWaitAndGesturesGoThroughInput) {
  FakeGame game;
  playtest::Protocol p(game);
  EXPECT_EQ(p.Handle("wait 1")["ok"], true);
  // One second of waiting is 60 frames.
  EXPECT_EQ(game.frames, 60);
  p.Handle("see");
  p.Handle("stats");
  EXPECT_EQ(game.frames, 60);

  game.events.clear();
  EXPECT_EQ(p.Handle("tap StartGameButton")["ok"], true);
  // A tap takes three frames: the pointer moves, the button goes down, the button comes up.
  EXPECT_EQ(game.events, (std::vector<std::string>{"960", "down 960", "up 960"}));

  game.events.clear();
  p.Handle("key Tab");
  p.Handle("type 小饭 and rice");
  // The pointer stays where the tap left it, so each event still ends in 960.
  EXPECT_EQ(game.events, (std::vector<std::string>{"Tab 960", "960", "text:小饭 and rice 960"}));
  EXPECT_EQ(game.frames, 60) << "time passes only through wait";
  // Three still frames for the tap and three for the key and the text together; see and stats took
  // none.
  EXPECT_EQ(game.stillFrames, 6);

  auto shot = p.Handle("shot /tmp/x.png");
  EXPECT_EQ(shot["drawCalls"], 3);
  auto stats = p.Handle("stats");
  // The fake's Stats gives no such field, so the protocol itself must have added it.
  EXPECT_TRUE(stats.contains("frameMs"));
  EXPECT_EQ(stats["objects"], 1);
}

TEST(Protocol, RefusalsAnswerNotOkWithAReason) {
  FakeGame game;
  playtest::Protocol p(game);
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"fly away", "unknown command \"fly\""},
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "wait wants seconds"},
      {"wait soon", "wait wants seconds"},
      {"tap Nowhere", "nothing called Nowhere"},
      {"down left", "usage: down [right]"},
      {"", "empty command"},
  };
  for (auto& c : cases) {
    auto a = p.Handle(c.line);
    EXPECT_EQ(a["ok"], false) << c.line;
    EXPECT_NE(a["error"].get<std::string>().find(c.error), std::string::npos) << a.dump();
  }
  // No refused command may let game time pass, not even a malformed wait.
  EXPECT_EQ(game.frames, 0);
}

TEST(Protocol, LogLinesArriveOnceWithTheirLevel) {
  FakeGame game;
  playtest::Protocol p(game);
  engine::Log::Warning("bag full");
  auto a = p.Handle("see");
  ASSERT_EQ(a["log"].size(), 1u);
  EXPECT_EQ(a["log"][0]["level"], "warning");
  EXPECT_EQ(a["log"][0]["text"], "bag full");
  // The first answer took the line with it, so the next one has none to report.
  EXPECT_TRUE(p.Handle("see")["log"].empty());
  p.Handle("quit");
  EXPECT_TRUE(game.quit);
  EXPECT_TRUE(p.Done());
}

}  // namespace
