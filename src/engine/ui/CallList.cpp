#include "engine/ui/CallList.h"

namespace engine {

void CallList::Invoke() const {
  // A call may change this list (a layout copied or destroyed in response): run a copy.
  std::vector<Call> now = calls;
  for (const Call& c : now) c.Invoke();
}

Json StewEncode(JsonWriter& w, const CallList& list) {
  Json out = Json::array();
  for (const Call& c : list.calls) out.push_back(w.Encode(c));
  return out;
}

void StewDecode(JsonReader& r, const Json& json, CallList& list) {
  list.calls.clear();
  if (json.is_null()) return;
  if (json.is_object()) {
    list.calls.resize(1);
    r.Decode(json, list.calls[0]);
    return;
  }
  if (!json.is_array()) r.Fail("expected a call or an array of calls");
  // Sized first: each call is bound in place once the tree is built.
  r.Decode(json, list.calls);
}

}  // namespace engine
