#pragma once
// Object graphs in the binary object-graph record format (header, library, class records with member
// names and types, strings, references, nulls, arrays, end marker), through the field lists: members
// keep their own primitive types, maps are dictionary system classes, and shared objects are written
// once and then referenced. Reading turns the records into the JSON form of the fields and hands it to
// the same strict reader that JSON files go through.
//
// The reader bounds every length and count by the bytes left, refuses records this game never writes,
// and accepts only the expected root class, the game's registered types and plain records of our own
// library. Every refusal throws NrbfError.
#include <cxxabi.h>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace framework::nrbf {

class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The library every class record of ours names.
inline constexpr std::string_view kLibraryName = "Stewpot";
/// The class of objects that only their JSON form describes.
inline constexpr std::string_view kRecordClass = "Stewpot.Record";

/// The record class name of a root of type T: its registered name, else its C++ name with dots.
template <class T>
std::string ClassNameOf() {
  if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : typeid(T).name();
    std::free(raw);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
  }
}

// Record, member and primitive type codes of the format.
enum Record : std::uint8_t {
  kHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};
enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};
enum Primitive : std::uint8_t {
  kBoolean = 1,
  kByte = 2,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

/// The system class of maps; its name carries the key and value types, as the format's own does.
inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kStringName = "System.String";

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Scalar T>
constexpr std::uint8_t PrimitiveCode() {
  if constexpr (std::is_enum_v<T>) {
    return PrimitiveCode<std::underlying_type_t<T>>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return kBoolean;
  } else if constexpr (std::is_floating_point_v<T>) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    return sizeof(T) == 4 ? kSingle : kDouble;
  } else if constexpr (std::is_signed_v<T>) {
    return sizeof(T) == 1 ? kSByte : sizeof(T) == 2 ? kInt16 : sizeof(T) == 4 ? kInt32 : kInt64;
  } else {
    return sizeof(T) == 1 ? kByte : sizeof(T) == 2 ? kUInt16 : sizeof(T) == 4 ? kUInt32 : kUInt64;
  }
}

/// The system type name of a primitive code.
constexpr std::string_view PrimitiveName(std::uint8_t code) {
  switch (code) {
    case kBoolean:
      return "System.Boolean";
    case kByte:
      return "System.Byte";
    case kDouble:
      return "System.Double";
    case kInt16:
      return "System.Int16";
    case kInt32:
      return "System.Int32";
    case kInt64:
      return "System.Int64";
    case kSByte:
      return "System.SByte";
    case kSingle:
      return "System.Single";
    case kUInt16:
      return "System.UInt16";
    case kUInt32:
      return "System.UInt32";
    default:
      return "System.UInt64";
  }
}

/// Writes a graph through the field lists, with each member's own type. Objects held through a
/// Reflected base and types with their own JSON form go through their JSON form, all through one
/// JSON writer. Limit: a plain shared object reached both from there and from outside is written twice.
class GraphWriter {
 public:
  template <class T>
  Bytes Root(const T& value) {
    Begin();
    if constexpr (engine::IsReflected<T>)
      JsonObject(json_.EncodeReflected(value, false), ClassNameOf<T>(), kRootId);
    else
      Class(value, ClassNameOf<T>(), kRootId);
    return End();
  }

