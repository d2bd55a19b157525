// Kind files: one config source holding every record of a kind, split by the baker into the package's
// per-record files.
#include <gtest/gtest.h>

#include "BakeFixture.h"
#include "game/Config/RecordCheck.h"
#include "game/Config/RecordPackage.h"
#include "tools/bake/Bake.h"
#include "tools/bake/Files.h"

namespace {

namespace fs = std::filesystem;
using bake::testing::TempDir;
using bake::testing::WriteText;
using nlohmann::json;

// Returns the message of a thrown std::exception, or "" when f ends normally, so a fault that is
// never raised fails the caller's text comparison instead of passing unseen.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Makes a whole package: the records first, then the catalogue, which is built from the content
// and not from what was just baked.
void Bake(const fs::path& content, const fs::path& out) {
  bake::BakeData(content, out);
  bake::WriteFileAtomically(out / "catalogue.json", bake::BuildCatalogue(content).dump(1) + "\n");
}

// The same three records are baked from per-record files into "a" and from kind files into "b".
// The packages must hold the same files with the same content, "$source" apart.
TEST(KindFile, BakesToThePackageItsPerRecordFilesMade) {
  TempDir dir;
  WriteText(dir / "single/config/roles/1.json",
            R"({"$type": "RoleConfig", "$address": "1", "$labels": ["Roles"], "mid": 1, "hp": [200]})");
  WriteText(dir / "single/config/roles/12.json",
            R"({"$type": "RoleConfig", "$address": "12", "$labels": ["Roles", "Boss"], "mid": 12})");
  WriteText(dir / "single/config/settings/EncryptKey.json",
            R"({"$type": "KeySetting", "$address": "EncryptKey", "key": "k"})");
  // "$id" names the field that gives each record its address, so "mid": 12 must match the
  // "$address": "12" written by hand above. Record 12 also repeats the kind's "Roles" label beside
  // its own, and must still come out equal to the single file's two labels.
  WriteText(dir / "kinds/config/roles.json", R"({"$type": "RoleConfig", "$labels": ["Roles"], "$id": "mid",
      "records": [{"mid": 1, "hp": [200]}, {"$labels": ["Boss", "Roles"], "mid": 12}]})");
  // With no "$id", the record carries its own "$address", which also names its package file:
  // config/settings/EncryptKey.json.
  WriteText(dir / "kinds/config/settings.json",
            R"({"$type": "KeySetting", "records": [{"$address": "EncryptKey", "key": "k"}]})");
  Bake(dir / "single", dir / "a");
  Bake(dir / "kinds", dir / "b");

  EXPECT_EQ(bake::ParseJsonFile(dir / "a/catalogue.json"), bake::ParseJsonFile(dir / "b/catalogue.json"));
  // Paths are taken relative to the package, with forward slashes, so that two packages in
  // different directories can be compared name by name.
  auto listing = [&](const char* package) {
    std::vector<std::string> out;
    for (const fs::path& f : bake::SortedFilesBelow(dir / package, ".json"))
      out.push_back(f.lexically_relative(dir / package).generic_string());
    return out;
  };
  ASSERT_EQ(listing("a"), listing("b"));
  for (const std::string& relative : listing("a")) {
    // Already compared above, and it is not split from a kind file, so it has no "$source" to
    // check.
    if (relative == "catalogue.json") continue;
    SCOPED_TRACE(relative);
    json split = bake::ParseJsonFile(dir / "b" / relative);
    // Cuts at the last slash: "config/roles/12.json" becomes "config/roles" and then
    // "config/roles.json".
    std::string kind = relative.substr(0, relative.rfind('/')) + ".json";
    EXPECT_EQ(split["$source"], kind) << "the kind file it came from, as the content names it";
    split.erase("$source");
    EXPECT_EQ(split, bake::ParseJsonFile(dir / "a" / relative));
  }

  // Removing the kind file removes its records from the package.
  fs::remove(dir / "kinds/config/roles.json");
  // Bakes over the existing package, which still holds the role files of the first bake; even
  // their directory has to go.
  Bake(dir / "kinds", dir / "b");
  EXPECT_FALSE(fs::exists(dir / "b/config/roles"));
}

