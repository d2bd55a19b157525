#include "engine/assets/Resources.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Storage.h"

namespace engine {

std::filesystem::path Resources::FileOf(const std::string& relative) {
  const Folder& package = Engine::Current().Get<Storage>().Package();
  if (package.Root().empty() || !package.Exists(relative)) return {};
  return package.Resolve(relative);
}

}  // namespace engine