  /// One member of the object being written.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    if constexpr (!engine::IsDelegate<T>)
      members_->push_back({std::string(name), TypeOf<T>(), [this, &value] { MemberValue(value); }});
  }

  static constexpr std::int32_t kRootId = 1;
  static constexpr std::int32_t kLibraryId = 2;

 private:
  struct TypeInfo {
    std::uint8_t binaryType = kObject;
    std::uint8_t primitive = 0;  // for primitives and primitive arrays
    std::string className;       // for classes and system classes
  };
  struct Member {
    std::string name;
    TypeInfo type;
    std::function<void()> write;
  };

  template <class T>
  static TypeInfo TypeOf() {
    using engine::IsArray, engine::IsVector, engine::IsMap, engine::IsShared, engine::IsGlmVec;
    if constexpr (engine::HasCustomJson<T>) {
      return {kObject, 0, {}};
    } else if constexpr (Scalar<T>) {
      return {kPrimitive, PrimitiveCode<T>(), {}};
    } else if constexpr (std::is_same_v<T, std::string>) {
      return {kString, 0, {}};
    } else if constexpr (IsGlmVec<T>::value) {
      return {kPrimitiveArray, PrimitiveCode<typename T::value_type>(), {}};
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
      using E = typename T::value_type;
      if constexpr (Scalar<E> && !engine::HasCustomJson<E>)
        return {kPrimitiveArray, PrimitiveCode<E>(), {}};
      else if constexpr (std::is_same_v<E, std::string>)
        return {kStringArray, 0, {}};
      else
        return {kObjectArray, 0, {}};
    } else if constexpr (IsMap<T>::value) {
      return {kSystemClass, 0, DictionaryName<T>()};
    } else if constexpr (IsShared<T>::value) {
      using E = typename IsShared<T>::Element;
      if constexpr (engine::IsReflected<E>)
        return {kObject, 0, {}};
      else
        return {kClass, 0, ClassNameOf<E>()};
    } else if constexpr (engine::IsReflected<T> || engine::HasFields<T>) {
      return {kClass, 0, ClassNameOf<T>()};
    } else {
      return {kObject, 0, {}};  // optional
    }
  }
  /// A type's name inside a map's class name.
  template <class T>
  static std::string NameOf() {
    TypeInfo t = TypeOf<T>();
    if (t.binaryType == kString) return std::string(kStringName);
    if (t.binaryType == kPrimitive) return std::string(PrimitiveName(t.primitive));
    if (!t.className.empty()) return t.className;
    return "System.Object";
  }
  template <class M>
  static std::string DictionaryName() {
    using K = std::remove_cvref_t<decltype(std::declval<M&>().begin()->first)>;
    using V = std::remove_cvref_t<decltype(std::declval<M&>().begin()->second)>;
    return std::string(kDictionary) + "[[" + NameOf<K>() + "],[" + NameOf<V>() + "]]";
  }

  template <class T>
  void MemberValue(const T& value) {
    if constexpr (Scalar<T> && !engine::HasCustomJson<T>)
      Raw(value);
    else
      Value(value);
  }

  template <Scalar T>
  void Raw(T value) {
    if constexpr (std::is_enum_v<T>) {
      Raw(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      U8(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, float>) {
      Le(std::bit_cast<std::uint32_t>(value), 4);
    } else if constexpr (std::is_same_v<T, double>) {
      Le(std::bit_cast<std::uint64_t>(value), 8);
    } else {
      Le(static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T)));
    }
  }

  /// A value as a record of its own.
  template <class T>
  void Value(const T& value) {
    using engine::IsArray, engine::IsVector, engine::IsMap, engine::IsShared, engine::IsGlmVec,
        engine::IsOptional;
    if constexpr (engine::HasCustomJson<T>) {
      JsonValue(json_.Encode(value));
    } else if constexpr (Scalar<T>) {
      U8(kMemberPrimitiveTyped);
      U8(PrimitiveCode<T>());
      Raw(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      String(value);
    } else if constexpr (IsGlmVec<T>::value) {
      PrimitiveArrayHead(static_cast<std::int32_t>(T::length()), PrimitiveCode<typename T::value_type>());
      for (glm::length_t i = 0; i < T::length(); ++i) Raw(value[i]);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
      using E = typename T::value_type;
      if constexpr (Scalar<E> && !engine::HasCustomJson<E>) {
        PrimitiveArrayHead(static_cast<std::int32_t>(value.size()), PrimitiveCode<E>());
        for (const auto& e : value) Raw(e);
      } else {
        ArrayHead(static_cast<std::int32_t>(value.size()), TypeOf<E>());
        for (const auto& e : value) Value(e);
      }
    } else if constexpr (IsOptional<T>::value) {
      if (value)
        Value(*value);
      else
        U8(kObjectNull);
    } else if constexpr (IsMap<T>::value) {
      Map(value);
    } else if constexpr (IsShared<T>::value) {
      using E = typename IsShared<T>::Element;
      if constexpr (engine::IsReflected<E>) {
        // One JSON writer for every such object keeps their sharing, among them and inside them.
        JsonValue(json_.Encode(value));
      } else {
        if (!value) return U8(kObjectNull);
        if (auto it = shared_.find(value.get()); it != shared_.end()) {
          U8(kMemberReference);
          return I32(it->second);
        }
        std::int32_t id = NewId();
        shared_.emplace(value.get(), id);
        Class(*value, ClassNameOf<E>(), id);
      }
    } else if constexpr (engine::IsReflected<T>) {
      JsonObject(json_.EncodeReflected(value, false), value.TypeName(), NewId());
    } else if constexpr (engine::HasFields<T>) {
      Class(value, ClassNameOf<T>(), NewId());
    } else {
      static_assert(sizeof(T) == 0, "type has no field list");
    }
  }

  template <class T>
  void Class(const T& value, std::string_view name, std::int32_t id) {
    std::vector<Member> members;
    std::vector<Member>* saved = members_;
    members_ = &members;
    const_cast<T&>(value).Fields(*this);
    members_ = saved;
    ClassHead(kClassWithMembersAndTypes, id, name, members);
    for (auto& m : members) m.write();
  }

  template <class M>
  void Map(const M& map) {
    using K = std::remove_cvref_t<decltype(map.begin()->first)>;
    using V = std::remove_cvref_t<decltype(map.begin()->second)>;
    std::int32_t count = 0;
    for ([[maybe_unused]] const auto& kv : map) ++count;
    std::vector<Member> members;
    members.push_back({"Version", {kPrimitive, kInt32, {}}, [this, count] { Raw(count); }});
    members.push_back({"KeyValuePairs", {kObjectArray, 0, {}}, [this, &map, count] {
                         std::string pair =
                             std::string(kKeyValuePair) + "[[" + NameOf<K>() + "],[" + NameOf<V>() + "]]";
                         ArrayHead(count, {kSystemClass, 0, pair});
                         for (const auto& [k, v] : map) {
                           std::vector<Member> kv;
                           kv.push_back({"key", TypeOf<K>(), [this, &k] { MemberValue(k); }});
                           kv.push_back({"value", TypeOf<V>(), [this, &v] { MemberValue(v); }});
                           ClassHead(kSystemClassWithMembersAndTypes, NewId(), pair, kv);
                           for (auto& m : kv) m.write();
                         }
                       }});
    ClassHead(kSystemClassWithMembersAndTypes, NewId(), DictionaryName<M>(), members);
    for (auto& m : members) m.write();
  }

  void Begin();
  Bytes End();
  void U8(std::uint8_t v) { out_.push_back(v); }
  void Le(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
  void Lps(std::string_view s);
  void String(std::string_view s);
  void TypeInfoOf(const TypeInfo& t);
  void ClassHead(std::uint8_t record, std::int32_t id, std::string_view name,
                 const std::vector<Member>& members);
  void ArrayHead(std::int32_t length, const TypeInfo& element);
  void PrimitiveArrayHead(std::int32_t length, std::uint8_t code);
  void JsonObject(const engine::Json& obj, std::string_view cls, std::int32_t id);
  void JsonValue(const engine::Json& v);
  void JsonScalar(const engine::Json& v, std::uint8_t code);
  std::int32_t NewId() { return next_++; }

  Bytes out_;
  std::int32_t next_ = kLibraryId + 1;
  std::vector<Member>* members_ = nullptr;
  std::unordered_map<const void*, std::int32_t> shared_;
  std::unordered_map<std::int64_t, std::int32_t> jsonIds_;
  engine::JsonWriter json_;
};

/// The JSON form of a graph again; throws NrbfError for damaged or foreign data.
engine::Json ReadGraph(ByteView bytes, std::string_view rootClass);

template <class T>
Bytes Serialize(const T& value) {
  return GraphWriter().Root(value);
}

template <class T>
T Deserialize(ByteView bytes) {
  engine::Json json = ReadGraph(bytes, ClassNameOf<T>());
  T value{};
  try {
    engine::JsonReader r("object graph");
    r.Read(json, value);
  } catch (const engine::FieldError& e) {
    throw NrbfError(e.what());
  }
  return value;
}

}  // namespace framework::nrbf
