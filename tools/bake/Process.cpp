/*
 * Starts a program directly, waits for it and turns a failure into a BakeError. The child's
 * standard error goes to a temporary file instead of a pipe, so the parent can simply wait without
 * draining anything. Once the child has ended, ReadTail fetches the end of that file for the
 * message and the file is removed.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "BakeError.h"

extern char** environ;

namespace bake {

namespace {

std::string ReadTail(const std::filesystem::path& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  // The end is kept because a program's last lines usually say why it stopped.
  if (text.size() > limit) text = text.substr(text.size() - limit);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

void RunProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) throw BakeError("RunProgram: empty argument vector");
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which must stay unchanged until the spawn; the list
  // has to end in a null pointer.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Standard error goes to a scratch file so a failure can quote it; standard output is discarded.
  std::string errName = (std::filesystem::temp_directory_path() / "bake-stderr-XXXXXX").string();
  // mkstemp writes the real name over the X's, so errName must be read after this call.
  int errFd = mkstemp(errName.data());
  if (errFd < 0) throw BakeError(fmt::format("cannot make a scratch file: {}", std::strerror(errno)));
  std::filesystem::path errFile = errName;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child holds its own copy of the descriptor, so the parent's is closed whether or not the
  // spawn worked.
  close(errFd);
  if (rc != 0) {
    std::filesystem::remove(errFile);
    // posix_spawnp returns its error number, so rc is used here and not errno.
    throw BakeError(fmt::format("cannot run {}: {}", argv[0], std::strerror(rc)));
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so that case waits again.
    if (errno != EINTR) break;
  }
  std::string diagnostics = ReadTail(errFile, 2000);
  std::filesystem::remove(errFile);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string command;
    for (const auto& a : argv) command += (command.empty() ? "" : " ") + a;
    throw BakeError(
        fmt::format("{} failed ({}): {}\n  command: {}", argv[0],
                    WIFEXITED(status) ? fmt::format("exit {}", WEXITSTATUS(status)) : std::string("killed"),
                    diagnostics, command));
  }
}

}  // namespace bake
