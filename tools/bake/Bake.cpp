#include "Bake.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "Art.h"
#include "Files.h"
#include "Sound.h"

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Bumped whenever the baker's output for the same sources changes, so fingerprints from before it lapse.
constexpr const char* kBakeVersion = "bake-1";

TemplateCheck& InstalledCheck() {
  static TemplateCheck check;
  return check;
}

std::string Relative(const fs::path& file, const fs::path& base) {
  return file.lexically_relative(base).generic_string();
}

// A fingerprint of the files (names and bytes) that make one output.
std::string Fingerprint(const std::vector<fs::path>& files, const fs::path& base, const std::string& salt) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  };
  mix(kBakeVersion);
  mix(salt);
  for (const fs::path& f : files) {
    mix(Relative(f, base));
    mix(ReadFile(f));
  }
  return fmt::format("{:016x}", h);
}

class Fingerprints {
 public:
  explicit Fingerprints(fs::path dir) : dir_(std::move(dir)) {
    if (!dir_.empty()) fs::create_directories(dir_);
  }
  /// True when `key` was baked from the same sources and its outputs are all still there.
  bool Fresh(const std::string& key, const std::string& print, const fs::path& outDir) const {
    if (dir_.empty() || !fs::exists(dir_ / key)) return false;
    std::string text = ReadFile(dir_ / key);
    std::size_t newline = text.find('\n');
    if (newline == std::string::npos || text.substr(0, newline) != print) return false;
    std::size_t at = newline + 1;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      if (!fs::exists(outDir / text.substr(at, end - at))) return false;
      at = end + 1;
    }
    return true;
  }
  std::vector<std::string> Outputs(const std::string& key) const {
    std::vector<std::string> out;
    std::string text = ReadFile(dir_ / key);
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }
  void Record(const std::string& key, const std::string& print,
              const std::vector<std::string>& outputs) const {
    if (dir_.empty()) return;
    std::string text = print + "\n";
    for (const auto& o : outputs) text += o + "\n";
    WriteFileAtomically(dir_ / key, text);
  }

 private:
  fs::path dir_;
};

// One file of the package's config/: a source file copied as it is, or a record split out of a kind file.
struct ConfigFile {
  std::string relative;  // below config/
  fs::path origin;       // the source file
  std::string where;     // how errors name it: the source file, and the record for a split one
  json document;         // as parsed, for the catalogue
  std::string text;      // the generated file; empty when the source is copied as it is
};

// A kind file holds "records" or "$id"; a single-record file holds neither.
bool IsKindFile(const json& document) {
  return document.is_object() && (document.contains("records") || document.contains("$id"));
}

json CheckedLabels(const json& labels, const std::string& where) {
  if (!labels.is_array() ||
      !std::all_of(labels.begin(), labels.end(), [](const json& l) { return l.is_string(); })) {
    throw BakeError(fmt::format("{}: $labels is a list of strings", where));
  }
  return labels;
}

