#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/crypto/Aes.h"
#include "framework/Tool/Tool.h"

namespace {

using framework::Tool;
namespace fs = std::filesystem;

constexpr std::string_view kKey = "vb[]-_+=~;:?.,31";

struct Slot {
  int item = 0;
  std::vector<int> extra;
  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("extra", extra);
  }
};

struct Save {
  static constexpr std::string_view kTypeName = "Save";
  std::int64_t coin = 0;
  std::string player;
  std::vector<std::shared_ptr<Slot>> slots;
  std::shared_ptr<Slot> chosen;
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
    v("player", player);
    v("slots", slots);
    v("chosen", chosen);
  }
};

Save MakeSave() {
  Save s;
  s.coin = 120;
  s.player = "小饭";
  s.slots = {std::make_shared<Slot>(Slot{201, {101, 102}}), nullptr};
  s.chosen = s.slots[0];
  return s;
}

struct Other {
  static constexpr std::string_view kTypeName = "Other";
  int coin = 0;
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
  }
};

struct Card {
  int coin = 0;
  std::string player = "keep";
  std::string note = "untouched";
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
    v("player", player);
    v("note", note);
  }
};

// A pet held through its base, for the deep copy into a new object of the field's type.
struct Pet : engine::Reflected {
  std::string name;
  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
  STEW_REFLECT(Pet, engine::Reflected)
};
struct Slime : Pet {
  std::string colour = "violet";
  template <class V>
  void Fields(V& v) {
    v("colour", colour);
  }
  STEW_REFLECT(Slime, Pet)
};

// Fields without a stored form: a delegate and a plain pointer; objects by value and shared.
struct Hooked {
  std::int64_t coin = 0;
  std::function<int(int)> onCoin;
  const Slot* seen = nullptr;
  Slot slot;
  std::shared_ptr<Slot> chosen;
  std::shared_ptr<Pet> pet;
  std::shared_ptr<Slot> cleared;
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
    v("onCoin", onCoin);
    v("seen", seen);
    v("slot", slot);
    v("chosen", chosen);
    v("pet", pet);
    v("cleared", cleared);
  }
};

// Another type with some of the same names.
struct Hook {
  int coin = 0;
  std::function<int(int)> onCoin;
  const Slot* seen = nullptr;
  Slot slot;
  std::shared_ptr<Slot> chosen;
  std::shared_ptr<Pet> pet;
  std::shared_ptr<Slot> cleared = std::make_shared<Slot>();
  std::string note = "mine";
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
    v("onCoin", onCoin);
    v("seen", seen);
    v("slot", slot);
    v("chosen", chosen);
    v("pet", pet);
    v("cleared", cleared);
    v("note", note);
  }
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("stew-tool-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "Data.txt";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, file;
};

