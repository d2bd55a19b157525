/*
 * Keeps a table that ties an operation name and a component type check to a function, and runs
 * operations on scene objects through it. A Call read from JSON holds the target and the name;
 * invoking it looks for a component on the target that fits, then runs the function. The name is
 * checked once at load, after references are bound, and again at each invocation, since components
 * can go away in between.
 */
#include "engine/assets/Call.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
struct Entry {
  std::string name;
  ComponentFits fits;
  Operations::Fn fn;
};
// Built on first use, so registration does not depend on the order in which globals are
// initialised.
std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}
const Entry* FindEntry(const Component& c, std::string_view name) {
  // Several types may share a name; the first registered entry whose check accepts the component
  // wins.
  for (const Entry& e : Table())
    if (e.name == name && e.fits(c)) return &e;
  return nullptr;
}
}  // namespace

void Operations::Register(std::string_view name, ComponentFits fits, Fn fn) {
  for (Entry& e : Table())
    if (e.name == name && e.fits == fits) {
      e.fn = std::move(fn);
      return;
    }
  Table().push_back({std::string(name), fits, std::move(fn)});
}

Component* Operations::Find(const SceneObject& target, std::string_view name) {
  for (auto& c : target.Components())
    if (!c->IsDestroyed() && FindEntry(*c, name)) return c.get();
  return nullptr;
}

bool Operations::Invoke(SceneObject& target, std::string_view name) {
  Component* c = Find(target, name);
  if (!c) return false;
  // Find has just matched this component, so the lookup cannot give null here.
  FindEntry(*c, name)->fn(*c);
  return true;
}

bool Call::Invoke() const {
  if (!IsSet()) return false;
  SceneObject* t = target.GetOrNull();
  if (!t) {
    Log::Warningf("call of \"{}\": its target is gone", operation);
    return false;
  }
  if (!Operations::Invoke(*t, operation)) {
    Log::Warningf("call of \"{}\": {} has no such operation", operation, t->Path());
    return false;
  }
  return true;
}

Json StewEncode(JsonWriter& w, const Call& call) {
  if (!call.IsSet()) return nullptr;
  return Json{{"target", w.Encode(call.target)}, {"operation", call.operation}};
}

void StewDecode(JsonReader& r, const Json& json, Call& call) {
  // Clears any earlier value, so that null in the file leaves the call unset.
  call = Call{};
  if (json.is_null()) return;
  if (!json.is_object()) r.Fail("expected {\"target\": path, \"operation\": name} or null");
  for (auto& [key, value] : json.items())
    if (key != "target" && key != "operation") r.Fail("unknown field \"" + key + "\"");
  auto op = json.find("operation");
  if (op == json.end() || !op->is_string() || op->get<std::string>().empty())
    r.Fail("expected an \"operation\" name");
  call.operation = op->get<std::string>();
  auto target = json.find("target");
  if (target == json.end() || target->is_null()) r.Fail("expected a \"target\" path");
  r.Decode(*target, call.target);
  RefReader* ctx = r.Get<RefReader>();
  if (!ctx) return;
  std::string where = r.Where();
  // The target may not be resolved until binding is done, so the check waits. It holds the call by
  // reference, so the Call must stay at the same address until then; the position text is copied
  // because the reader moves on.
  ctx->AfterBinding([&call, where] {
    SceneObject* t = call.target.GetOrNull();
    if (t && !Operations::Find(*t, call.operation))
      throw FieldError(where + ": \"" + t->Name() + "\" has no operation \"" + call.operation + "\"");
  });
}

}  // namespace engine
