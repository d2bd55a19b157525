/*
 * Builds one engine from the options, drives its frames, and reports what is on screen in pixels.
 * Start must follow construction and comes before the first frame; after it, the caller repeats
 * Tick in a window, or Frame and StillFrame. The destructor does not call Quit, so the caller does
 * that first if the quit hooks are to run. See and Locate both work from the list that Visible
 * builds afresh on each call, so they agree on paths, boxes and order.
 */
#include "app/Host.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/Registration.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/platform/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Base/WindowBase.h"
#include "framework/Runtime/Core/UIModule.h"
#include "game/DataMgr/DataMgr.h"

namespace app {

namespace {
// Seconds on the steady clock, which never runs backwards, so a difference of two readings cannot
// be negative. The epoch is arbitrary and the value is not a time of day.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Host::Host(const Options& options, std::filesystem::path packageDir, Mode mode)
    : options_(options), mode_(mode) {
  engine::EngineSettings s;
  s.dataDir = options.dataDir;
  s.packageDir = std::move(packageDir);
  // Without a given seed the clock reading in milliseconds is used: 12.345 s becomes 12345. The
  // test is on seedGiven and not on the value, so an explicit seed of 0 is kept.
  s.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(Now() * 1000.0);
  s.headless = mode == Mode::Headless;
  s.fixedFrameTime = mode == Mode::Headless ? 1.0 / 60.0 : 0.0;
  std::error_code ec;
  // A folder that already exists is no error here. This has to come before the log is opened,
  // because the log file lies in that folder.
  std::filesystem::create_directories(s.dataDir, ec);
  if (ec) throw std::runtime_error("cannot make the data folder " + s.dataDir.string() + ": " + ec.message());
  engine::Log::OpenFile(s.dataDir / "stewpot.log");
  // Types are registered before the engine is made, and so well before Start loads a scene.
  RegisterTypes();
  engine_ = std::make_unique<engine::Engine>(s);
}

Host::~Host() {
  framework::UIModule::Instance().Reset();  // its windows belong to this engine's scene
  engine_.reset();
  game::DataMgr::Reset();  // the data service is static: a second host in one process loads its own save
  // Closed last, so that the teardown steps above can still write to the log.
  engine::Log::CloseFile();
}

void Host::Start() {
  engine::Engine& e = *engine_;
  // Text that ParseReach does not recognise leaves the reachability as the network service has it.
  if (auto reach = engine::ParseReach(options_.network)) e.Get<engine::Network>().SetReachability(*reach);
  // The results of these calls are dropped: the services are asked for here so that they are in
  // place before the scene loads.
  e.Get<engine::MainThread>();
  e.Get<engine::Tweens>();
  e.Get<engine::Input>();
  engine::WindowOptions w;
  w.size = options_.size;
  w.fullscreen = options_.fullscreen;
  w.headless = mode_ == Mode::Headless;
  e.Get<engine::Window>().Open(w);
  e.Get<engine::SceneFiles>();  // installs the scene loader
  e.LoadScene(options_.scene);
  // Taken after the load, so that the time spent loading does not count as part of the first
  // frame.
  lastTick_ = Now();
}

void Host::Frame(double realSeconds) {
  engine_->Frame(realSeconds);
  // Without a window there is no PumpEvents call, so the input's next frame is begun here. It
  // comes after the engine's frame, which therefore still sees the input set before the call.
  if (mode_ == Mode::Headless) engine_->Get<engine::Input>().BeginFrame();
}

void Host::StillFrame() {
  engine_->StillFrame();
  if (mode_ == Mode::Headless) engine_->Get<engine::Input>().BeginFrame();
}

bool Host::Tick() {
  engine::Window& window = engine_->Get<engine::Window>();
  window.PumpEvents();
  // Checked before the frame, so that no further frame runs once the window or the game has asked
  // to end.
  if (window.QuitRequested() || engine_->QuitRequested()) return false;
  double now = Now();
  // The frame gets the time between the starts of two ticks: with lastTick_ at 10.000 and now at
  // 10.016 it is 0.016 s. The reading taken before the frame is the one stored, so the frame's own
  // duration counts towards the next.
  Frame(now - lastTick_);
  lastTick_ = now;
  window.Present();
  // Asked again because the frame just run may itself have requested the end.
  return !engine_->QuitRequested();
}

int Host::Shot(const std::filesystem::path& file) { return engine_->Get<engine::Renderer>().Shot(file); }

void Host::Quit() {
  if (quitting_) return;
  // Set before the hooks run, so that a hook which calls Quit again returns at once.
  quitting_ = true;
  engine::Log::Info("closing: running the quit hooks");
  engine_->Quit();
}

engine::Json Host::Stats() {
  engine::Json out;
  out["objects"] = engine_->GetScene().ObjectCount();
  out["tweens"] = engine_->Get<engine::Tweens>().Count();
  return out;
}

engine::Json Host::SaveData() {
  if (!game::DataMgr::data) return nullptr;
  return engine::JsonWriter().Write(*game::DataMgr::data);  // as the save store writes it
}

namespace {
// One drawn thing with its box. The object pointer is borrowed from the scene, so use the list
// before anything can destroy objects, and do not keep it between frames.
struct Seen {
  std::string path;
  glm::vec4 rect;  // x, y, w, h in pixels from the top left
  std::string text, sprite;
  engine::SceneObject* object;
};

// 1 for the first object of its name among its siblings, 2 for the second, ...
int RankAmongNamesakes(const engine::SceneObject& object, const std::vector<engine::SceneObject*>& roots) {
  int rank = 1;
  const engine::SceneObject* parent = object.Parent();
  // A root has no parent to list its siblings, so the scene's roots stand in for them.
  size_t count = parent ? parent->ChildCount() : roots.size();
  for (size_t i = 0; i < count; ++i) {
    const engine::SceneObject* sibling = parent ? parent->Child(i) : roots[i];
    // Stops at the object itself, so only earlier namesakes count: among Item, Box, Item the last
    // gets rank 2.
    if (sibling == &object) break;
    if (sibling->Name() == object.Name()) ++rank;
  }
  return rank;
}

// The path with siblings of one name told apart: the second "Item" under a parent is "Item#2".
std::string ToldApartPath(const engine::SceneObject& object, const std::vector<engine::SceneObject*>& roots) {
  std::string out;
  for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
    int rank = RankAmongNamesakes(*o, roots);
    std::string part = rank > 1 ? o->Name() + "#" + std::to_string(rank) : o->Name();
    // Walks from the object up to its root, putting each parent in front: "Item#2", then
    // "Panel/Item#2", then "Main/Panel/Item#2".
    out = out.empty() ? part : part + "/" + out;
  }
  return out;
}

// The product of the canvas groups' alphas at and above `object`.
float GroupAlpha(const engine::SceneObject& object) {
  // Two nested groups of 0.5 give 0.25, and a single 0 anywhere above gives 0. Groups that are
  // inactive or disabled are left out.
  float alpha = 1;
  for (const engine::SceneObject* o = &object; o; o = o->Parent())
    if (auto* g = o->Get<engine::CanvasGroup>(); g && g->IsActiveAndEnabled()) alpha *= g->Alpha();
  return alpha;
}

// What shows on screen: what a hidden window (group alpha 0) holds, and what a clip cuts away, does not.
std::vector<Seen> Visible(engine::Engine& e) {
  std::vector<Seen> out;
  auto& renderer = e.Get<engine::Renderer>();
  glm::ivec2 screen = renderer.ScreenSize();
  std::vector<engine::SceneObject*> roots = e.GetScene().Roots();
  auto add = [&](engine::Drawable& d, glm::vec2 lo, glm::vec2 hi) {
    // Cuts the box to the screen: one from x = -10 to 30 is listed at x = 0 with width 30. A box
    // left with no width or height is dropped.
    lo = glm::max(lo, glm::vec2(0));
    hi = glm::min(hi, glm::vec2(screen));
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    out.push_back({ToldApartPath(d.Object(), roots),
                   {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y},
                   d.ShownText(),
                   d.SpriteName(),
                   &d.Object()});
  };
  // World drawables through each camera; widgets by their boxes on their canvases.
  for (engine::Camera* camera : renderer.Cameras()) {
    for (engine::Drawable* d : renderer.Visible(*camera)) {
      // Graphics are skipped here because the canvas loop below adds them; otherwise they could be
      // listed twice.
      if (dynamic_cast<engine::Graphic*>(d) || GroupAlpha(d->Object()) <= 0) continue;
      auto bounds = d->WorldBounds();
      if (!bounds) continue;
      glm::vec2 a = camera->WorldToScreen(glm::vec3(bounds->min, 0), screen);
      glm::vec2 b = camera->WorldToScreen(glm::vec3(bounds->max, 0), screen);
      // The two projected corners can swap order on an axis, for instance where world y points up
      // and pixel y down, so the low and high corners are sorted out again.
      add(*d, glm::min(a, b), glm::max(a, b));
    }
  }
  auto& canvases = e.Get<engine::Canvases>();
  // Brings the canvases up to date for this screen size before their items are read.
  canvases.Refresh(screen);
  for (engine::Canvas* canvas : canvases.Sorted()) {
    for (const engine::CanvasItem& item : canvas->Items()) {
      engine::Graphic& g = *item.graphic;
      // The item's alpha and the graphic's own colour alpha multiply, so either one at 0 hides the
      // widget.
      if (item.alpha * g.Colour().a <= 0) continue;
      auto* box = g.Object().Get<engine::RectBox>();
      if (!box) continue;
      auto rect = engine::ScreenRectOf(*box);
      if (!rect) continue;
      glm::vec2 lo{rect->x, rect->y}, hi{rect->x + rect->z, rect->y + rect->w};
      if (item.clip) {
        // The clip is in world units and is converted to pixels before it is intersected with the
        // widget's box. If either corner cannot be converted, the widget is left out.
        auto a = canvas->WorldToPixels(item.clip->min), b = canvas->WorldToPixels(item.clip->max);
        if (!a || !b) continue;
        lo = glm::max(lo, glm::min(*a, *b));
        hi = glm::min(hi, glm::max(*a, *b));
      }
      add(g, lo, hi);
    }
  }
  return out;
}

bool EndsWith(const std::string& path, const std::string& tail) {
  if (path == tail) return true;
  // The tail must begin at a slash, so that it matches whole names: "Panel/Item" ends with "Item",
  // but "Panel/BigItem" does not.
  return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         path[path.size() - tail.size() - 1] == '/';
}
}  // namespace

engine::Json Host::See() {
  std::vector<Seen> seen = Visible(*engine_);
  std::vector<std::pair<engine::SceneObject*, glm::vec2>> centres;
  for (auto& s : seen) centres.push_back({s.object, {s.rect.x + s.rect.z / 2, s.rect.y + s.rect.w / 2}});
  // All centres are asked about in one call, and answer i belongs to seen[i], so the two lists
  // must keep the same order and length.
  std::vector<bool> tappable = engine_->Get<engine::EventSystem>().Tappable(centres);
  engine::Json objects = engine::Json::array();
  for (size_t i = 0; i < seen.size(); ++i) {
    const Seen& s = seen[i];
    engine::Json o;
    o["path"] = s.path;
    o["rect"] = {std::lround(s.rect.x), std::lround(s.rect.y), std::lround(s.rect.z), std::lround(s.rect.w)};
    o["text"] = s.text;
    o["sprite"] = s.sprite;
    // An element of vector<bool> is a proxy object; the cast gives the JSON a plain boolean.
    o["tappable"] = static_cast<bool>(tappable[i]);
    objects.push_back(o);
  }
  engine::Json windows = engine::Json::array();
  for (framework::WindowBase* w : framework::UIModule::Instance().VisibleWindows())
    if (w) windows.push_back(w->Name);
  return {{"windows", windows}, {"objects", objects}};
}

bool Host::Locate(const std::string& target, glm::vec2& pixels, std::string& error) {
  int x = 0, y = 0;
  char tail = 0;
  // The trailing %c catches anything after the second number: "120,45" yields 2 and is taken as a
  // point, while "120,45x" yields 3 and is looked up as a name.
  if (std::sscanf(target.c_str(), "%d,%d%c", &x, &y, &tail) == 2) {
    pixels = {static_cast<float>(x), static_cast<float>(y)};
    return true;
  }
  std::vector<Seen> seen = Visible(*engine_);
  for (auto& s : seen)
    if (EndsWith(s.path, target)) {
      // The first match in list order wins. A box at x = 100 with width 50 gives 125.
      pixels = {s.rect.x + s.rect.z / 2, s.rect.y + s.rect.w / 2};
      return true;
    }
  // Else an object drawn by its parts (a building and its picture): the first part drawn under it.
  for (auto& s : seen)
    for (size_t at = s.path.rfind('/'); at != std::string::npos && at > 0; at = s.path.rfind('/', at - 1))
      if (EndsWith(s.path.substr(0, at), target)) {
        // Each pass of the inner loop drops the last name: "Town/House/Picture" is tried as
        // "Town/House" and then "Town". The check that at is above 0 keeps at - 1 from wrapping
        // round.
        pixels = {s.rect.x + s.rect.z / 2, s.rect.y + s.rect.w / 2};
        return true;
      }
  // On failure only the error is written; pixels keeps what the caller had in it.
  error = "nothing on screen is called \"" + target + "\"";
  return false;
}

}  // namespace app
