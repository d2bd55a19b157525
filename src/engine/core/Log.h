#pragma once
// The engine's log: levelled lines to stderr, to a log file once one is opened, and to every listener
// (the playtest answers carry them). Safe to call from worker threads. The file gets plain text (colour
// tags taken out) and is rotated: past its limit it becomes "<file>.1", replacing the older one, and a
// new file starts. A file that cannot be written loses lines, never the game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error, Exception };

/// "info", "warning", "error" or "exception".
std::string_view LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Listener = std::function<void(const LogLine&)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

  template <class... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  /// Listeners run on the thread that wrote the line, one line at a time.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  static constexpr std::uintmax_t kFileLimit = 5 * 1024 * 1024;
  /// Appends to `file` from now on; replaces an earlier file. The file is rotated once it would grow
  /// past `limit` bytes.
  static void OpenFile(const std::filesystem::path& file, std::uintmax_t limit = kFileLimit);
  static void CloseFile();
  /// Lines at or above `level` also go to stderr (default: warnings and above).
  static void SetEchoLevel(LogLevel level);

  /// `text` without the interface's colour tags ("<color=#00ff00>", "</color>").
  static std::string PlainText(std::string_view text);
};

/// Collects every line written while it lives; tests read `Lines()`.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  /// Lines since the last call.
  std::vector<LogLine> Take();
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;

 private:
  int id_;
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
