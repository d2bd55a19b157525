/*
 * Keeps a process-wide table of callbacks, so start-up code can call services it does not link to
 * directly. Setters fill or replace entries by name, and callers look them up at the moment of
 * use. A lookup that finds nothing goes through one shared reporter and returns a harmless result.
 */
#include "game/Manager/StartupHooks.h"

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace game {

namespace {

struct Slots {
  std::map<std::string, StartupHooks::Step, std::less<>> steps;
  std::map<std::string, StartupHooks::WindowPop, std::less<>> windows;
  StartupHooks::BookOpen bookOpen;
  std::set<std::string, std::less<>> reported;
};

// Built on first use, so a slot can be filled even during static initialisation.
Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

void StartupHooks::SetStep(const std::string& name, Step step) { TheSlots().steps[name] = std::move(step); }

void StartupHooks::SetWindow(const std::string& name, WindowPop pop) {
  TheSlots().windows[name] = std::move(pop);
}

void StartupHooks::SetBookOpen(BookOpen open) { TheSlots().bookOpen = std::move(open); }

void StartupHooks::Reset() { TheSlots() = Slots{}; }

bool StartupHooks::RunStep(std::string_view name) {
  auto& steps = TheSlots().steps;
  auto it = steps.find(name);
  // A name registered with an empty function counts as missing; calling it would throw.
  if (it == steps.end() || !it->second) {
    ReportMissing(name);
    return false;
  }
  it->second();
  return true;
}

framework::WindowBase* StartupHooks::PopWindow(std::string_view name) {
  auto& windows = TheSlots().windows;
  auto it = windows.find(name);
  if (it == windows.end() || !it->second) {
    ReportMissing(name);
    return nullptr;
  }
  return it->second();
}

void StartupHooks::OpenBook(framework::WindowBase* book, int page) {
  if (!book) return;
  if (!TheSlots().bookOpen) {
    ReportMissing("UIMenuBook.OpenBook");
    return;
  }
  TheSlots().bookOpen(*book, page);
}

void StartupHooks::ReportMissing(std::string_view name) {
  // The insertion succeeds only for a new name, which limits the warning to once.
  if (TheSlots().reported.emplace(name).second)
    engine::Log::Warningf("service \"{}\" is not in this build; skipped", name);
}

}  // namespace game
