// Random play: a player who knows the game only by what `see` shows taps, drags, waits, quits and comes
// back, thousands of times from a new data folder, through the playtest program. The program runs as a
// child process, so a crash or a hang is reported rather than suffered. A failure prints the seed and the
// last actions, which replay in the playtest (`restart` there: `quit`, then start it again on the folder).
//
// Seeds 1, 2 and 3 by default; STEW_RANDOM_SEEDS=1-10 (or 4,7,9) plays others. ctest lists them as it
// starts, one case a seed, so they run side by side.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "StewPaths.h"
#include "engine/core/Json.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kActions = 2800;
constexpr auto kAnswerTime = std::chrono::seconds(10);
constexpr double kUntappableSeconds = 60;
constexpr int kStuckActions = 200;

std::string ReadFile(const fs::path& file) {
  std::stringstream s;
  s << std::ifstream(file, std::ios::binary).rdbuf();
  return s.str();
}

// One run of the playtest program on a data folder, one command a line.
class Playtest {
 public:
  Playtest(const std::string& program, const fs::path& data, const fs::path& errors, std::uint64_t seed) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::string dataDir = data.string(), seedText = std::to_string(seed), errorFile = errors.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      ::dup2(err, 2);
      ::close(in[1]);
      ::close(out[0]);
      ::execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), "--seed", seedText.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~Playtest() {
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;

  /// The answer to one command; empty with `failure` set when none came within 10 s or the program ended.
  std::optional<engine::Json> Ask(const std::string& command, std::string& failure) {
    std::string line = command + "\n";
    if (pid_ <= 0 || ::write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      failure = "the playtest does not take commands: " + Ended();
      return std::nullopt;
    }
    auto deadline = Clock::now() + kAnswerTime;
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string answer = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        try {
          return engine::Json::parse(answer);
        } catch (const std::exception& e) {
          failure = "an answer that is not JSON: " + answer;
          return std::nullopt;
        }
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{out_, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) == 0) {
        failure = "no answer within 10 s";
        return std::nullopt;
      }
      char chunk[65536];
      ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) {
        failure = "the playtest ended: " + Ended();
        return std::nullopt;
      }
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  /// Quits and waits for the program to end; empty when it ended well, else how it ended.
  std::string Quit() {
    std::string failure;
    auto answer = Ask("quit", failure);
    if (!answer) return failure;
    for (auto deadline = Clock::now() + kAnswerTime; Clock::now() < deadline; ::usleep(10000)) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : Describe(status);
      }
    }
    return "the playtest did not end within 10 s of quit";
  }

 private:
  static std::string Describe(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
  }
  std::string Ended() {
    int status = 0;
    for (int i = 0; i < 200; ++i, ::usleep(10000))
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return Describe(status);
      }
    return "it stopped answering";
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
};

struct Shown {
  std::string path;
  glm::ivec4 rect;
  std::string sprite;
  bool tappable = false;
};

