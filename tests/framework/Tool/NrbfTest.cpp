#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/core/Types.h"
#include "framework/Tool/Nrbf.h"

namespace {

namespace nrbf = framework::nrbf;
using nrbf::Bytes;

struct Pet {
  static constexpr std::string_view kTypeName = "Pet";
  std::string name;
  int hp = 0;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("hp", hp);
  }
};

struct Den {
  static constexpr std::string_view kTypeName = "Den";
  int id = 0;
  std::vector<int> marks;
  std::shared_ptr<Pet> pet, again, none;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("marks", marks);
    v("pet", pet);
    v("again", again);
    v("none", none);
  }
};

Den SmallDen() {
  Den d;
  d.id = 7;
  d.marks = {1, 2};
  d.pet = std::make_shared<Pet>(Pet{"Bo", 5});
  d.again = d.pet;
  return d;
}

void Put(Bytes& b, std::initializer_list<int> bytes) {
  for (int v : bytes) b.push_back(static_cast<std::uint8_t>(v));
}
void PutText(Bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }

// SmallDen() as records, derived by hand.
Bytes DenFixture() {
  Bytes b;
  Put(b,
      {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0});  // header: root 1, header -1, v1.0
  Put(b, {0x0c, 2, 0, 0, 0, 7});                                            // library 2, "Stewpot"
  PutText(b, "Stewpot");
  Put(b, {0x05, 1, 0, 0, 0, 3});  // class with members and types: id 1, "Den"
  PutText(b, "Den");
  Put(b, {5, 0, 0, 0});  // five members
  Put(b, {2});
  PutText(b, "id");
  Put(b, {5});
  PutText(b, "marks");
  Put(b, {3});
  PutText(b, "pet");
  Put(b, {5});
  PutText(b, "again");
  Put(b, {4});
  PutText(b, "none");
  Put(b, {0, 7, 4, 4, 4});  // primitive, primitive array, three classes
  Put(b, {8, 8});           // id: Int32; marks: of Int32
  for (int i = 0; i < 3; ++i) {
    Put(b, {3});  // class "Pet" of library 2
    PutText(b, "Pet");
    Put(b, {2, 0, 0, 0});
  }
  Put(b, {2, 0, 0, 0});                       // the class's library: 2
  Put(b, {7, 0, 0, 0});                       // id, inline
  Put(b, {0x0f, 3, 0, 0, 0, 2, 0, 0, 0, 8});  // array single primitive: id 3, two Int32
  Put(b, {1, 0, 0, 0, 2, 0, 0, 0});
  Put(b, {0x05, 4, 0, 0, 0, 3});  // the pet: id 4, "Pet"
  PutText(b, "Pet");
  Put(b, {2, 0, 0, 0, 4});
  PutText(b, "name");
  Put(b, {2});
  PutText(b, "hp");
  Put(b, {1, 0, 8, 2, 0, 0, 0});            // string, primitive; hp: Int32; library 2
  Put(b, {0x06, 5, 0, 0, 0, 2, 'B', 'o'});  // object string: id 5, "Bo"
  Put(b, {5, 0, 0, 0});                     // hp
  Put(b, {0x09, 4, 0, 0, 0});               // again: member reference to 4
  Put(b, {0x0a});                           // none: object null
  Put(b, {0x0b});                           // message end
  return b;
}

TEST(NrbfTest, WritesTheHandDerivedRecordsAndReadsThemBackShared) {
  Bytes written = nrbf::Serialize(SmallDen());
  EXPECT_EQ(written, DenFixture());

  Den d = nrbf::Deserialize<Den>(DenFixture());
  EXPECT_EQ(d.id, 7);
  EXPECT_EQ(d.marks, (std::vector<int>{1, 2}));
  ASSERT_TRUE(d.pet);
  EXPECT_EQ(d.pet->name, "Bo");
  EXPECT_EQ(d.pet->hp, 5);
  EXPECT_EQ(d.again, d.pet);  // one object again
  EXPECT_FALSE(d.none);
}

struct Shelf {
  static constexpr std::string_view kTypeName = "Shelf";
  engine::OrderedMap<std::string, int> stock;
  std::vector<std::string> tags;
  template <class V>
  void Fields(V& v) {
    v("stock", stock);
    v("tags", tags);
  }
};

