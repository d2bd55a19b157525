/*
 * Runs the data side of the baker on small content trees. BakeData is checked for copying nothing
 * when a source is broken and for honouring the template check, BuildCatalogue for how it derives
 * addresses, types and labels. The last test runs BakeContent repeatedly over the same output and
 * cache folders, so each step depends on what the one before it left there.
 */
#include "tools/bake/Bake.h"

#include <gtest/gtest.h>

#include "BakeFixture.h"
#include "tools/bake/Files.h"

namespace {

using bake::testing::TempDir;
using bake::testing::WriteText;
using nlohmann::json;

// Returns the message of a BakeError, or an empty string if f finishes. A search for expected text
// then fails, so a bake that wrongly succeeds fails its test. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const bake::BakeError& e) {
    return e.what();
  }
  return "";
}

TEST(DataBake, ABrokenFileFailsNamingItsFileAndLineAndLeavesThePackage) {
  TempDir dir;
  WriteText(dir / "content/scenes/main.json", R"({"objects": []})");
  // Differs from the source, so a copy made before the broken file was found would show.
  WriteText(dir / "out/scenes/main.json", "old");
  WriteText(dir / "content/templates/ui/panel.json", "{\n  \"name\": \"panel\",\n  oops\n}\n");
  std::string message = ErrorOf([&] { bake::BakeData(dir / "content", dir / "out"); });
  // Line and column count from 1: oops stands on the third line after two spaces, hence 3:3.
  EXPECT_NE(message.find("templates/ui/panel.json:3:3"), std::string::npos) << message;
  EXPECT_EQ(bake::ReadFile(dir / "out/scenes/main.json"), "old") << "nothing is copied when a file is broken";

  WriteText(dir / "content/templates/ui/panel.json", R"({"name": "panel"})");
  WriteText(dir / "content/shaders/sprite.frag", "void main() {}");
  bake::BakeData(dir / "content", dir / "out");
  EXPECT_EQ(bake::ReadFile(dir / "out/shaders/sprite.frag"), "void main() {}");
  EXPECT_EQ(bake::ParseJsonFile(dir / "out/templates/ui/panel.json")["name"], "panel");
  // Compared as parsed JSON, so differences in layout do not matter.
  EXPECT_EQ(bake::ParseJsonFile(dir / "out/scenes/main.json"), json::parse(R"({"objects": []})"));
}

TEST(DataBake, TheTemplateCheckSeesTemplatesAndScenesAndItsErrorFailsTheBake) {
  TempDir dir;
  WriteText(dir / "content/scenes/main.json", "{}");
  WriteText(dir / "content/templates/slime.json", R"({"components": [{"$type": "Nope"}]})");
  WriteText(dir / "content/config/items.json", R"({"$type": "Nope"})");
  std::vector<std::string> seen;
  // The name is recorded before the throw, so the rejected file is in the list as well.
  bake::SetTemplateCheck([&](const std::filesystem::path& file, const json& doc) {
    seen.push_back(file.filename().string());
    if (doc.contains("components")) throw bake::BakeError(file.string() + ": unknown type Nope");
  });
  std::string message = ErrorOf([&] { bake::BakeData(dir / "content", dir / "out"); });
  // The check outlives the call to BakeData, and the lambda refers to the local seen, so it must
  // be removed before the test ends.
  bake::SetTemplateCheck(nullptr);
  EXPECT_NE(message.find("slime.json: unknown type Nope"), std::string::npos) << message;
  EXPECT_EQ(seen, (std::vector<std::string>{"main.json", "slime.json"}))
      << "config records are not templates";
}

TEST(DataBake, CatalogueAddressesTypesAndLabels) {
  TempDir dir;
  auto c = dir / "content";
  WriteText(c / "templates/ui/panel.json", R"({"objects": []})");
  WriteText(c / "config/roles/5.json",
            R"({"$type": "RoleRecord", "$address": "5", "$labels": ["roles", "starter"]})");
  WriteText(c / "config/items/5.json", R"({"$type": "ItemRecord", "$address": "5"})");
  WriteText(c / "config/rules.json", R"({"$type": "Rules"})");
  WriteText(c / "config/list.json", "[1, 2]");

  // Writing and parsing again gives a plain json value, whose comparison ignores the order of
  // keys.
  json catalogue = json::parse(bake::BuildCatalogue(c).dump());
  // Without an $address the path serves: templates/ui/panel.json loses its top folder and its
  // extension. Without a $type, as in list.json below, the type is Template.
  EXPECT_EQ(catalogue["ui/panel"],
            json::parse(R"({"type": "Template", "file": "templates/ui/panel.json", "labels": []})"));
  EXPECT_EQ(catalogue["rules"]["type"], "Rules");
  EXPECT_EQ(catalogue["list"]["type"], "Template");
  // An address used once maps to an object; shared by two types it maps to an array, here with
  // ItemRecord before RoleRecord.
  ASSERT_TRUE(catalogue["5"].is_array()) << "one address, two types";
  EXPECT_EQ(catalogue["5"], json::parse(R"([
      {"type": "ItemRecord", "file": "config/items/5.json", "labels": []},
      {"type": "RoleRecord", "file": "config/roles/5.json", "labels": ["roles", "starter"]}])"));

  // The same address and the same type cannot be told apart, so this is an error, and it names
  // both files.
  WriteText(c / "config/more/role5.json", R"({"$type": "RoleRecord", "$address": "5"})");
  std::string message = ErrorOf([&] { bake::BuildCatalogue(c); });
  EXPECT_NE(message.find("more/role5.json"), std::string::npos) << message;
  EXPECT_NE(message.find("roles/5.json"), std::string::npos) << message;
}

TEST(DataBake, WholeBakeSkipsUnchangedSourcesAndDropsDeletedOnes) {
  TempDir dir;
  auto c = dir / "content";
  WriteText(
      c / "art/fx/dot.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)");
  WriteText(
      c / "art/old/dot.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)");
  WriteText(c / "audio/tick.sound.json", R"({"rate": 22050, "layers": [{"wave": "sine", "length": 0.01}]})");
  bake::BakeOptions options{c, dir / "out", dir / "cache", "test"};
  bake::BakeContent(options);
  // Fatal, because reading the time of a missing file further down would throw.
  ASSERT_TRUE(std::filesystem::exists(dir / "out/atlases/fx_0.png"));
  ASSERT_TRUE(std::filesystem::exists(dir / "out/audio/tick.wav"));
  EXPECT_TRUE(std::filesystem::exists(dir / "out/catalogue.json"));

  // An unchanged write time is the sign that the second bake left the page alone.
  auto stamp = std::filesystem::last_write_time(dir / "out/atlases/fx_0.png");
  std::filesystem::remove_all(c / "art/old");
  bake::BakeContent(options);
  EXPECT_EQ(std::filesystem::last_write_time(dir / "out/atlases/fx_0.png"), stamp)
      << "unchanged atlas rebaked";
  // Removing the source folder must take both the index and the page with it.
  EXPECT_FALSE(std::filesystem::exists(dir / "out/atlases/old.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out/atlases/old_0.png"));

  // The sources are the same as before, so only the new salt can cause this rebake.
  options.salt = "a newer baker";
  bake::BakeContent(options);
  EXPECT_NE(std::filesystem::last_write_time(dir / "out/atlases/fx_0.png"), stamp);
}

}  // namespace
