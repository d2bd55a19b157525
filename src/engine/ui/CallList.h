#pragma once
// The named operations a layout binds to a widget's event: a list of Calls, run in order after the
// listeners connected in code. In JSON it is an array of {"target": path, "operation": name}; a single
// call may be written without the array.
#include <vector>

#include "engine/assets/Call.h"

namespace engine {

struct CallList {
  std::vector<Call> calls;

  bool Empty() const { return calls.empty(); }
  void Add(Call call) { calls.push_back(std::move(call)); }
  /// Runs every call; one whose target is gone or lacks the operation warns and the rest still run.
  void Invoke() const;
};

Json StewEncode(JsonWriter& w, const CallList& list);
void StewDecode(JsonReader& r, const Json& json, CallList& list);

}  // namespace engine
