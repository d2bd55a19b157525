/*
 * Looks up shader properties by name; a missing one yields the caller's fallback and adds no
 * entry.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::Float(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

int Material::Int(const std::string& name, int fallback) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? fallback : it->second;
}

}  // namespace engine
