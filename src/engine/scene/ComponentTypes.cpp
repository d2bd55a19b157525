/*
 * Keeps one process-wide table from type name to factory, hook mask and order; registering a name
 * again replaces its entry.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
std::map<std::string, ComponentTypes::Entry, std::less<>>& Table() {
  // Built on first call, so registration works even during static initialisation.
  static std::map<std::string, ComponentTypes::Entry, std::less<>> table;
  return table;
}
}  // namespace

void ComponentTypes::Register(std::string_view name, Entry entry) {
  Table()[std::string(name)] = std::move(entry);
}

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) {
  auto& t = Table();
  // The transparent comparator looks up a string_view without building a string.
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentTypes::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

}  // namespace engine
