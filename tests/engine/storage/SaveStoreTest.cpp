/*
 * Checks that SaveStore writes object graphs as JSON under saves/, reads them back with their
 * types and sharing, and survives damaged files, failed writes and killed processes. A save keeps
 * the previous file as .bak; a load that cannot read the main file moves it aside under a numbered
 * .broken name and turns to the .bak. Tests plant bytes directly through the scratch folder, then
 * look at both the loaded values and the files left on disk. The number of coins serves as the
 * mark that tells which save was read.
 */
#include "engine/storage/SaveStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Types.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::LogLevel;

struct Pet : engine::Reflected {
  std::string name;
  int level = 1;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("level", level);
  }
  STEW_REFLECT(Pet, engine::Reflected)
};

// Adds one field to Pet, so a load that rebuilt it as a plain Pet would lose the colour and fail
// the dynamic_cast.
struct Slime : Pet {
  std::string colour;
  template <class V>
  void Fields(V& v) {
    v("colour", colour);
  }
  STEW_REFLECT(Slime, Pet)
};

// A pet can be reached both through pets and through favourite, which is how the tests see whether
// sharing survives a save.
struct Progress {
  int coins = 0;
  std::vector<std::shared_ptr<Pet>> pets;
  std::shared_ptr<Pet> favourite;
  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("pets", pets);
    v("favourite", favourite);
  }
};

// Builds a graph with the slime in two places, as pets[1] and as favourite, and a plain Pet at
// pets[0]. The coins argument tells one save from another.
Progress MakeProgress(int coins) {
  Progress p;
  p.coins = coins;
  auto slime = std::make_shared<Slime>();
  slime->name = "Blob";
  slime->colour = "violet";
  auto dog = std::make_shared<Pet>();
  dog->name = "Rex";
  p.pets = {dog, slime};
  p.favourite = slime;
  return p;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  // Registered before loading, so that the type names in a file can be turned back into objects; a
  // name that is not registered, such as "Dragon" below, makes the load fail.
  void SetUp() override {
    engine::Types::Register<Pet>();
    engine::Types::Register<Slime>();
  }
  // Declared before engine, which takes its path, and destroyed after it.
  stewtest::ScratchFolder dir;
  engine::Engine engine{engine::EngineSettings{.dataDir = dir.Path()}};
  engine::SaveStore& saves = engine.Get<engine::SaveStore>();
};

