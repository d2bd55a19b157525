/*
 * Turns one text command into calls on a Game and gathers the outcome in one JSON object. Handle
 * splits the line, Run picks the branch for the verb, and a Refusal thrown there becomes an error
 * answer, so the session goes on after a bad command. Input verbs change the shared Input first
 * and then run a still frame; only wait reaches Frames, whose timing is kept for a later stats.
 */
#include "playtest/Protocol.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/platform/Input.h"

namespace playtest {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs of whitespace count as one gap, so no word is empty and a blank line gives an empty list.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

// Not derived from std::exception, so Handle can tell a rejected command from an exception in the
// game, which gets the prefix "failed: ".
struct Refusal {
  std::string text;
};

}  // namespace

Protocol::Protocol(Game& game) : game_(game) {}

engine::Json Protocol::Handle(const std::string& line) {
  engine::Json answer;
  std::string verb;
  std::vector<std::string> args;
  std::string rest;
  {
    auto words = Split(line);
    if (!words.empty()) {
      verb = words[0];
      args.assign(words.begin() + 1, words.end());
      // Text for type is cut from the raw line because the word list loses its spacing. Only the
      // one character after the verb is dropped.
      size_t at = line.find(verb) + verb.size();
      rest = at < line.size() ? line.substr(at + 1) : "";
    }
  }
  engine::Json body;
  try {
    if (verb == "type") {
      game_.GetInput().Text(rest);
      game_.StillFrame();
      body = engine::Json::object();
    } else {
      body = Run(verb, args);
    }
    answer["ok"] = true;
  } catch (const Refusal& r) {
    answer["ok"] = false;
    answer["error"] = r.text;
  } catch (const std::exception& e) {
    answer["ok"] = false;
    answer["error"] = std::string("failed: ") + e.what();
  }
  // After an exception body is still null and adds no keys here. The log is taken last, so it
  // includes what the command itself wrote.
  for (auto& [k, v] : body.items()) answer[k] = v;
  engine::Json log = engine::Json::array();
  for (auto& l : log_.Take()) log.push_back({{"level", engine::LogLevelName(l.level)}, {"text", l.text}});
  answer["log"] = log;
  return answer;
}

void Protocol::Frames(int count) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) game_.Frame();  // the only place time passes
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  lastWaitFrames_ = count;
  lastWaitMs_ = count > 0 ? ms / count : 0;
}

engine::Json Protocol::Run(const std::string& verb, const std::vector<std::string>& args) {
  auto need = [&](size_t n, const char* usage) {
    if (args.size() != n) throw Refusal{std::string("usage: ") + usage};
  };
  auto locate = [&](const std::string& target) {
    glm::vec2 at;
    std::string error;
    if (!game_.Locate(target, at, error)) throw Refusal{error};
    return at;
  };
  auto button = [&](const char* usage) {
    if (args.size() > 1 || (args.size() == 1 && args[0] != "right"))
      throw Refusal{std::string("usage: ") + usage};
    return args.empty() ? engine::PointerButton::Left : engine::PointerButton::Right;
  };
  engine::Input& input = game_.GetInput();
  engine::Json out = engine::Json::object();

  if (verb == "wait") {
    need(1, "wait SECONDS");
    char* end = nullptr;
    double seconds = std::strtod(args[0].c_str(), &end);
    // Trailing characters are refused through *end, and the negated comparison also catches NaN.
    if (!end || *end || !(seconds >= 0) || seconds > 3600) throw Refusal{"wait wants seconds from 0 to 3600"};
    // Rounds to the nearest whole frame: 0.5 gives 30, 0.01 gives 1 and 0.005 gives 0.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
  } else if (verb == "tap") {
    need(1, "tap TARGET");
    Gesture(locate(args[0]));
  } else if (verb == "drag") {
    need(2, "drag TARGET TARGET");
    // Both targets are resolved before the pointer moves, so an unknown one leaves the input
    // untouched.
    glm::vec2 from = locate(args[0]), to = locate(args[1]);
    input.PointerMoved(from);
    game_.StillFrame();
    input.PointerDown(engine::PointerButton::Left);
    game_.StillFrame();
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      // The last step has factor 1 and so ends on the target; from x 100 to 220, each step moves
      // 10 pixels.
      input.PointerMoved(from + (to - from) * (static_cast<float>(i) / kSteps));
      game_.StillFrame();
    }
    input.PointerUp(engine::PointerButton::Left);
    game_.StillFrame();
  } else if (verb == "move") {
    need(1, "move TARGET");
    input.PointerMoved(locate(args[0]));
    game_.StillFrame();
  } else if (verb == "down") {
    // The button stays pressed across commands until up, so move can run in between.
    input.PointerDown(button("down [right]"));
    game_.StillFrame();
  } else if (verb == "up") {
    input.PointerUp(button("up [right]"));
    game_.StillFrame();
  } else if (verb == "wheel") {
    need(1, "wheel N");
    char* end = nullptr;
    double n = std::strtod(args[0].c_str(), &end);
    if (!end || *end || !std::isfinite(n)) throw Refusal{"wheel wants a number of steps"};
    input.Wheel(static_cast<float>(n));
    game_.StillFrame();
  } else if (verb == "key") {
    need(1, "key NAME");
    input.KeyDown(args[0]);
    game_.StillFrame();
    input.KeyUp(args[0]);
    game_.StillFrame();
  } else if (verb == "see") {
    need(0, "see");
    out = game_.See();
  } else if (verb == "save") {
    need(0, "save");
    out["data"] = game_.Save();
  } else if (verb == "shot") {
    need(1, "shot FILE");
    out["drawCalls"] = game_.Shot(args[0]);
  } else if (verb == "stats") {
    need(0, "stats");
    out = game_.Stats();
    // Added after the assignment above, which replaces the whole object.
    out["frameMs"] = lastWaitMs_;
  } else if (verb == "quit") {
    need(0, "quit");
    game_.Quit();
    done_ = true;
  } else if (verb.empty()) {
    throw Refusal{"empty command"};
  } else {
    throw Refusal{"unknown command \"" + verb +
                  "\"; the commands are wait, tap, drag, move, down, up, wheel, key, type, see, save, shot, "
                  "stats, quit"};
  }
  return out;
}

void Protocol::Gesture(glm::vec2 at) {
  engine::Input& input = game_.GetInput();
  input.PointerMoved(at);
  game_.StillFrame();
  input.PointerDown(engine::PointerButton::Left);
  game_.StillFrame();
  input.PointerUp(engine::PointerButton::Left);
  game_.StillFrame();
}

}  // namespace playtest
