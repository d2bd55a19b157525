/*
 * Loads atlas descriptions from JSON on first use and hands out shared sprites by address. Find
 * splits the address and asks Load for the atlas, which comes from the cache or is parsed from its
 * file. In saved data a sprite is just its address: StewEncode writes it, and StewDecode looks it
 * up again through Find.
 */
#include "engine/render/Atlases.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Pages loaded again after SetFolder get new ids rather than their old ones.
std::atomic<int> nextPageId{1};

// A missing key gives the fallback, but an array of the wrong length throws, which makes Load
// discard the whole atlas.
template <class V>
V ReadVec(const Json& json, const char* key, V fallback) {
  auto it = json.find(key);
  if (it == json.end()) return fallback;
  if (!it->is_array() || it->size() != static_cast<size_t>(V::length()))
    throw FieldError(std::string(key) + ": expected " + std::to_string(V::length()) + " numbers");
  V out;
  for (glm::length_t i = 0; i < V::length(); ++i)
    out[i] = (*it)[static_cast<size_t>(i)].get<typename V::value_type>();
  return out;
}
}  // namespace

Atlases::Atlases(Engine& engine) : folder_(engine.Settings().packageDir / "atlases") {}

void Atlases::SetFolder(std::filesystem::path folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
  // The same names may now mean other files, and an address missing before may warn again.
  atlases_.clear();
  warned_.clear();
}

const Atlases::Atlas& Atlases::Load(const std::string& name) {
  if (auto it = atlases_.find(name); it != atlases_.end()) return it->second;
  // The entry is made before the file is read, so a missing or broken atlas stays cached as empty
  // and is not tried again until SetFolder. Later insertions leave the reference valid, as
  // unordered_map does not move its elements.
  Atlas& atlas = atlases_[name];
  auto file = folder_ / (name + ".json");
  if (!std::filesystem::exists(file)) return atlas;
  try {
    Json json = ReadJsonFile(file);
    // Built aside and moved in only when complete, so an error halfway leaves the atlas empty, not
    // half filled.
    Atlas loaded;
    for (const Json& p : json.at("pages")) {
      auto page = std::make_shared<AtlasPage>();
      page->file = (folder_ / p.at("file").get<std::string>()).string();
      page->size = ReadVec(p, "size", glm::ivec2(0));
      if (page->size.x <= 0 || page->size.y <= 0) throw FieldError("page size must be positive");
      page->id = nextPageId++;
      loaded.pages.push_back(std::move(page));
    }
    for (auto& [frameName, f] : json.at("frames").items()) {
      auto sprite = std::make_shared<Sprite>();
      sprite->address = name + "/" + frameName;
      int pageIndex = f.value("page", 0);
      if (pageIndex < 0 || pageIndex >= static_cast<int>(loaded.pages.size()))
        throw FieldError("frame " + frameName + ": no page " + std::to_string(pageIndex));
      sprite->page = loaded.pages[static_cast<size_t>(pageIndex)];
      // The rect is x, y, width, height in page pixels: {64, 32, 32, 16} on a 256 x 256 page gives
      // the uv {0.25, 0.1875, 0.375, 0.125}.
      glm::vec4 rect = ReadVec(f, "rect", glm::vec4(0));
      glm::vec2 pageSize(sprite->page->size);
      // The PNG's first row is the texture's v = 0, so the bottom of a frame has the larger v.
      sprite->uv = {rect.x / pageSize.x, (rect.y + rect.w) / pageSize.y, (rect.x + rect.z) / pageSize.x,
                    rect.y / pageSize.y};
      sprite->size = {rect.z, rect.w};
      sprite->pivot = ReadVec(f, "pivot", glm::vec2(0.5f));
      sprite->border = ReadVec(f, "border", glm::vec4(0));
      sprite->pixelsPerUnit = f.value("ppu", 1.0f);
      if (sprite->pixelsPerUnit <= 0) throw FieldError("frame " + frameName + ": ppu must be positive");
      loaded.order.push_back(frameName);
      loaded.frames.emplace(frameName, std::move(sprite));
    }
    atlas = std::move(loaded);
  } catch (const std::exception& e) {
    std::string what = e.what();
    Log::Error(what.starts_with(file.string()) ? what : file.string() + ": " + what);
  }
  return atlas;
}

SpriteRef Atlases::Find(std::string_view address) {
  std::lock_guard lock(mutex_);
  std::string full(address);
  // Only the first slash splits: "ui/icons/a" is frame "icons/a" of atlas "ui". An address without
  // a slash finds nothing.
  size_t slash = full.find('/');
  if (slash != std::string::npos) {
    const Atlas& atlas = Load(full.substr(0, slash));
    if (auto it = atlas.frames.find(full.substr(slash + 1)); it != atlas.frames.end()) return it->second;
  }
  if (warned_.insert(full).second) Log::Warningf("no sprite \"{}\"", full);
  return nullptr;
}

std::vector<std::string> Atlases::FrameNames(std::string_view atlas) {
  return Load(std::string(atlas)).order;
}

Json StewEncode(JsonWriter&, const SpriteRef& sprite) {
  return sprite ? Json(sprite->address) : Json(nullptr);
}

void StewDecode(JsonReader& reader, const Json& json, SpriteRef& sprite) {
  // Null comes before the engine check, so it can be read with no engine running.
  if (json.is_null()) {
    sprite = nullptr;
    return;
  }
  if (!json.is_string()) reader.Fail("expected a sprite address or null");
  if (!Engine::HasCurrent()) reader.Fail("sprites need a running engine");
  sprite = Engine::Current().Get<Atlases>().Find(json.get<std::string>());
}

}  // namespace engine
