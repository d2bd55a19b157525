#pragma once
// A reference to a configuration record, kept as the record's id: its JSON is the id (or null for none),
// and the record is found again in the catalogue on first use. Records give their address through
// `T::AddressOf(id)` (the id in decimal unless the kind says otherwise).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace game {

/// Set on a JsonWriter, it hears of every reference written, so a check can resolve them all.
struct RefCollector {
  struct Seen {
    std::string type;     // the kind referred to
    std::string address;  // where it should be
    std::function<bool(engine::Catalogue&)> exists;
  };
  std::vector<Seen> seen;
};

template <class T>
class CfgRef {
 public:
  CfgRef() = default;
  explicit CfgRef(int id) : id_(id) {}
  explicit CfgRef(std::shared_ptr<const T> record) : id_(record ? record->RecordId() : 0), record_(record) {}

  int Id() const { return id_; }
  bool IsSet() const { return id_ != 0 || record_ != nullptr; }
  std::string Address() const { return T::AddressOf(id_); }

  /// The record, loaded from the current engine's catalogue on first use; null when unset, missing or
  /// unreadable (logged).
  std::shared_ptr<const T> Get() const {
    if (record_ || !IsSet()) return record_;
    auto& catalogue = engine::Engine::Current().Get<engine::Catalogue>();
    if (!catalogue.Has<T>(Address())) return nullptr;
    try {
      record_ = catalogue.Load<T>(Address()).WaitForCompletion();
    } catch (const engine::AssetError& e) {
      engine::Log::Error(e.what());
    }
    return record_;
  }
  const T* operator->() const { return Get().get(); }

  friend bool operator==(const CfgRef& a, const CfgRef& b) { return a.id_ == b.id_; }

 private:
  int id_ = 0;
  mutable std::shared_ptr<const T> record_;
};

template <class T>
engine::Json StewEncode(engine::JsonWriter& w, const CfgRef<T>& ref) {
  if (!ref.IsSet()) return nullptr;
  if (auto* collector = w.Get<RefCollector>()) {
    std::string address = ref.Address();
    collector->seen.push_back(
        {std::string(T::kTypeName), address, [address](engine::Catalogue& c) { return c.Has<T>(address); }});
  }
  return ref.Id();
}

template <class T>
void StewDecode(engine::JsonReader& r, const engine::Json& json, CfgRef<T>& ref) {
  if (json.is_null()) {
    ref = CfgRef<T>();
    return;
  }
  if (!json.is_number_integer()) r.Fail("expected a record id");
  ref = CfgRef<T>(json.get<int>());
}

}  // namespace game
