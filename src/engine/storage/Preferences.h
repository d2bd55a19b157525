#pragma once
// Small settings by key, integers and strings, kept in "preferences.json" in the data folder as one flat
// JSON object. Changes are written by Save() and on quit. A damaged file is moved aside with a warning
// (as "preferences.json.broken-<n>") and every key reads its default. Without a data folder the values
// live in memory only.
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Engine.h"

namespace engine {

class Folder;

class Preferences : public Module {
 public:
  static constexpr std::string_view kFile = "preferences.json";

  explicit Preferences(Engine& engine);
  ~Preferences() override;

  /// `fallback` when the key is absent or holds a string.
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  /// `fallback` when the key is absent or holds an integer.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// Writes the file when something changed since the last write.
  void Save();

 private:
  void Load();

  Engine* engine_;
  Folder* data_ = nullptr;
  Json values_ = Json::object();
  bool dirty_ = false;
  int quitListener_ = 0;
};

}  // namespace engine
