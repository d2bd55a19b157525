#pragma once
// Small scene services: GlobalManager holds the parents of world objects made at run time, UIManager
// the three screen objects of the world framework, InformationManager the paths in the data folder.
#include <filesystem>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class GlobalManager : public engine::Component {
 public:
  static inline GlobalManager* This = nullptr;
  /// Parent of dropped items.
  engine::Ref<engine::SceneObject> fallItemTf;
  /// Parent of island roles and enemies; the island window puts its own grid here.
  engine::Ref<engine::SceneObject> mapTf;
  engine::Ref<engine::SceneObject> animalTf;

  void WhenCreated() override { This = this; }
  void WhenDestroyed() override {
    if (This == this) This = nullptr;
  }
  template <class V>
  void Fields(V& v) {
    v("fallItemTf", fallItemTf);
    v("mapTf", mapTf);
    v("animalTf", animalTf);
  }
  STEW_REFLECT(GlobalManager, engine::Component)
};

class UIManager : public engine::Component {
 public:
  static inline UIManager* Instance = nullptr;
  engine::Ref<engine::SceneObject> loginWindow, hallWindow, battleWindow;

  void WhenCreated() override { Instance = this; }
  void WhenDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }
  template <class V>
  void Fields(V& v) {
    v("loginWindow", loginWindow);
    v("hallWindow", hallWindow);
    v("battleWindow", battleWindow);
  }
  STEW_REFLECT(UIManager, engine::Component)
};

/// Paths in the running engine's writable data folder.
class InformationManager {
 public:
  /// The user-data file.
  static std::filesystem::path SavePath();
  static std::filesystem::path rankPath();
  static std::filesystem::path SavePhone();
};

}  // namespace game
