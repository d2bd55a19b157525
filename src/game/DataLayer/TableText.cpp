/*
 * Turns the comma lists of table columns into ids, loot and skill effects. Each parser splits the
 * text at commas, skips empty entries, splits an entry again where it has fields, and converts
 * those with Number. A bad entry goes to Bad and the loop carries on, so one mistake costs one
 * entry.
 */
#include "game/DataLayer/TableText.h"

#include <charconv>
#include <string>

#include "framework/Tool/DebuggerXQ.h"

namespace game {

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are kept: ",1,2" gives "",
// "1" and "2", and empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(by, start);
    if (end == std::string_view::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

template <class N>
bool Number(std::string_view s, N& out) {
  // The whole part must be consumed, so "12x" fails, as does a number too large for N.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

void Bad(std::string_view what, std::string_view entry) {
  framework::DebuggerXQ::LogColor("表格" + std::string(what) + "格式错误: " + std::string(entry),
                                  framework::LogColor::Green);
}

}  // namespace

std::vector<int> ParseIdList(std::string_view text) {
  std::vector<int> out;
  for (auto entry : Split(text, ',')) {
    if (entry.empty()) continue;
    int id = 0;
    if (Number(entry, id))
      out.push_back(id);
    else
      Bad("编号", entry);
  }
  return out;
}

std::vector<Loot> ParseLootText(std::string_view text) {
  std::vector<Loot> out;
  for (auto entry : Split(text, ',')) {
    if (entry.empty()) continue;
    auto parts = Split(entry, ';');
    Loot loot;
    // The size test comes first because it guards the indexing after it.
    if (parts.size() != 2 || !Number(parts[0], loot.itemID) || !Number(parts[1], loot.dropChance)) {
      Bad("掉落", entry);
      continue;
    }
    loot.minCount = loot.maxCount = 1;
    out.push_back(loot);
  }
  return out;
}

std::vector<SkillEffects> ParseSkillCalls(std::string_view text) {
  std::vector<SkillEffects> out;
  for (auto entry : Split(text, ',')) {
    if (entry.empty()) continue;
    auto parts = Split(entry, ':');
    int call = 0, stat = 0;
    double value = 0;
    if (parts.size() != 3 || !Number(parts[0], call) || !Number(parts[1], stat) || !Number(parts[2], value)) {
      Bad("技能效果", entry);
      continue;
    }
    out.push_back({static_cast<CallType>(call), static_cast<RoleProEnum>(stat), value});
  }
  return out;
}

}  // namespace game
