/*
 * Bakes small drawings written to scratch folders and checks the index and the pixels that come
 * out. The atlas tests go through BakeAtlas, read the JSON index to learn where a frame landed,
 * and then look at the page at that place, because the packing itself is not fixed by the tests.
 * The pose test works in memory on PoseSvg and RenderSvg instead. The last test feeds in broken
 * sources and checks that the error names the culprit.
 */
#include "tools/bake/Art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "BakeFixture.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

namespace {

using bake::testing::TempDir;
using bake::testing::WriteText;
using nlohmann::json;
using Rgba = std::array<int, 4>;

// Reads a PNG back through an independent decoder, as straight RGBA.
struct Png {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // The check is non-fatal because a fatal one cannot return from a constructor. After a failed
  // load the size stays 0 and rgba empty, so a caller should check the size before calling At.
  explicit Png(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return;
    // RGBA32 means the bytes lie in the order R, G, B, A on any host, which At relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = s->w;
    height = s->h;
    // Copied row by row, since pitch may be larger than width * 4; the result has no gaps.
    for (int y = 0; y < s->h; ++y) {
      auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
      rgba.insert(rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
  }
  Rgba At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

Rgba Pixel(const bake::Image& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// One step of slack for rounding: half opacity is 127.5, so 127 and 128 both pass.
void ExpectNear(const Rgba& got, const Rgba& want, const std::string& what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1) << what << " channel " << i;
}

std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\">" + body + "</svg>";
}

TEST(ArtBake, HalfClearColourComesOutUnpremultipliedWithExtrudedEdges) {
  TempDir dir;
  auto atlas = dir / "art/ui";
  WriteText(atlas / "chip.svg",
            Svg(4, 4, "<rect width=\"4\" height=\"4\" fill=\"#ff8000\" fill-opacity=\"0.5\"/>"));
  WriteText(
      atlas / "atlas.json",
      R"({"scale": 2, "padding": 4, "sprites": {"chip": {"pivot": [0.5, 0], "border": [1, 1, 1, 1]}}})");
  auto out = dir / "out";
  std::filesystem::create_directories(out);
  bake::BakeAtlas(atlas, out);

  json index = bake::ParseJsonFile(out / "ui.json");
  EXPECT_EQ(index["pages"][0]["file"], "ui_0.png");
  const json& frame = index["frames"]["chip"];
  EXPECT_EQ(frame["page"], 0);
  int x = frame["rect"][0], y = frame["rect"][1];
  EXPECT_EQ(frame["rect"][2], 8);  // 4 px drawn at scale 2
  EXPECT_EQ(frame["rect"][3], 8);
  EXPECT_EQ(frame["pivot"], json({0.5, 0}));
  EXPECT_EQ(frame["border"], json({2, 2, 2, 2}));     // borders scale with the drawing
  EXPECT_DOUBLE_EQ(frame["ppu"].get<double>(), 2.0);  // so its world size stays 4 units

  Png page(out / "ui_0.png");
  ASSERT_EQ(page.width, index["pages"][0]["size"][0].get<int>());
  // Straight colour keeps the full 255, 128, 0 beside its alpha of 128; premultiplied it would
  // read about 128, 64, 0.
  ExpectNear(page.At(x + 3, y + 3), {255, 128, 0, 128}, "inside");
  ExpectNear(page.At(x - 1, y + 3), {255, 128, 0, 128}, "left extrusion");
  // The frame covers offsets 0 to 7, so 8, 8 is the first pixel diagonally outside it. The
  // extrusion is one pixel wide, which is why x - 2 below is already clear.
  ExpectNear(page.At(x + 8, y + 8), {255, 128, 0, 128}, "corner extrusion");
  EXPECT_EQ(page.At(x - 2, y + 3)[3], 0) << "padding beyond the extrusion stays clear";
}

TEST(ArtBake, PoseMovesRotatesAndLeavesOtherPiecesInPlace) {
  const std::string svg =
      Svg(20, 10,
          "<g id=\"dot\"><rect width=\"4\" height=\"4\" fill=\"#ff0000\"/></g>"
          "<!-- <g id=\"commented\"></g> -->"
          "<g id=\"bar\"><rect x=\"16\" y=\"0\" width=\"4\" height=\"4\" fill=\"#0000ff\"/></g>");
  // Pieces come in drawing order, not sorted, and a group inside an XML comment does not count.
  EXPECT_EQ(bake::FigurePieces(svg), (std::vector<std::string>{"dot", "bar"}));

  bake::Pose moved = bake::ParsePose(json::parse(R"({"dot": {"translate": [10, 0]}})"), "test");
  bake::Image image = bake::RenderSvg(bake::PoseSvg(svg, moved, "test"), 1, "test");
  // Moved by 10, the square covers x from 10 to 14, so 12, 2 is its middle.
  ExpectNear(Pixel(image, 12, 2), {255, 0, 0, 255}, "moved dot");
  EXPECT_EQ(Pixel(image, 2, 2)[3], 0) << "the dot left its place";
  ExpectNear(Pixel(image, 18, 2), {0, 0, 255, 255}, "unposed bar");

  // Half a turn about the drawing's centre takes the top-left dot to the bottom right.
  bake::Pose turned = bake::ParsePose(json::parse(R"({"dot": {"rotate": 180, "pivot": [10, 5]}})"), "test");
  image = bake::RenderSvg(bake::PoseSvg(svg, turned, "test"), 1, "test");
  // The half turn maps x, y to 20 - x, 10 - y. The dot then covers 16 to 20 by 6 to 10, below the
  // bar, which ends at y = 4.
  ExpectNear(Pixel(image, 17, 7), {255, 0, 0, 255}, "turned dot");

  try {
    // The two calls get different source names. The message must carry the second, so the unknown
    // piece has to be reported by PoseSvg, where the drawing is known.
    bake::PoseSvg(svg, bake::ParsePose(json::parse(R"({"tail": {"rotate": 5}})"), "x"), "blob.clips.json");
    FAIL() << "expected an error";
  } catch (const bake::BakeError& e) {
    EXPECT_NE(std::string(e.what()).find("tail"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("blob.clips.json"), std::string::npos) << e.what();
  }
}

TEST(ArtBake, FigureClipsAndRecoloursBecomeNamedFrames) {
  TempDir dir;
  auto atlas = dir / "art/mobs";
  WriteText(atlas / "blob.svg",
            Svg(8, 8, "<g id=\"body\"><rect width=\"2\" height=\"2\" fill=\"#3F9BE8\"/></g>"));
  // The first pose of Idle is empty and shows the figure at rest. The recolour key is in lower
  // case while the drawing has #3F9BE8, so the match must ignore case.
  WriteText(atlas / "blob.clips.json", R"({
    "clips": {"Idle": [{}, {"body": {"translate": [4, 4]}}]},
    "recolours": {"PurpleBlob": {"#3f9be8": "#9b6bd1"}}})");
  WriteText(atlas / "atlas.json", R"({"sprites": {"blob": {"pivot": [0.5, 0]}, "PurpleBlob": {"ppu": 2}}})");
  auto out = dir / "out";
  std::filesystem::create_directories(out);
  bake::BakeAtlas(atlas, out);

  json frames = bake::ParseJsonFile(out / "mobs.json")["frames"];
  std::vector<std::string> names;
  for (const auto& [name, frame] : frames.items()) names.push_back(name);
  // Each figure gives a plain frame and one per pose, named figure, clip, underscore and index:
  // three for blob and three for its recolour. The JSON object sorts its keys by byte, so the
  // capital P comes first.
  EXPECT_EQ(names, (std::vector<std::string>{"PurpleBlob", "PurpleBlobIdle_0", "PurpleBlobIdle_1", "blob",
                                             "blobIdle_0", "blobIdle_1"}));
  EXPECT_EQ(frames["blobIdle_1"]["pivot"], json({0.5, 0})) << "figure settings reach every frame";
  EXPECT_EQ(frames["PurpleBlob"]["ppu"], 2) << "a frame's own settings win";

  Png page(out / "mobs_0.png");
  // Reads a pixel relative to the frame's corner, wherever the packer put it.
  auto at = [&](const char* frame, int dx, int dy) {
    return page.At(frames[frame]["rect"][0].get<int>() + dx, frames[frame]["rect"][1].get<int>() + dy);
  };
  ExpectNear(at("blobIdle_0", 1, 1), {0x3f, 0x9b, 0xe8, 255}, "rest pose");
  // The 2 by 2 body moved by 4 covers 4 to 6, so its old place is empty and 5, 5 is filled.
  EXPECT_EQ(at("blobIdle_1", 1, 1)[3], 0);
  ExpectNear(at("blobIdle_1", 5, 5), {0x3f, 0x9b, 0xe8, 255}, "moved pose");
  ExpectNear(at("PurpleBlobIdle_1", 5, 5), {0x9b, 0x6b, 0xd1, 255}, "recoloured pose");
}

TEST(ArtBake, AFrameLargerThanAPageShrinksButKeepsItsWorldSize) {
  TempDir dir;
  auto atlas = dir / "art/wide";
  WriteText(atlas / "strip.svg", Svg(3000, 10, "<rect width=\"3000\" height=\"10\" fill=\"#6fc3df\"/>"));
  WriteText(atlas / "atlas.json", R"({"sprites": {"strip": {"border": [300, 0, 300, 0]}}})");
  bake::BakeAtlas(atlas, dir.Path());
  json index = bake::ParseJsonFile(dir / "wide.json");
  const json& frame = index["frames"]["strip"];
  int width = frame["rect"][2];
  // The 2 is the extruded pixel on either side, which has to fit on the page as well.
  EXPECT_LE(width + 2, bake::kMaxPageSize);
  EXPECT_GT(width, bake::kMaxPageSize - 16) << "shrunk no more than needed";
  // Pixels per unit must fall along with the width: a strip shrunk to 1500 pixels would need 0.5
  // to still measure 3000. The slack covers rounding to whole pixels.
  EXPECT_NEAR(width / frame["ppu"].get<double>(), 3000, 2) << "world width kept";
  // The border is stored in pixels of the shrunk frame, so it too gives its drawn 300 only after
  // division by ppu.
  EXPECT_NEAR(frame["border"][0].get<double>() / frame["ppu"].get<double>(), 300, 1) << "border in pixels";
  EXPECT_LE(index["pages"][0]["size"][0].get<int>(), bake::kMaxPageSize);
}

TEST(ArtBake, MistakesNameTheirFile) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* expected;  // a fragment of the message
  };
  const std::string dot = Svg(4, 4, "<g id=\"a\"><rect width=\"4\" height=\"4\"/></g>");
  const std::vector<Case> cases = {
      {"a clips file without its drawing", {{"a.svg", dot}, {"b.clips.json", "{}"}}, "b.clips.json"},
      {"a setting for no frame", {{"a.svg", dot}, {"atlas.json", R"({"sprites": {"nope": {}}})"}}, "nope"},
      {"an unknown atlas key", {{"a.svg", dot}, {"atlas.json", R"({"scael": 2})"}}, "scael"},
      {"a broken drawing", {{"a.svg", "<svg><rect"}}, "a.svg"},
      {"a drawing without size", {{"a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}}, "a.svg"},
      {"an empty clip", {{"a.svg", dot}, {"a.clips.json", R"({"clips": {"Walk": []}})"}}, "Walk"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so the files of one cannot cause or hide the error of the next.
    TempDir dir;
    for (const auto& [name, text] : c.files) WriteText(dir / ("art/x/" + name), text);
    try {
      bake::BakeAtlas(dir / "art/x", dir.Path());
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << c.what << ": expected an error";
    } catch (const bake::BakeError& e) {
      // The fragment is a file name where a whole file is at fault and a key, frame or clip name
      // where one entry is.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
