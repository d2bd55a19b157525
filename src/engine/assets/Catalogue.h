#pragma once
// The catalogue: assets by address and type. One address may hold assets of several types side by side
// (role 5, item 5 and dialogue 5); asking for a base type finds its subclasses. Kinds: templates, text,
// and reflected records. Loads complete on a later frame (see Handle.h): the files are read on the main
// thread in the first update phase after the request, so a run with a fixed frame time repeats. Loaded
// assets are shared and kept until Release.
//
// The index is "<package>/catalogue.json", written by the content baker:
//
//   {"roles/5": {"type": "Role", "file": "config/roles/5.json", "labels": ["roles"]},
//    "5": [{"type": "Item", "file": "config/items/5.json", "labels": ["items"]},
//          {"type": "Dialogue", "file": "config/dialogues/5.json"}],
//    "ui/Title": {"type": "Template", "file": "templates/ui/Title.json"}}
//
// An address maps to one entry or a list of entries of different types. "type" is "Template", "Text",
// or the registered name of the record's type; "file" is relative to the package folder; "labels" may be
// left out. A missing index is an empty catalogue; a damaged one is an error in the log and an empty
// catalogue.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Handle.h"
#include "engine/assets/Records.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

class Catalogue : public Module {
 public:
  static constexpr const char* kIndexFile = "catalogue.json";

  struct Entry {
    std::string address;
    std::string type;
    std::string file;
    std::vector<std::string> labels;
  };

  explicit Catalogue(Engine& engine);

  /// Reads the index again and drops what was loaded.
  void Reload();
  const std::vector<Entry>& Entries() const { return entries_; }
  template <class T>
  bool Has(const std::string& address) const;

  template <class T>
  Handle<std::shared_ptr<const T>> Load(const std::string& address);
  /// Every asset with `label` that fits T, in index order: `perItem` runs for each, then `completed`,
  /// on the same later frame. Items that fail are logged and left out.
  template <class T>
  Handle<std::vector<std::shared_ptr<const T>>> LoadAll(
      const std::string& label, std::function<void(const std::shared_ptr<const T>&)> perItem,
      std::function<void(const std::vector<std::shared_ptr<const T>>&)> completed = {});
  /// Makes the template at `address` under `parent` (a root when null) on a later frame.
  Handle<Ref<SceneObject>> InstantiateAsync(const std::string& address, SceneObject* parent = nullptr);

  /// Forgets loaded assets; handles that hold them keep theirs.
  void Release() { cache_.clear(); }

 private:
  template <class T>
  bool Fits(const Entry& e) const;
  bool FitsRecord(const Entry& e, bool (*cast)(const Reflected&)) const;
  template <class T>
  const Entry& Pick(const std::string& address) const;
  template <class T>
  std::shared_ptr<const T> LoadNow(const Entry& e);
  std::shared_ptr<const void> Cached(const Entry& e,
                                     const std::function<std::shared_ptr<const void>()>& make);
  Json ReadJson(const Entry& e) const;
  std::string ReadText(const Entry& e) const;
  template <class R>
  Handle<R> Start(std::function<R()> work);

  Engine* engine_;
  std::shared_ptr<detail::Dispatcher> dispatcher_;
  std::vector<Entry> entries_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>> cache_;
  mutable std::map<std::string, std::shared_ptr<Reflected>, std::less<>> probes_;
};

template <class T>
bool Catalogue::Fits(const Entry& e) const {
  if constexpr (std::is_same_v<T, Template>) {
    return e.type == "Template";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return e.type == "Text";
  } else {
    static_assert(std::is_base_of_v<Reflected, T>, "the catalogue holds templates, text and records");
    return FitsRecord(e, [](const Reflected& r) { return dynamic_cast<const T*>(&r) != nullptr; });
  }
}

template <class T>
bool Catalogue::Has(const std::string& address) const {
  for (const Entry& e : entries_)
    if (e.address == address && Fits<T>(e)) return true;
  return false;
}

template <class T>
const Catalogue::Entry& Catalogue::Pick(const std::string& address) const {
  const Entry* found = nullptr;
  for (const Entry& e : entries_) {
    if (e.address != address || !Fits<T>(e)) continue;
    if (found)
      throw AssetError("\"" + address + "\" holds more than one asset of the type asked for (" + found->type +
                       ", " + e.type + ")");
    found = &e;
  }
  if (!found) throw AssetError("\"" + address + "\": no such asset of the type asked for");
  return *found;
}

template <class T>
std::shared_ptr<const T> Catalogue::LoadNow(const Entry& e) {
  auto made = Cached(e, [&]() -> std::shared_ptr<const void> {
    if constexpr (std::is_same_v<T, Template>) {
      return std::make_shared<const Template>(ReadJson(e), e.file);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return std::make_shared<const std::string>(ReadText(e));
    } else {
      std::shared_ptr<const Reflected> r = ReadRecord<Reflected>(ReadJson(e), e.file, e.type);
      return r;
    }
  });
  if constexpr (std::is_same_v<T, Template> || std::is_same_v<T, std::string>) {
    return std::static_pointer_cast<const T>(made);
  } else {
    auto r = std::static_pointer_cast<const Reflected>(made);
    auto t = std::dynamic_pointer_cast<const T>(r);
    if (!t) throw AssetError(e.file + ": holds a " + std::string(r->TypeName()) + ", not the type asked for");
    return t;
  }
}

template <class R>
Handle<R> Catalogue::Start(std::function<R()> work) {
  auto state = std::make_shared<typename Handle<R>::State>();
  state->work = std::move(work);
  state->dispatcher = dispatcher_;
  dispatcher_->Add(state);
  return Handle<R>(state);
}

template <class T>
Handle<std::shared_ptr<const T>> Catalogue::Load(const std::string& address) {
  return Start<std::shared_ptr<const T>>([this, address] { return LoadNow<T>(Pick<T>(address)); });
}

template <class T>
Handle<std::vector<std::shared_ptr<const T>>> Catalogue::LoadAll(
    const std::string& label, std::function<void(const std::shared_ptr<const T>&)> perItem,
    std::function<void(const std::vector<std::shared_ptr<const T>>&)> completed) {
  using List = std::vector<std::shared_ptr<const T>>;
  auto handle = Start<List>([this, label] {
    List out;
    for (const Entry& e : entries_) {
      bool labelled = false;
      for (auto& l : e.labels) labelled = labelled || l == label;
      if (!labelled || !Fits<T>(e)) continue;
      try {
        out.push_back(LoadNow<T>(e));
      } catch (const std::exception& ex) {
        Log::Error(ex.what());
      }
    }
    return out;
  });
  handle.OnCompleted([perItem = std::move(perItem), completed = std::move(completed)](const Handle<List>& h) {
    if (h.Failed()) return;
    for (auto& item : h.Result())
      if (perItem) perItem(item);
    if (completed) completed(h.Result());
  });
  return handle;
}

}  // namespace engine
