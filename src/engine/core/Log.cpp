/*
 * Log::Write holds the one lock on the shared state while it passes a line to stderr if its level
 * is high enough, then to the log file if one is open, then to the listeners. The file side keeps
 * a running byte count and rotates before a line that would cross the limit. LogCapture sits on
 * the listener list: it registers a callback that fills a buffer under a separate mutex, and its
 * queries read that buffer.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct State {
  // Recursive because listeners run with it held and may call back into Log on the same thread.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t limit = Log::kFileLimit;
  std::uintmax_t size = 0;  // bytes in the open file
  LogLevel echo = LogLevel::Warning;
};

void OpenAppending(State& s) {
  s.file.close();
  // Closing a stream with no open file sets its fail bit, so the state is reset before opening.
  s.file.clear();
  std::error_code ec;
  std::filesystem::create_directories(s.path.parent_path(), ec);
  s.file.open(s.path, std::ios::app);
  // Text already in the file counts towards the limit, so the count starts from the size on disk.
  s.size = std::filesystem::file_size(s.path, ec);
  if (ec) s.size = 0;
}

// The file becomes "<file>.1" (replacing the older one) and a new one starts. When the rename fails the
// file is started over in place, so it never grows past its limit.
void Rotate(State& s) {
  // Closed first, since Windows normally refuses to rename an open file.
  s.file.close();
  std::filesystem::path older = s.path;
  older += ".1";
  std::error_code ec;
  std::filesystem::rename(s.path, older, ec);
  if (ec) std::filesystem::resize_file(s.path, 0, ec);
  OpenAppending(s);
}

void WriteToFile(State& s, LogLevel level, std::string_view text) {
  if (!s.file.is_open()) return;
  std::string line = "[" + std::string(LogLevelName(level)) + "] " + Log::PlainText(text) + "\n";
  // With limit 100 and size 90, a 20-byte line would make 110 and rotates first, while a 10-byte
  // line still fits. An empty file takes a line of whatever length, as rotating it would free no
  // room.
  if (s.size > 0 && s.size + line.size() > s.limit) Rotate(s);
  // Rotate reopens the file and that can fail; lines are then dropped until OpenFile succeeds.
  if (!s.file.is_open()) return;
  s.file << line;
  s.file.flush();
  if (s.file) {
    s.size += line.size();
  } else {
    s.file.clear();  // a full disk or a lost file: this line is lost, the next ones try again
  }
}

State& TheState() {
  static State* state = new State();  // never destroyed: workers may log during shut-down
  return *state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  LogLine line{level, std::string(text)};
  // Printing data() as a C string relies on LogLevelName returning null-terminated literals.
  if (level >= s.echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), line.text.c_str());
  WriteToFile(s, level, line.text);
  // A listener may add or remove listeners: walk a copy.
  auto listeners = s.listeners;
  // A listener removed by an earlier one during this walk still gets the current line.
  for (auto& [id, fn] : listeners) fn(line);
}

int Log::AddListener(Listener listener) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::OpenFile(const std::filesystem::path& file, std::uintmax_t limit) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.path = file;
  s.limit = limit;
  OpenAppending(s);
}

// "<color=#f00>Hi</color>!" becomes "Hi!". An opening tag with no '>' after it is kept as ordinary
// text.
std::string Log::PlainText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 7, "<color=") == 0) {
      if (auto end = text.find('>', i); end != std::string_view::npos) {
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

void Log::CloseFile() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.file.close();
}

void Log::SetEchoLevel(LogLevel level) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.echo = level;
}

struct LogCapture::Shared {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
  // Index of the first line Take has not returned yet; it stays valid because lines are only
  // appended.
  size_t taken = 0;
};

LogCapture::LogCapture() : shared_(std::make_shared<Shared>()) {
  // The callback shares ownership of the buffer instead of capturing this, so a copy of it held by
  // a running Write stays usable after the LogCapture is gone.
  id_ = Log::AddListener([shared = shared_](const LogLine& line) {
    std::lock_guard lock(shared->mutex);
    shared->lines.push_back(line);
  });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lines;
}

// After lines A and B the first call returns both; once C arrives the next returns only C, while
// Lines still gives all three.
std::vector<LogLine> LogCapture::Take() {
  std::lock_guard lock(shared_->mutex);
  std::vector<LogLine> out(shared_->lines.begin() + static_cast<std::ptrdiff_t>(shared_->taken),
                           shared_->lines.end());
  shared_->taken = shared_->lines.size();
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(shared_->mutex);
  for (auto& l : shared_->lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(shared_->mutex);
  int n = 0;
  for (auto& l : shared_->lines) n += l.level == level;
  return n;
}

}  // namespace engine
