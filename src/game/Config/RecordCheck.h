#pragma once
// The package's check of configuration records: each record file is read through its field list (an
// unknown field or a wrong type fails), its id must be its address and appear once per kind, and every
// id it refers to must name a record of the right type. Failures throw, naming the file, or for a
// record split out of a kind file (its "$source"), that file and the record's id.
#include <filesystem>
#include <stdexcept>

#include "engine/scene/Engine.h"

namespace game {

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Checks every record of the engine's catalogue, reading the files from `packageDir`.
void CheckConfigRecords(engine::Engine& engine, const std::filesystem::path& packageDir);

}  // namespace game
