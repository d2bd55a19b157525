#pragma once
// Object layers 0..31 (SceneObject::Layer) and their names. Ray casts and point queries take a mask of
// layer bits. The table starts with the engine's names: 0 "Default", 2 "Water", 3 "Wall", 4 "Player",
// 5 "Pet", 6 "Enemy", 7 "Ground", 8 "Tilled", 9 "Grass", 10 "Item", 11 "Trigger", 12 "Interface"; 1 and
// 13..31 are free, and the game may name them at start-up.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr std::uint32_t kAll = 0xffffffffu;

  /// The layer called `name`, or -1 when none is.
  static int Index(std::string_view name);
  /// "" when the layer has no name; throws std::out_of_range outside 0..31.
  static const std::string& Name(int layer);
  /// Names a free or named layer; throws when the name is taken by another layer or out of range.
  static void SetName(int layer, std::string name);
  static std::uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
  /// The bits of the named layers; throws std::invalid_argument naming an unknown one.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
