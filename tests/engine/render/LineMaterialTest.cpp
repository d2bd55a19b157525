// Lines draw with the Lines module's material: its shader (built in or from the package's shaders/) and
// its blend factors.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/RenderFixture.h"

namespace {

using rendertest::RenderFixture;

// LineColour draws one line with a given material and returns a single pixel, so a case comes down
// to a material and the colour it should leave on a black background.
class LineMaterialTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // 90 pixels show 2 * 4.5 = 9 units, which is ten pixels a unit. A line at x = 0.05 therefore
    // falls on 80 + 0.5, the middle of column 80.
    engine.Get<engine::Renderer>().SetScreenSize({160, 90});
    auto& camera = scene.Create("camera").Add<engine::Camera>();
    camera.SetOrthoSize(4.5f);
    camera.SetBackground({0, 0, 0, 1});
    std::filesystem::create_directories(dir / "shaders" / "Test");
    // Ignores the vertex colour but keeps its alpha.
    rendertest::WriteText(dir / "shaders" / "Test" / "Blue.frag", R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
out vec4 fragColour;
void main() { fragColour = vec4(0.0, 0.0, 1.0, v_colour.a); }
)");
  }
  // The colour at the middle of a half-transparent red line down the screen's centre column.
  glm::u8vec4 LineColour(std::shared_ptr<engine::Material> material) {
    // A new frame drops the line queued by the previous case. Were it still there, two
    // half-transparent blues would add up to about 191 instead of 128.
    engine.Frame(0);
    // Null is a valid material here and brings back the default look, so cases do not depend on
    // what the one before them set.
    engine.Get<engine::Lines>().SetLineMaterial(std::move(material));
    engine::Lines::Draw({0.05f, -4.5f, 0}, {0.05f, 4.5f, 0}, {1, 0, 0, 0.5f});
    auto file = dir / "shot.png";
    engine.Get<engine::Renderer>().Shot(file);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // RGBA32 stores the bytes as red, green, blue, alpha on every platform, so the pixel can be
    // read byte by byte whatever format the image loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Row 45, column 80, at four bytes a pixel; the pitch is used because a row may be padded.
    auto* p = static_cast<Uint8*>(rgba->pixels) + 45 * rgba->pitch + 80 * 4;
    glm::u8vec4 c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
  }
};

// A negative factor leaves the property unset, so the material keeps the default blending.
std::shared_ptr<engine::Material> Make(const char* shader, int src = -1, int dst = -1) {
  auto m = std::make_shared<engine::Material>(shader);
  if (src >= 0) m->SetInt("_SrcBlend", src);
  if (dst >= 0) m->SetInt("_DstBlend", dst);
  return m;
}

TEST_F(LineMaterialTest, LinesTakeTheShaderAndBlendFactorsOfTheLinesMaterial) {
  struct Case {
    const char* what;
    std::shared_ptr<engine::Material> material;
    glm::u8vec4 colour;
  };
  // With alpha 0.5 over black, alpha blending gives 0.5 * 255, about 128, while factors one and
  // zero write the full 255. The missing shader keeps those factors too, hence 255 and not 128.
  const Case cases[] = {
      {"no material: the vertex colour, blended by its alpha", nullptr, {128, 0, 0, 255}},
      {"a package shader", Make("Test/Blue"), {0, 0, 128, 255}},
      {"source alpha over one minus source alpha", Make("Test/Blue", 5, 10), {0, 0, 128, 255}},
      {"one and zero: alpha ignored", Make("Test/Blue", 1, 0), {0, 0, 255, 255}},
      {"a missing shader falls back to the sprite shader", Make("Test/Missing", 1, 0), {255, 0, 0, 255}},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    glm::u8vec4 got = LineColour(c.material);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.colour[i], 2) << c.what << " channel " << i;
  }
  // A missing shader is worth a warning, not an error, since the line is still drawn.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Test/Missing"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
