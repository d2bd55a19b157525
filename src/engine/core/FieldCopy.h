#pragma once
// Field copies by name from one object into another, possibly of another type, straight through the two
// field lists (not through JSON, so what has no stored form is copied too). For each field of the
// source, the target field of the same name is looked up (none: the field is skipped):
//   - a delegate (std::function) gets the source value unchanged;
//   - a shared object with a field list is copied deeply: a null source makes the target null; an empty
//     target first receives a new object of the field's type; then the copy runs on the two objects;
//   - an object with a field list held by value: the copy runs on the two objects;
//   - every other value (numbers, strings, enumerations, containers, handles) gets the source value,
//     converted between number types (wrapping as integers do; a number no integer of the target can
//     hold is skipped); values of unrelated types are skipped.
// A Reflected type's list includes its bases' fields. The target's other fields keep their values.
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

namespace fieldcopy {

/// Visits every field of `t`, a Reflected type's bases included.
template <class T, class V>
void Visit(T& t, V& v) {
  if constexpr (IsReflected<T>)
    t.AllFields(v);
  else
    t.Fields(v);
}

template <class T>
concept Listed = HasFields<T> || IsReflected<T>;

class Source;
using Visitor = void (*)(const void* object, Source& into);

template <class T>
void VisitInto(const void* object, Source& into) {
  Visit(*const_cast<T*>(static_cast<const T*>(object)), into);
}

/// The fields of a source object, by name.
class Source {
 public:
  struct Field {
    std::string_view name;
    std::type_index type;
    const void* value;
    /// The object with a field list that the field holds (by value or shared), or null.
    const void* object = nullptr;
    Visitor visit = nullptr;
    bool shared = false;
    std::variant<std::monostate, std::int64_t, std::uint64_t, long double> number;
  };

  template <class T>
  void operator()(std::string_view name, const T& value) {
    Field f{name, typeid(T), &value};
    if constexpr (IsShared<T>::value) {
      using E = typename IsShared<T>::Element;
      if constexpr (Listed<E>) {
        f.shared = true;
        f.object = value.get();
        f.visit = &VisitInto<E>;
      }
    } else if constexpr (Listed<T>) {
      f.object = &value;
      f.visit = &VisitInto<T>;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if constexpr (std::is_signed_v<T>)
        f.number = static_cast<std::int64_t>(value);
      else
        f.number = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      f.number = static_cast<long double>(value);
    }
    fields_.push_back(f);
  }

  const Field* Find(std::string_view name) const {
    for (const Field& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }

 private:
  std::vector<Field> fields_;
};

template <class T>
void CopyInto(const Source::Field& from, T& to);

/// Writes the fields of `source` into the same-named fields of the object it visits.
class Target {
 public:
  explicit Target(const Source& source) : source_(source) {}
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (const Source::Field* f = source_.Find(name)) CopyInto(*f, value);
  }

 private:
  const Source& source_;
};

/// The copy between the object a field holds and `to`.
template <class T>
void CopyObject(const Source::Field& from, T& to) {
  Source fields;
  from.visit(from.object, fields);
  Target target(fields);
  Visit(to, target);
}

template <class T>
struct SharedListed : std::false_type {};
template <class E>
struct SharedListed<std::shared_ptr<E>> : std::bool_constant<Listed<E>> {};

template <class T>
void CopyInto(const Source::Field& from, T& to) {
  if constexpr (SharedListed<T>::value) {
    using E = typename IsShared<T>::Element;
    if (!from.shared) return;
    if (!from.object) {
      to = nullptr;
      return;
    }
    if (!to) {
      if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E>)
        to = std::make_shared<E>();
      else
        return;  // no object of the field's type can be made
    }
    CopyObject(from, *to);
  } else if constexpr (Listed<T> && !IsShared<T>::value) {
    if (from.object && !from.shared) CopyObject(from, to);
  } else {
    if (from.type == std::type_index(typeid(T))) {
      if constexpr (std::is_copy_assignable_v<T>) to = *static_cast<const T*>(from.value);
    } else if constexpr ((std::is_integral_v<T> || std::is_floating_point_v<T>)&&!std::is_same_v<T, bool>) {
      std::visit(
          [&to](auto n) {
            using N = decltype(n);
            if constexpr (std::is_same_v<N, long double> && std::is_integral_v<T>) {
              // A fraction or a number beyond the target's range has no integer to become.
              if (n >= static_cast<long double>(std::numeric_limits<T>::min()) &&
                  n <= static_cast<long double>(std::numeric_limits<T>::max()))
                to = static_cast<T>(n);
            } else if constexpr (!std::is_same_v<N, std::monostate>) {
              to = static_cast<T>(n);
            }
          },
          from.number);
    }
  }
}

}  // namespace fieldcopy

/// Copies the fields that `from` and `to` share by name, as above; `to`'s other fields stay.
template <class A, class B>
void CopyFields(const A& from, B& to) {
  fieldcopy::Source fields;
  fieldcopy::Visit(const_cast<A&>(from), fields);
  fieldcopy::Target target(fields);
  fieldcopy::Visit(to, target);
}

}  // namespace engine
