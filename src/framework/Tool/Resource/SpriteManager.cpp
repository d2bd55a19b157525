/*
 * Looks sprites up by name through a static cache of sheets keyed by the full path. A miss in the
 * cache runs LoadSheet, which asks the replaceable loader or else the engine's atlases.
 */
#include "framework/Tool/Resource/SpriteManager.h"

#include "engine/core/Log.h"
#include "engine/render/Atlases.h"

namespace framework {

std::vector<SheetObject> SpriteManager::LoadSheet(const std::string& path) {
  if (loader_) return loader_(path);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the atlas name.
  std::string atlas = path.substr(path.find_last_of('/') + 1);
  auto& atlases = engine::Engine::Current().Get<engine::Atlases>();
  std::vector<SheetObject> out;
  for (const std::string& frame : atlases.FrameNames(atlas))
    out.push_back({frame, atlases.Find(atlas + "/" + frame)});
  return out;
}

engine::SpriteRef SpriteManager::LoadAtlasSprite(const std::string& _spriteAtlasPath,
                                                 const std::string& _spriteName) {
  auto it = m_pAtlasDic.find(_spriteAtlasPath);
  // An empty sheet is cached too, so it is not loaded again until DeleteAtlas.
  if (it == m_pAtlasDic.end()) it = m_pAtlasDic.emplace(_spriteAtlasPath, LoadSheet(_spriteAtlasPath)).first;
  for (const SheetObject& object : it->second)
    if (object.sprite && object.name == _spriteName) return object.sprite;
  engine::Log::Warning("图片名:" + _spriteName + ";在图集中找不到");
  return nullptr;
}

}  // namespace framework
