/*
 * Keeps one list of shared handlers per event type in a static map, adds and removes by comparing
 * shared pointers, and dispatches over a copy of the list.
 */
#include "framework/Tool/UIAnim/UIEventControl.h"

#include <algorithm>

namespace framework {

void UIEventControl::AddEvent(UIEventEnum eventType, EventHandler eventHandler) {
  auto& list = mEventDic[eventType];
  if (std::find(list.begin(), list.end(), eventHandler) == list.end())
    list.push_back(std::move(eventHandler));
}

void UIEventControl::RemoveEvent(UIEventEnum eventType, const EventHandler& eventHandler) {
  auto it = mEventDic.find(eventType);
  if (it == mEventDic.end()) return;
  auto& list = it->second;
  if (auto at = std::find(list.begin(), list.end(), eventHandler); at != list.end()) list.erase(at);
}

void UIEventControl::DispensEvent(UIEventEnum eventType, const std::any& data) {
  auto it = mEventDic.find(eventType);
  if (it == mEventDic.end()) return;
  // A copy: a handler may add or remove handlers.
  std::vector<EventHandler> list = it->second;
  // A handler removed during the dispatch still runs in this round, and one added waits for the
  // next dispatch.
  for (const EventHandler& h : list)
    if (h && *h) (*h)(data);
}

}  // namespace framework
