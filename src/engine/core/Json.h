/*
 * Maps C++ values to JSON and back by choosing a form from the static type at compile time. Encode
 * and Decode are matching chains of type tests; for a type with a field list they hand the writer
 * or reader itself to that list, which calls operator() for each field and so comes back to Encode
 * or Decode. The writer tracks the object being filled in current_, the reader uses frames_ for
 * the object being read and path_ for error places. Both remember shared objects for as long as
 * they live, so one graph should go through one writer or one reader.
 */
#pragma once
// JSON through the field lists (see Reflected.h). Objects keep their key order. Shared objects are
// written once with "$id" and later as {"$ref": id}, so a graph reads back with the same sharing;
// objects held through a Reflected base carry "$type". The reader refuses unknown fields and wrong
// types with a FieldError whose text names the place ("recipeDic[2].name: expected a string"); a
// missing field keeps the value the object was made with.
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflected.h"
#include "engine/core/Types.h"

namespace engine {

using Json = nlohmann::ordered_json;

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fields is tried on a non-const object, since one list serves both reading and writing; the
// writer therefore casts const away before calling it.
template <class T>
concept HasFields = requires(T& t, JsonWriter& w) {
  t.Fields(w);
};

template <class T>
concept IsReflected = std::derived_from<T, Reflected>;

/// Extension slots let higher layers hang their context (scene paths for references) on a reader or
/// writer without the core knowing their types.
class JsonExtensions {
 public:
  template <class X>
  void Set(X* x) {
    // The key is exactly the type named in Set, so Get must name that same type and not a base of
    // it. The pointer is not owned, and a second Set for a type replaces the first.
    slots_[std::type_index(typeid(X))] = x;
  }
  template <class X>
  X* Get() const {
    auto it = slots_.find(std::type_index(typeid(X)));
    return it == slots_.end() ? nullptr : static_cast<X*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> slots_;
};

class JsonWriter : public JsonExtensions {
 public:
  /// Writes one field of the object being written.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    // Delegates have no JSON form and leave no key. Encoding a nested object moves current_, but
    // it is back in place before the assignment uses it.
    if constexpr (!IsDelegate<T>) (*current_)[std::string(name)] = Encode(value);
  }

  /// The whole object of `value`'s fields.
  template <class T>
  Json Write(const T& value) {
    return Encode(value);
  }

  template <class T>
  Json Encode(const T& value);

  /// Writes the fields of a Reflected object into a fresh JSON object (with "$type").
  Json EncodeReflected(const Reflected& value, bool withType);

 private:
  template <class T>
  Json EncodeObject(T& value) {
    Json out = Json::object();
    // Fields writes through current_, so the outer object's pointer is kept here and restored
    // afterwards.
    Json* saved = current_;
    current_ = &out;
    if constexpr (IsReflected<T>)
      value.WriteFields(*this);
    else
      value.Fields(*this);
    current_ = saved;
    return out;
  }

  Json* current_ = nullptr;
  // Ids of the objects already written, by address. The writer keeps none of them alive, so the
  // graph must live as long as the writer is in use.
  std::unordered_map<const void*, int> shared_;
  // Starts at 1 because the reader takes id 0 to mean "no id".
  int nextId_ = 1;
};

class JsonReader : public JsonExtensions {
 public:
  /// `where` names the source in errors (a file name, a record address).
  explicit JsonReader(std::string where = {}) : where_(std::move(where)) {}

