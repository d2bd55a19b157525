#pragma once
// Test packages of configuration records: each record is written as a file with its catalogue entry,
// and an engine reads the package. The game's types are registered once.
#include <string>
#include <vector>

#include "StewPaths.h"
#include "app/Registration.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "engine/storage/StorageTestSupport.h"

namespace stewtest {

inline void RegisterGameTypesOnce() {
  static const bool done = [] {
    app::RegisterTypes();
    return true;
  }();
  (void)done;
}

class RecordPackage {
 public:
  RecordPackage() { RegisterGameTypesOnce(); }

  /// Adds a record file at config/<file> under `address`; entries keep the order they were added.
  void Add(const std::string& file, const std::string& address, const std::string& type, engine::Json record,
           std::vector<std::string> labels = {}) {
    folder_.Write("config/" + file, record.dump());
    engine::Json entry{{"type", type}, {"file", "config/" + file}, {"labels", labels}};
    if (!index_.contains(address))
      index_[address] = entry;
    else if (index_[address].is_array())
      index_[address].push_back(entry);
    else
      index_[address] = engine::Json::array({index_[address], entry});
    folder_.Write("catalogue.json", index_.dump());
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  ScratchFolder folder_;
  engine::Json index_ = engine::Json::object();
};

/// An engine over a package folder (the baked content unless given another), with a scratch data folder.
struct GameEngine {
  explicit GameEngine(const std::filesystem::path& package = STEW_PACKAGE_DIR) {
    RegisterGameTypesOnce();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .dataDir = data.Path(), .packageDir = package, .fixedFrameTime = 1.0 / 60, .headless = true});
  }
  ScratchFolder data;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace stewtest
