#pragma once
// Enum fields that read and write as words. A table pairs each value with its name; JSON carries the
// name, and a reader also takes the value's integer (the older form). Anything else fails naming the
// words allowed. One line per enum, next to the enum:
//
//   STEW_ENUM_NAMES(ImageType, {ImageType::Simple, "simple"}, {ImageType::Sliced, "sliced"})
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Json.h"

namespace engine {

template <class E, size_t N>
using EnumTable = std::array<std::pair<E, std::string_view>, N>;

/// The value's name, or its integer when the table has none.
template <class E, size_t N>
Json EncodeEnum(const EnumTable<E, N>& table, E value) {
  for (const auto& [v, name] : table)
    if (v == value) return std::string(name);
  return static_cast<std::underlying_type_t<E>>(value);
}

/// "a", "b" or "c": the words a table allows.
template <class E, size_t N>
std::string EnumWords(const EnumTable<E, N>& table) {
  std::string out;
  for (size_t i = 0; i < N; ++i) {
    if (i) out += i + 1 == N ? " or " : ", ";
    out += '"';
    out += table[i].second;
    out += '"';
  }
  return out;
}

template <class E, size_t N>
void DecodeEnum(JsonReader& r, const Json& json, const EnumTable<E, N>& table, E& value) {
  if (json.is_string()) {
    const auto& word = json.get_ref<const std::string&>();
    for (const auto& [v, name] : table)
      if (name == word) {
        value = v;
        return;
      }
    r.Fail("unknown word \"" + word + "\"; expected " + EnumWords(table));
  }
  if (json.is_number_integer()) {
    for (const auto& [v, name] : table)
      if (json == static_cast<std::underlying_type_t<E>>(v)) {
        value = v;
        return;
      }
    r.Fail("no value " + json.dump() + "; expected " + EnumWords(table));
  }
  r.Fail("expected " + EnumWords(table));
}

}  // namespace engine

/// Declares the name table of `Type` and the JSON functions that use it (at namespace scope).
#define STEW_ENUM_NAMES(Type, ...)                                                                        \
  inline constexpr auto k##Type##Names = std::to_array<std::pair<Type, std::string_view>>({__VA_ARGS__}); \
  inline ::engine::Json StewEncode(::engine::JsonWriter&, const Type& v) {                                \
    return ::engine::EncodeEnum(k##Type##Names, v);                                                       \
  }                                                                                                       \
  inline void StewDecode(::engine::JsonReader& r, const ::engine::Json& j, Type& v) {                     \
    ::engine::DecodeEnum(r, j, k##Type##Names, v);                                                        \
  }
