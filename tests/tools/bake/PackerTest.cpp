/*
 * Checks the frame packer by the properties of its layouts rather than by fixed positions. Seeded
 * random frames must stay inside their pages and keep their distance, reversed input must give the
 * same layout, and a frame that cannot fit must be refused by name. The tests match placements to
 * frames by index, so they rely on Pack answering in input order.
 */
#include "tools/bake/Packer.h"

#include <gtest/gtest.h>

#include <random>

#include "tools/bake/BakeError.h"

namespace {

using bake::Pack;
using bake::PackItem;

// Sides are drawn from minSide to maxSide, both included, and the seed makes a case repeatable.
// maxSide + padding must not exceed pageSize, or Pack would refuse the frame: near_page_size sits
// on that limit with 254 + 2 = 256.
struct PackCase {
  const char* name;
  int count;
  int minSide;
  int maxSide;
  int pageSize;
  int padding;
  unsigned seed;
};

class PackerCases : public ::testing::TestWithParam<PackCase> {};

// Every frame lies inside its page at least padding/2 from the top and left edges, and any two frames on
// one page are at least `padding` apart (their rects grown by padding do not meet).
TEST_P(PackerCases, NeverOverlapsAndKeepsPadding) {
  const PackCase& c = GetParam();
  std::mt19937 random(c.seed);
  std::uniform_int_distribution<int> side(c.minSide, c.maxSide);
  std::vector<PackItem> items;
  // Braces evaluate from left to right, so the two draws happen in a fixed order and a seed gives
  // the same sizes.
  for (int i = 0; i < c.count; ++i) items.push_back({"f" + std::to_string(i), side(random), side(random)});

  bake::PackResult result = Pack(items, c.pageSize, c.padding);
  // An assertion that stops the test, because the loop below indexes placements by item.
  ASSERT_EQ(result.placements.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& p = result.placements[i];
    ASSERT_GE(p.page, 0);
    ASSERT_LT(p.page, static_cast<int>(result.pageSizes.size()));
    auto [pw, ph] = result.pageSizes[p.page];
    EXPECT_LE(pw, c.pageSize);
    EXPECT_LE(ph, c.pageSize);
    // Whole-number division: a padding of 3 asks for 1 pixel at the edge, and 0 asks for none.
    EXPECT_GE(p.x, c.padding / 2) << items[i].name;
    EXPECT_GE(p.y, c.padding / 2) << items[i].name;
    EXPECT_LE(p.x + items[i].width, pw) << items[i].name;
    EXPECT_LE(p.y + items[i].height, ph) << items[i].name;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const auto& q = result.placements[j];
      if (q.page != p.page) continue;
      // A gap along one axis is enough. With padding 2, a frame at x = 1 that is 10 wide lets its
      // right neighbour start at 13.
      bool apart = p.x + items[i].width + c.padding <= q.x || q.x + items[j].width + c.padding <= p.x ||
                   p.y + items[i].height + c.padding <= q.y || q.y + items[j].height + c.padding <= p.y;
      EXPECT_TRUE(apart) << items[i].name << " and " << items[j].name << " on page " << p.page;
    }
  }
}

// In spills_pages the frames cover at least 80 * 60 * 60 = 288000 pixels against 65536 on a page,
// so five pages or more are certain. In near_page_size no two frames fit side by side, as 200 +
// 200 is over 256.
INSTANTIATE_TEST_SUITE_P(Packer, PackerCases,
                         ::testing::Values(PackCase{"small_many", 200, 1, 40, 256, 2, 1},
                                           PackCase{"no_padding", 150, 1, 30, 128, 0, 2},
                                           PackCase{"odd_padding", 120, 3, 50, 256, 3, 3},
                                           PackCase{"wide_padding", 60, 10, 90, 512, 8, 4},
                                           PackCase{"spills_pages", 80, 60, 200, 256, 2, 5},
                                           PackCase{"near_page_size", 6, 200, 254, 256, 2, 6},
                                           PackCase{"single", 1, 7, 7, 2048, 2, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// "a" and "b" have the same size, so a packer that let input position settle ties would swap them
// here.
TEST(Packer, IsTheSameWhateverTheInputOrder) {
  std::vector<PackItem> items = {{"a", 30, 20}, {"b", 30, 20}, {"c", 10, 40}, {"d", 50, 20}};
  std::vector<PackItem> reversed(items.rbegin(), items.rend());
  auto forward = Pack(items, 64, 2);
  auto backward = Pack(reversed, 64, 2);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& p = forward.placements[i];
    // Item i of the forward list sits at the mirrored index of the reversed one: "a" is 0 in one
    // and 3 in the other.
    const auto& q = backward.placements[items.size() - 1 - i];
    EXPECT_EQ(std::tie(p.page, p.x, p.y), std::tie(q.page, q.x, q.y)) << items[i].name;
  }
}

TEST(Packer, RejectsAFrameTooBigForAPageByName) {
  // 255 + padding 2 exceeds 256; 254 would fit.
  EXPECT_NO_THROW(Pack({{"fits", 254, 10}}, 256, 2));
  try {
    // A frame that fits comes first, so the message has to pick out the offender and not just the
    // first item.
    Pack({{"ok", 10, 10}, {"banner", 255, 10}}, 256, 2);
    FAIL() << "expected an error";
  } catch (const bake::BakeError& e) {
    EXPECT_NE(std::string(e.what()).find("banner"), std::string::npos) << e.what();
  }
}

}  // namespace
