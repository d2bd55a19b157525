/*
 * Keeps one process-wide table of layer names behind a mutex, where a name's position is its sort
 * value.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Table {
  std::mutex mutex;
  std::vector<std::string> names{"Default"};
  // Unknown names already reported, so a lookup repeated each frame logs once.
  std::set<std::string, std::less<>> warned;
};
Table& TheTable() {
  static Table t;
  return t;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // A "Default" listed elsewhere keeps its place.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  t.names = std::move(names);
  // A new table may lack other names, so warnings start afresh.
  t.warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return TheTable().names; }

int SortingLayers::Index(std::string_view name) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  for (size_t i = 0; i < t.names.size(); ++i)
    if (t.names[i] == name) return static_cast<int>(i);
  if (t.warned.insert(std::string(name)).second) Log::Warningf("no sorting layer \"{}\"", name);
  // Set keeps "Default" present, so this search succeeds.
  auto it = std::find(t.names.begin(), t.names.end(), "Default");
  return static_cast<int>(it - t.names.begin());
}

}  // namespace engine
