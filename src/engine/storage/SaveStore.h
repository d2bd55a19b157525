#pragma once
// Whole object graphs saved under a key as "saves/<key>.json" in the data folder, through the field
// lists (shared objects and subclasses come back as they were). Before a save replaces a good file, that
// file is kept as "saves/<key>.json.bak"; when the backup cannot be kept (a warning says why) the save
// still goes on. A file that cannot be read (not JSON, cut short, an unknown field, a wrong type) is
// moved aside to "<key>.json.broken-<n>" with a warning that names it, and the .bak is tried; when that
// fails too it is moved aside as well ("<key>.json.bak.broken-<n>"), so a new save overwrites neither,
// and the caller gets nothing. A save that cannot be written logs an error and calls the failure handler.
#include <concepts>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Folder.h"

namespace engine {

class SaveStore : public Module {
 public:
  explicit SaveStore(Engine& engine);

  /// Called after a save could not be written (its error line is logged already): the game shows the
  /// player a toast through it.
  using FailureHandler = std::function<void(std::string_view key, const std::string& error)>;
  void SetFailureHandler(FailureHandler handler) { failed_ = std::move(handler); }

  /// Keys are plain names: letters, digits, '-', '_' and '.', not starting with '.'.
  bool Has(std::string_view key) const;
  /// False when the file could not be written (the old one, if any, is still there). A key that is not
  /// a plain name throws StorageError.
  template <class T>
  bool Save(std::string_view key, const T& value);
  template <class T>
  std::optional<T> Load(std::string_view key);
  /// Reads into `value` (which keeps what the file leaves out); `value` is unchanged when nothing could
  /// be read.
  template <std::copyable T>
  bool LoadInto(std::string_view key, T& value);
  /// Removes the save and its .bak (files moved aside stay); false when there was neither.
  bool Delete(std::string_view key);

  static std::string FileOf(std::string_view key);
  static std::string BackupOf(std::string_view key);

 private:
  /// Reads the JSON of `file`; throws when it does not fit.
  using Decoder = std::function<void(const Json&, const std::string& file)>;
  bool Write(std::string_view key, const Json& json, const Decoder& check);
  /// Keeps the good file as the backup; a failure is only a warning.
  void KeepBackup(std::string_view key, const std::string& file, const std::string& backup);
  bool Read(std::string_view key, const Decoder& decode);
  bool TryFile(const std::string& file, const Decoder& decode, std::string& error) const;

  Folder* data_;
  std::set<std::string, std::less<>> known_good_;
  FailureHandler failed_;
};

template <class T>
bool SaveStore::Save(std::string_view key, const T& value) {
  JsonWriter w;
  Json json = w.Write(value);
  Decoder check;
  if constexpr (std::default_initializable<T>)
    check = [](const Json& j, const std::string& file) {
      T probe{};
      JsonReader r(file);
      r.Read(j, probe);
    };
  return Write(key, json, check);
}

template <class T>
std::optional<T> SaveStore::Load(std::string_view key) {
  std::optional<T> out;
  Read(key, [&](const Json& j, const std::string& file) {
    T value{};
    JsonReader r(file);
    r.Read(j, value);
    out = std::move(value);
  });
  return out;
}

template <std::copyable T>
bool SaveStore::LoadInto(std::string_view key, T& value) {
  return Read(key, [&](const Json& j, const std::string& file) {
    T attempt = value;
    JsonReader r(file);
    r.Read(j, attempt);
    value = std::move(attempt);
  });
}

}  // namespace engine
