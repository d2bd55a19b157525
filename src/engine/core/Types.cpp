/*
 * Keeps a mutex-guarded map from type names to factories, so that an object can be made from a
 * name alone.
 */
#include "engine/core/Types.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, Types::Factory, std::less<>> factories;
};
Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static Registry r;
  return r;
}
}  // namespace

void Types::Register(std::string_view name, Factory factory) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Registering a name again replaces its factory.
  r.factories[std::string(name)] = std::move(factory);
}

std::shared_ptr<Reflected> Types::Create(std::string_view name) {
  auto& r = TheRegistry();
  Factory f;
  {
    std::lock_guard lock(r.mutex);
    auto it = r.factories.find(name);
    if (it == r.factories.end()) return nullptr;
    f = it->second;
  }
  // Called on a copy after the lock is released, so a factory may itself use Types without
  // deadlocking on the non-recursive mutex.
  return f();
}

bool Types::Known(std::string_view name) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.factories.find(name) != r.factories.end();
}

std::vector<std::string> Types::Names() {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> out;
  for (auto& [k, v] : r.factories) out.push_back(k);
  return out;
}

}  // namespace engine
