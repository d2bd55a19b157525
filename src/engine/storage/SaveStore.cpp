/*
 * Stores each save as a main file plus one backup, under a checked key. Write, Read and Delete
 * share `known_good_`, the keys whose main file this store has itself read or written, so Write
 * tests a file only when its key is not there yet. Read tries the main file, then the backup, and
 * moves aside what fails. TryFile turns exceptions from reading, parsing and decoding into an
 * error text for both.
 */
#include "engine/storage/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {
// Slashes are refused, so a key cannot name a path outside "saves/": "slot-1" passes, while "a/b",
// ".x" and an empty key throw.
void CheckKey(std::string_view key) {
  bool ok = !key.empty() && key[0] != '.';
  for (char c : key)
    ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '_' || c == '.');
  if (!ok) throw StorageError("\"" + std::string(key) + "\" is not a save key");
}
}  // namespace

SaveStore::SaveStore(Engine& engine) : data_(&engine.Get<Storage>().Data()) {}

std::string SaveStore::FileOf(std::string_view key) {
  CheckKey(key);
  return "saves/" + std::string(key) + ".json";
}

std::string SaveStore::BackupOf(std::string_view key) { return FileOf(key) + ".bak"; }

bool SaveStore::Has(std::string_view key) const {
  return data_->Exists(FileOf(key)) || data_->Exists(BackupOf(key));
}

bool SaveStore::TryFile(const std::string& file, const Decoder& decode, std::string& error) const {
  try {
    Json json;
    try {
      json = Json::parse(data_->ReadText(file));
    } catch (const Json::parse_error& e) {
      throw FieldError(file + ": not valid JSON (" + e.what() + ")");
    }
    // Save passes no decoder for a type that cannot be default-made; the file then only has to be
    // valid JSON.
    if (decode) decode(json, file);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

void SaveStore::KeepBackup(std::string_view key, const std::string& file, const std::string& backup) {
  try {
    data_->WriteText(backup, data_->ReadText(file));
  } catch (const std::exception& e) {
    Log::Warningf("the backup of save \"{}\" could not be kept ({}); the save goes on", key, e.what());
  }
}

bool SaveStore::Write(std::string_view key, const Json& json, const Decoder& check) {
  // Outside the try, so a bad key throws to the caller while file errors come back as false.
  std::string file = FileOf(key), backup = BackupOf(key);
  try {
    if (data_->Exists(file)) {
      std::string error;
      if (known_good_.count(key) || TryFile(file, check, error)) {
        KeepBackup(key, file, backup);
      } else {
        // If this throws, the outer catch ends the save before WriteText, so the unreadable file
        // is not overwritten.
        std::string aside = data_->MoveAside(file, "broken");
        Log::Warningf("save \"{}\" could not be read ({}); moved aside as {}", key, error, aside);
      }
    }
    // Bytes that are not valid UTF-8 are replaced; with the default handler dump would throw and
    // the save would fail.
    data_->WriteText(file, json.dump(1, ' ', false, Json::error_handler_t::replace));
  } catch (const std::exception& e) {
    Log::Errorf("save \"{}\" could not be written: {}", key, e.what());
    if (failed_) failed_(key, e.what());
    return false;
  }
  known_good_.emplace(key);
  return true;
}

bool SaveStore::Read(std::string_view key, const Decoder& decode) {
  std::string file = FileOf(key), backup = BackupOf(key);
  std::string error;
  // An unreadable file is moved aside before anything is written, so no later save overwrites it.
  auto putAside = [&](const std::string& damaged, std::string_view what) {
    try {
      std::string aside = data_->MoveAside(damaged, "broken");
      Log::Warningf("{} \"{}\" could not be read ({}); moved aside as {}", what, key, error, aside);
    } catch (const std::exception& e) {
      Log::Warningf("{} \"{}\" could not be read ({}) nor moved aside ({})", what, key, error, e.what());
    }
  };
  if (data_->Exists(file)) {
    if (TryFile(file, decode, error)) {
      known_good_.emplace(key);
      return true;
    }
    if (auto it = known_good_.find(key); it != known_good_.end()) known_good_.erase(it);
    putAside(file, "save");
  }
  if (!data_->Exists(backup)) return false;
  if (TryFile(backup, decode, error)) {
    Log::Warningf("save \"{}\" was read from its backup {}", key, backup);
    // The key is not marked good here. While the main file is absent, the next Write skips
    // KeepBackup and so leaves this backup in place.
    return true;
  }
  putAside(backup, "the backup of save");
  return false;
}

bool SaveStore::Delete(std::string_view key) {
  // Both deletions run before the || below; a backup left behind would bring the save back on the
  // next Read.
  bool a = data_->Delete(FileOf(key));
  bool b = data_->Delete(BackupOf(key));
  if (auto it = known_good_.find(key); it != known_good_.end()) known_good_.erase(it);
  return a || b;
}

}  // namespace engine
