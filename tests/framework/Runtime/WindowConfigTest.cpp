/*
 * Checks the table that maps window names to template paths: lookup, generation from a directory
 * tree, and the table in the built package. The generator test works on a scratch tree, the last
 * one loads real package content through a headless engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "StewPaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/UISetting.h"
#include "framework/Runtime/Core/WindowConfig.h"

namespace {

namespace fs = std::filesystem;
using framework::WindowConfig;
using framework::WindowData;

TEST(WindowConfigTest, PathByNameOrAnErrorAndEmpty) {
  WindowConfig cfg;
  cfg.windowDataList = {{"UIBag", "UI/UIBag"}, {"UIBag2", "UI/Sub/UIBag2"}};
  EXPECT_EQ(cfg.GetWindowPath("UIBag"), "UI/UIBag");
  EXPECT_EQ(cfg.GetWindowPath("UIBag2"), "UI/Sub/UIBag2");
  engine::LogCapture log;
  EXPECT_EQ(cfg.GetWindowPath("uibag"), "");  // ordinal: case counts
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "uibag不存在在配置文件中，请检查预制体存放位置，或配置文件"));
}

TEST(WindowConfigTest, GeneratorRebuildsWhenTheNamesChangeEvenAtTheSameCount) {
  // The process id keeps test processes running side by side out of each other's tree.
  fs::path root = fs::temp_directory_path() / ("stew-window-table-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "UI/Sub");
  auto touch = [&](const char* rel) { std::ofstream(root / rel) << "{}"; };
  touch("UI/UIMap.casten");
  touch("UI/Sub/UIBag.casten");
  // This file and Notes.json must not be listed; only names ending in ".casten" count.
  touch("UI/UIBag.casten.meta");
  touch("UI/Notes.json");

  WindowConfig cfg;
  EXPECT_TRUE(cfg.GeneratorWindowConfig(root));
  // UIBag lies in UI/Sub, yet its path is "UI/UIBag": the subfolder is left out.
  EXPECT_EQ(cfg.windowDataList, (std::vector<WindowData>{{"UIBag", "UI/UIBag"}, {"UIMap", "UI/UIMap"}}));

  engine::LogCapture log;
  EXPECT_FALSE(cfg.GeneratorWindowConfig(root));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "预制体个数没有发生改变，不生成窗口配置"));

  // Renaming keeps the count at two, so comparing counts alone would miss the change.
  fs::rename(root / "UI/UIMap.casten", root / "UI/UITip.casten");
  EXPECT_TRUE(cfg.GeneratorWindowConfig(root));
  EXPECT_EQ(cfg.windowDataList, (std::vector<WindowData>{{"UIBag", "UI/UIBag"}, {"UITip", "UI/UITip"}}));
  fs::remove_all(root);
}

TEST(WindowConfigTest, TheBakedPackageListsItsWindowsAndTheirTemplates) {
  engine::EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.headless = true;
  engine::Engine engine(s);
  auto table = engine::Resources::Load<WindowConfig>("WindowConfig");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetWindowPath("FixtureWindow"), "UI/FixtureWindow");
  for (const WindowData& d : table->windowDataList)
    EXPECT_NE(engine::Resources::Load<engine::Template>(d.path), nullptr) << d.path;
  // Reset on both sides of the read keeps settings from an earlier test out of this one, and these
  // out of later ones.
  framework::UISetting::Reset();
  EXPECT_TRUE(framework::UISetting::Instance().SINGMASK_SYSTEM);
  framework::UISetting::Reset();
}

}  // namespace
