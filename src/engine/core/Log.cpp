#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct State {
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  std::ofstream file;
  LogLevel echo = LogLevel::Warning;
};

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
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  LogLine line{level, std::string(text)};
  if (level >= s.echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), line.text.c_str());
  if (s.file.is_open()) {
    s.file << '[' << LogLevelName(level) << "] " << line.text << '\n';
    s.file.flush();
  }
  // A listener may add or remove listeners: walk a copy.
  auto listeners = s.listeners;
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

void Log::OpenFile(const std::filesystem::path& file) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  s.file.open(file, std::ios::app);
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
  size_t taken = 0;
};

LogCapture::LogCapture() : shared_(std::make_shared<Shared>()) {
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
