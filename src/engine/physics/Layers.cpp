/*
 * Keeps one process-wide table of layer names, with the layer number as the index. Lookups scan it
 * in order, and SetName keeps names unique so that a name leads to one layer.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Table() {
  static std::array<std::string, Layers::kCount> names = {
      "Default", "",       "Water", "Wall", "Player",  "Pet",      "Enemy",
      "Ground",  "Tilled", "Grass", "Item", "Trigger", "Interface"};
  return names;
}

void CheckRange(int layer) {
  if (layer < 0 || layer >= Layers::kCount)
    throw std::out_of_range("layer " + std::to_string(layer) + " is not 0..31");
}

}  // namespace

int Layers::Index(std::string_view name) {
  // Free layers hold "", so an empty name would otherwise match layer 1.
  if (name.empty()) return -1;
  auto& t = Table();
  for (int i = 0; i < kCount; ++i)
    if (t[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::Name(int layer) {
  CheckRange(layer);
  return Table()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  CheckRange(layer);
  int other = Index(name);
  // Giving a layer its present name again passes. An empty name also passes, as Index returns -1
  // for it, and frees the layer.
  if (other >= 0 && other != layer) throw std::invalid_argument("layer name \"" + name + "\" is taken");
  Table()[static_cast<size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto name : names) {
    int i = Index(name);
    if (i < 0) throw std::invalid_argument("no layer is called \"" + std::string(name) + "\"");
    // Water (2) and Wall (3) give 4 | 8 = 12.
    mask |= Bit(i);
  }
  return mask;
}

}  // namespace engine
