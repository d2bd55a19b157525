/*
 * Checks text from its source string to the quads that are drawn: tags and UTF-8 are decoded
 * first, then glyphs are rasterised into shared pages, and lines are broken, fitted and aligned
 * inside a box. The parsing tests call free functions, while the rest put a Text on the fixture's
 * canvas. Layout results such as the line count and the fitted size are mostly read after a call
 * to Mesh(), which brings the text up to date. Each drawn character is one quad of four vertices,
 * so mesh sizes double as character counts.
 */
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/Utf8.h"

namespace {

using engine::DrawList;
using engine::StyledChar;
using engine::Text;

// A tag that is not understood, or a closing tag with nothing open, stays visible as text, while
// an opened tag that is never closed still styles everything after it.
TEST(RichTextTest, ParsesTagsAndShowsTheRestAsWritten) {
  struct Case {
    const char* source;
    const char* shown;
    const char* styles;  // per shown character: . plain, b bold, i italic, c coloured, s sized
  };
  const Case cases[] = {
      {"plain", "plain", "....."},
      {"<b>a</b>b", "ab", "b."},
      {"<i>x<b>y</b></i>", "xy", "ib"},
      {"<color=#ff0000>r</color>", "r", "c"},
      {"<color=#00ff0080>g</color>", "g", "c"},
      {"<size=50>S</size>s", "Ss", "s."},
      {"<u>x</u>", "<u>x</u>", "........"},
      {"<color=red>x</color>", "<color=red>x</color>", "...................."},
      {"a</b>", "a</b>", "....."},
      {"<b>open", "open", "bbbb"},
      {"1 < 2 <", "1 < 2 <", "......."},
      {"<b>粗</b>体", "粗体", "b."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto chars = engine::ParseRichText(c.source);
    std::u32string shown;
    std::string styles;
    for (const StyledChar& s : chars) {
      shown.push_back(s.c);
      // Each character gets one letter, and colour wins over size, bold and italic in that order.
      // The y in "<i>x<b>y</b></i>" therefore counts as b although it is italic too; the nested
      // case below checks combined styles.
      styles += s.colour ? 'c' : s.size ? 's' : s.bold ? 'b' : s.italic ? 'i' : '.';
    }
    EXPECT_EQ(engine::EncodeUtf8(shown), c.shown);
    EXPECT_EQ(styles, std::string(c.styles).substr(0, shown.size()));
  }
  auto nested = engine::ParseRichText("<color=#ff000080><size=20><b><i>z</i></b></size></color>");
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_TRUE(nested[0].bold && nested[0].italic);
  EXPECT_EQ(nested[0].size, 20);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(nested[0].colour->a, 128.0f / 255, 1e-6);
}

TEST(Utf8Test, RoundTripsAndPopsWholeCodepoints) {
  // The three characters take one, three and four bytes, so the first pop has to remove four bytes
  // and the second three.
  std::string s = "a炖🍲";
  EXPECT_EQ(engine::DecodeUtf8(s), U"a炖🍲");
  EXPECT_EQ(engine::EncodeUtf8(U"a炖🍲"), s);
  EXPECT_TRUE(engine::PopLastCodepoint(s));
  EXPECT_EQ(s, "a炖");
  EXPECT_TRUE(engine::PopLastCodepoint(s));
  EXPECT_EQ(s, "a");
  // These are the first two bytes of a three-byte sequence; each becomes a replacement character
  // of its own.
  EXPECT_EQ(engine::DecodeUtf8("\xe7\x82"), U"\uFFFD\uFFFD");  // cut short
}

class TextTest : public uitest::UiTest {
 protected:
  // Each call adds another text object to the canvas. Mesh positions are relative to the box's
  // centre, so a box 200 wide spans -100 to 100.
  Text& MakeText(glm::vec2 size, std::string text) {
    Text& t = Box("text", {800, 500}, size).Add<Text>();
    t.SetString(std::move(text));
    return t;
  }
};

TEST_F(TextTest, ChineseLinesHaveEveryGlyph) {
  engine::Font& font = engine.Get<engine::Fonts>().Get("default");
  for (char32_t c : engine::DecodeUtf8("炖锅小馆开始游戏食谱加载完成，。！？「」设置返回继续"))
    EXPECT_TRUE(font.HasGlyph(c)) << engine::EncodeUtf8(std::u32string(1, c));
  Text& t = MakeText({1200, 100}, "炖锅小馆 开始游戏 食谱加载完成");
  // The three groups have 4, 4 and 6 characters, 14 in all.
  EXPECT_EQ(t.Mesh().size(), 14u * 4);  // one quad a character, none for spaces
  EXPECT_EQ(t.MissingGlyphs(), 0);
  EXPECT_EQ(t.ShownText(), "炖锅小馆 开始游戏 食谱加载完成");
  EXPECT_NE(t.Page(), nullptr);
  EXPECT_TRUE(engine::GlyphPage::Find(t.Page()));
}

// Texts written on other systems end their lines in CR LF or a lone CR: each is one break, drawn as nothing.
TEST_F(TextTest, LineEndingsOfEveryKindAreOneBreak) {
  struct Case {
    const char* text;
    int lines;
  };
  // CR followed by LF is one break, but LF followed by CR is two, hence three lines for the last
  // case.
  for (const Case& c : {Case{"甲\n乙", 2}, Case{"甲\r\n乙", 2}, Case{"甲\r乙", 2}, Case{"甲\r\n\r\n乙", 3},
                        Case{"甲\n\r乙", 3}}) {
    SCOPED_TRACE(c.text);
    Text& t = MakeText({1200, 400}, c.text);
    EXPECT_EQ(t.Mesh().size(), 2u * 4);
    EXPECT_EQ(t.LineCount(), c.lines);
    EXPECT_EQ(t.MissingGlyphs(), 0);
  }
}

// Checks that a glyph is rasterised once and then reused, that a new one raises its page's
// version, and that a text too large for one page is drawn from several.
TEST_F(TextTest, GlyphPagesGrowAndTextsSplitAcrossThem) {
  engine::Font& font = engine.Get<engine::Fonts>().Get("latin");
  const engine::Glyph& a = font.Get(U'A', 30, false);
  auto* page = engine::GlyphPage::Find(a.page);
  ASSERT_TRUE(page);
  std::uint64_t version = page->Version();
  font.Get(U'A', 30, false);
  EXPECT_EQ(page->Version(), version);  // cached: nothing new to upload
  const engine::Glyph& b = font.Get(U'B', 30, false);
  EXPECT_GT(page->Version(), version);
  // The glyph's texels hold its coverage.
  glm::ivec2 at(glm::vec2(b.uv.x, b.uv.y) * float(engine::GlyphPage::kSize));
  int covered = 0;
  // Pixels have four bytes, and the fourth holds the coverage. Texels more than half covered are
  // counted, and over a quarter of the glyph's box must be, which an empty or misplaced glyph
  // would not reach.
  for (int y = 0; y < int(b.size.y); ++y)
    for (int x = 0; x < int(b.size.x); ++x)
      covered += page->Pixels()[(size_t((at.y + y) * engine::GlyphPage::kSize + at.x + x)) * 4 + 3] > 128;
  EXPECT_GT(covered, int(b.size.x * b.size.y) / 4);

  // Large glyphs overflow one page; the text is drawn as one item per page, in order.
  Text& t = MakeText({4000, 4000}, "炖锅小馆开始游戏食谱加载完成设置返回继续确定取消背包商店任务地图");
  t.SetFontSize(200);
  DrawList list;
  canvases.SubmitOverlay(list, {1920, 1080});
  ASSERT_GE(list.Items().size(), 2u);
  std::uint32_t quads = 0;
  for (auto& item : list.Items()) {
    EXPECT_TRUE(engine::GlyphPage::Find(item.page));
    quads += item.quadCount;
  }
  // Neighbouring items must differ in page, and together they hold all 32 characters, so none is
  // lost or drawn twice at the split.
  EXPECT_NE(list.Items()[0].page, list.Items()[1].page);
  EXPECT_EQ(quads, 32u);
}

TEST_F(TextTest, GlyphsAreRasterisedAtScreenSizeOnScaledCanvases) {
  Text& t = MakeText({800, 200}, "H");
  t.SetFontSize(40);
  // Vertex 0 is the bottom left and vertex 2 the top right. Asking for the mesh also rebuilds it
  // if it is out of date, so the build count below is read after this call.
  auto glyphHeight = [&] {
    const auto& m = t.Mesh();
    return m[2].position.y - m[0].position.y;
  };
  float atOne = glyphHeight();
  int builds = t.MeshBuilds();
  input.SetScreenSize({3840, 2160});  // the scaler doubles the canvas
  Frame();
  EXPECT_NEAR(glyphHeight(), atOne, 1);  // same size in layout units
  EXPECT_EQ(t.MeshBuilds(), builds + 1);
  engine::Font& font = engine.Get<engine::Fonts>().Get("default");
  // Font size 40 on a canvas scaled by 3840 / 1920 = 2 needs an 80-pixel glyph.
  glm::vec4 uv = font.Get(U'H', 80, false).uv;  // drawn from the 80-pixel glyph
  EXPECT_EQ(t.Mesh()[0].uv, glm::vec2(uv.x, uv.y));
  Frame();
  t.Mesh();
  EXPECT_EQ(t.MeshBuilds(), builds + 1);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  Text& t = MakeText({200, 400}, "one two three four");
  t.SetFontSize(32);
  t.Mesh();
  EXPECT_GE(t.LineCount(), 2);
  // No line starts inside a word: each line's first character follows a space.
  const std::string source = "one two three four";
  // A caret at a different height from the one before it marks the start of a new line.
  for (size_t i = 1; i < source.size(); ++i)
    if (t.CaretPosition(i).y != t.CaretPosition(i - 1).y) {
      EXPECT_EQ(source[i - 1], ' ') << "line break before " << i;
      EXPECT_FLOAT_EQ(t.CaretPosition(i).x, -100);  // at the box's left edge
    }
  t.SetWrap(false);
  t.Mesh();
  EXPECT_EQ(t.LineCount(), 1);
  t.SetWrap(true);
  t.SetString("炖锅小馆开始游戏食谱加载完成");  // no spaces: breaks between characters
  t.Mesh();
  // At size 32, 200 / 32 allows six whole characters, and 14 characters at five or six a line make
  // three lines.
  EXPECT_EQ(t.LineCount(), 3);  // 14 characters, five or six to a line
  t.SetString("a\n\nb");
  t.Mesh();
  // The empty line between the two breaks counts as well.
  EXPECT_EQ(t.LineCount(), 3);
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFit) {
  Text& t = MakeText({200, 90}, "炖锅小馆开始游戏食谱加载完成");
  t.SetOverflow(engine::TextOverflow::Truncate);
  t.Mesh();
  EXPECT_EQ(t.LineCount(), 2);
  std::u32string shown = engine::DecodeUtf8(t.ShownText());
  // What is left must be an unbroken start of the source.
  EXPECT_EQ(engine::DecodeUtf8("炖锅小馆开始游戏食谱加载完成").substr(0, shown.size()), shown);
  EXPECT_GT(shown.size(), 6u);
  EXPECT_EQ(t.Mesh().size(), shown.size() * 4);  // nothing drawn of the dropped line
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text& t = MakeText({400, 60}, "Stewpot");
  t.SetBestFit(true);
  t.SetWrap(false);
  t.SetMinSize(8);
  t.SetMaxSize(200);
  t.Mesh();
  int fitted = t.ShownSize();
  EXPECT_GT(fitted, 20);
  EXPECT_LT(fitted, 60);
  // One size more would not fit; the result is a true maximum.
  t.SetBestFit(false);
  t.SetFontSize(fitted + 1);
  t.SetOverflow(engine::TextOverflow::Truncate);
  t.Mesh();
  // With truncation on, a single line that is too tall is dropped, leaving a count of 0.
  bool tooTall = t.LineCount() == 0;
  float right = -1e9f;
  for (auto& v : t.Mesh()) right = std::max(right, v.position.x);
  // The box is 400 wide, so its right edge is at 200. One size up must either lose its line or
  // come within a unit of that edge.
  EXPECT_TRUE(tooTall || right > 200 - 1) << "size " << fitted + 1 << " also fits";
  // A longer text shrinks, never below the minimum.
  t.SetBestFit(true);
  // Wrapping is still off, so 200 wide letters cannot fit even at size 8, and the minimum holds
  // regardless.
  t.SetString(std::string(200, 'W'));
  t.Mesh();
  EXPECT_EQ(t.ShownSize(), 8);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
  Text& t = MakeText({600, 300}, "Hi");
  struct Case {
    engine::TextAlign align;
    int column;  // -1 left, 0 centre, 1 right
    int row;     // 1 top, 0 middle, -1 bottom
  };
  const Case cases[] = {{engine::TextAlign::UpperLeft, -1, 1},
                        {engine::TextAlign::MiddleCenter, 0, 0},
                        {engine::TextAlign::LowerRight, 1, -1}};
  for (const Case& c : cases) {
    t.SetAlignment(c.align);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto& v : t.Mesh())
      lo = glm::min(lo, glm::vec2(v.position)), hi = glm::max(hi, glm::vec2(v.position));
    glm::vec2 centre = (lo + hi) * 0.5f;
    // The box reaches 300 either side of its centre. A right-aligned text 40 wide should thus be
    // centred at 300 - 20 = 280, and a left-aligned one at -280.
    float expectX = c.column * (300 - (hi.x - lo.x) / 2);
    EXPECT_NEAR(centre.x, expectX, 6) << static_cast<int>(c.align);
    // The bottom case is mirrored so one comparison serves both ends: the text's inner edge must
    // be over 100 from the centre, in a box that reaches 150.
    float edge = c.row == 1 ? lo.y : c.row == 0 ? centre.y : -hi.y;
    EXPECT_GT(edge, c.row == 0 ? -20 : 100);
    if (c.row == 0) {
      EXPECT_LT(edge, 20);
    }
  }
}

TEST_F(TextTest, RichStylesReachTheVertices) {
  Text& t = MakeText({800, 200}, "<color=#ff0000>I</color><i>I</i><size=64>I</size>");
  const auto& mesh = t.Mesh();
  // Three letters make twelve vertices; the tags add none.
  ASSERT_EQ(mesh.size(), 12u);
  EXPECT_EQ(mesh[0].colour, glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(mesh[4].colour, glm::u8vec4(255, 255, 255, 255));
  // Vertices 5 and 6 are the bottom right and top right of the second letter, which line up when
  // it is upright.
  EXPECT_GT(mesh[6].position.x - mesh[5].position.x, 0.5f);  // italic: the top leans right
  EXPECT_GT(mesh[10].position.y - mesh[8].position.y, mesh[2].position.y - mesh[0].position.y);
  EXPECT_EQ(t.ShownText(), "III");
  // With rich text off, the tags are shown as ordinary characters.
  t.SetRichText(false);
  EXPECT_EQ(t.ShownText(), "<color=#ff0000>I</color><i>I</i><size=64>I</size>");
}

}  // namespace
