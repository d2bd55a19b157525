// The encrypted user-data file: written with a backup, replaced atomically, and a damaged file moved
// aside and never overwritten.
#include <gtest/gtest.h>

#include <fstream>

#include "DataMgrFixture.h"
#include "framework/Tool/Tool.h"

namespace {

using game::DataMgr;
namespace fs = std::filesystem;

// Saves to and reads from real files: the one at SavePath, its .bak copy, and damaged files
// renamed with .broken- in their names. ReadUserData tries the file, then the backup, then starts
// a new game, and makes the result the live save. The coin value written before a save tells which
// file a loaded game came from.
class UserDataFileTest : public stewtest::DataMgrTest {
 protected:
  fs::path Path() const { return DataMgr::SavePath(); }
  // The suffix is added to the whole name; replace_extension would drop the file's own extension.
  fs::path Bak() const { return fs::path(Path().string() + ".bak"); }
  // Replaces the whole file with raw text. The temporary stream closes at the end of the
  // statement, so the text is written out before the next call reads the file.
  static void Scribble(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Looks for the marker anywhere in the name, so it does not depend on what follows it.
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(Path().parent_path()))
      if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
    return out;
  }
};

TEST_F(UserDataFileTest, SavingWritesTheBackupOnceAndTheFileEachTime) {
  EXPECT_FALSE(DataMgr::Save()) << "nothing to save";
  DataMgr::CreatePlayerData();
  DataMgr::data->coin = 7;
  ASSERT_TRUE(DataMgr::Save());
  ASSERT_TRUE(fs::exists(Path()) && fs::exists(Bak()));
  const std::string firstBak = Read(Bak());

  DataMgr::data->coin = 8;
  ASSERT_TRUE(DataMgr::Save());
  EXPECT_EQ(Read(Bak()), firstBak) << "an existing backup is left alone";
  auto back = DataMgr::LoadDataByBF<game::PlayerData>(Path());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coin, 8);
  ASSERT_TRUE(back->mazePat && back->patsData);
  // The pet is stored once and found by two ways; after loading it must be one object again, not
  // two equal ones.
  EXPECT_EQ(back->patsData->At(1), back->mazePat);
  EXPECT_EQ(DataMgr::LoadDataByBF<game::PlayerData>(Path().string() + ".none"), nullptr);
}

TEST_F(UserDataFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  DataMgr::CreatePlayerData();
  ASSERT_TRUE(DataMgr::Save());
  const std::string before = Read(Path());
  const std::string key = framework::Tool::UserDataKey();
  // A key the encryption does not accept makes the save fail. The key is static, so it is put back
  // before the checks.
  framework::Tool::SetUserDataKey("short");
  engine::LogCapture log;
  DataMgr::data->coin = 99;
  EXPECT_FALSE(DataMgr::Save());
  framework::Tool::SetUserDataKey(key);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The raw bytes are compared, which shows that the failed save neither replaced nor shortened
  // the file.
  EXPECT_EQ(Read(Path()), before);
}

TEST_F(UserDataFileTest, ReadingLoadsTheFileOrMovesADamagedOneAsideAndFallsBackToTheBackup) {
  DataMgr::CreatePlayerData();
  DataMgr::data->coin = 5;
  ASSERT_TRUE(DataMgr::Save());  // backup holds 5
  DataMgr::data->coin = 6;
  ASSERT_TRUE(DataMgr::Save());  // the file holds 6

  DataMgr::Reset();
  auto loaded = DataMgr::ReadUserData(Path());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(DataMgr::data, loaded);
  EXPECT_EQ(loaded->coin, 6);
  EXPECT_TRUE(DataMgr::dicHero.Contains(0) && DataMgr::mazePatLogic) << "the upgrade ran";
  // The backup held 5 up to here, since Save leaves an existing one alone. The good read is what
  // renews it.
  EXPECT_EQ(DataMgr::LoadDataByBF<game::PlayerData>(Bak())->coin, 6) << "a good file becomes the backup";

  DataMgr::data->coin = 4;
  // The 4 goes to the file only, and the text then wipes it out. The backup still holds 6, so
  // loading 6 shows where the game came from.
  ASSERT_TRUE(DataMgr::Save());
  Scribble(Path(), "not a save at all");
  DataMgr::Reset();
  engine::LogCapture log;
  loaded = DataMgr::ReadUserData(Path());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->coin, 6) << "from the backup";
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
  auto aside = Aside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Read(aside.front()), "not a save at all");
  // The damaged file was moved, not copied, and loading the backup writes nothing in its place.
  EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(UserDataFileTest, TheBoundBagFollowsEachSaveThatReplacesTheLiveOne) {
  DataMgr::CreatePlayerData();
  DataMgr::BagInit();
  game::Item box;
  box.itemID = 9;
  box.count = 1;
  box.maxCount = 5;
  // GetResolvent looks for an item of this type, so finding id 9 shows that it searched the loaded
  // bag.
  box.type = game::ItemType::解析物;
  DataMgr::data->playerBag.AddItem(box, 1);
  ASSERT_TRUE(DataMgr::Save());

  std::weak_ptr<game::PlayerData> before = DataMgr::data;
  // Left registered, id 0 would be refused and the upgrade would stop at the player.
  DataMgr::dicHero.Clear();  // as in a new process
  ASSERT_TRUE(DataMgr::ReadUserData(Path()));
  EXPECT_TRUE(before.expired()) << "the old save is gone";
  EXPECT_EQ(DataMgr::playerBag, &DataMgr::data->playerBag);
  ASSERT_TRUE(DataMgr::GetResolvent());
  EXPECT_EQ(DataMgr::GetResolvent()->itemID, 9);

  DataMgr::DeletePlayerData();
  EXPECT_EQ(DataMgr::playerBag, &DataMgr::data->playerBag);
  EXPECT_FALSE(DataMgr::GetResolvent()) << "the new save's bag is empty";
}

TEST_F(UserDataFileTest, WithBothFilesDamagedBothAreKeptAndANewGameStarts) {
  Scribble(Path(), "bad");
  Scribble(Bak(), "worse");
  engine::LogCapture log;
  // The result is null because neither file could be read, yet a new game is already live in
  // DataMgr::data.
  EXPECT_EQ(DataMgr::ReadUserData(Path()), nullptr);
  ASSERT_TRUE(DataMgr::data);
  EXPECT_EQ(DataMgr::data->dataVersion, 1);
  EXPECT_EQ(Read(Bak()), "worse");
  ASSERT_EQ(Aside().size(), 1u);
  EXPECT_EQ(Read(Aside().front()), "bad");
  auto lines = GreenLines(log);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], Path().string());
  EXPECT_TRUE(lines[1].starts_with("建立一个新档案 "));

  DataMgr::DeletePlayerData();
  EXPECT_FALSE(fs::exists(Bak()));
  // DeletePlayerData leaves the new save at version 0, while CreatePlayerData runs the upgrade,
  // which sets it to 1.
  EXPECT_EQ(DataMgr::data->dataVersion, 0) << "a new save, not upgraded";
}

}  // namespace