// Draws actions from a seed and plays them, checking every answer; stops at the first fault.
class RandomPlayer {
 public:
  /// `program` stands in for the playtest in the tests of the player itself.
  RandomPlayer(fs::path scratch, std::uint64_t seed,
               std::string program = std::string(STEW_BUILD_DIR) + "/playtest")
      : scratch_(std::move(scratch)), program_(std::move(program)), seed_(seed), rng_(seed) {
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "data");
  }
  ~RandomPlayer() {
    game_.reset();
    fs::remove_all(scratch_);
  }

  fs::path Data() const { return scratch_ / "data"; }
  const std::vector<std::string>& SeenWindows() const { return seenWindows_; }
  const std::vector<std::string>& Actions() const { return actions_; }

  /// Plays `count` actions and quits; empty when all went well, else the fault with the seed and the
  /// last 30 actions.
  std::string Play(int count) {
    std::string fault;
    for (int i = 0; i < count && fault.empty(); ++i) fault = Step();
    if (fault.empty() && game_) fault = Checked(game_->Quit(), "quit");
    game_.reset();
    // STEW_RANDOM_ACTIONS=DIR keeps every action of the run in DIR/seedN.txt, one a line.
    if (const char* keep = std::getenv("STEW_RANDOM_ACTIONS")) {
      std::ofstream all(fs::path(keep) / ("seed" + std::to_string(seed_) + ".txt"));
      for (auto& a : actions_) all << a << "\n";
    }
    if (fault.empty()) return {};
    std::string report = "seed " + std::to_string(seed_) + ", action " + std::to_string(actions_.size()) +
                         ": " + fault + "\nthe last actions:\n";
    size_t from = actions_.size() > 30 ? actions_.size() - 30 : 0;
    for (size_t i = from; i < actions_.size(); ++i) report += "  " + actions_[i] + "\n";
    report += "the windows then: " + engine::Json(windows_).dump() + "\n";
    if (const char* keep = std::getenv("STEW_RANDOM_ACTIONS"))
      report += "every action is in " +
                (fs::path(keep) / ("seed" + std::to_string(seed_) + ".txt")).string() + "\n";
    // What the program wrote besides its log (the log's own lines arrive in the answers).
    std::stringstream errors(ReadFile(scratch_ / "errors.txt"));
    std::deque<std::string> tail;
    for (std::string line; std::getline(errors, line);)
      if (!line.starts_with("[info]") && !line.starts_with("[warning]")) {
        tail.push_back(line);
        if (tail.size() > 60) tail.pop_front();
      }
    if (!tail.empty()) report += "the playtest wrote:\n";
    for (auto& line : tail) report += "  " + line + "\n";
    return report;
  }

 private:
  std::uint64_t Draw(std::uint64_t n) { return rng_() % n; }

  std::string Checked(std::string failure, const std::string& what) {
    if (!failure.empty()) return what + ": " + failure;
    std::string errors = ReadFile(scratch_ / "errors.txt");
    if (errors.find("ERROR: AddressSanitizer") != std::string::npos ||
        errors.find("runtime error:") != std::string::npos)
      return what + ": the sanitizers report a fault";
    return {};
  }

  /// Sends a command; the answer, or empty with `fault` set (no answer, a refusal, an error in the log).
  std::optional<engine::Json> Send(const std::string& command, std::string& fault) {
    std::string failure;
    auto answer = game_->Ask(command, failure);
    if (!answer) {
      fault = Checked(failure, command);
      if (fault.empty()) fault = command + ": " + failure;
      return std::nullopt;
    }
    for (auto& line : (*answer)["log"]) {
      std::string level = line.value("level", "");
      if (level == "error" || level == "exception") {
        fault = command + ": " + level + " in the log: " + line.value("text", "");
        return std::nullopt;
      }
    }
    if (answer->value("ok", false) != true) {
      fault = command + ": refused: " + answer->value("error", "");
      return std::nullopt;
    }
    return answer;
  }

  /// One of `choices`, those tapped less in the last 100 actions more likely: a player tries what they
  /// have not, so that a fight's end-round button is not lost among its many others.
  std::string Fresh(const std::vector<Shown>& choices) {
    std::vector<std::uint64_t> weights;
    std::uint64_t total = 0;
    for (auto& c : choices) {
      std::uint64_t taps =
          static_cast<std::uint64_t>(std::count(recent_.begin(), recent_.end(), "tap " + c.path));
      total += weights.emplace_back(120 / (1 + taps));
    }
    std::uint64_t pick = Draw(total);
    for (size_t i = 0; i < choices.size(); ++i) {
      if (pick < weights[i]) return choices[i].path;
      pick -= weights[i];
    }
    return choices.back().path;
  }

  std::string Step() {
    std::string fault;
    if (!game_) game_ = std::make_unique<Playtest>(program_, Data(), scratch_ / "errors.txt", seed_);
    auto seen = Send("see", fault);
    if (!seen) return fault;
    std::vector<Shown> shown, tappable;
    for (auto& o : (*seen)["objects"]) {
      Shown s{
          o["path"], {o["rect"][0], o["rect"][1], o["rect"][2], o["rect"][3]}, o["sprite"], o["tappable"]};
      shown.push_back(s);
      if (s.tappable) tappable.push_back(s);
    }
    std::vector<std::string> windows = (*seen)["windows"];
    std::vector<std::string> texts;
    for (auto& o : (*seen)["objects"])
      if (!o["text"].get<std::string>().empty()) texts.push_back(o["text"]);

    // Stuck: for 200 actions no window opens or closes and no text changes (a round counter, a health
    // figure): a long fight is not stuck, a fight that cannot end is. A restart is no change.
    if ((windows != windows_ || texts != texts_) && !restarted_) {
      for (auto& w : windows)
        if (std::find(windows_.begin(), windows_.end(), w) == windows_.end() && Draw(8) == 0)
          quitIn_ = 1 + static_cast<int>(Draw(12));  // now and then a quit soon after a window opens
      sinceChange_ = 0;
    }
    for (auto& w : windows)
      if (std::find(seenWindows_.begin(), seenWindows_.end(), w) == seenWindows_.end())
        seenWindows_.push_back(w);
    windows_ = windows;
    texts_ = texts;
    restarted_ = false;
    if (++sinceChange_ > kStuckActions)
      return "stuck: no window or text on screen has changed for 200 actions";
    if (!tappable.empty()) untappable_ = 0;

    std::string action;
    std::uint64_t r = Draw(1000);
    if (--quitIn_ == 0 || r < 4) {
      action = "restart";
    } else if (r < 200 || (tappable.empty() && r < 800)) {
      double seconds = static_cast<double>(1 + Draw(20)) / 10;
      if (tappable.empty()) untappable_ += seconds;
      if (untappable_ > kUntappableSeconds) return "nothing tappable on screen for 60 s of play";
      action = "wait " + std::to_string(seconds).substr(0, 3);
    } else if (r < 290) {
      action = "tap " + std::to_string(Draw(1920)) + "," + std::to_string(Draw(1080));
    } else if (r < 400 && !shown.empty()) {
      // From something drawn (an ingredient, a card) to something that takes taps or to anything shown.
      std::vector<const Shown*> sources;
      for (auto& s : shown)
        if (!s.sprite.empty() && s.rect[2] * s.rect[3] < 1920 * 1080 / 4) sources.push_back(&s);
      if (sources.empty()) sources.push_back(&shown[Draw(shown.size())]);
      const Shown* from = sources[Draw(sources.size())];
      const Shown* to =
          !tappable.empty() && Draw(2) == 0 ? &tappable[Draw(tappable.size())] : &shown[Draw(shown.size())];
      action = "drag " + from->path + " " + to->path;
    } else if (!tappable.empty()) {
      action = "tap " + Fresh(tappable);
    } else {
      action = "tap " + std::to_string(Draw(1920)) + "," + std::to_string(Draw(1080));
    }
    actions_.push_back(action);
    recent_.push_back(action);
    if (recent_.size() > 100) recent_.pop_front();

    if (action == "restart") {
      fault = Checked(game_->Quit(), "restart");
      game_.reset();
      restarted_ = true;
      return fault;
    }
    return Send(action, fault) ? std::string() : fault;
  }

  fs::path scratch_;
  std::string program_;
  std::uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<Playtest> game_;
  std::vector<std::string> actions_;
  std::deque<std::string> recent_;
  std::vector<std::string> windows_, texts_;
  std::vector<std::string> seenWindows_;  // every window shown so far
  bool restarted_ = false;
  int sinceChange_ = 0;
  int quitIn_ = 0;
  double untappable_ = 0;
};

