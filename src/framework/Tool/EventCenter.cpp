/*
 * Stores the listeners and runs them behind the header's templates, which turn each function or
 * method into a type-erased Listener and pass the payload's type_index beside it. Add, Remove and
 * Trigger find the key's Entry and let KindFits compare the types first, because a raise casts the
 * erased call back to a std::function of its own payload type. An entry keeps its payload type
 * even after its last listener is removed, until Clear or Claer drops it.
 */
#include "framework/Tool/EventCenter.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "framework/Tool/DebuggerXQ.h"

namespace framework {

std::string_view EventName(E_EventType key) {
  switch (key) {
    case E_EventType::E_Role_AddTeam:
      return "E_Role_AddTeam";
    case E_EventType::E_Role_RemoveTeam:
      return "E_Role_RemoveTeam";
    case E_EventType::E_Player_GetReward:
      return "E_Player_GetReward";
    case E_EventType::E_TeamItem_Select:
      return "E_TeamItem_Select";
    case E_EventType::E_Team_Editor:
      return "E_Team_Editor";
    case E_EventType::E_Building_Editor:
      return "E_Building_Editor";
    case E_EventType::E_Role_Details:
      return "E_Role_Details";
    case E_EventType::E_Role_ItemSelect:
      return "E_Role_ItemSelect";
    case E_EventType::E_Data_CoinChange:
      return "E_Data_CoinChange";
    case E_EventType::E_Bag_EditorChange:
      return "E_Bag_EditorChange";
  }
  return "E_EventType(?)";
}

// Types must match exactly, with no conversion: a key whose first listener took an int refuses a
// bool raise.
bool EventCenter::KindFits(E_EventType key, const Entry& entry, std::type_index payload,
                           std::string_view what) const {
  if (entry.payload == payload) return true;
  bool hadPayload = entry.payload != Typeless();
  DebuggerXQ::LogError(this, fmt::format("EventCenter: {} of {} refused: the event carries {}", what,
                                         EventName(key), hadPayload ? "another payload type" : "no payload"));
  return false;
}

void EventCenter::Add(E_EventType key, std::type_index payload, Listener listener) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) {
    // Entry has no default constructor, since type_index has none, so operator[] could not create
    // it here.
    eventDic.emplace(key, Entry{payload, {std::move(listener)}});
    return;
  }
  if (!KindFits(key, it->second, payload, "a listener")) return;
  it->second.actions.push_back(std::move(listener));
}

void EventCenter::Remove(E_EventType key, std::type_index payload, const Listener& listener) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return;
  if (!KindFits(key, it->second, payload, "a removal")) return;
  auto& actions = it->second.actions;
  // Testing before the decrement keeps the unsigned index from wrapping: three entries give 2, 1,
  // 0, and an empty list gives no pass.
  for (auto i = actions.size(); i-- > 0;) {
    if (actions[i].target == listener.target && actions[i].method == listener.method) {
      actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EventCenter::Trigger(E_EventType key, std::type_index payload,
                          const std::function<void(const Listener&)>& run) {
  auto it = eventDic.find(key);
  // With no listeners the raise ends before the type check, so a mismatch is not logged then.
  if (it == eventDic.end() || it->second.actions.empty()) return;
  if (!KindFits(key, it->second, payload, "a raise")) return;
  // The list as it stands now: changes made by the listeners take effect from the next raise.
  std::vector<Listener> snapshot = it->second.actions;
  for (const Listener& l : snapshot) {
    // Checked just before each call, as an earlier listener of this raise may have destroyed the
    // target.
    if (l.watched && l.lifeline.expired()) continue;
    // A std::exception from one listener is reported and the rest still run; anything else thrown
    // reaches the raiser.
    try {
      run(l);
    } catch (const std::exception& e) {
      engine::Scene::ReportException(fmt::format("EventCenter {}", EventName(key)), e);
    }
  }
}

// Counts listeners whose target is gone too, since Trigger skips them without erasing them.
std::size_t EventCenter::ListenerCount(E_EventType eventName) const {
  auto it = eventDic.find(eventName);
  return it == eventDic.end() ? 0 : it->second.actions.size();
}

}  // namespace framework
