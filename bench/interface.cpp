// Interface drawing cost, as ratios measured within one run:
// - InterfaceFrame: a frame of 2,000 sprites over 4 atlases and 200 widgets on one canvas (100 images
//   on the ui atlas, 100 texts in two fonts, each text on its image). Counters: the draw calls, the
//   pages in use counted per pass (each atlas page of the world pass, then the ui atlas and one glyph
//   page per font in the overlay pass), and the logic-only frame time over the drawn frame time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>

#include "FrameCost.h"
#include "StewPaths.h"
#include "app/Registration.h"
#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void InterfaceFrame(benchmark::State& state) {
  app::RegisterTypes();
  engine::EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.headless = true;
  s.fixedFrameTime = 1.0 / 60;
  engine::Engine e(s);
  engine::Scene& scene = e.GetScene();
  auto& atlases = e.Get<engine::Atlases>();

  std::set<const engine::AtlasPage*> worldPages, overlayPages;
  const char* sprites[] = {"fixture/crate", "ui/icon_coin", "items/apple", "figures/SlimeIdle_0"};
  scene.Create("Camera").Add<engine::Camera>().SetOrthoSize(540);
  for (int i = 0; i < 2000; ++i) {
    auto& o = scene.Create("s" + std::to_string(i));
    o.SetPosition({(i % 50) * 38.0f - 940, (i / 50) * 26.0f - 520, 0});
    auto& r = o.Add<engine::SpriteRenderer>();
    r.SetSprite(atlases.Find(sprites[i / 500]));  // one atlas an order of 500
    r.SetOrderInLayer(i / 500);
    worldPages.insert(r.GetSprite()->page.get());
  }

  auto& root = scene.Create("Interface");
  root.Add<engine::Canvas>();
  root.Add<engine::CanvasScaler>();
  const char* frames[] = {"ui/button", "ui/panel", "ui/input_field", "ui/tip_plate"};
  std::vector<engine::Text*> texts;
  for (int i = 0; i < 100; ++i) {  // a 10 x 10 grid of cells 180 x 96, each an image with its text
    auto& cell = scene.Create("Cell" + std::to_string(i), &root);
    auto& box = cell.Add<engine::RectBox>();
    box.SetAnchors({0, 1}, {0, 1});
    box.SetPivot({0, 1});
    box.SetAnchoredPosition({12 + (i % 10) * 190.0f, -12 - (i / 10) * 106.0f});
    box.SetSizeDelta({180, 96});
    auto& image = cell.Add<engine::Image>();
    image.SetSpriteAddress(frames[i % 4]);
    image.SetType(engine::ImageType::Sliced);
    overlayPages.insert(image.Page());
    auto& label = scene.Create("Label", &cell);
    auto& labelBox = label.Add<engine::RectBox>();
    labelBox.SetAnchors({0, 0}, {1, 1});
    labelBox.SetSizeDelta({-24, -12});
    auto& text = label.Add<engine::Text>();
    text.SetString("Item " + std::to_string(i));
    text.SetFont(i % 2 ? "latin" : "default");
    text.SetFontSize(30);
    text.SetAlignment(engine::TextAlign::MiddleCenter);
    texts.push_back(&text);
  }

  e.Frame(0);
  bench::MeasureFrames(state, e);
  for (engine::Text* t : texts) overlayPages.insert(t->Page());  // glyphs exist once drawn
  state.counters["pagesInUse"] = static_cast<double>(worldPages.size() + overlayPages.size());
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
