/*
 * Looks up sprites by addresses such as "quads/red" and checks their geometry, how they are
 * shared, and what is logged when an atlas or frame is missing or broken. It also writes sprite
 * fields to JSON as addresses and reads them back. Sprites are loaded once, so the tests can
 * compare pointers; a LogCapture has to exist before the lookup whose message it checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Atlases.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using rendertest::RenderFixture;

using AtlasTest = RenderFixture;

TEST_F(AtlasTest, FramesComeFromTheJsonWithoutDecodingPixels) {
  auto green = Sprite("quads/green");
  ASSERT_TRUE(green);
  EXPECT_EQ(green->address, "quads/green");
  EXPECT_EQ(green->size, glm::vec2(4, 4));
  EXPECT_EQ(green->pivot, glm::vec2(0, 0));
  EXPECT_EQ(green->border, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(green->pixelsPerUnit, 2);
  // The page is 8 pixels wide and high, so a frame of 4 pixels spans 4 / 8 = 0.5 of the texture
  // each way.
  EXPECT_EQ(green->page->size, glm::ivec2(8, 8));
  EXPECT_EQ(green->page->file, (dir / "atlases" / "quads_0.png").string());
  // Rect y counts from the PNG's top, whose first row is v = 0: the bottom-left quarter has v 0.5 .. 1.
  EXPECT_EQ(green->uv, glm::vec4(0, 1, 0.5f, 0.5f));
  // 0 is the name of no GL texture: looking up a frame hasn't uploaded its page.
  EXPECT_EQ(green->page->glTexture, 0u);

  auto red = Sprite("quads/red");
  EXPECT_EQ(red->page, green->page) << "frames of one page share it";
  EXPECT_EQ(red, Sprite("quads/red")) << "a sprite is loaded once";
  EXPECT_NE(Sprite("other/yellow")->page->id, red->page->id);
  // The names don't come back in alphabetical order.
  EXPECT_EQ(engine.Get<engine::Atlases>().FrameNames("quads"),
            (std::vector<std::string>{"red", "blue", "green", "white"}));
}

TEST_F(AtlasTest, MissingSpritesAreNullAndWarnOnceNamingTheAddress) {
  // An unknown frame, an unknown atlas, an address with no slash and an empty one. Each is asked
  // for twice but warned about once, and the new LogCapture in each pass starts the count at zero.
  for (const char* address : {"quads/purple", "nowhere/red", "red", ""}) {
    LogCapture log;
    EXPECT_FALSE(Sprite(address)) << address;
    EXPECT_FALSE(Sprite(address)) << address;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << address;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + address + "\"")) << address;
  }
}

TEST_F(AtlasTest, BrokenAtlasIsAnErrorNamingTheFile) {
  // In turn: text that isn't JSON, a frame on a page that isn't listed, a page of zero width, and
  // a rect with three numbers instead of four.
  struct Case {
    const char* json;
  } cases[] = {{"{not json"},
               {R"({"pages": [], "frames": {"x": {"page": 0, "rect": [0, 0, 1, 1]}}})"},
               {R"({"pages": [{"file": "p.png", "size": [0, 4]}], "frames": {}})"},
               {R"({"pages": [{"file": "p.png", "size": [4, 4]}], "frames": {"x": {"rect": [0, 0, 1]}}})"}};
  for (const Case& c : cases) {
    rendertest::WriteText(dir / "atlases" / "bad.json", c.json);
    // The same file is rewritten on each pass, so the folder is set again before the lookup; each
    // pass must log an error for its own text.
    engine.Get<engine::Atlases>().SetFolder(dir / "atlases");
    LogCapture log;
    EXPECT_FALSE(Sprite("bad/x")) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json")) << c.json;
  }
}

// One Fields method serves both JsonWriter and JsonReader, so the names written are the names
// read.
struct WithSprite {
  engine::SpriteRef sprite;
  engine::SpriteRef none;
  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    v("none", none);
  }
};

TEST_F(AtlasTest, SpriteFieldsReadAndWriteAsAddresses) {
  WithSprite in{Sprite("other/yellow"), nullptr};
  engine::JsonWriter w;
  engine::Json json = w.Write(in);
  EXPECT_EQ(json, engine::Json::parse(R"({"sprite": "other/yellow", "none": null})"));

  // Starts with the fields the other way round, so reading must fill the empty one and the JSON
  // null must clear the one already set.
  WithSprite out{nullptr, Sprite("quads/red")};
  engine::JsonReader r("test");
  r.Read(json, out);
  EXPECT_EQ(out.sprite, in.sprite);
  EXPECT_EQ(out.none, nullptr);

  WithSprite wrong;
  // A value of the wrong type throws, while text that names no sprite only warns and leaves the
  // field null.
  EXPECT_THROW(r.Read(engine::Json::parse(R"({"sprite": 3})"), wrong), engine::FieldError);
  LogCapture log;
  r.Read(engine::Json::parse(R"({"sprite": "quads/gone"})"), wrong);
  EXPECT_EQ(wrong.sprite, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "quads/gone"));
}

}  // namespace
