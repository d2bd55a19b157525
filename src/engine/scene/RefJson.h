#pragma once
// Ref<T> fields in JSON. Inside a template a reference is its target's path relative to the template's
// root ("Panel/Button"; "" is the root itself); a component reference names the object that carries it
// and means the first component of the field's type there. The template code hangs a RefWriter or
// RefReader on the JsonWriter / JsonReader, and binds paths once the whole tree exists. Without one, a
// reference writes null and reads only null.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

/// Whether a component is of a reference field's type.
using ComponentFits = bool (*)(const Component&);

class RefWriter {
 public:
  virtual ~RefWriter() = default;
  /// `component` and `fits` are null for an object reference.
  virtual Json EncodeRef(const SceneObject& object, const Component* component, ComponentFits fits) = 0;
};

class RefReader {
 public:
  virtual ~RefReader() = default;
  using Bind = std::function<void(const Ref<SceneObject>& object, Component* component)>;
  /// Binds `json` once the tree is built; `fits` is null for an object reference. `where` names the field
  /// for errors. The bound field must stay where it is until then.
  virtual void DecodeRef(const Json& json, std::string where, ComponentFits fits, Bind bind) = 0;
  /// Runs `check` after every reference is bound; what it throws fails the read.
  virtual void AfterBinding(std::function<void()> check) = 0;
};

namespace detail {
template <class T>
bool Fits(const Component& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

template <class T>
Json StewEncode(JsonWriter& w, const Ref<T>& ref) {
  RefWriter* ctx = w.Get<RefWriter>();
  T* target = ref.GetOrNull();
  if (!ctx || !target) return nullptr;
  if constexpr (std::is_same_v<T, SceneObject>) {
    return ctx->EncodeRef(*target, nullptr, nullptr);
  } else {
    static_assert(std::is_base_of_v<Component, T>, "a Ref field names an object or a component");
    const Component* c = target;
    return ctx->EncodeRef(c->Object(), c, &detail::Fits<T>);
  }
}

template <class T>
void StewDecode(JsonReader& r, const Json& json, Ref<T>& ref) {
  ref.Reset();
  if (json.is_null()) return;
  RefReader* ctx = r.Get<RefReader>();
  if (!ctx) r.Fail("a reference can only be read inside a template");
  if constexpr (std::is_same_v<T, SceneObject>) {
    ctx->DecodeRef(json, r.Where(), nullptr, [&ref](const Ref<SceneObject>& o, Component*) { ref = o; });
  } else {
    static_assert(std::is_base_of_v<Component, T>, "a Ref field names an object or a component");
    ctx->DecodeRef(json, r.Where(), &detail::Fits<T>,
                   [&ref](const Ref<SceneObject>&, Component* c) { ref = Ref<T>(dynamic_cast<T*>(c)); });
  }
}

}  // namespace engine
