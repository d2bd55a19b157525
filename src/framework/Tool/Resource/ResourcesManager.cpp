#include "framework/Tool/Resource/ResourcesManager.h"

namespace framework {

engine::SceneObject* ResourcesManager::LoadObject(const std::string& path, engine::SceneObject* parent,
                                                  bool restPos, bool restScale, bool restRotate) {
  auto tmpl = engine::Resources::Load<engine::Template>(path);
  if (!tmpl) return nullptr;
  engine::SceneObject& made = engine::Instantiate(*tmpl, parent);
  if (restPos) made.SetLocalPosition(glm::vec3(0));
  if (restScale) made.SetLocalScale(glm::vec3(1));
  if (restRotate) made.SetLocalRotation(0);
  return &made;
}

}  // namespace framework
