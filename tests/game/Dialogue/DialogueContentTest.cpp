// The story's dialogue records as baked: their lengths, the beats and events the title window needs in
// their places, and targets that stay inside each dialogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/Config/RecordPackage.h"

namespace {

// Walks the baked dialogues 5 to 10 line by line, checks each line on its own, and notes where the
// story beats and events stand. The switch at the end then compares those places with what each
// dialogue has to offer.
struct Marks {
  std::vector<int> beats, events;  // the line of each, by its number: beats[2] = line of beat 2
};

TEST(DialogueContentTest, TheStoryDialoguesHoldTheirBeatsAndEventsAndStayInside) {
  stewtest::GameEngine game;
  for (int id = 5; id <= 10; ++id) {
    auto config = game::ConfigConter::LoadDialogueConfig(id);
    ASSERT_TRUE(config) << id;
    const auto& lines = config->list;
    const int n = static_cast<int>(lines.size());
    EXPECT_GE(n, 6) << id;
    EXPECT_LE(n, 12) << id;
    // -1 means not found, so the position checks below also fail when a mark is missing. Beats run
    // from 0 to 5 and events from 1 to 3, leaving event slot 0 unused. A number that occurs twice
    // keeps its last line.
    Marks m{std::vector<int>(6, -1), std::vector<int>(4, -1)};
    int choices = 0;
    for (int i = 0; i < n; ++i) {
      const game::DialogueInfo& l = lines[static_cast<std::size_t>(i)];
      const std::string at = "dialogue " + std::to_string(id) + " line " + std::to_string(i);
      // -1 is the target that ends the dialogue. With six lines the others are 0 to 5.
      auto inside = [&](int to) { return to == -1 || (to >= 0 && to < n); };
      if (l.isOption) {
        ++choices;
        EXPECT_EQ(l.options.size(), 2u) << at;
        for (const auto& o : l.options) {
          EXPECT_TRUE(inside(o.toConId)) << at;
          EXPECT_FALSE(o.con.empty()) << at;
        }
        // The text, speaker, beat and event checks below are for spoken lines and do not apply to
        // a choice.
        continue;
      }
      EXPECT_FALSE(l.con.empty()) << at;
      if (l.isGoTo) {
        EXPECT_TRUE(inside(l.goToId)) << at;
      }
      if (l.type != game::DialogueType::旁白) {
        EXPECT_GE(l.liHuiId, 0) << at;
        EXPECT_LE(l.liHuiId, 3) << at;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(l.liHuiSp.rfind("portraits/", 0), 0u) << at;
      }
      if (l.openJq) {
        EXPECT_NE(l.jqIndex, 1) << at << ": a quit at step 1 would leave start, door and pot dead";
        // The range is checked before the cast, since a negative index would turn into a huge one.
        if (l.jqIndex >= 0 && l.jqIndex < 6) m.beats[static_cast<std::size_t>(l.jqIndex)] = i;
      }
      if (l.eventId > 0 && l.eventId < 4) m.events[static_cast<std::size_t>(l.eventId)] = i;
    }
    switch (id) {
      case 5:
        EXPECT_GE(m.events[1], 0);
        EXPECT_GE(m.beats[2], n / 2) << "the letter near the end";
        EXPECT_GE(m.events[2], n / 2) << "the door's hint near the end";
        break;
      case 6:
        EXPECT_GE(m.beats[3], 0);
        // Strictly later, so the hint may not share a line with the beat.
        EXPECT_GT(m.events[3], m.beats[3]) << "the pot's hint once the guest is in";
        break;
      case 7:
        EXPECT_EQ(m.beats[5], n - 1) << "the guest leaves on the last line";
        break;
      case 9:
        EXPECT_EQ(choices, 1);
        break;
      default:
        EXPECT_EQ(m.beats, std::vector<int>(6, -1)) << id << " moves no story step";
        break;
    }
  }
}

}  // namespace
