/*
 * Holds the parts of the JSON reader and writer that need no templates: Reflected objects, the
 * unknown-field check, error texts and file loading. The reader's stacks, frames_ and path_,
 * supply what CheckUnknown and Where report.
 */
#include "engine/core/Json.h"

#include <fstream>
#include <sstream>

namespace engine {

Json JsonWriter::EncodeReflected(const Reflected& value, bool withType) {
  Json out = Json::object();
  if (withType) out["$type"] = std::string(value.TypeName());
  // Objects nest, so the outer object's target is put back once this one's fields are written.
  Json* saved = current_;
  current_ = &out;
  value.WriteFields(*this);
  current_ = saved;
  return out;
}

void JsonReader::ReadReflected(const Json& json, Reflected& value) {
  if (!json.is_object()) Fail("expected an object");
  frames_.push_back({&json, {}});
  value.ReadFields(*this);
  // Must follow ReadFields, which fills the frame's list of seen names, and come before the pop
  // that discards it.
  CheckUnknown();
  frames_.pop_back();
}

void JsonReader::CheckUnknown() {
  if (!strict_) return;
  Frame& f = frames_.back();
  for (auto& [key, v] : f.json->items()) {
    // Keys such as "$id" and "$type" belong to the format, not to a field list.
    if (!key.empty() && key[0] == '$') continue;
    bool known = false;
    for (auto& s : f.seen) known = known || s == key;
    if (!known) Fail("unknown field \"" + key + "\"");
  }
}

std::string JsonReader::Where() const {
  std::string out = where_;
  std::string path;
  for (auto& p : path_) {
    // An index joins without a dot: "items", "[2]", "name" become "items[2].name".
    if (!path.empty() && p[0] != '[') path += '.';
    path += p;
  }
  if (!path.empty()) out += out.empty() ? path : ": " + path;
  return out;
}

void JsonReader::Fail(std::string_view what) const {
  std::string where = Where();
  throw FieldError(where.empty() ? std::string(what) : where + ": " + std::string(what));
}

Json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FieldError(file.string() + ": cannot be read");
  std::stringstream buf;
  buf << in.rdbuf();
  try {
    return Json::parse(buf.str());
  } catch (const Json::parse_error& e) {
    throw FieldError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
}

}  // namespace engine