TEST(KindFile, FaultsNameTheFileAndTheRecordAndLeaveThePackage) {
  struct Case {
    const char* what;
    const char* text;
    std::string message;
  };
  const std::string roles = R"({"$type": "RoleConfig", "$id": "mid", "records": )";
  // A record is named by its position, "records[1]", while its id is missing or unusable, and by
  // the id, "record 1", once that has been read.
  std::vector<Case> cases{
      {"duplicate id", R"([{"mid": 1}, {"mid": 2}, {"mid": 1}])",
       "roles.json (record 1): a second record with this id (the first is records[0])"},
      {"record without its id field", R"([{"mid": 1}, {"hp": [3]}])",
       "roles.json (records[1]): has no id field \"mid\""},
      {"id that is not a whole number", R"([{"mid": "1"}])", "roles.json (records[0]): id field \"mid\""},
      {"records that are not a list", R"({"mid": 1})", "roles.json: \"records\" is a list"},
      {"record that is not an object", R"([{"mid": 1}, 7])",
       "roles.json (records[1]): a record is an object"},
      {"record giving its own address", R"([{"mid": 1, "$address": "2"}])",
       "roles.json (record 1): a record holds no \"$address\""},
      {"labels that are not strings", R"([{"mid": 1, "$labels": [1]}])",
       "roles.json (record 1): $labels is a list of strings"},
      {"a package file that a single-record file makes too", R"([{"mid": 5}])",
       "roles.json (record 5): makes config/roles/5.json, as"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // Plays the part of an earlier package, which a failed bake must not touch.
    WriteText(dir / "out/config/old.json", "{}");
    WriteText(dir / "content/config/roles.json", roles + c.text + "}");
    // Present in every case, but only the last one has a record 5 to collide with it.
    WriteText(dir / "content/config/roles/5.json", R"({"$type": "RoleConfig", "$address": "5", "mid": 5})");
    std::string message = ErrorOf([&] { bake::BakeData(dir / "content", dir / "out"); });
    // The table holds only the fixed start of each message, so it is searched for rather than
    // compared whole.
    EXPECT_NE(message.find((dir / "content/config/").string() + c.message), std::string::npos) << message;
    EXPECT_EQ(message, ErrorOf([&] { bake::BuildCatalogue(dir / "content"); }));
    EXPECT_TRUE(fs::exists(dir / "out/config/old.json")) << "the package is left as it was";
  }

  TempDir dir;
  // "records" is missing here too, yet the error has to point at the misspelt key that caused it.
  WriteText(dir / "content/config/roles.json", R"({"$type": "RoleConfig", "$id": "mid", "record": []})");
  EXPECT_NE(ErrorOf([&] { bake::BakeData(dir / "content", dir / "out"); }).find("unknown key \"record\""),
            std::string::npos);
}

TEST(KindFile, TheRecordCheckNamesTheKindFileAndTheRecord) {
  TempDir dir;
  WriteText(dir / "content/config/ingredients.json",
            R"({"$type": "IngredientConfig", "$id": "itemid", "records": [{"itemid": 101}]})");
  WriteText(dir / "content/config/recipes.json", R"({"$type": "RecipeConfig", "$labels": ["RecipeLabel"],
      "$id": "id", "records": [{"id": 305, "ingredients": [101]}, {"id": 306, "ingredients": [101, 199]}]})");
  // Rebakes and starts a new engine on each call, so the second check sees the rewritten recipes
  // and nothing loaded earlier.
  auto check = [&] {
    Bake(dir / "content", dir / "out");
    stewtest::GameEngine game(dir / "out");
    return ErrorOf([&] { game::CheckConfigRecords(*game.engine, dir / "out"); });
  };
  // Ingredient 101 exists, so record 305 passes; only 199 in record 306 is reported.
  EXPECT_EQ(check(),
            "config/recipes.json (record 306): refers to IngredientConfig \"199\", which does not exist");

  WriteText(dir / "content/config/recipes.json",
            R"({"$type": "RecipeConfig", "$id": "id", "records": [{"id": 305, "ingredeints": [101]}]})");
  // rfind with position 0 is a starts-with test: it gives 0 on a match, and text may follow.
  EXPECT_EQ(check().rfind("config/recipes.json (record 305): unknown field \"ingredeints\"", 0), 0u);
}

}  // namespace
