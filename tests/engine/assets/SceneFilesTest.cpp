/*
 * Loads scenes by name through the engine, once from the fixture content folder and once from a
 * scratch package with a damaged scene, and checks the resulting objects and the error text.
 * Component types are registered first because the scene files name them.
 */
#include "engine/assets/SceneFiles.h"

#include <gtest/gtest.h>

#include "engine/assets/FixtureTypes.h"
#include "engine/assets/Template.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Engine;
using engine::EngineSettings;
using engine::SceneFiles;

TEST(SceneFiles, LoadSceneBuildsTheRootsOfTheSceneFile) {
  stewtest::RegisterFixtureTypes();
  Engine e{EngineSettings{.packageDir = stewtest::FixturePath("")}};
  auto& scenes = e.Get<SceneFiles>();
  EXPECT_TRUE(scenes.Exists("fixture"));
  EXPECT_FALSE(scenes.Exists("nowhere"));
  // Joined to the scenes folder, this path would lead back to the fixture scene, so a false result
  // shows that a name may not climb out of the folder.
  EXPECT_FALSE(scenes.Exists("../scenes/fixture"));
  auto names = scenes.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "fixture"), names.end());

  // Must be gone after the load: the root count of 2 below leaves no room for it.
  e.GetScene().Create("Leftover");
  e.LoadScene("fixture");
  EXPECT_EQ(e.SceneName(), "fixture");
  auto roots = e.GetScene().Roots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Name(), "UIRoot");
  EXPECT_EQ(roots[1]->Name(), "Title");
  // A reference from one root into another, bound before the creation hooks ran.
  auto* menu = roots[1]->Get<stewtest::FixtureMenu>();
  EXPECT_EQ(menu->startLabelWhenCreated, "Play");
  EXPECT_EQ(menu->panel.Get(), e.GetScene().FindPath("UIRoot/Panel"));

  EXPECT_THROW(e.LoadScene("nowhere"), engine::TemplateError);
}

TEST(SceneFiles, ABrokenSceneNamesItsFileAndLeavesNothingActive) {
  stewtest::RegisterFixtureTypes();
  stewtest::ScratchFolder package;
  package.Write("scenes/broken.json", R"([{"name": "A"}, {"name": "B", "components": [
      {"type": "FixtureMenu", "panel": "A/Missing"}]}])");
  Engine e{EngineSettings{.packageDir = package.Path()}};
  e.Get<SceneFiles>();
  try {
    e.LoadScene("broken");
    ADD_FAILURE() << "no error";
  } catch (const engine::TemplateError& err) {
    EXPECT_STREQ(err.what(), "scenes/broken.json: B (FixtureMenu): panel: no object at \"A/Missing\"");
  }
  // Object A is valid by itself, but the bad path in B fails the whole scene, so A cannot be found
  // either. The object count is checked once a frame has run.
  EXPECT_EQ(e.GetScene().Find("A"), nullptr);
  e.Frame(0);
  EXPECT_EQ(e.GetScene().ObjectCount(), 0u);
}

}  // namespace