std::vector<std::uint64_t> Seeds() {
  const char* text = std::getenv("STEW_RANDOM_SEEDS");
  if (!text || !*text) return {1, 2, 3};
  std::vector<std::uint64_t> seeds;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    auto dash = part.find('-');
    std::uint64_t first = std::stoull(part.substr(0, dash));
    std::uint64_t last = dash == std::string::npos ? first : std::stoull(part.substr(dash + 1));
    for (std::uint64_t s = first; s <= last; ++s) seeds.push_back(s);
  }
  return seeds;
}

fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("stewpot-random-" + std::to_string(::getpid()) + "-" + name);
}

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }  // a playtest that dies must not take us along
};

TEST_P(RandomPlay, ThousandsOfActionsFromANewDataFolder) {
  auto start = Clock::now();
  RandomPlayer player(Scratch(std::to_string(GetParam())), GetParam());
  std::string fault = player.Play(kActions);
  if (!fault.empty()) ADD_FAILURE() << fault;
  auto restarts = std::count(player.Actions().begin(), player.Actions().end(), "restart");
  std::printf("seed %llu: %zu actions, %td restarts, in %.0f s; windows shown: %s\n",
              static_cast<unsigned long long>(GetParam()), player.Actions().size(), restarts,
              std::chrono::duration<double>(Clock::now() - start).count(),
              engine::Json(player.SeenWindows()).dump().c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

// The same seed draws the same actions twice from new data folders, and they leave the same files.
TEST(RandomPlayRepeats, TheSameSeedAndActionsLeaveByteIdenticalSavesAndPreferences) {
  std::signal(SIGPIPE, SIG_IGN);
  constexpr int kShort = 500;
  RandomPlayer first(Scratch("again-a"), 11), second(Scratch("again-b"), 11);
  for (RandomPlayer* player : {&first, &second})
    if (std::string fault = player->Play(kShort); !fault.empty()) FAIL() << fault;
  ASSERT_EQ(first.Actions(), second.Actions());
  auto files = [](const fs::path& data) {
    std::map<std::string, std::string> out;
    for (auto& f : fs::recursive_directory_iterator(data / "saves"))
      if (f.is_regular_file()) out[fs::relative(f.path(), data).string()] = ReadFile(f.path());
    out["preferences.json"] = ReadFile(data / "preferences.json");
    return out;
  };
  auto a = files(first.Data()), b = files(second.Data());
  EXPECT_GT(a.size(), 1u) << "a save and the preferences";
  EXPECT_EQ(a, b);
}

// The player itself, against stand-ins for the playtest: each fault is reported with the seed and the
// last actions, and none takes the test runner down.
TEST(RandomPlayNotices, ACrashAHangAnErrorLineAStuckScreenAndNothingToTap) {
  std::signal(SIGPIPE, SIG_IGN);
  fs::path dir = Scratch("stand-ins");
  fs::create_directories(dir);
  const std::string button =
      R"({"path":"W/Ok","rect":[10,10,100,90],"text":"","sprite":"ui/button","tappable":true})";
  // A stand-in answers `see` with `screen`, the command numbered `last` with `ending`, and the rest with ok.
  auto standIn = [&](const std::string& name, const std::string& screen, int last,
                     const std::string& ending) {
    fs::path file = dir / name;
    std::ofstream(file) << "#!/bin/sh\nn=0\nwhile read line; do\n  n=$((n+1))\n"
                        << "  if [ $n -eq " << last << " ]; then " << ending << "; fi\n"
                        << "  case \"$line\" in\n    quit) echo '{\"ok\":true,\"log\":[]}'; exit 0;;\n"
                        << "    see) echo '{\"ok\":true,\"windows\":[\"W\"],\"objects\":[" << screen
                        << "],\"log\":[]}';;\n    *) echo '{\"ok\":true,\"log\":[]}';;\n  esac\ndone\n";
    fs::permissions(file, fs::perms::owner_all);
    return file.string();
  };
  struct Case {
    std::string program;
    const char* fault;
  } cases[] = {
      {standIn("crash", button, 40, "kill -SEGV $$"), "killed by signal 11"},
      {standIn("hang", button, 40, "exec sleep 30"), "no answer within 10 s"},
      {standIn("error", button, 40,
               R"(echo '{"ok":true,"log":[{"level":"error","text":"the pot boiled over"}]}'; continue)"),
       "error in the log: the pot boiled over"},
      {standIn("stuck", button, 0, ":"), "stuck: no window or text on screen has changed for 200 actions"},
      {standIn("bare", "", 0, ":"), "nothing tappable on screen for 60 s of play"},
  };
  for (auto& c : cases) {
    RandomPlayer player(dir / "play", 5, c.program);
    std::string fault = player.Play(600);
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    EXPECT_NE(fault.find("seed 5, action "), std::string::npos) << fault;
    EXPECT_NE(fault.find("the last actions:"), std::string::npos) << fault;
  }
  fs::remove_all(dir);
}

}  // namespace
