#pragma once
// Reflected records from JSON: an object whose "$type" names a registered type (or, without one, the
// type asked for). Keys that start with '$' are the catalogue's and are skipped.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Types.h"

namespace engine {

/// Throws FieldError naming `source` when the record does not fit T.
template <class T>
std::shared_ptr<T> ReadRecord(Json json, const std::string& source, const std::string& defaultType = {}) {
  if (!json.is_object()) throw FieldError(source + ": expected an object");
  if (!json.contains("$type") && !defaultType.empty()) json["$type"] = defaultType;
  json.erase("$id");
  std::shared_ptr<T> out;
  JsonReader r(source);
  r.Read(json, out);
  return out;
}

}  // namespace engine
