/*
 * Maps addresses to typed files listed in the package's index, and loads and instantiates them on
 * request. The constructor reads the index and hooks a dispatcher to the scene's updates, which
 * drives it. Loaded assets are shared through a cache until the next Reload.
 */
#include "engine/assets/Catalogue.h"

#include "engine/storage/Storage.h"

namespace engine {

Catalogue::Catalogue(Engine& engine)
    : engine_(&engine), dispatcher_(std::make_shared<detail::Dispatcher>(engine)) {
  // The listener holds only a weak pointer, so it does not keep the dispatcher alive and does
  // nothing once the catalogue has let it go.
  std::weak_ptr<detail::Dispatcher> weak = dispatcher_;
  engine.GetScene().UpdateListeners().Connect([weak](float) {
    if (auto d = weak.lock()) d->Update();
  });
  Reload();
}

void Catalogue::Reload() {
  entries_.clear();
  // The next request loads afresh, while assets already handed out live on through their shared
  // pointers.
  cache_.clear();
  const Folder& package = engine_->Get<Storage>().Package();
  // A package without an index is allowed and leaves the catalogue empty, with no error logged.
  if (package.Root().empty() || !package.Exists(kIndexFile)) return;
  std::string where = package.Resolve(kIndexFile).string();
  try {
    Json index = ReadJsonFile(package.Resolve(kIndexFile));
    if (!index.is_object()) throw FieldError(where + ": expected an object of addresses");
    // Entries collect here and replace the real list only after the whole index has been read, so
    // one bad entry leaves the catalogue empty and not half filled.
    std::vector<Entry> read;
    auto add = [&](const std::string& address, const Json& j) {
      std::string at = where + ": " + address;
      if (!j.is_object()) throw FieldError(at + ": expected {\"type\", \"file\", \"labels\"}");
      Entry e{address, {}, {}, {}};
      for (auto& [key, value] : j.items()) {
        if (key == "type" && value.is_string()) {
          e.type = value.get<std::string>();
        } else if (key == "file" && value.is_string()) {
          e.file = value.get<std::string>();
        } else if (key == "labels" && value.is_array()) {
          for (auto& l : value) {
            if (!l.is_string()) throw FieldError(at + ": labels: expected strings");
            e.labels.push_back(l.get<std::string>());
          }
        } else {
          throw FieldError(at + ": unexpected \"" + key + "\"");
        }
      }
      if (e.type.empty() || e.file.empty()) throw FieldError(at + ": needs a type and a file");
      read.push_back(std::move(e));
    };
    for (auto& [address, value] : index.items()) {
      // An array puts several entries under one address, for instance one file for each of two
      // types.
      if (value.is_array())
        for (auto& one : value) add(address, one);
      else
        add(address, value);
    }
    entries_ = std::move(read);
  } catch (const std::exception& e) {
    Log::Errorf("the catalogue is empty: {}", e.what());
  }
}

bool Catalogue::FitsRecord(const Entry& e, bool (*cast)(const Reflected&)) const {
  auto it = probes_.find(e.type);
  // One probe object is made per type name and kept for later casts. A null result is kept too, so
  // a type that cannot be created is tried only once and never fits.
  if (it == probes_.end()) it = probes_.emplace(e.type, Types::Create(e.type)).first;
  return it->second && cast(*it->second);
}

std::shared_ptr<const void> Catalogue::Cached(const Entry& e,
                                              const std::function<std::shared_ptr<const void>()>& make) {
  // The type is part of the key because one address can hold entries of several types.
  auto key = std::pair(e.address, e.type);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  // If make throws, nothing is stored and the next request tries again.
  auto made = make();
  cache_.emplace(key, made);
  return made;
}

Json Catalogue::ReadJson(const Entry& e) const {
  return ReadJsonFile(engine_->Get<Storage>().Package().Resolve(e.file));
}

std::string Catalogue::ReadText(const Entry& e) const {
  try {
    return engine_->Get<Storage>().Package().ReadText(e.file);
  } catch (const StorageError& err) {
    throw AssetError(err.what());
  }
}

Handle<Ref<SceneObject>> Catalogue::InstantiateAsync(const std::string& address, SceneObject* parent) {
  Ref<SceneObject> under(parent);
  // Remembers that a parent was asked for. Without it, a parent destroyed before the work runs
  // would look like no parent at all, and the object would be made without one instead of failing.
  bool hasParent = parent != nullptr;
  return Start<Ref<SceneObject>>([this, address, under, hasParent] {
    auto tmpl = LoadNow<Template>(Pick<Template>(address));
    if (hasParent && (!under || under->IsDestroyed()))
      throw AssetError("\"" + address + "\": the parent is gone");
    return Ref<SceneObject>(&Instantiate(*tmpl, under.GetOrNull()));
  });
}

}  // namespace engine