TEST_F(SaveStoreTest, AGraphComesBackWithItsSharingAndSubclasses) {
  EXPECT_FALSE(saves.Has("slot1"));
  EXPECT_FALSE(saves.Load<Progress>("slot1"));
  saves.Save("slot1", MakeProgress(30));
  EXPECT_TRUE(dir.Has("saves/slot1.json"));
  EXPECT_FALSE(dir.Has("saves/slot1.json.bak"));  // nothing to keep yet

  auto back = saves.Load<Progress>("slot1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coins, 30);
  ASSERT_EQ(back->pets.size(), 2u);
  EXPECT_EQ(back->pets[0]->TypeName(), "Pet");
  auto* slime = dynamic_cast<Slime*>(back->pets[1].get());
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(slime->colour, "violet");
  // Compares pointers: both places must refer to the same restored slime.
  EXPECT_EQ(back->favourite, back->pets[1]);  // one object, not two equal ones

  saves.Save("slot1", MakeProgress(31));
  EXPECT_EQ(saves.Load<Progress>("slot1")->coins, 31);
  // The second save has moved the first one, with 30 coins, into the .bak.
  EXPECT_NE(dir.Read("saves/slot1.json.bak").find("\"coins\": 30"), std::string::npos);

  Progress odd = MakeProgress(4);
  // The literal is split because a hex escape takes in every hex digit that follows, and the e of
  // "ex" is one.
  odd.pets[0]->name =
      "R\xff"
      "ex";  // bytes that are not UTF-8 must not make a save fail
  saves.Save("odd", odd);
  // The invalid byte comes back as U+FFFD, whose UTF-8 form is EF BF BD.
  EXPECT_EQ(saves.Load<Progress>("odd")->pets[0]->name,
            "R\xEF\xBF\xBD"
            "ex");

  EXPECT_TRUE(saves.Delete("slot1"));
  EXPECT_FALSE(saves.Has("slot1"));
  EXPECT_FALSE(saves.Delete("slot1"));
  EXPECT_THROW(saves.Save("../escape", MakeProgress(1)), engine::StorageError);
}

// One way to spoil a save file: a label for the failure message and the bytes to plant.
struct Damage {
  const char* what;
  std::string text;
};

TEST_F(SaveStoreTest, AnUnreadableSaveIsMovedAsideAndTheBackupRead) {
  // Two saves leave 2 coins in slot.json and 1 in its .bak, so a result of 1 below proves that the
  // backup was read.
  saves.Save("slot", MakeProgress(1));
  saves.Save("slot", MakeProgress(2));
  std::string good = dir.Read("saves/slot.json");
  const std::vector<Damage> cases = {
      {"not JSON", "{coins: 2"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"unknown field", R"({"coins": 2, "gems": 1})"},
      {"wrong type", R"({"coins": "two"})"},
      {"unknown subclass", R"({"pets": [{"$id": 1, "$type": "Dragon"}]})"},
      {"empty", ""},
  };
  // Counts the files set aside so far. Earlier ones stay, so the six cases end up as broken-1 to
  // broken-6.
  int n = 0;
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    dir.Write("saves/slot.json", d.text);
    engine::LogCapture log;
    auto back = saves.Load<Progress>("slot");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coins, 1);
    std::string aside = "saves/slot.json.broken-" + std::to_string(++n);
    EXPECT_EQ(dir.Read(aside), d.text);
    // The main file is gone after the load, yet the .bak stays in place and serves the next case
    // too.
    EXPECT_FALSE(dir.Has("saves/slot.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, aside));
  }
  // The next save does not keep the moved-aside file as its backup.
  saves.Save("slot", MakeProgress(3));
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 3);
  // With no slot.json present there was nothing to turn into a backup, so the .bak still holds the
  // first save.
  EXPECT_NE(dir.Read("saves/slot.json.bak").find("\"coins\": 1"), std::string::npos);
}

// The main file is cut off and the backup is valid JSON with a value of the wrong type, so both
// steps of the load fail, each for its own reason.
TEST_F(SaveStoreTest, WhenBothFilesFailNothingIsReturnedAndBothAreMovedAside) {
  dir.Write("saves/slot.json", R"({"coins": )");
  dir.Write("saves/slot.json.bak", R"({"coins": true})");
  Progress kept = MakeProgress(7);
  engine::LogCapture log;
  EXPECT_FALSE(saves.Load<Progress>("slot"));
  EXPECT_EQ(dir.Read("saves/slot.json.broken-1"), R"({"coins": )");
  EXPECT_EQ(dir.Read("saves/slot.json.bak.broken-1"), R"({"coins": true})");
  EXPECT_FALSE(dir.Has("saves/slot.json.bak"));
  EXPECT_FALSE(saves.Has("slot"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saves/slot.json.broken-1"));
  // The warning names the file, the field and what was expected there.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saves/slot.json.bak: coins: expected an integer"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saves/slot.json.bak.broken-1"));

  // The new game's saves overwrite neither damaged file.
  EXPECT_TRUE(saves.Save("slot", MakeProgress(1)));
  EXPECT_TRUE(saves.Save("slot", MakeProgress(2)));
  EXPECT_EQ(dir.Read("saves/slot.json.broken-1"), R"({"coins": )");
  EXPECT_EQ(dir.Read("saves/slot.json.bak.broken-1"), R"({"coins": true})");
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 2);

  dir.Write("saves/slot.json", R"({"coins": 5, "pets": "x"})");  // fails halfway through its fields
  EXPECT_TRUE(saves.LoadInto("slot", kept));                     // the .bak of the second save
  // Neither the 7 that kept started with nor the 5 read before "pets" failed remains; the value is
  // the backup's.
  EXPECT_EQ(kept.coins, 1);
  // The number 1 is in use from the first part of the test, so this file gets 2.
  EXPECT_TRUE(dir.Has("saves/slot.json.broken-2"));
}

TEST_F(SaveStoreTest, ABackupThatCannotBeKeptNeverStopsTheSave) {
  int failures = 0;
  saves.SetFailureHandler([&](std::string_view, const std::string&) { ++failures; });
  EXPECT_TRUE(saves.Save("slot", MakeProgress(1)));
  // The nested folder makes the .bak path a non-empty directory, which a file cannot simply
  // replace.
  std::filesystem::create_directories(dir / "saves/slot.json.bak/inside");  // the .bak is a folder
  engine::LogCapture log;
  EXPECT_TRUE(saves.Save("slot", MakeProgress(2)));
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 2);  // the win is kept
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the backup of save \"slot\" could not be kept"));
  EXPECT_FALSE(dir.Has("saves/slot.json.bak.tmp"));
  // The handler is for saves that fail. Losing the backup gives a warning, and Save still returns
  // true.
  EXPECT_EQ(failures, 0);

  // Once the backup can be kept again, it is.
  std::filesystem::remove_all(dir / "saves/slot.json.bak");
  EXPECT_TRUE(saves.Save("slot", MakeProgress(3)));
  // The backup is the save just before this one, with 2 coins, not the first.
  EXPECT_NE(dir.Read("saves/slot.json.bak").find("\"coins\": 2"), std::string::npos);
}

