#pragma once
// The animation sets of the characters. A clip is named by the set's member name followed by the clip
// word ("Idle", "Walk", "Attack", "Hurt"); the death clip is the bare "Die".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace framework {

enum class FrameAnName : std::int32_t {
  YellowWarrior = 0,
  RedTorch = 1,
  RedWarrior = 2,
  BlueWarrior = 3,
  PurpleWarrior = 4,
  PurplePawn = 5,
  BlueArcher = 6,
  PurpleArcher = 7,
  RedArcher = 8,
  YellowArcher = 9,
  PinkStar = 10,
  Swordsman = 11,
  WereBear = 12,
  OrcRider = 13,
  Priest = 14,
  WereWolf = 15,
  Slime = 16,
  XieZi = 17,
  TreeSpirit = 18,
  VolcanicTurtle = 19,
};

constexpr std::array<std::pair<FrameAnName, std::string_view>, 20> StewEnumMembers(FrameAnName) {
  using F = FrameAnName;
  return {{{F::YellowWarrior, "YellowWarrior"},
           {F::RedTorch, "RedTorch"},
           {F::RedWarrior, "RedWarrior"},
           {F::BlueWarrior, "BlueWarrior"},
           {F::PurpleWarrior, "PurpleWarrior"},
           {F::PurplePawn, "PurplePawn"},
           {F::BlueArcher, "BlueArcher"},
           {F::PurpleArcher, "PurpleArcher"},
           {F::RedArcher, "RedArcher"},
           {F::YellowArcher, "YellowArcher"},
           {F::PinkStar, "PinkStar"},
           {F::Swordsman, "Swordsman"},
           {F::WereBear, "WereBear"},
           {F::OrcRider, "OrcRider"},
           {F::Priest, "Priest"},
           {F::WereWolf, "WereWolf"},
           {F::Slime, "Slime"},
           {F::XieZi, "XieZi"},
           {F::TreeSpirit, "TreeSpirit"},
           {F::VolcanicTurtle, "VolcanicTurtle"}}};
}

/// The member's name ("Swordsman"); empty for a value outside the set.
constexpr std::string_view FrameAnNameOf(FrameAnName set) {
  for (const auto& [member, name] : StewEnumMembers(set))
    if (member == set) return name;
  return {};
}

/// The clip of `set` called `clip`: "Swordsman" + "Idle".
inline std::string ClipName(FrameAnName set, std::string_view clip) {
  return std::string(FrameAnNameOf(set)) + std::string(clip);
}

}  // namespace framework