// Shelf{{"a": 1}, {"x"}}: a map is a dictionary system class holding an array of pair classes.
Bytes ShelfFixture() {
  const std::string dictionary = "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]";
  const std::string pair = "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]";
  Bytes b;
  Put(b, {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0});  // header
  Put(b, {0x0c, 2, 0, 0, 0, 7});                                               // library 2, "Stewpot"
  PutText(b, "Stewpot");
  Put(b, {0x05, 1, 0, 0, 0, 5});  // class with members and types: id 1, "Shelf", two members
  PutText(b, "Shelf");
  Put(b, {2, 0, 0, 0, 5});
  PutText(b, "stock");
  Put(b, {4});
  PutText(b, "tags");
  Put(b, {3, 6});  // a system class, a string array
  Put(b, {static_cast<int>(dictionary.size())});
  PutText(b, dictionary);
  Put(b, {2, 0, 0, 0});        // library 2
  Put(b, {0x04, 3, 0, 0, 0});  // system class with members and types: id 3
  Put(b, {static_cast<int>(dictionary.size())});
  PutText(b, dictionary);
  Put(b, {2, 0, 0, 0, 7});
  PutText(b, "Version");
  Put(b, {13});
  PutText(b, "KeyValuePairs");
  Put(b, {0, 5, 8});                           // primitive Int32, an object array
  Put(b, {1, 0, 0, 0});                        // Version: the count
  Put(b, {0x07, 4, 0, 0, 0, 0});               // binary array: id 4, single
  Put(b, {1, 0, 0, 0, 1, 0, 0, 0});            // rank 1, length 1
  Put(b, {3, static_cast<int>(pair.size())});  // of a system class
  PutText(b, pair);
  Put(b, {0x04, 5, 0, 0, 0, static_cast<int>(pair.size())});  // the pair: id 5
  PutText(b, pair);
  Put(b, {2, 0, 0, 0, 3});
  PutText(b, "key");
  Put(b, {5});
  PutText(b, "value");
  Put(b, {1, 0, 8});                    // string, primitive Int32
  Put(b, {0x06, 6, 0, 0, 0, 1, 'a'});   // key: object string id 6
  Put(b, {1, 0, 0, 0});                 // value
  Put(b, {0x07, 7, 0, 0, 0, 0});        // tags: binary array id 7, single
  Put(b, {1, 0, 0, 0, 1, 0, 0, 0, 1});  // rank 1, length 1, of strings
  Put(b, {0x06, 8, 0, 0, 0, 1, 'x'});   // object string id 8
  Put(b, {0x0b});                       // message end
  return b;
}

TEST(NrbfTest, MapsAndStringArraysAsHandDerived) {
  Shelf s;
  s.stock.Add("a", 1);
  s.tags = {"x"};
  EXPECT_EQ(nrbf::Serialize(s), ShelfFixture());
  Shelf back = nrbf::Deserialize<Shelf>(ShelfFixture());
  EXPECT_EQ(back.stock, s.stock);
  EXPECT_EQ(back.tags, s.tags);
}

struct Note {
  static constexpr std::string_view kTypeName = "N";
  std::string s;
  template <class V>
  void Fields(V& v) {
    v("s", s);
  }
};

TEST(NrbfTest, StringLengthsTakeSevenBitsAByte) {
  struct Case {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
  };
  const Case cases[] = {
      {0, {0x00}}, {127, {0x7f}}, {128, {0x80, 0x01}}, {300, {0xac, 0x02}}, {16384, {0x80, 0x80, 0x01}},
  };
  // Header 17, library 13, class record 18, then the string record's tag and id.
  constexpr std::size_t kAt = 17 + 13 + 18 + 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Note n{std::string(c.length, 'q')};
    Bytes b = nrbf::Serialize(n);
    ASSERT_GT(b.size(), kAt + c.prefix.size());
    EXPECT_EQ(Bytes(b.begin() + kAt, b.begin() + static_cast<std::ptrdiff_t>(kAt + c.prefix.size())),
              c.prefix);
    EXPECT_EQ(nrbf::Deserialize<Note>(b).s, n.s);
  }
}

// ---- a wider graph: subclasses through a base, maps in order, every scalar kind

struct Animal : engine::Reflected {
  std::string name;
  std::shared_ptr<Animal> friend_;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("friend", friend_);
  }
  STEW_REFLECT(Animal, engine::Reflected)
};

struct Cat : Animal {
  float whiskers = 0;
  template <class V>
  void Fields(V& v) {
    v("whiskers", whiskers);
  }
  STEW_REFLECT(Cat, Animal)
};

struct Zoo {
  static constexpr std::string_view kTypeName = "Zoo";
  bool open = false;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  double weight = 0;
  std::vector<float> sizes;
  std::vector<std::string> names;
  std::vector<std::vector<int>> grid;
  engine::OrderedMap<std::string, int> order;
  std::map<int, std::string> byId;
  std::optional<int> maybe;
  std::vector<std::shared_ptr<Animal>> animals;
  template <class V>
  void Fields(V& v) {
    v("open", open);
    v("big", big);
    v("huge", huge);
    v("weight", weight);
    v("sizes", sizes);
    v("names", names);
    v("grid", grid);
    v("order", order);
    v("byId", byId);
    v("maybe", maybe);
    v("animals", animals);
  }
};

class NrbfGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Animal>();
    engine::Types::Register<Cat>();
  }
  static Zoo MakeZoo() {
    Zoo z;
    z.open = true;
    z.big = -(std::int64_t{1} << 40);
    z.huge = ~std::uint64_t{0};
    z.weight = 0.1;
    z.sizes = {1.5f, 2.0f};
    z.names = {"蘑菇", ""};
    z.grid = {{1, 2}, {}, {3}};
    z.order.Add("z", 1);
    z.order.Add("a", 2);
    z.byId = {{3, "c"}, {1, "a"}};
    z.maybe = 4;
    auto cat = std::make_shared<Cat>();
    cat->name = "小蓝";
    cat->whiskers = 0.25f;
    auto dog = std::make_shared<Animal>();
    dog->name = "dog";
    dog->friend_ = cat;
    cat->friend_ = dog;  // a cycle through the base pointer
    z.animals = {cat, dog, nullptr, cat};
    return z;
  }
  void TearDown() override {
    // Break the cycle made by the test graphs.
    for (auto* z : {&zoo, &back})
      for (auto& a : z->animals)
        if (a) a->friend_.reset();
  }
  Zoo zoo = MakeZoo();
  Zoo back;
};

