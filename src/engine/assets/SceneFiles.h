#pragma once
// Scenes from the package: "<package>/scenes/<name>.json" is a JSON array of root objects, each a
// template node (see Template.h). References in it are scene paths from a root ("UIRoot/Panel/Button").
// Making this module installs it as the engine's scene loader, so Engine::LoadScene(name) builds them.
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

class SceneFiles : public Module {
 public:
  explicit SceneFiles(Engine& engine);

  bool Exists(const std::string& name) const;
  /// Every scene in the package, sorted.
  std::vector<std::string> Names() const;
  /// Builds the scene's roots into the current scene (Engine::LoadScene clears it first). Throws
  /// TemplateError naming the file.
  std::vector<SceneObject*> Load(const std::string& name);

 private:
  Engine* engine_;
};

}  // namespace engine
