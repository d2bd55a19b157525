/*
 * Owns the scene and modules, and forwards frames, focus and quitting to the scene. Construction
 * makes an engine current and destruction restores the previous one, so engines must end in the
 * reverse order of their making.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {
  clock_.SetFixedFrameTime(settings_.fixedFrameTime);
  previous_ = current;
  current = this;
  scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
  // The scene goes first, while this engine is still current, because component hooks run during
  // its teardown and may use modules.
  scene_.reset();
  // Modules end in the reverse order of their making: later ones may use earlier ones.
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) modules_.erase(*it);
  current = previous_;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Frame(double realSeconds) {
  clock_.BeginFrame(realSeconds);
  scene_->RunFrame(clock_.FrameTime());
}

void Engine::StillFrame() {
  clock_.BeginStillFrame();
  scene_->RunFrame(0);
}

void Engine::Quit() {
  quitRequested_ = true;
  // RequestQuit may already have set quitRequested_, so a separate flag keeps the listeners to one
  // run.
  if (quitDone_) return;
  quitDone_ = true;
  scene_->NotifyQuitting();
  quitListeners_.Raise();
}

void Engine::SetFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  scene_->NotifyFocus(focused);
}

void Engine::SetScreenSleep(bool allowed) {
  screenSleep_ = allowed;
  screenSleepChanged_.Raise(allowed);
}

void Engine::LoadScene(const std::string& name) {
  // Checked before Clear, so a missing loader leaves the present scene untouched.
  if (!sceneLoader_) throw std::runtime_error("no scene loader for \"" + name + "\"");
  scene_->Clear();
  sceneName_ = name;
  sceneLoader_(*this, name);
}

}  // namespace engine
