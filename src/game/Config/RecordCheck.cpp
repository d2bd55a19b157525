/*
 * Walks the catalogue once and takes a record through reading, its id, its analysis range and its
 * references, in that order. The owners map lives across the whole loop, which is how an id
 * repeated in another file is found. The first failure throws and ends the check.
 */
#include "game/Config/RecordCheck.h"

#include <map>
#include <string>
#include <utility>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Records.h"
#include "game/Config/Configs.h"

namespace game {

void CheckConfigRecords(engine::Engine& engine, const std::filesystem::path& packageDir) {
  auto& catalogue = engine.Get<engine::Catalogue>();
  std::map<std::pair<std::string, int>, std::string> owners;  // (kind, id) -> file
  for (const auto& entry : catalogue.Entries()) {
    if (entry.type == "Template" || entry.type == "Text") continue;
    engine::Json json = engine::ReadJsonFile(packageDir / entry.file);
    // A record split out of a kind file is named by that file and its id, as its author knows it.
    std::string file = entry.file;
    // Has to come before ReadRecord, since json is moved into that call.
    if (json.is_object() && json.contains("$source") && json["$source"].is_string())
      file = json["$source"].get<std::string>() + " (record " + entry.address + ")";
    std::shared_ptr<engine::Reflected> read;
    try {
      read = engine::ReadRecord<engine::Reflected>(std::move(json), file, entry.type);
    } catch (const std::exception& e) {
      std::string what = e.what();
      // rfind(file, 0) == 0 tests for a prefix, so a message that already opens with the file name
      // doesn't get it twice.
      throw RecordError(what.rfind(file, 0) == 0 ? what : file + ": " + what);
    }
    auto record = std::dynamic_pointer_cast<ConfigRecord>(read);
    if (!record) throw RecordError(file + ": " + entry.type + " is not a configuration record");
    int id = record->RecordId();
    if (id >= 0) {
      // The slash matters: id 7 fits "Assets/Data/Skill/7" but not "Assets/Data/Skill/17".
      if (entry.address != std::to_string(id) && !entry.address.ends_with("/" + std::to_string(id)))
        throw RecordError(file + ": id " + std::to_string(id) + " differs from its address \"" +
                          entry.address + "\"");
      // emplace leaves an existing entry alone, so on a repeat `it` points to the earlier owner.
      auto [it, fresh] = owners.emplace(std::make_pair(std::string(record->Kind()), id), file);
      if (!fresh)
        throw RecordError(file + ": " + std::string(record->Kind()) + " id " + std::to_string(id) +
                          " is already taken by " + it->second);
    }
    // An analysable item yields analyzeCount results, drawn from its range: at least one, so that its
    // analysis ends.
    if (auto* item = dynamic_cast<const ItemConfig*>(record.get()); item && item->type == ItemType::解析物) {
      if (item->analyzeMinCount < 1 || item->analyzeMinCount > item->analyzeMaxCount)
        throw RecordError(file + ": 解析物 analyzeMinCount " + std::to_string(item->analyzeMinCount) +
                          " must be at least 1 and at most analyzeMaxCount " +
                          std::to_string(item->analyzeMaxCount));
    }
    // The record is encoded just for its side effect: the collector hears of the references that
    // are set, and the JSON is dropped. A new collector per record ties a failure to the right
    // file. Targets are looked up in the catalogue, so they may come later in the loop.
    RefCollector refs;
    engine::JsonWriter writer;
    writer.Set(&refs);
    writer.EncodeReflected(*record, false);
    for (const auto& ref : refs.seen)
      if (!ref.exists(catalogue))
        throw RecordError(file + ": refers to " + ref.type + " \"" + ref.address +
                          "\", which does not exist");
  }
}

}  // namespace game
