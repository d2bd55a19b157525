/*
 * Builds both folders from the engine settings; the flag is true for the data folder only.
 */
#include "engine/storage/Storage.h"

namespace engine {

Storage::Storage(Engine& engine)
    : data_(engine.Settings().dataDir, true), package_(engine.Settings().packageDir, false) {}

}  // namespace engine
