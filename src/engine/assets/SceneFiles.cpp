#include "engine/assets/SceneFiles.h"

#include "engine/assets/Template.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {
std::string FileOf(const std::string& name) { return "scenes/" + name + ".json"; }
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}
}  // namespace

SceneFiles::SceneFiles(Engine& engine) : engine_(&engine) {
  engine.SetSceneLoader([this](Engine&, const std::string& name) { Load(name); });
}

bool SceneFiles::Exists(const std::string& name) const {
  const Folder& package = engine_->Get<Storage>().Package();
  return PlainName(name) && !package.Root().empty() && package.Exists(FileOf(name));
}

std::vector<std::string> SceneFiles::Names() const {
  std::vector<std::string> out;
  const Folder& package = engine_->Get<Storage>().Package();
  if (package.Root().empty()) return out;
  for (auto& file : package.List("scenes")) {
    std::filesystem::path p(file);
    if (p.extension() == ".json") out.push_back(p.stem().string());
  }
  return out;
}

std::vector<SceneObject*> SceneFiles::Load(const std::string& name) {
  if (!Exists(name)) throw TemplateError("no scene called \"" + name + "\"");
  const Folder& package = engine_->Get<Storage>().Package();
  Json roots;
  try {
    roots = ReadJsonFile(package.Resolve(FileOf(name)));
  } catch (const FieldError& e) {
    throw TemplateError(e.what());
  }
  return InstantiateRoots(engine_->GetScene(), roots, FileOf(name));
}

}  // namespace engine
