#pragma once
// Baked atlases, loaded on demand from <packageDir>/atlases/<atlas>.json. Sizes, pivots and borders come
// from the JSON alone; page pixels are decoded only when the renderer first draws them. Finding is safe
// from worker threads (templates may be read there).
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

namespace engine {

class Atlases : public Module {
 public:
  explicit Atlases(Engine& engine);

  /// The sprite at "<atlas>/<frame>"; null with a warning naming the address when there is none
  /// (warned once per address).
  SpriteRef Find(std::string_view address);
  /// Frame names of an atlas in file order; empty when the atlas is missing or broken.
  std::vector<std::string> FrameNames(std::string_view atlas);
  /// Where atlases are read from (default: <packageDir>/atlases). Forgets what was loaded.
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  struct Atlas {
    std::vector<std::shared_ptr<AtlasPage>> pages;
    std::vector<std::string> order;
    std::unordered_map<std::string, SpriteRef> frames;
  };
  const Atlas& Load(const std::string& name);

  std::recursive_mutex mutex_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, Atlas> atlases_;
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