TEST_F(ToolTest, EncryptedFileRoundTripHoldsTheCiphertextAlone) {
  Tool::SerializeObjectToFile(file, MakeSave(), kKey);
  std::string sealed = ReadAll(file);
  ASSERT_EQ(sealed.size() % 16, 0u);
  EXPECT_FALSE(fs::exists(dir / "Data.txt.part"));
  // Key and IV are both the key string's bytes; inside is the object graph with its header record.
  auto key = engine::crypto::View(kKey);
  auto plain = engine::crypto::AesDecrypt(engine::crypto::View(sealed), key, key);
  ASSERT_TRUE(plain.Ok());
  EXPECT_EQ(framework::nrbf::Bytes(plain.bytes.begin(), plain.bytes.begin() + 9),
            (framework::nrbf::Bytes{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));

  Save back = Tool::DeserializeObjectFromFile<Save>(file, kKey);
  EXPECT_EQ(back.coin, 120);
  EXPECT_EQ(back.player, "小饭");
  ASSERT_EQ(back.slots.size(), 2u);
  EXPECT_EQ(back.slots[0]->extra, (std::vector<int>{101, 102}));
  EXPECT_FALSE(back.slots[1]);  // an empty slot stays empty
  EXPECT_EQ(back.chosen, back.slots[0]);

  Tool::SerializeObjectToFile(file, Save{}, kKey);  // replaces the old file
  EXPECT_EQ(Tool::DeserializeObjectFromFile<Save>(file, kKey).coin, 0);
}

TEST_F(ToolTest, BadKeysDamageAndOtherGraphsAreRefusedAndTheFileKept) {
  Tool::SerializeObjectToFile(file, MakeSave(), kKey);
  const std::string sealed = ReadAll(file);

  EXPECT_ANY_THROW(Tool::DeserializeObjectFromFile<Save>(file, "0123456789abcdef"));
  EXPECT_EQ(ReadAll(file), sealed);

  for (std::string_view bad : {"", "short", "seventeen chars!!", "vb[]-_+=~;:?.,3é"}) {
    fs::path fresh = dir / "fresh.txt";
    EXPECT_THROW(Tool::SerializeObjectToFile(fresh, MakeSave(), bad), std::invalid_argument) << bad;
    EXPECT_FALSE(fs::exists(fresh));  // refused before the file is made
    EXPECT_THROW(Tool::DeserializeObjectFromFile<Save>(file, bad), std::invalid_argument) << bad;
  }

  // Damage in any block never crashes; in the first (the header) or the last (the padding) it is
  // always refused. An empty file and a missing one are refused too.
  for (std::size_t at = 0; at < sealed.size(); at += 16) {
    std::string damaged = sealed;
    damaged[at + 3] = static_cast<char>(damaged[at + 3] ^ 0x5a);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    bool refused = false;
    try {
      Tool::DeserializeObjectFromFile<Save>(file, kKey);
    } catch (const std::exception&) {
      refused = true;
    }
    if (at == 0 || at + 16 == sealed.size()) {
      EXPECT_TRUE(refused) << "block at " << at;
    }
  }
  std::ofstream(file, std::ios::trunc).close();
  EXPECT_ANY_THROW(Tool::DeserializeObjectFromFile<Save>(file, kKey));
  EXPECT_ANY_THROW(Tool::DeserializeObjectFromFile<Save>(dir / "missing.txt", kKey));

  Tool::SerializeObjectToFile(file, Other{}, kKey);
  EXPECT_THROW(Tool::DeserializeObjectFromFile<Save>(file, kKey), framework::nrbf::NrbfError);
}

TEST_F(ToolTest, ClonesCopiesWatchAndListJson) {
  Save original = MakeSave();
  Save copy = Tool::Clone(original);
  copy.slots[0]->item = 999;
  EXPECT_EQ(original.slots[0]->item, 201);  // deep
  EXPECT_EQ(copy.chosen->item, 999);        // sharing kept inside the copy

  Card card;
  Tool::Clone(original, card);
  EXPECT_EQ(card.coin, 120);
  EXPECT_EQ(card.player, "小饭");
  EXPECT_EQ(card.note, "untouched");

  // Delegates and values without a stored form come across; objects are copied deeply, a shared one
  // into a new object of the field's type.
  Hooked from;
  from.coin = 41;
  from.onCoin = [](int c) { return c + 1; };
  from.seen = original.slots[0].get();
  from.slot = Slot{7, {1, 2}};
  from.chosen = std::make_shared<Slot>(Slot{8, {3}});
  auto slime = std::make_shared<Slime>();
  slime->name = "Blob";
  from.pet = slime;
  Hook to;
  Tool::Clone(from, to);
  EXPECT_EQ(to.coin, 41);
  ASSERT_TRUE(to.onCoin);
  EXPECT_EQ(to.onCoin(1), 2);
  EXPECT_EQ(to.seen, original.slots[0].get());
  EXPECT_EQ(to.slot.item, 7);
  EXPECT_EQ(to.slot.extra, (std::vector<int>{1, 2}));
  ASSERT_TRUE(to.chosen);
  EXPECT_NE(to.chosen, from.chosen) << "deep";
  EXPECT_EQ(to.chosen->item, 8);
  ASSERT_TRUE(to.pet);
  EXPECT_EQ(to.pet->TypeName(), "Pet") << "a new object of the field's type";
  EXPECT_EQ(to.pet->name, "Blob");
  EXPECT_FALSE(to.cleared) << "a null source clears the target";
  EXPECT_EQ(to.note, "mine");

  // Into a target object that exists, the copy goes into it.
  auto kept = to.chosen;
  from.chosen->item = 9;
  Tool::Clone(from, to);
  EXPECT_EQ(to.chosen, kept);
  EXPECT_EQ(kept->item, 9);

  engine::LogCapture log;
  EXPECT_EQ(Tool::Watch(nullptr, 0), 0);
  EXPECT_GE(Tool::Watch("load", -1), 0);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "load total: "));
  EXPECT_GE(Tool::Watch("fast", 1'000'000), 0);
  EXPECT_EQ(log.Lines().size(), 1u);  // under the cost: no line

  EXPECT_EQ(Tool::ListToJson(std::vector<int>{1, 2, 3}), R"({"target":[1,2,3]})");
  EXPECT_EQ(Tool::ListFromJson<std::string>(R"({"target":["a","b"]})"), (std::vector<std::string>{"a", "b"}));
  EXPECT_THROW(Tool::ListFromJson<int>(R"({"target":["a"]})"), engine::FieldError);
  EXPECT_THROW(Tool::ListFromJson<int>("not json"), engine::FieldError);
}

}  // namespace
