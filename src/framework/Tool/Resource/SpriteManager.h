#pragma once
// Sprites by name inside a sprite sheet. A sheet is loaded once, on its first lookup, and kept until
// DeleteAtlas; later lookups search the kept copy, found or not.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace framework {

/// One object of a sheet: its name and, when it is a sprite, the sprite.
struct SheetObject {
  std::string name;
  engine::SpriteRef sprite;  // null for an object of another kind
};

class SpriteManager {
 public:
  using SheetLoader = std::function<std::vector<SheetObject>(const std::string& path)>;

  /// The sprite called `_spriteName` in the sheet at `_spriteAtlasPath`; null with a warning when the
  /// sheet holds none.
  static engine::SpriteRef LoadAtlasSprite(const std::string& _spriteAtlasPath,
                                           const std::string& _spriteName);
  static void DeleteAtlas(const std::string& _spriteAtlasPath) { m_pAtlasDic.erase(_spriteAtlasPath); }
  static bool IsCached(const std::string& path) { return m_pAtlasDic.count(path) != 0; }

  /// Every object of the sheet at `path`. By default the sheet is the baked atlas named by the path's
  /// last part ("Image/FarmingPlantsitems" is the atlas "FarmingPlantsitems").
  static std::vector<SheetObject> LoadSheet(const std::string& path);
  /// Replaces the loader (tests count loads through it); an empty one restores the default.
  static void SetSheetLoader(SheetLoader loader) { loader_ = std::move(loader); }

  static inline std::unordered_map<std::string, std::vector<SheetObject>> m_pAtlasDic;

 private:
  static inline SheetLoader loader_;
};

}  // namespace framework
