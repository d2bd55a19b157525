#pragma once
// The list columns of the balance tables: comma lists that begin with a comma, empty entries skipped.
// ",1,2" is a list of ids, ",1;0.6,2;0.4" loot (item;chance) and ",9:2:-0.5" skill effects
// (call type:stat:value). A malformed entry is logged and left out.
#include <string_view>
#include <vector>

#include "game/Data/Item.h"
#include "game/Data/SkillData.h"

namespace game {

std::vector<int> ParseIdList(std::string_view text);
/// Each entry drops 1 to 1 of its item.
std::vector<Loot> ParseLootText(std::string_view text);
std::vector<SkillEffects> ParseSkillCalls(std::string_view text);

}  // namespace game