TEST_F(NrbfGraphTest, RoundTripKeepsTypesOrderAndSharing) {
  back = nrbf::Deserialize<Zoo>(nrbf::Serialize(zoo));
  EXPECT_TRUE(back.open);
  EXPECT_EQ(back.big, zoo.big);
  EXPECT_EQ(back.huge, zoo.huge);
  EXPECT_EQ(back.weight, 0.1);
  EXPECT_EQ(back.sizes, zoo.sizes);
  EXPECT_EQ(back.names, zoo.names);
  EXPECT_EQ(back.grid, zoo.grid);
  EXPECT_EQ(back.order, zoo.order);
  EXPECT_EQ(back.byId, zoo.byId);
  EXPECT_EQ(back.maybe, 4);
  ASSERT_EQ(back.animals.size(), 4u);
  auto cat = std::dynamic_pointer_cast<Cat>(back.animals[0]);
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->name, "小蓝");
  EXPECT_EQ(cat->whiskers, 0.25f);
  EXPECT_EQ(back.animals[3], back.animals[0]);
  EXPECT_FALSE(back.animals[2]);
  EXPECT_EQ(back.animals[1]->friend_, back.animals[0]);
  EXPECT_EQ(cat->friend_, back.animals[1]);
  EXPECT_FALSE(std::dynamic_pointer_cast<Cat>(back.animals[1]));
}

template <class T = Den>
void ExpectRefused(const Bytes& b, std::string_view why) {
  try {
    nrbf::Deserialize<T>(b);
    ADD_FAILURE() << "accepted: " << why;
  } catch (const nrbf::NrbfError& e) {
    EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
  }
}

TEST(NrbfDamageTest, LengthsAreBoundedByTheBytesLeft) {
  const Bytes good = DenFixture();
  auto patched = [&](std::size_t at, std::initializer_list<int> bytes) {
    Bytes b = good;
    for (int v : bytes) b.at(at++) = static_cast<std::uint8_t>(v);
    return b;
  };
  // Offsets into the fixture: the root's member count at 39, the marks array's length at 111, the
  // length of the pet's name at 157 (one byte).
  ExpectRefused(patched(39, {0xff, 0xff, 0xff, 0x7f}), "count larger than the data left");
  ExpectRefused(patched(39, {0xff, 0xff, 0xff, 0xff}), "negative count");
  ExpectRefused(patched(111, {0x00, 0x00, 0x00, 0x10}), "array longer than the data left");
  ExpectRefused(patched(157, {0x7f}), "ends inside a record");
  Bytes fiveBytes = good;  // a length that runs on past five bytes
  fiveBytes.insert(fiveBytes.begin() + 157, {0xff, 0xff, 0xff, 0xff, 0xff});
  ExpectRefused(fiveBytes, "longer than five bytes");

  for (std::size_t cut = 0; cut < good.size(); ++cut)
    EXPECT_THROW(nrbf::Deserialize<Den>(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))),
                 nrbf::NrbfError)
        << "cut at " << cut;
}

TEST(NrbfDamageTest, OnlyTheGamesTypesAreAccepted) {
  Bytes b = DenFixture();
  ExpectRefused(nrbf::Serialize(Note{"x"}), "a graph of \"N\", not \"Den\"");
  b[23] = 'X';  // the library's name
  ExpectRefused(b, "is not the game's");

  Bytes tail = DenFixture();
  tail.push_back(0);
  ExpectRefused(tail, "bytes after the end");
  Bytes dangling = DenFixture();
  dangling[dangling.size() - 6] = 9;  // the member reference now names object 9
  ExpectRefused(dangling, "reference to no object");
}

TEST_F(NrbfGraphTest, AnUnregisteredClassBehindABasePointerIsRefused) {
  Bytes b = nrbf::Serialize(zoo);
  std::string_view cat =
      "\x03"
      "Cat";
  auto at = std::search(b.begin(), b.end(), cat.begin(), cat.end());
  ASSERT_NE(at, b.end());
  *(at + 3) = 'x';  // "Cax": not a type of the game
  ExpectRefused<Zoo>(b, "unknown type \"Cax\"");
}

TEST(NrbfDamageTest, EveryDamagedByteIsRefusedOrReadWithoutHarm) {
  const Bytes good = DenFixture();
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (std::uint8_t flip : {0x01, 0x80, 0xff}) {
      Bytes b = good;
      b[i] ^= flip;
      try {
        nrbf::Deserialize<Den>(b);
      } catch (const nrbf::NrbfError&) {
      }
    }
  }
}

}  // namespace
