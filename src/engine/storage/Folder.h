#pragma once
// A folder and the files inside it, by paths relative to it ("saves/slot1.json"); a path that would leave
// the folder is refused. Every write replaces its file atomically: the bytes go to "<file>.tmp", are
// synced, renamed over the file, and the folder is synced, so a cut-off write leaves the old file whole.
// A read-only folder (the package) refuses writes. Errors throw StorageError naming the file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Folder {
 public:
  Folder() = default;
  Folder(std::filesystem::path root, bool writable) : root_(std::move(root)), writable_(writable) {}

  const std::filesystem::path& Root() const { return root_; }
  bool Writable() const { return writable_; }
  /// The full path of `relative`; throws on an absolute path, ".." that leaves the folder, or no root.
  std::filesystem::path Resolve(std::string_view relative) const;

  bool Exists(std::string_view relative) const;
  bool IsFolder(std::string_view relative) const;
  std::string ReadText(std::string_view relative) const;
  std::vector<std::uint8_t> ReadBytes(std::string_view relative) const;
  /// Entry names directly inside, sorted; empty when the folder does not exist.
  std::vector<std::string> List(std::string_view relative = {}) const;

  /// Makes missing parent folders first.
  void WriteText(std::string_view relative, std::string_view text);
  void WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes);
  void MakeFolders(std::string_view relative);
  /// Removes a file or a whole folder; false when there was nothing.
  bool Delete(std::string_view relative);
  /// Renames, replacing what is at `to`.
  void Move(std::string_view from, std::string_view to);
  /// Renames `relative` to "<relative>.<tag>-<n>" with the first n that names nothing, so nothing is
  /// ever overwritten; returns the new relative path.
  std::string MoveAside(std::string_view relative, std::string_view tag);

 private:
  void RequireWritable(std::string_view relative) const;
  void WriteAtomically(const std::filesystem::path& file, const void* data, std::size_t size);

  std::filesystem::path root_;
  bool writable_ = false;
};

}  // namespace engine
