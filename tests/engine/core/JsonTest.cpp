/*
 * Feeds small structs through the JSON writer, the JSON reader and CopyFields. Each struct names
 * its members to a visitor in a Fields template, and that one list serves writing, reading and
 * copying. The tests cover a round trip with shared and derived objects, the exact text of errors,
 * fields left out of the input, and references or types that cannot be resolved.
 */
#include "engine/core/Json.h"

#include "engine/core/FieldCopy.h"

#include <gtest/gtest.h>

namespace {

struct Stats {
  int hp = 10;
  float speed = 1.5f;
  std::string name = "slime";
  template <class V>
  void Fields(V& v) {
    v("hp", hp);
    v("speed", speed);
    v("name", name);
  }
};

struct Animal : engine::Reflected {
  int legs = 4;
  template <class V>
  void Fields(V& v) {
    v("legs", legs);
  }
  STEW_REFLECT(Animal, engine::Reflected)
};

// Fields names only its own member; legs belongs to Animal, the parent given to STEW_REFLECT, and
// must still survive the round trip.
struct Bird : Animal {
  bool flies = true;
  template <class V>
  void Fields(V& v) {
    v("flies", flies);
  }
  STEW_REFLECT(Bird, Animal)
};

struct Zoo {
  std::vector<std::shared_ptr<Animal>> pens;
  std::shared_ptr<Animal> favourite;
  engine::OrderedMap<int, Stats> byId;
  template <class V>
  void Fields(V& v) {
    v("pens", pens);
    v("favourite", favourite);
    v("byId", byId);
  }
};

TEST(Json, SharedObjectsAndSubclassesRoundTrip) {
  engine::Types::Register<Animal>();
  engine::Types::Register<Bird>();
  Zoo zoo;
  auto bird = std::make_shared<Bird>();
  bird->legs = 2;
  zoo.pens = {std::make_shared<Animal>(), bird};
  zoo.favourite = bird;
  zoo.byId.Add(30, Stats{});
  // Key 2 goes in after 30, so a map that sorted its keys would give {2, 30} and fail the order
  // check below.
  zoo.byId.Add(2, Stats{5, 2.0f, "crab"});

  engine::JsonWriter w;
  engine::Json j = w.Write(zoo);
  // pens is visited before favourite, so the bird is written in full there and favourite holds
  // just a reference to its id.
  EXPECT_EQ(j["favourite"]["$ref"], j["pens"][1]["$id"]);  // written once

  Zoo back;
  engine::JsonReader r("zoo.json");
  r.Read(j, back);
  ASSERT_EQ(back.pens.size(), 2u);
  EXPECT_EQ(back.favourite.get(), back.pens[1].get());  // one object again
  // The pointers are typed Animal, so the cast proves that the reader built a Bird.
  auto* b = dynamic_cast<Bird*>(back.favourite.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->legs, 2);
  std::vector<int> keys;
  for (auto& [k, v] : back.byId) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{30, 2}));  // order kept
  EXPECT_EQ(back.byId.At(2).name, "crab");
}

TEST(Json, ErrorsNameThePlace) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"hp": "ten"})", "save.json: hp: expected an integer"},
      {R"({"hp": 1, "mana": 3})", "save.json: unknown field \"mana\""},
      {R"({"hp": 99999999999})", "save.json: hp: integer out of range"},
      {R"([1])", "save.json: expected an object"},
  };
  for (auto& c : cases) {
    Stats s;
    engine::JsonReader r("save.json");
    try {
      // The message is built from the reader's source name, the field and the problem. 99999999999
      // is valid JSON but exceeds the 2147483647 a 32-bit int can hold.
      r.Read(engine::Json::parse(c.json), s);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const engine::FieldError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

struct Other {
  int hp = 0;
  std::string colour = "red";
  template <class V>
  void Fields(V& v) {
    v("hp", hp);
    v("colour", colour);
  }
};

TEST(Json, MissingFieldsKeepDefaultsAndCopyByName) {
  Stats s;
  engine::JsonReader r;
  r.Read(engine::Json::parse(R"({"hp": 3})"), s);
  EXPECT_EQ(s.hp, 3);
  EXPECT_EQ(s.name, "slime");

  Other o;
  // Only hp exists in both structs, so it alone is copied; colour has no source and keeps its
  // default.
  engine::CopyFields(s, o);
  EXPECT_EQ(o.hp, 3);
  EXPECT_EQ(o.colour, "red");
}

TEST(Json, UnknownTypeAndDanglingRefAreRefused) {
  // Another test registers Animal too, and both can run in one process, so registering a type
  // again must be harmless.
  engine::Types::Register<Animal>();
  Zoo z;
  engine::JsonReader r("zoo.json");
  EXPECT_THROW(r.Read(engine::Json::parse(R"({"favourite": {"$type": "Dragon"}})"), z), engine::FieldError);
  engine::JsonReader r2("zoo.json");
  // No object in this input carries the id 7, so the reference has nothing to point to.
  EXPECT_THROW(r2.Read(engine::Json::parse(R"({"favourite": {"$ref": 7}})"), z), engine::FieldError);
}

}  // namespace