  /// Reads one field of the object being read; absent fields keep their value.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if constexpr (!IsDelegate<T>) {
      Frame& f = frames_.back();
      // Noted even when the key is absent; CheckUnknown later compares the object's keys with this
      // list.
      f.seen.emplace_back(name);
      auto it = f.json->find(std::string(name));
      if (it == f.json->end()) return;
      // On the path only while the value is decoded, so that an error inside names this field.
      path_.emplace_back(std::string(name));
      Decode(*it, value);
      path_.pop_back();
    }
  }

  /// Reads `json` into `value`.
  template <class T>
  void Read(const Json& json, T& value) {
    Decode(json, value);
  }

  template <class T>
  void Decode(const Json& json, T& value);

  [[noreturn]] void Fail(std::string_view what) const;
  std::string Where() const;
  /// When false, unknown fields are skipped instead of refused.
  void SetStrict(bool strict) { strict_ = strict; }

  void ReadReflected(const Json& json, Reflected& value);

 private:
  // One object being read, with the field names asked for so far. Frames form a stack because a
  // field may hold another object; `json` points into the caller's document, which must outlive
  // the read.
  struct Frame {
    const Json* json;
    std::vector<std::string> seen;
  };
  template <class T>
  void DecodeObject(const Json& json, T& value) {
    if (!json.is_object()) Fail("expected an object");
    frames_.push_back({&json, {}});
    if constexpr (IsReflected<T>)
      value.ReadFields(*this);
    else
      value.Fields(*this);
    CheckUnknown();
    frames_.pop_back();
  }
  void CheckUnknown();
  // Refuses instead of wrapping: 300 or -1 for an 8-bit unsigned field is an error, and so is 1.0,
  // which JSON holds as a floating-point number.
  template <class I>
  I DecodeInteger(const Json& json) {
    if (!json.is_number_integer()) Fail("expected an integer");
    if constexpr (std::is_unsigned_v<I>) {
      // The library stores integers as signed or unsigned. Values above INT64_MAX exist only in
      // the unsigned form, so that form is read as such.
      if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v > std::numeric_limits<I>::max()) Fail("integer out of range");
        return static_cast<I>(v);
      }
      auto v = json.get<std::int64_t>();
      if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max())
        Fail("integer out of range");
      return static_cast<I>(v);
    } else {
      // Checked before the signed read, where 2^63 would turn into a negative number and could
      // pass the range test.
      if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail("integer out of range");
      auto v = json.get<std::int64_t>();
      if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
        Fail("integer out of range");
      return static_cast<I>(v);
    }
  }
  template <class T>
  std::shared_ptr<T> DecodeShared(const Json& json);

  std::string where_;
  std::vector<std::string> path_;
  std::vector<Frame> frames_;
  // Objects read so far, by "$id". Reflected ones have a map of their own, since their common base
  // allows a checked cast to the type a "$ref" expects.
  std::unordered_map<int, std::shared_ptr<void>> shared_;
  std::unordered_map<int, std::shared_ptr<Reflected>> sharedReflected_;
  bool strict_ = true;
};

