#pragma once
// Object graphs in the binary record format of the .NET-style object serialiser (header, library,
// class records with member names and types, strings, references, nulls, arrays, end marker), through
// the field lists: a value is written as the JSON form of its fields would be, and read back through
// the same strict reader. Shared objects stay shared (one class record, then member references).
//
// The reader bounds every length and count by the bytes left, refuses records this game never writes,
// and accepts only the expected root class, the game's registered types and plain records of our own
// library. Every refusal throws NrbfError.
#include <cxxabi.h>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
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
/// The class of records that carry no registered type name (plain structs, maps).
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

/// The graph of `root` (a JSON object as the field lists write it) as records.
Bytes WriteGraph(const engine::Json& root, std::string_view rootClass);
/// The JSON form again; throws NrbfError for damaged or foreign data.
engine::Json ReadGraph(ByteView bytes, std::string_view rootClass);

template <class T>
Bytes Serialize(const T& value) {
  engine::JsonWriter w;
  return WriteGraph(w.Write(value), ClassNameOf<T>());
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
