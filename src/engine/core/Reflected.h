#pragma once
// The one field list per type. A type lists its fields once, in a template member:
//
//   struct Dish { int id = 0; std::string name;
//     template <class V> void Fields(V& v) { v("id", id); v("name", name); } };
//
// That list serves templates, records, the save, JSON and field copies. Types that are held through a
// base pointer derive from Reflected and say STEW_REFLECT(Type, Base) so that the writer records the
// concrete type and the reader makes it again (include engine/core/Json.h where the macro is used).
// A type without fields of its own may leave out `Fields`.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter;
class JsonReader;

class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual std::string_view TypeName() const = 0;
  virtual void WriteFields(JsonWriter&) const {}
  virtual void ReadFields(JsonReader&) {}
};

namespace detail {
template <class T, class V>
void VisitFields(T& t, V& v) {
  if constexpr (requires { t.Fields(v); }) t.Fields(v);
}
}  // namespace detail

}  // namespace engine

/// Inside a class derived (directly or not) from engine::Reflected with a `Fields` template.
#define STEW_REFLECT(Type, Base)                                   \
 public:                                                           \
  static constexpr std::string_view kTypeName = #Type;             \
  std::string_view TypeName() const override { return kTypeName; } \
  void WriteFields(::engine::JsonWriter& w) const override {       \
    Base::WriteFields(w);                                          \
    ::engine::detail::VisitFields(*const_cast<Type*>(this), w);    \
  }                                                                \
  void ReadFields(::engine::JsonReader& r) override {              \
    Base::ReadFields(r);                                           \
    ::engine::detail::VisitFields(*this, r);                       \
  }