// ---- customisation: a type may provide these two free functions, found by argument lookup:
//   Json StewEncode(JsonWriter&, const T&);   void StewDecode(JsonReader&, const Json&, T&);
template <class T>
concept HasCustomJson = requires(JsonWriter& w, JsonReader& r, const Json& j, T& t) {
  { StewEncode(w, std::as_const(t)) } -> std::convertible_to<Json>;
  // Both functions must exist: a type with only one of them is treated by the built-in rules.
  StewDecode(r, j, t);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// OrderedMap counts as a map, so it shares the map branches of Encode and Decode with std::map.
template <class K, class V, class H>
struct IsMap<OrderedMap<K, V, H>> : std::true_type {};
template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, T, Q>> : std::true_type {};

// The first matching branch wins, so a type's own StewEncode goes before any built-in form. Decode
// tests in the same order; a form added to one needs its partner in the other.
template <class T>
Json JsonWriter::Encode(const T& value) {
  if constexpr (HasCustomJson<T>) {
    return StewEncode(*this, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    // Stored as the number, so renumbering an enumeration changes what existing files mean.
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsGlmVec<T>::value) {
    Json out = Json::array();
    for (glm::length_t i = 0; i < T::length(); ++i) out.push_back(value[i]);
    return out;
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    Json out = Json::array();
    for (const auto& e : value) out.push_back(Encode(e));
    return out;
  } else if constexpr (IsOptional<T>::value) {
    return value ? Encode(*value) : Json(nullptr);
  } else if constexpr (IsMap<T>::value) {
    // String keys read as an object; other keys as [key, value] pairs.
    using K = std::remove_cvref_t<decltype(value.begin()->first)>;
    // A map from 1 to "a" becomes [[1, "a"]], because JSON object keys can only be strings.
    if constexpr (std::is_same_v<K, std::string>) {
      Json out = Json::object();
      for (const auto& [k, v] : value) out[k] = Encode(v);
      return out;
    } else {
      Json out = Json::array();
      for (const auto& [k, v] : value) out.push_back(Json::array({Encode(k), Encode(v)}));
      return out;
    }
  } else if constexpr (IsShared<T>::value) {
    using E = typename IsShared<T>::Element;
    if (!value) return nullptr;
    const void* key = value.get();
    if (auto it = shared_.find(key); it != shared_.end()) return Json{{"$ref", it->second}};
    int id = nextId_++;
    // Recorded before the fields are written, so a cycle back to this object yields a "$ref" and
    // not endless recursion.
    shared_.emplace(key, id);
    Json out;
    if constexpr (IsReflected<E>) {
      // The pointer may hold a derived type, so the type name is written for the reader to make
      // the same one.
      out = EncodeReflected(*value, true);
    } else {
      out = EncodeObject(const_cast<E&>(*value));
    }
    // Built afresh so that "$id" comes first, ahead of "$type" and the fields.
    Json tagged = Json{{"$id", id}};
    for (auto& [k, v] : out.items()) tagged[k] = v;
    return tagged;
  } else if constexpr (IsReflected<T>) {
    // Held by value, the type is fixed by the field, so no "$type" is needed.
    return EncodeReflected(value, false);
  } else if constexpr (HasFields<T>) {
    return EncodeObject(const_cast<T&>(value));
  } else {
    // Depends on T, so it stops compilation only when a type reaches this branch.
    static_assert(sizeof(T) == 0, "type has no field list");
  }
}

template <class T>
void JsonReader::Decode(const Json& json, T& value) {
  if constexpr (HasCustomJson<T>) {
    StewDecode(*this, json, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail("expected true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(DecodeInteger<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_integral_v<T>) {
    value = DecodeInteger<T>(json);
  } else if constexpr (std::is_floating_point_v<T>) {
    // Integers pass as well: 3 reads as 3.0.
    if (!json.is_number()) Fail("expected a number");
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail("expected a string");
    value = json.get<std::string>();
  } else if constexpr (IsGlmVec<T>::value) {
    if (!json.is_array() || json.size() != static_cast<size_t>(T::length()))
      Fail("expected an array of " + std::to_string(T::length()) + " numbers");
    for (glm::length_t i = 0; i < T::length(); ++i) {
      path_.push_back("[" + std::to_string(i) + "]");
      Decode(json[static_cast<size_t>(i)], value[i]);
      path_.pop_back();
    }
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    if (!json.is_array()) Fail("expected an array");
    if constexpr (IsVector<T>::value) {
      // Clearing first makes every element new. With resize alone, old elements would remain and
      // lend their values to fields missing from the JSON.
      value.clear();
      value.resize(json.size());
    } else if (json.size() != value.size()) {
      Fail("expected " + std::to_string(value.size()) + " items");
    }
    for (size_t i = 0; i < json.size(); ++i) {
      path_.push_back("[" + std::to_string(i) + "]");
      Decode(json[i], value[i]);
      path_.pop_back();
    }
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      value.reset();
    } else {
      // A new value replaces any held before, so missing fields get their defaults.
      value.emplace();
      Decode(json, *value);
    }
  } else if constexpr (IsMap<T>::value) {
    using K = std::remove_cvref_t<decltype(value.begin()->first)>;
    using V = std::remove_cvref_t<decltype(value.begin()->second)>;
    // The JSON replaces the whole map; nothing is merged with earlier entries.
    value = T{};
    auto put = [&](K key, V v) {
      // Picks the insertion call the container offers: Add for one that has it, emplace for
      // std::map. Either way a repeated key is an error, not an overwrite.
      if constexpr (IsMap<T>::value && requires { value.Add(key, std::move(v)); }) {
        if (value.Contains(key)) Fail("key appears twice");
        value.Add(key, std::move(v));
      } else {
        if (!value.emplace(std::move(key), std::move(v)).second) Fail("key appears twice");
      }
    };
    if constexpr (std::is_same_v<K, std::string>) {
      if (!json.is_object()) Fail("expected an object");
      for (auto& [k, j] : json.items()) {
        path_.push_back(k);
        V v{};
        Decode(j, v);
        put(k, std::move(v));
        path_.pop_back();
      }
    } else {
      if (!json.is_array()) Fail("expected an array of [key, value] pairs");
      for (size_t i = 0; i < json.size(); ++i) {
        path_.push_back("[" + std::to_string(i) + "]");
        const Json& pair = json[i];
        if (!pair.is_array() || pair.size() != 2) Fail("expected a [key, value] pair");
        K k{};
        V v{};
        Decode(pair[0], k);
        // Key and value share the path "[i]", so an error in either names the pair.
        Decode(pair[1], v);
        put(std::move(k), std::move(v));
        path_.pop_back();
      }
    }
  } else if constexpr (IsShared<T>::value) {
    value = DecodeShared<typename IsShared<T>::Element>(json);
  } else if constexpr (IsReflected<T>) {
    ReadReflected(json, value);
  } else if constexpr (HasFields<T>) {
    DecodeObject(json, value);
  } else {
    static_assert(sizeof(T) == 0, "type has no field list");
  }
}

// Returns null for JSON null, the object read earlier for a "$ref", and otherwise a new object
// filled from the fields.
template <class T>
std::shared_ptr<T> JsonReader::DecodeShared(const Json& json) {
  if (json.is_null()) return nullptr;
  if (!json.is_object()) Fail("expected an object or null");
  // A "$ref" is settled by itself; other keys beside it are not looked at.
  if (auto ref = json.find("$ref"); ref != json.end()) {
    if (!ref->is_number_integer()) Fail("$ref must be an integer");
    int id = ref->get<int>();
    if constexpr (IsReflected<T>) {
      auto it = sharedReflected_.find(id);
      // Only objects already met can be named, so "$id" has to come before its "$ref" in reading
      // order.
      if (it == sharedReflected_.end()) Fail("$ref " + std::to_string(id) + " names no earlier object");
      // The id may belong to an object of another class; the cast then gives null and the read
      // fails.
      auto cast = std::dynamic_pointer_cast<T>(it->second);
      if (!cast) Fail("$ref " + std::to_string(id) + " is of another type");
      return cast;
    } else {
      auto it = shared_.find(id);
      if (it == shared_.end()) Fail("$ref " + std::to_string(id) + " names no earlier object");
      return std::static_pointer_cast<T>(it->second);
    }
  }
  // Stays 0 without an "$id", and the object is then not recorded for later references.
  int id = 0;
  if (auto idIt = json.find("$id"); idIt != json.end()) {
    if (!idIt->is_number_integer()) Fail("$id must be an integer");
    id = idIt->get<int>();
  }
  if constexpr (IsReflected<T>) {
    std::shared_ptr<T> made;
    if (auto type = json.find("$type"); type != json.end()) {
      if (!type->is_string()) Fail("$type must be a string");
      auto base = Types::Create(type->get<std::string>());
      if (!base) Fail("unknown type \"" + type->get<std::string>() + "\"");
      // The named type exists but must also be T or derive from it.
      made = std::dynamic_pointer_cast<T>(base);
      if (!made) Fail("type \"" + type->get<std::string>() + "\" does not fit here");
    } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      // Without "$type" the object is a plain T, which works only if T can be made with no
      // arguments.
      made = std::make_shared<T>();
    } else {
      Fail("missing $type");
    }
    if (id) sharedReflected_[id] = made;  // before the fields: a cycle may point back here
    ReadReflected(json, *made);
    return made;
  } else {
    auto made = std::make_shared<T>();
    // Recorded before its fields for the same reason: a reference from inside gets this object
    // while it is still partly filled.
    if (id) shared_[id] = made;
    DecodeObject(json, *made);
    return made;
  }
}

/// Reads a whole file; errors name the file. Throws FieldError.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
