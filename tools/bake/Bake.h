#pragma once
// The content baker turns content/ (text sources) into the package folder the game reads:
//   art/<atlas>/*.svg            -> atlases/<atlas>_<n>.png + atlases/<atlas>.json   (see Art.h)
//   audio/<name>.sound.json      -> audio/<name>.wav                                (see Sound.h)
//   scenes/, templates/, resources/ -> copied as they are, once every JSON file parses (and, for
//                                scenes/ and templates/, passes CheckTemplate)
//   config/<kind>.json           -> config/<kind>/<id>.json for each record of a kind file
//     {"$type": T, "$labels": [...]?, "$id": "<id field>"?, "records": [{...}, ...]}, each as a
//     single-record file with "$address" = the id and "$source" = "config/<kind>.json"; other config/
//     files are copied as they are
//   shaders/                     -> copied as they are
//   config/, templates/          -> catalogue.json, the index of addressable assets:
//     {"<address>": {"type": "<$type, else Template>", "file": "config/items/apple.json", "labels": [...]}}
//   The address is the path below config/ or templates/ without ".json", unless the file's top-level
//   object holds "$address"; "$labels" gives the labels (else none). Where files of different types share
//   an address, its value is a list of such entries; the same address and type twice fails the bake.
// Frames of figures: a drawing <figure>.svg with <figure>.clips.json beside it gives the frame <figure>
// (as drawn) and <figure><Clip>_<i> for pose i (from 0) of each clip; a recolour <R> gives <R> and
// <R><Clip>_<i> likewise.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "BakeError.h"

namespace bake {

struct BakeOptions {
  std::filesystem::path source;  // content/
  std::filesystem::path out;     // the package folder
  /// Where fingerprints of baked atlases and sounds are kept, so unchanged ones are skipped; empty bakes all.
  std::filesystem::path cache;
  /// Mixed into the fingerprints: the baker's own identity, so a new baker bakes everything again.
  std::string salt;
};

/// Checks one template (or scene) against the game's registered types. It must throw BakeError naming
/// `file` for an unknown type or field or a dangling reference.
using TemplateCheck = std::function<void(const std::filesystem::path& file, const nlohmann::json& document)>;

/// Installs the deeper check of templates and scenes; the default accepts every file that parses.
void SetTemplateCheck(TemplateCheck check);

/// The plug point itself: runs the installed check on one parsed file of templates/ or scenes/.
void CheckTemplate(const std::filesystem::path& file, const nlohmann::json& document);

/// Bakes everything; throws BakeError, whose message names the file at fault, on the first failure.
void BakeContent(const BakeOptions& options);

/// Checks and copies scenes/, templates/, config/ (splitting kind files), resources/ and shaders/ into
/// `out`, replacing what was there; when any file fails, nothing is copied.
void BakeData(const std::filesystem::path& source, const std::filesystem::path& out);

/// The catalogue index of `source`'s config/ (as split) and templates/ (the format is above).
nlohmann::ordered_json BuildCatalogue(const std::filesystem::path& source);

}  // namespace bake
