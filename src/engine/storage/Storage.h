#pragma once
// The engine's two folders: the writable data folder (saves, preferences, the log) and the read-only
// package folder (baked content), from EngineSettings. An unset folder refuses every use.
#include "engine/scene/Engine.h"
#include "engine/storage/Folder.h"

namespace engine {

class Storage : public Module {
 public:
  explicit Storage(Engine& engine);

  Folder& Data() { return data_; }
  const Folder& Package() const { return package_; }

 private:
  Folder data_;
  Folder package_;
};

}  // namespace engine