// Splits a kind file {"$type", "$labels"?, "$id"?, "records": [...]} into one package file per record,
// each as a single-record file would be, with "$source" naming the kind file. With "$id" a record's id
// (a whole number in that field) is its address; without it each record gives its own "$address".
std::vector<ConfigFile> SplitKindFile(const fs::path& file, const fs::path& configDir) {
  const std::string where = file.string();
  ordered_json kind = ordered_json::parse(ReadFile(file));
  for (const auto& [key, value] : kind.items()) {
    if (key != "$type" && key != "$labels" && key != "$id" && key != "records")
      throw BakeError(fmt::format("{}: unknown key \"{}\" in a kind file", where, key));
  }
  if (!kind.contains("$type") || !kind["$type"].is_string() || kind["$type"].get<std::string>().empty())
    throw BakeError(fmt::format("{}: a kind file names its records' $type", where));
  if (kind.contains("$id") && (!kind["$id"].is_string() || kind["$id"].get<std::string>().empty()))
    throw BakeError(fmt::format("{}: $id names the field that holds each record's id", where));
  if (!kind["records"].is_array())
    throw BakeError(fmt::format("{}: \"records\" is a list of records", where));
  json kindLabels = kind.contains("$labels") ? CheckedLabels(kind["$labels"], where) : json::array();
  const std::string idField = kind.value("$id", "");
  std::string relative = Relative(file, configDir);
  const std::string folder = relative.substr(0, relative.size() - 5);  // without ".json"
  const std::string source = "config/" + relative;

  std::vector<ConfigFile> out;
  std::map<std::string, std::size_t> taken;  // address -> index in records
  const ordered_json& records = kind["records"];
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ordered_json& record = records[i];
    std::string at = fmt::format("{} (records[{}])", where, i);
    if (!record.is_object()) throw BakeError(fmt::format("{}: a record is an object", at));
    std::string address;
    if (!idField.empty()) {
      if (!record.contains(idField)) throw BakeError(fmt::format("{}: has no id field \"{}\"", at, idField));
      const ordered_json& id = record[idField];
      if (!id.is_number_integer() || id.get<std::int64_t>() < 0)
        throw BakeError(fmt::format("{}: id field \"{}\" is a whole number, not {}", at, idField, id.dump()));
      address = std::to_string(id.get<std::int64_t>());
    } else {
      if (!record.contains("$address") || !record["$address"].is_string() ||
          record["$address"].get<std::string>().empty())
        throw BakeError(fmt::format("{}: has no $address (the kind has no $id)", at));
      address = record["$address"].get<std::string>();
    }
    at = fmt::format("{} (record {})", where, address);
    auto [it, fresh] = taken.emplace(address, i);
    if (!fresh)
      throw BakeError(
          fmt::format("{}: a second record with this id (the first is records[{}])", at, it->second));

    json labels = kindLabels;
    ordered_json fields = ordered_json::object();
    for (const auto& [key, value] : record.items()) {
      if (key == "$labels") {
        for (const json& l : CheckedLabels(json::parse(value.dump()), at))
          if (std::find(labels.begin(), labels.end(), l) == labels.end()) labels.push_back(l);
      } else if (key == "$address" && idField.empty()) {
        continue;
      } else if (!key.empty() && key[0] == '$') {
        throw BakeError(fmt::format("{}: a record holds no \"{}\"", at, key));
      } else {
        fields[key] = value;
      }
    }
    ordered_json generated = {{"$type", kind["$type"]}, {"$address", address}};
    if (!labels.empty()) generated["$labels"] = labels;
    generated["$source"] = source;
    generated.update(fields);
    std::string text = generated.dump(2) + "\n";
    out.push_back({fmt::format("{}/{}.json", folder, address), file, at, json::parse(text), text});
  }
  return out;
}

// Every file the package's config/ will hold, from `source`/config; throws on a fault in a kind file or
// when two sources make the same package file.
std::vector<ConfigFile> ReadConfig(const fs::path& source) {
  fs::path configDir = source / "config";
  std::vector<ConfigFile> files;
  for (const fs::path& file : SortedFilesBelow(configDir, ".json")) {
    json document = ParseJsonFile(file);
    if (IsKindFile(document)) {
      for (ConfigFile& f : SplitKindFile(file, configDir)) files.push_back(std::move(f));
    } else {
      files.push_back({Relative(file, configDir), file, file.string(), std::move(document), ""});
    }
  }
  std::map<std::string, const ConfigFile*> made;
  for (const ConfigFile& f : files) {
    auto [it, fresh] = made.emplace(f.relative, &f);
    if (!fresh) {
      // Named from the split record's side, whichever of the two came first.
      const ConfigFile& first = f.text.empty() ? *it->second : f;
      const ConfigFile& second = &first == &f ? *it->second : f;
      throw BakeError(fmt::format("{}: makes config/{}, as {} does", first.where, f.relative, second.where));
    }
  }
  return files;
}

// Removes files of `dir` that this bake did not make (sources that were deleted or renamed).
void Prune(const fs::path& dir, const std::set<std::string>& keep) {
  if (!fs::is_directory(dir)) return;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && !keep.count(entry.path().filename().string())) fs::remove(entry.path());
  }
}

void BakeArt(const BakeOptions& o) {
  fs::path art = o.source / "art";
  fs::path outDir = o.out / "atlases";
  fs::create_directories(outDir);
  Fingerprints prints(o.cache.empty() ? fs::path() : o.cache / "atlases");
  std::set<std::string> keep;
  if (fs::is_directory(art)) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(art)) {
      if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
      std::string atlas = folder.filename().string();
      std::string print = Fingerprint(SortedFiles(folder, ""), art, o.salt);
      std::vector<std::string> written;
      if (prints.Fresh(atlas, print, outDir)) {
        written = prints.Outputs(atlas);
      } else {
        written = BakeAtlas(folder, outDir);
        prints.Record(atlas, print, written);
      }
      keep.insert(written.begin(), written.end());
    }
  }
  Prune(outDir, keep);
}

void BakeAudio(const BakeOptions& o) {
  fs::path audio = o.source / "audio";
  fs::path outDir = o.out / "audio";
  fs::create_directories(outDir);
  Fingerprints prints(o.cache.empty() ? fs::path() : o.cache / "audio");
  std::set<std::string> keep;
  const std::string suffix = ".sound.json";
  for (const fs::path& recipe : SortedFiles(audio, suffix)) {
    std::string file = recipe.filename().string();
    std::string wav = file.substr(0, file.size() - suffix.size()) + ".wav";
    std::string print = Fingerprint({recipe}, audio, o.salt);
    if (!prints.Fresh(wav, print, outDir)) {
      BakeSound(recipe, outDir / wav);
      prints.Record(wav, print, {wav});
    }
    keep.insert(wav);
  }
  Prune(outDir, keep);
}

}  // namespace

