#pragma once
// The process-wide event bus: a key names an event, and its listeners take no argument or one payload
// of the type that the key's first listener fixed. A raise runs the listeners at once, in the order they
// were added, as the list stood when the raise began. A listener is a function or (object, method);
// adding the same one twice makes it run twice, and a removal takes out the latest registration. A
// listener whose object is a scene component or object, or a window, is skipped once that is gone (a
// window goes when the window module destroys it), even later in the raise that destroyed it.
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Tool/Singleton.h"

namespace framework {

enum class E_EventType : std::int32_t {
  E_Role_AddTeam = 0,      // RoleItem
  E_Role_RemoveTeam = 1,   // RoleItem
  E_Player_GetReward = 2,  // none
  E_TeamItem_Select = 3,   // TeamItem
  E_Team_Editor = 4,       // bool: editing on
  E_Building_Editor = 5,   // int: role id
  E_Role_Details = 6,      // RoleData
  E_Role_ItemSelect = 7,   // RoleItem
  E_Data_CoinChange = 8,   // none
  E_Bag_EditorChange = 9,  // bool
};

std::string_view EventName(E_EventType key);

class EventCenter : public BaseManager<EventCenter> {
 public:
  static EventCenter& Get() { return *Instance(); }

  void AddEventListener(E_EventType eventName, void (*func)()) { Add(eventName, Typeless(), Free(func)); }
  template <class C>
  void AddEventListener(E_EventType eventName, C* target, void (C::*method)()) {
    Add(eventName, Typeless(), Bound(target, method));
  }
  template <class T>
  void AddEventListener(E_EventType eventName, void (*func)(T)) {
    Add(eventName, typeid(T), Free(func));
  }
  template <class T, class C>
  void AddEventListener(E_EventType eventName, C* target, void (C::*method)(T)) {
    Add(eventName, typeid(T), Bound(target, method));
  }

  void RemoveEventListener(E_EventType eventName, void (*func)()) {
    Remove(eventName, Typeless(), Free(func));
  }
  template <class C>
  void RemoveEventListener(E_EventType eventName, C* target, void (C::*method)()) {
    Remove(eventName, Typeless(), Bound(target, method));
  }
  template <class T>
  void RemoveEventListener(E_EventType eventName, void (*func)(T)) {
    Remove(eventName, typeid(T), Free(func));
  }
  template <class T, class C>
  void RemoveEventListener(E_EventType eventName, C* target, void (C::*method)(T)) {
    Remove(eventName, typeid(T), Bound(target, method));
  }

  void EventTrigger(E_EventType eventName) {
    Trigger(eventName, Typeless(),
            [](const Listener& l) { (*static_cast<std::function<void()>*>(l.call.get()))(); });
  }
  /// `T` must be the key's payload type exactly; another is refused with an error line.
  template <class T>
  void EventTrigger(E_EventType eventName, T info) {
    Trigger(eventName, typeid(T),
            [&info](const Listener& l) { (*static_cast<std::function<void(T)>*>(l.call.get()))(info); });
  }

  /// Removes every entry.
  void Clear() { eventDic.clear(); }
  /// Removes one key's entry.
  void Claer(E_EventType eventName) { eventDic.erase(eventName); }

  /// Listeners registered under the key (0 without an entry).
  std::size_t ListenerCount(E_EventType eventName) const;
  bool HasEntry(E_EventType eventName) const { return eventDic.count(eventName) != 0; }

 private:
  friend class BaseManager<EventCenter>;
  EventCenter() = default;

  struct Listener {
    const void* target = nullptr;
    std::string method;                 // the function or member pointer's bytes: identity with target
    std::shared_ptr<void> call;         // std::function<void()> or std::function<void(T)>
    std::weak_ptr<const int> lifeline;  // set when the target is a scene component or object
    bool watched = false;
  };
  struct Entry {
    std::type_index payload;
    std::vector<Listener> actions;
  };
  static std::type_index Typeless() { return typeid(void); }

  template <class P>
  static std::string Bytes(const P& p) {
    std::string s(sizeof(P), '\0');
    std::memcpy(s.data(), &p, sizeof(P));
    return s;
  }
  template <class... A>
  static Listener Free(void (*func)(A...)) {
    Listener l;
    l.method = Bytes(func);
    l.call = std::make_shared<std::function<void(A...)>>(func);
    return l;
  }
  template <class C, class... A>
  static Listener Bound(C* target, void (C::*method)(A...)) {
    Listener l;
    l.target = target;
    l.method = Bytes(method);
    l.call =
        std::make_shared<std::function<void(A...)>>([target, method](A... a) { (target->*method)(a...); });
    if constexpr (std::derived_from<C, engine::Lifetime>) {
      l.lifeline = static_cast<const engine::Lifetime*>(target)->Lifeline();
      l.watched = true;
    }
    return l;
  }

  void Add(E_EventType key, std::type_index payload, Listener listener);
  void Remove(E_EventType key, std::type_index payload, const Listener& listener);
  void Trigger(E_EventType key, std::type_index payload, const std::function<void(const Listener&)>& run);
  bool KindFits(E_EventType key, const Entry& entry, std::type_index payload, std::string_view what) const;

  std::map<E_EventType, Entry> eventDic;
};

}  // namespace framework
