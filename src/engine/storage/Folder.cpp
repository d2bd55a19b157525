/*
 * Turns relative paths into paths under one root and does the file work there, reporting failures
 * as StorageError. Public calls go through Resolve, which checks the path, and those that change
 * something call RequireWritable first. Both write methods share WriteAtomically, while MoveAside
 * builds on Exists and Move. After a rename or removal the containing folder is synced, because
 * the change of name is recorded there and not in the file.
 */
#include "engine/storage/Folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const fs::path& file, std::string_view what) {
  throw StorageError(file.string() + ": " + std::string(what));
}

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void FailErrno(const fs::path& file, std::string_view what) {
  Fail(file, std::string(what) + " (" + std::strerror(errno) + ")");
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // some file systems cannot open folders; the rename has still happened
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

// Works on the text of the path alone, so the target need not exist.
fs::path Folder::Resolve(std::string_view relative) const {
  if (root_.empty()) throw StorageError(std::string(relative) + ": no folder is set");
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name())
    throw StorageError(std::string(relative) + ": not a relative path");
  fs::path normal = rel.lexically_normal();
  // Normalising folds inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  if (!normal.empty() && *normal.begin() == "..")
    throw StorageError(std::string(relative) + ": leaves " + root_.string());
  // "", "." and "a/.." all mean the root.
  if (normal.empty() || normal == ".") return root_;
  return root_ / normal;
}

// A failed lookup counts as absent, but a path that Resolve refuses still throws.
bool Folder::Exists(std::string_view relative) const {
  std::error_code ec;
  return fs::exists(Resolve(relative), ec);
}

bool Folder::IsFolder(std::string_view relative) const {
  std::error_code ec;
  return fs::is_directory(Resolve(relative), ec);
}

std::string Folder::ReadText(std::string_view relative) const {
  fs::path file = Resolve(relative);
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(file, "cannot be read");
  std::stringstream buf;
  // An empty file sets the fail state on `buf`, not on `in`, and is returned as empty text.
  buf << in.rdbuf();
  if (in.bad()) Fail(file, "read failed");
  return buf.str();
}

std::vector<std::uint8_t> Folder::ReadBytes(std::string_view relative) const {
  std::string text = ReadText(relative);
  return {text.begin(), text.end()};
}

std::vector<std::string> Folder::List(std::string_view relative) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(Resolve(relative), ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    out.push_back(it->path().filename().string());
  // The iterator promises no order of its own.
  std::sort(out.begin(), out.end());
  return out;
}

void Folder::RequireWritable(std::string_view relative) const {
  if (!writable_) throw StorageError(Resolve(relative).string() + ": the folder is read-only");
}

void Folder::WriteAtomically(const fs::path& file, const void* data, std::size_t size) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) Fail(file.parent_path(), "cannot be made (" + ec.message() + ")");
  // Kept beside the target, so the rename stays within one folder.
  fs::path tmp = file;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) FailErrno(tmp, "cannot be written");
  const char* at = static_cast<const char*>(data);
  std::size_t left = size;
  // write may take fewer bytes than asked: if 4 of 10 go out, `at` moves on by 4 and 6 are left.
  // An interrupted call is simply repeated.
  while (left > 0) {
    ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // close and unlink may overwrite errno, so the cause is put back before it is reported.
      int saved = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      errno = saved;
      FailErrno(tmp, "write failed");
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    FailErrno(tmp, "sync failed");
  }
  // Comes only after the sync and close succeeded, so the final name never points at a
  // half-written file.
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    FailErrno(file, "cannot replace");
  }
  SyncFolder(file.parent_path());
}

void Folder::WriteText(std::string_view relative, std::string_view text) {
  RequireWritable(relative);
  WriteAtomically(Resolve(relative), text.data(), text.size());
}

void Folder::WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes) {
  RequireWritable(relative);
  WriteAtomically(Resolve(relative), bytes.data(), bytes.size());
}

void Folder::MakeFolders(std::string_view relative) {
  RequireWritable(relative);
  std::error_code ec;
  fs::create_directories(Resolve(relative), ec);
  if (ec) Fail(Resolve(relative), "cannot be made (" + ec.message() + ")");
}

bool Folder::Delete(std::string_view relative) {
  RequireWritable(relative);
  fs::path p = Resolve(relative);
  // Compared after Resolve, so "a/.." is caught as well as "".
  if (p == root_) throw StorageError(p.string() + ": the folder itself cannot be deleted");
  std::error_code ec;
  // Returns how many entries were removed, 0 when nothing was there.
  auto n = fs::remove_all(p, ec);
  if (ec) Fail(p, "cannot be deleted (" + ec.message() + ")");
  if (n) SyncFolder(p.parent_path());
  return n > 0;
}

void Folder::Move(std::string_view from, std::string_view to) {
  RequireWritable(from);
  fs::path a = Resolve(from), b = Resolve(to);
  std::error_code ec;
  // An error here is not checked, as the rename then fails and reports it.
  fs::create_directories(b.parent_path(), ec);
  if (::rename(a.c_str(), b.c_str()) != 0) FailErrno(a, "cannot be moved to " + b.string());
  SyncFolder(b.parent_path());
  // A move between folders changes two of them; within one, a single sync is enough.
  if (a.parent_path() != b.parent_path()) SyncFolder(a.parent_path());
}

std::string Folder::MoveAside(std::string_view relative, std::string_view tag) {
  // If "a.json.broken-1" exists, moving "a.json" aside with tag "broken" gives "a.json.broken-2".
  for (int n = 1;; ++n) {
    std::string aside = std::string(relative) + "." + std::string(tag) + "-" + std::to_string(n);
    if (!Exists(aside)) {
      Move(relative, aside);
      return aside;
    }
  }
}

}  // namespace engine
