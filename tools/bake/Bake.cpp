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
  const std::vector<std::string> folders = {"scenes", "templates", "config", "resources"};
  // Parse and check everything before touching the package, so a failure leaves the last good copy.
  for (const std::string& folder : folders) {
    for (const fs::path& file : SortedFilesBelow(source / folder, ".json")) {
      json document = ParseJsonFile(file);
      if (folder == "scenes" || folder == "templates") CheckTemplate(file, document);
    }
  }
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
  for (const char* folder : {"config", "templates"}) {
    fs::path top = source / folder;
    for (const fs::path& file : SortedFilesBelow(top, ".json")) {
      json document = ParseJsonFile(file);
      std::string where = file.string();
      std::string relative = Relative(file, top);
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
        if (document.contains("$labels")) {
          labels = document["$labels"];
          if (!labels.is_array() ||
              !std::all_of(labels.begin(), labels.end(), [](const json& l) { return l.is_string(); })) {
            throw BakeError(fmt::format("{}: $labels is a list of strings", where));
          }
        }
      }
      auto [it, fresh] = seen.emplace(std::make_pair(address, type), where);
      if (!fresh) {
        throw BakeError(fmt::format("{}: address '{}' of type {} is already taken by {}", where, address,
                                    type, it->second));
      }
      byAddress[address].push_back({type, fmt::format("{}/{}", folder, relative), labels});
    }
  }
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