void SetTemplateCheck(TemplateCheck check) { InstalledCheck() = std::move(check); }

void CheckTemplate(const fs::path& file, const json& document) {
  // Deeper checking of templates against the game's registered types plugs in here: the app installs
  // a check built on its template loader, which fails on an unknown type or field or a dangling path.
  if (InstalledCheck()) InstalledCheck()(file, document);
}

void BakeData(const fs::path& source, const fs::path& out) {
  // JSON folders; templates and scenes also go through the template check.
  const std::vector<std::string> folders = {"scenes", "templates", "resources"};
  // Parse and check everything before touching the package, so a failure leaves the last good copy.
  for (const std::string& folder : folders) {
    for (const fs::path& file : SortedFilesBelow(source / folder, ".json")) {
      json document = ParseJsonFile(file);
      if (folder == "scenes" || folder == "templates") CheckTemplate(file, document);
    }
  }
  std::vector<ConfigFile> config = ReadConfig(source);
  auto copyFolder = [&](const std::string& folder, const std::string& suffix) {
    fs::path from = source / folder;
    fs::path to = out / folder;
    fs::remove_all(to);
    for (const fs::path& file : SortedFilesBelow(from, suffix)) {
      fs::path target = to / file.lexically_relative(from);
      fs::create_directories(target.parent_path());
      fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    }
  };
  for (const std::string& folder : folders) copyFolder(folder, ".json");
  fs::remove_all(out / "config");
  for (const ConfigFile& f : config) {
    fs::path target = out / "config" / f.relative;
    fs::create_directories(target.parent_path());
    if (f.text.empty())
      fs::copy_file(f.origin, target, fs::copy_options::overwrite_existing);
    else
      WriteFileAtomically(target, f.text);
  }
  copyFolder("shaders", "");  // compiled by the renderer at run time
}

ordered_json BuildCatalogue(const fs::path& source) {
  struct Entry {
    std::string type;
    std::string file;
    json labels;
  };
  std::map<std::string, std::vector<Entry>> byAddress;
  std::map<std::pair<std::string, std::string>, std::string> seen;  // (address, type) -> file
  auto add = [&](const json& document, const std::string& where, const std::string& folder,
                 const std::string& relative) {
    std::string address = relative.substr(0, relative.size() - 5);
    std::string type = "Template";
    json labels = json::array();
    if (document.is_object()) {
      if (document.contains("$address")) {
        if (!document["$address"].is_string() || document["$address"].get<std::string>().empty()) {
          throw BakeError(fmt::format("{}: $address is a non-empty string", where));
        }
        address = document["$address"].get<std::string>();
      }
      if (document.contains("$type")) {
        if (!document["$type"].is_string()) throw BakeError(fmt::format("{}: $type is a string", where));
        type = document["$type"].get<std::string>();
      }
      if (document.contains("$labels")) labels = CheckedLabels(document["$labels"], where);
    }
    auto [it, fresh] = seen.emplace(std::make_pair(address, type), where);
    if (!fresh) {
      throw BakeError(fmt::format("{}: address '{}' of type {} is already taken by {}", where, address, type,
                                  it->second));
    }
    byAddress[address].push_back({type, fmt::format("{}/{}", folder, relative), labels});
  };
  for (const ConfigFile& f : ReadConfig(source)) add(f.document, f.where, "config", f.relative);
  fs::path templates = source / "templates";
  for (const fs::path& file : SortedFilesBelow(templates, ".json"))
    add(ParseJsonFile(file), file.string(), "templates", Relative(file, templates));
  ordered_json catalogue = ordered_json::object();
  for (const auto& [address, entries] : byAddress) {
    auto make = [](const Entry& e) {
      return ordered_json{{"type", e.type}, {"file", e.file}, {"labels", e.labels}};
    };
    if (entries.size() == 1) {
      catalogue[address] = make(entries[0]);
    } else {
      ordered_json list = ordered_json::array();
      for (const Entry& e : entries) list.push_back(make(e));
      catalogue[address] = list;
    }
  }
  return catalogue;
}

void BakeContent(const BakeOptions& o) {
  if (!fs::is_directory(o.source)) throw BakeError(fmt::format("{}: no content folder", o.source.string()));
  fs::create_directories(o.out);
  BakeData(o.source, o.out);
  WriteFileAtomically(o.out / "catalogue.json", BuildCatalogue(o.source).dump(1) + "\n");
  BakeArt(o);
  BakeAudio(o);
}

}  // namespace bake
