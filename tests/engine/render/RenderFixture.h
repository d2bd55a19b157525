/*
 * Gives render tests a headless engine on a temporary package folder, with helpers that write
 * images and text into it. The folder's name is made before the engine, which needs it as its
 * package directory; SetUp then writes the atlases, and TearDown deletes the folder. Sprites can
 * be looked up only after SetUp, so a derived fixture must call it first.
 */
#pragma once
// A small engine with two atlases written for the test: "quads" is one 8 x 8 page whose quarters are red
// (top left), blue (top right), green (bottom left) and white (bottom right); "other" is one 4 x 4 page,
// all yellow. Every frame is 4 x 4 pixels at 1 pixel per unit unless said otherwise.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/render/Atlases.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace rendertest {

inline const glm::u8vec4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

// Row 0 is the top of the image. The function must return void, because ASSERT_EQ leaves through a
// plain return.
inline void WritePng(const std::filesystem::path& file, int w, int h,
                     const std::function<glm::u8vec4(int x, int y)>& colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      glm::u8vec4 c = colour(x, y);
      // Rows are stepped by pitch, which may be larger than w * 4.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the file is complete on return.
  // Binary mode keeps line ends as given.
  std::ofstream(file, std::ios::binary) << text;
}

class RenderFixture : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for tests within one process.
  static std::filesystem::path MakeDir() {
    static int n = 0;
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("stew_render_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    std::filesystem::create_directories(dir / "atlases");
    return dir;
  }

  void SetUp() override {
    auto atlases = dir / "atlases";
    // Rects in the JSON below count from the top left like the pixels here, so green, at y 4 to 8,
    // is the lower left quarter.
    WritePng(atlases / "quads_0.png", 8, 8, [](int x, int y) {
      if (y < 4) return x < 4 ? kRed : kBlue;
      return x < 4 ? kGreen : kWhite;
    });
    WriteText(atlases / "quads.json", R"({"pages": [{"file": "quads_0.png", "size": [8, 8]}], "frames": {
      "red": {"page": 0, "rect": [0, 0, 4, 4], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 1},
      "blue": {"page": 0, "rect": [4, 0, 4, 4], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 1},
      "green": {"page": 0, "rect": [0, 4, 4, 4], "pivot": [0, 0], "border": [1, 1, 1, 1], "ppu": 2},
      "white": {"page": 0, "rect": [4, 4, 4, 4], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 1}}})");
    WritePng(atlases / "other_0.png", 4, 4, [](int, int) { return kYellow; });
    WriteText(atlases / "other.json", R"({"pages": [{"file": "other_0.png", "size": [4, 4]}], "frames": {
      "yellow": {"page": 0, "rect": [0, 0, 4, 4], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 1}}})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // An address is the atlas name, a slash and the frame name: "quads/red" is the frame "red" of
  // quads.json.
  engine::SpriteRef Sprite(const char* address) { return engine.Get<engine::Atlases>().Find(address); }

  // Members are built in the order they are declared, and each needs the one before: the engine
  // takes dir, and scene refers into the engine. Reordering them would use a member before it
  // exists.
  std::filesystem::path dir = MakeDir();
  engine::Engine engine{
      engine::EngineSettings{.packageDir = dir, .fixedFrameTime = 1.0 / 60, .headless = true}};
  engine::Scene& scene = engine.GetScene();
};

}  // namespace rendertest
