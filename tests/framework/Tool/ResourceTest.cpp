/*
 * Checks three resource services: the path constants, sprite lookup by sheet path and name, and
 * copying JSON templates into a scene. Sprite lookups go through a replaceable sheet loader and a
 * static cache, so SpriteManagerTest puts both back after each test. The template test writes its
 * own package directory and starts a separate headless engine on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Tool/Resource/PathManager.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/Resource/SpriteManager.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using framework::PathManager;
using framework::SpriteManager;

TEST(PathManager, PrefixesEndInASlashButTheCropSheet) {
  struct Case {
    const std::string& path;
    const char* value;
  };
  for (Case c :
       {Case{PathManager::ImagePath, "Image/"}, Case{PathManager::CastenPath, "Casten/"},
        Case{PathManager::AnimalsPath, "Casten/Animals/"},
        Case{PathManager::CropPath, "Image/FarmingPlantsitems"},
        Case{PathManager::FrameAnPath, "FrameAnimators/"}, Case{PathManager::ItemIconPath, "ItemIcon/"},
        Case{PathManager::AdvIconPath, "AdvIcon/"}, Case{PathManager::HeadIconPath, "HeadIcon/"},
        Case{PathManager::SKILL_DATA_PATH, "Assets/Data/Skill/"}})
    EXPECT_EQ(c.path, c.value);
}

// SpriteManager keeps its loader and its sheet cache in statics, which outlive a test. Without the
// reset, a sheet cached under CropPath by one test would answer lookups in the next.
class SpriteManagerTest : public servicetest::ServiceFixture {
 protected:
  // A loader set by a test may capture that test's locals by reference, and these are gone by now,
  // so it is dropped here. The base call clears the service pointers of the fixture.
  void TearDown() override {
    SpriteManager::SetSheetLoader({});
    SpriteManager::m_pAtlasDic.clear();
    ServiceFixture::TearDown();
  }
};

TEST_F(SpriteManagerTest, ASheetLoadsOnceAndMissesDoNotLoadItAgain) {
  std::vector<std::string> loaded;
  SpriteManager::SetSheetLoader([&](const std::string& path) {
    loaded.push_back(path);
    // A sheet holds objects of other kinds too; only sprites are found.
    return std::vector<framework::SheetObject>{{"Carrot", nullptr},
                                               {"Carrot", servicetest::MakeSprite("crops/Carrot")},
                                               {"Wheat", servicetest::MakeSprite("crops/Wheat")}};
  });
  // The sheet lists a null "Carrot" ahead of the real one, so a lookup that stopped at the first
  // matching name would fail here.
  auto carrot = SpriteManager::LoadAtlasSprite(PathManager::CropPath, "Carrot");
  ASSERT_TRUE(carrot);
  EXPECT_EQ(carrot->address, "crops/Carrot");
  EXPECT_EQ(SpriteManager::LoadAtlasSprite(PathManager::CropPath, "Wheat")->address, "crops/Wheat");

  LogCapture log;
  EXPECT_FALSE(SpriteManager::LoadAtlasSprite(PathManager::CropPath, "wheat")) << "names match exactly";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "图片名:wheat;在图集中找不到"));
  // Three lookups, one of them a miss, have called the loader once: the whole sheet is cached, and
  // a missing name does not trigger a reload.
  EXPECT_EQ(loaded, std::vector<std::string>{PathManager::CropPath});

  SpriteManager::DeleteAtlas(PathManager::CropPath);
  SpriteManager::LoadAtlasSprite(PathManager::CropPath, "Carrot");
  EXPECT_EQ(loaded.size(), 2u) << "a forgotten sheet is loaded again";
}

TEST_F(SpriteManagerTest, TheDefaultSheetIsTheBakedAtlasOfThePathsLastPart) {
  // No loader is set here, so the default one runs: "ItemIcon/items" ends in "items", which gives
  // the address "items/coin".
  auto coin = SpriteManager::LoadAtlasSprite(PathManager::ItemIconPath + "items", "coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->address, "items/coin");
  LogCapture log;
  // An unknown sheet ends like an unknown sprite: a null result and the same warning, with no
  // exception.
  EXPECT_FALSE(SpriteManager::LoadAtlasSprite("Image/nowhere", "coin"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "图片名:coin;在图集中找不到"));
}

}  // namespace

namespace {

TEST(ResourcesManager, CopiesResourceTemplatesUnderAParent) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("stew_resources_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "resources" / "Casten");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it. LoadObject later names it without "resources/" and ".json".
  std::ofstream(dir / "resources" / "Casten" / "Crate.json")
      << R"({"name": "Crate", "position": [5, 6, 0], "scale": [2, 2, 1], "rotation": 30,
            "components": [{"type": "SpriteRenderer"}]})";
  app::RegisterTypes();
  engine::Engine e(engine::EngineSettings{.packageDir = dir, .headless = true});
  engine::SceneObject& parent = e.GetScene().Create("Parent");
  auto& resources = framework::ResourcesManager::Instance();

  // The flags choose which parts of the template's transform are reset. All true gives position 0,
  // scale 1 and rotation 0; with only the second true, scale becomes 1 while position (5, 6, 0)
  // and rotation 30 stay.
  engine::SceneObject* reset = resources.LoadObject("Casten/Crate", &parent, true, true, true);
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->Parent(), &parent);
  EXPECT_EQ(reset->LocalPosition(), glm::vec3(0));
  EXPECT_EQ(reset->LocalScale(), glm::vec3(1));
  EXPECT_EQ(reset->LocalRotation(), 0);
  engine::SceneObject* kept = resources.LoadObject("Casten/Crate", &parent, false, true, false);
  EXPECT_EQ(kept->LocalPosition(), glm::vec3(5, 6, 0));
  EXPECT_EQ(kept->LocalScale(), glm::vec3(1));
  EXPECT_EQ(kept->LocalRotation(), 30);

  EXPECT_TRUE(resources.LoadObject<engine::SpriteRenderer>("Casten/Crate", &parent));
  EXPECT_TRUE(resources.LoadAsset<engine::Template>("Casten/Crate"));
  EXPECT_FALSE(resources.LoadObject("Casten/Nothing", &parent));
  std::filesystem::remove_all(dir);
}

}  // namespace