TEST_F(SaveStoreTest, ASaveThatCannotBeWrittenLogsAndCallsTheHandler) {
  std::vector<std::string> failed;
  saves.SetFailureHandler([&](std::string_view key, const std::string& error) {
    failed.push_back(std::string(key) + ": " + error);
  });
  EXPECT_TRUE(saves.Save("slot", MakeProgress(1)));
  // A directory in the place of the temporary file blocks the write before slot.json is touched.
  std::filesystem::create_directories(dir / "saves/slot.json.tmp/inside");  // nothing can be written beside
  engine::LogCapture log;
  EXPECT_FALSE(saves.Save("slot", MakeProgress(2)));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("slot: "), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "save \"slot\" could not be written"));
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 1);                             // the old save is whole
  EXPECT_THROW(saves.Save("../escape", MakeProgress(1)), engine::StorageError);  // a bad key still throws
  // The bad key was reported by the exception alone, so the handler's count has not moved.
  EXPECT_EQ(failed.size(), 1u);
}

TEST_F(SaveStoreTest, AWriteCutOffMidwayLeavesThePreviousSaveReadable) {
  saves.Save("slot", MakeProgress(10));
  // A crash after the new bytes were half written beside the file, before the rename.
  dir.Write("saves/slot.json.tmp", R"({"coins": 11, "pe)");
  // Loading looks at slot.json and takes no notice of the half-written temporary file.
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 10);
  saves.Save("slot", MakeProgress(12));
  EXPECT_EQ(saves.Load<Progress>("slot")->coins, 12);
  EXPECT_FALSE(dir.Has("saves/slot.json.tmp"));

  // A real process killed at arbitrary points while saving large graphs over and over.
  for (int delayMs : {2, 5, 11, 23}) {
    SCOPED_TRACE(delayMs);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Progress big = MakeProgress(0);
      // Thousands of pets make each save long enough for a kill to have a fair chance of landing
      // inside one.
      for (int i = 0; i < 3000; ++i) big.pets.push_back(std::make_shared<Pet>());
      // Starts at 100, so a save finished by the child cannot be mistaken for the 12 coins written
      // before the first fork. The loop has no end; the parent's kill stops it.
      for (int i = 100;; ++i) {
        big.coins = i;
        saves.Save("slot", big);
      }
      _exit(0);
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up its write.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so nothing still writes while the file is read below.
    waitpid(child, &status, 0);
    // A new engine has no state from the earlier saves and must rely on what is on disk.
    engine::Engine fresh{engine::EngineSettings{.dataDir = dir.Path()}};
    auto back = fresh.Get<engine::SaveStore>().Load<Progress>("slot");
    ASSERT_TRUE(back);
    // 12 if the child was killed before completing its first save, otherwise 100 or more.
    EXPECT_GE(back->coins, 12);
    // A .broken file would mean that the load had met a half-written save.
    EXPECT_FALSE(dir.Has("saves/slot.json.broken-1"));
  }
}

}  // namespace
