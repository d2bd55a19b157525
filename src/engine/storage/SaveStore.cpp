#include "engine/storage/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {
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
    if (decode) decode(json, file);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

void SaveStore::Write(std::string_view key, const Json& json, const Decoder& check) {
  std::string file = FileOf(key), backup = BackupOf(key);
  if (data_->Exists(file)) {
    std::string error;
    if (known_good_.count(key) || TryFile(file, check, error)) {
      data_->WriteText(backup, data_->ReadText(file));
    } else {
      std::string aside = data_->MoveAside(file, "broken");
      Log::Warningf("save \"{}\" could not be read ({}); moved aside as {}", key, error, aside);
    }
  }
  data_->WriteText(file, json.dump(1, ' ', false, Json::error_handler_t::replace));
  known_good_.emplace(key);
}

bool SaveStore::Read(std::string_view key, const Decoder& decode) {
  std::string file = FileOf(key), backup = BackupOf(key);
  std::string error;
  if (data_->Exists(file)) {
    if (TryFile(file, decode, error)) {
      known_good_.emplace(key);
      return true;
    }
    if (auto it = known_good_.find(key); it != known_good_.end()) known_good_.erase(it);
    std::string aside = data_->MoveAside(file, "broken");
    Log::Warningf("save \"{}\" could not be read ({}); moved aside as {}", key, error, aside);
  }
  if (!data_->Exists(backup)) return false;
  if (TryFile(backup, decode, error)) {
    Log::Warningf("save \"{}\" was read from its backup {}", key, backup);
    return true;
  }
  Log::Warningf("the backup of save \"{}\" could not be read either ({}); it stays as {}", key, error,
                backup);
  return false;
}

bool SaveStore::Delete(std::string_view key) {
  bool a = data_->Delete(FileOf(key));
  bool b = data_->Delete(BackupOf(key));
  if (auto it = known_good_.find(key); it != known_good_.end()) known_good_.erase(it);
  return a || b;
}

}  // namespace engine
