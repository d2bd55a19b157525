#pragma once
// Loading and copying from the package's resource folders ("<package>/resources/<path>.json").
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/Singleton.h"

namespace framework {

class ResourcesManager : public Singleton<ResourcesManager> {
 public:
  /// A copy of the template at `path` under `parent`, its local position, scale and rotation reset as
  /// asked; null when there is no such template.
  engine::SceneObject* LoadObject(const std::string& path, engine::SceneObject* parent, bool restPos = true,
                                  bool restScale = true, bool restRotate = true);
  /// The resource at `path`; null when there is none.
  template <class T>
  std::shared_ptr<const T> LoadAsset(const std::string& path) {
    return engine::Resources::Load<T>(path);
  }
  /// The T of a new copy of the template at `path`; null when either is missing.
  template <class T>
  T* LoadObject(const std::string& path, engine::SceneObject* parent) {
    engine::SceneObject* made = LoadObject(path, parent, false, false, false);
    return made ? made->Get<T>() : nullptr;
  }
};

/// The template at a catalogue address, or null with one error line (for `who`) naming the address:
/// missing from the catalogue, or failing to load.
std::shared_ptr<const engine::Template> LoadCatalogueTemplate(const std::string& address,
                                                              const void* who = nullptr);

}  // namespace framework
