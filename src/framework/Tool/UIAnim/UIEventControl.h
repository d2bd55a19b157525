#pragma once
// A static dispatcher of interface events with one payload. A handler is a shared callback: the same
// handler added twice is kept once, and removing needs the handler that was added.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {

enum class UIEventEnum : std::int32_t { LoginSuccess = 0 };

class UIEventControl {
 public:
  using EventHandler = std::shared_ptr<const std::function<void(const std::any& data)>>;
  static EventHandler MakeHandler(std::function<void(const std::any& data)> fn) {
    return std::make_shared<const std::function<void(const std::any&)>>(std::move(fn));
  }

  /// Appends the handler unless the type's list already holds it.
  static void AddEvent(UIEventEnum eventType, EventHandler eventHandler);
  static void RemoveEvent(UIEventEnum eventType, const EventHandler& eventHandler);
  /// Calls every non-null handler of the type in list order; nothing for a type without handlers.
  static void DispensEvent(UIEventEnum eventType, const std::any& data = {});
  /// Forgets every handler (tests).
  static void Clear() { mEventDic.clear(); }

 private:
  static inline std::unordered_map<UIEventEnum, std::vector<EventHandler>> mEventDic;
};

}  // namespace framework
