/*
 * Turns a path or catalogue address into a template, and a template into a scene object.
 * LoadObject answers a missing resource with a silent null, while LoadCatalogueTemplate logs an
 * error line before each null it returns.
 */
#include "framework/Tool/Resource/ResourcesManager.h"

#include <exception>

#include "engine/assets/Catalogue.h"
#include "engine/scene/Engine.h"
#include "framework/Tool/DebuggerXQ.h"

namespace framework {

std::shared_ptr<const engine::Template> LoadCatalogueTemplate(const std::string& address, const void* who) {
  auto& catalogue = engine::Engine::Current().Get<engine::Catalogue>();
  if (!catalogue.Has<engine::Template>(address)) {
    DebuggerXQ::LogError(who, "没有找到模板:" + address);
    return nullptr;
  }
  try {
    // A load can fail by throwing or by yielding null; null falls through to the error line after
    // the handler, so both are logged.
    if (auto t = catalogue.Load<engine::Template>(address).WaitForCompletion()) return t;
  } catch (const std::exception& e) {
    DebuggerXQ::LogError(who, "模板加载失败:" + address + " " + e.what());
    return nullptr;
  }
  DebuggerXQ::LogError(who, "模板加载失败:" + address);
  return nullptr;
}

engine::SceneObject* ResourcesManager::LoadObject(const std::string& path, engine::SceneObject* parent,
                                                  bool restPos, bool restScale, bool restRotate) {
  auto tmpl = engine::Resources::Load<engine::Template>(path);
  if (!tmpl) return nullptr;
  engine::SceneObject& made = engine::Instantiate(*tmpl, parent);
  // With a flag off, the copy keeps what Instantiate gave it.
  if (restPos) made.SetLocalPosition(glm::vec3(0));
  if (restScale) made.SetLocalScale(glm::vec3(1));
  if (restRotate) made.SetLocalRotation(0);
  return &made;
}

}  // namespace framework
