#pragma once
// The one field list per type. A type lists its fields once, in a template member:
//
//   struct Dish { int id = 0; std::string name;
//     template <class V> void Fields(V& v) { v("id", id); v("name", name); } };
//
// That list serves templates, records, the save, JSON and field copies. Types that are held through a
// base pointer derive from Reflected and say STEW_REFLECT(Type, Base) so that the writer records the
// concrete type and the reader makes it again (include engine/core/Json.h where the macro is used).
// A type without fields of its own may leave out `Fields`. A list may name delegates (std::function):
// field copies carry them, while JSON and the object files, which hold data, pass them by.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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

template <class T>
struct IsDelegateType : std::false_type {};
template <class R, class... A>
struct IsDelegateType<std::function<R(A...)>> : std::true_type {};
/// A callback field: copied by field copies, passed by in stored forms.
template <class T>
concept IsDelegate = IsDelegateType<std::remove_cv_t<T>>::value;

namespace detail {
template <class T, class V>
void VisitFields(T& t, V& v) {
  if constexpr (requires { t.Fields(v); }) t.Fields(v);
}
/// The fields of a Reflected type's bases, outermost first (nothing for Reflected itself).
template <class Base, class T, class V>
void VisitBaseFields(T& t, V& v) {
  if constexpr (requires(Base & b) { b.Base::AllFields(v); }) static_cast<Base&>(t).Base::AllFields(v);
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
  }                                                                \
  /* Every field, bases first. */                                  \
  template <class V>                                               \
  void AllFields(V& v) {                                           \
    ::engine::detail::VisitBaseFields<Base>(*this, v);             \
    ::engine::detail::VisitFields(*this, v);                       \
  }
