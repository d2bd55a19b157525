/*
 * Holds integer and string settings as one JSON object in memory, loaded at construction and
 * written back as a whole. Setters and DeleteKey raise dirty_ when something really changed, and
 * Save does nothing without it. The quit listener makes the last save.
 */
#include "engine/storage/Preferences.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace engine {

Preferences::Preferences(Engine& engine) : engine_(&engine) {
  Folder& data = engine.Get<Storage>().Data();
  // Without a root data_ stays unset, and Load and Save then do nothing: values live in memory
  // only.
  if (!data.Root().empty()) data_ = &data;
  Load();
  quitListener_ = engine.QuitListeners().Connect([this] {
    try {
      Save();
    } catch (const std::exception& e) {
      Log::Errorf("preferences were not saved: {}", e.what());  // quitting goes on
    }
  });
}

// The listener captured `this`, so it must not outlive the object.
Preferences::~Preferences() { engine_->QuitListeners().Disconnect(quitListener_); }

void Preferences::Load() {
  if (!data_ || !data_->Exists(kFile)) return;
  std::string error;
  try {
    Json json = Json::parse(data_->ReadText(kFile));
    if (!json.is_object()) throw FieldError("expected an object");
    for (auto& [key, value] : json.items()) {
      // Values must fit an int, as GetInt reads them as one: 3000000000 is rejected.
      bool isInt = value.is_number_integer() &&
                   value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (!isInt && !value.is_string())
        throw FieldError("\"" + key + "\" is neither an integer nor a string");
    }
    // Reached only when each entry has passed, so a bad file is never taken in part.
    values_ = std::move(json);
    return;
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Frees the file name, so the next Save does not overwrite the unreadable data.
  std::string aside = data_->MoveAside(kFile, "broken");
  Log::Warningf("{} could not be read ({}); moved aside as {}, defaults are used", kFile, error, aside);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  // A new key yields a null slot, which fails the type test below and so is stored.
  Json& slot = values_[std::string(key)];
  if (slot.is_number_integer() && slot.get<int>() == value) return;
  slot = value;
  dirty_ = true;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Json& slot = values_[std::string(key)];
  if (slot.is_string() && slot.get<std::string>() == value) return;
  slot = std::string(value);
  dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key))) dirty_ = true;
}

void Preferences::Save() {
  if (!dirty_ || !data_) return;
  // Invalid UTF-8 in a string is replaced instead of making dump throw.
  data_->WriteText(kFile, values_.dump(1, ' ', false, Json::error_handler_t::replace));
  // Cleared only after the write, so a failed save can be tried again.
  dirty_ = false;
}

}  // namespace engine
