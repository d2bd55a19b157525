/*
 * Runs the asset catalogue against a scratch package folder: the fixture writes an index and the
 * files it points to, reloads the catalogue, and the tests load by address and type, by label, or
 * as instances placed in a scene. A load gives back a handle that finishes when a test waits on it
 * or when the engine runs a frame, so tests step frames by hand and check state before and after.
 * The last test reads the package's resource folder instead, where a load returns its result
 * directly and needs no index entry.
 */
#include "engine/assets/Catalogue.h"

#include <gtest/gtest.h>

#include "engine/assets/FixtureTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Catalogue;
using engine::LogLevel;
using engine::SceneObject;
using Lines = std::vector<std::string>;

// Common base of the three record types. A subclass lists just its own member in Fields, yet its
// JSON may also hold "id", because STEW_REFLECT names the base and the base's fields are read too.
// The same link lets a request for Record be met by a Role.
struct Record : engine::Reflected {
  int id = 0;
  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
  STEW_REFLECT(Record, engine::Reflected)
};
struct Role : Record {
  std::string name;
  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
  STEW_REFLECT(Role, Record)
};
struct Item : Record {
  int price = 0;
  template <class V>
  void Fields(V& v) {
    v("price", price);
  }
  STEW_REFLECT(Item, Record)
};
struct Dialogue : Record {
  std::vector<std::string> lines;
  template <class V>
  void Fields(V& v) {
    v("lines", lines);
  }
  STEW_REFLECT(Dialogue, Record)
};

// A package folder with a small index.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types are registered before the package is filled and reloaded because the index and the
    // "$type" keys refer to them by name.
    stewtest::RegisterFixtureTypes();
    engine::Types::Register<Record>();
    engine::Types::Register<Role>();
    engine::Types::Register<Item>();
    engine::Types::Register<Dialogue>();
    package.Write("catalogue.json", R"({
      "5": [{"type": "Role", "file": "config/roles/5.json", "labels": ["starter"]},
            {"type": "Item", "file": "config/items/5.json", "labels": ["starter"]},
            {"type": "Dialogue", "file": "config/dialogues/5.json"}],
      "roles/6": {"type": "Role", "file": "config/roles/6.json", "labels": ["starter"]},
      "roles/7": {"type": "Role", "file": "config/roles/7.json", "labels": ["starter"]},
      "roles/8": {"type": "Role", "file": "config/roles/8.json", "labels": ["starter"]},
      "greeting": {"type": "Text", "file": "text/greeting.txt"},
      "ui/Menu": {"type": "Template", "file": "templates/ui/Menu.json"}
    })");
    package.Write("config/roles/5.json", R"({"$type": "Role", "$address": "5", "id": 5, "name": "Cook"})");
    package.Write("config/items/5.json", R"({"id": 5, "price": 12})");  // the index gives the type
    package.Write("config/dialogues/5.json", R"({"$type": "Dialogue", "id": 5, "lines": ["hello"]})");
    package.Write("config/roles/6.json", R"({"$type": "Role", "id": 6, "name": "Pet"})");
    package.Write("config/roles/7.json", R"({"$type": "Role", "id": 7, "name": "Boss"})");
    package.Write("config/roles/8.json", R"({"$type": "Role", "id": "eight"})");
    package.Write("text/greeting.txt", "欢迎");
    package.Write("templates/ui/Menu.json", R"({"name": "Menu",
      "components": [{"type": "FixtureMenu", "title": "Async", "panel": "Panel"}],
      "children": [{"name": "Panel"}]})");
    package.Write("resources/roles/hero.json", R"({"$type": "Role", "id": 1, "name": "Hero"})");
    package.Write("resources/ui/Menu.json", package.Read("templates/ui/Menu.json"));
    package.Write("resources/roles/bad.json", R"({"$type": "Role", "id": 1, "nmae": "Hero"})");
    catalogue.Reload();  // the module read the folder before it was filled
  }
  // Declaration order matters: the engine takes the folder's path when it is built, and the
  // catalogue reference points into the engine. Destruction runs the other way, so the folder
  // outlives the engine that reads it.
  stewtest::ScratchFolder package;
  engine::Engine engine{engine::EngineSettings{.packageDir = package.Path(), .fixedFrameTime = 1.0 / 60}};
  Catalogue& catalogue = engine.Get<Catalogue>();
};

TEST_F(CatalogueTest, OneAddressHoldsSeveralTypesAndABaseFindsItsSubclasses) {
  // Address "5" has three index entries, so the requested type decides which file is read.
  auto role = catalogue.Load<Role>("5").WaitForCompletion();
  auto item = catalogue.Load<Item>("5").WaitForCompletion();
  auto dialogue = catalogue.Load<Dialogue>("5").WaitForCompletion();
  EXPECT_EQ(role->name, "Cook");
  EXPECT_EQ(item->price, 12);
  EXPECT_EQ(dialogue->lines, Lines{"hello"});
  EXPECT_EQ(catalogue.Load<Role>("5").WaitForCompletion(), role);  // loaded once, shared

  // The entry is a Role, so the caller gets a Role behind a Record pointer. Item is a sibling and
  // not a base of Role, so Has<Item> is false for the same address.
  auto base = catalogue.Load<Record>("roles/6").WaitForCompletion();
  EXPECT_EQ(base->TypeName(), "Role");
  EXPECT_TRUE(catalogue.Has<Record>("roles/6"));
  EXPECT_FALSE(catalogue.Has<Item>("roles/6"));
  EXPECT_EQ(*catalogue.Load<std::string>("greeting").WaitForCompletion(), "欢迎");
  EXPECT_EQ(catalogue.Load<engine::Template>("ui/Menu").WaitForCompletion()->Source(),
            "templates/ui/Menu.json");

  // Three ways to fail when asking for a Record: "5" matches a Role, an Item and a Dialogue, so
  // the choice is ambiguous; "roles/9" has no entry; "roles/8" has one, but its id is the string
  // "eight" where an int is needed. The error comes out of the wait, and the handle stays failed
  // afterwards.
  for (auto [address, fragment] : std::vector<std::pair<std::string, std::string>>{
           {"5", "more than one"}, {"roles/9", "no such asset"}, {"roles/8", "config/roles/8.json: id"}}) {
    SCOPED_TRACE(address);
    auto h = catalogue.Load<Record>(address);
    try {
      h.WaitForCompletion();
      ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
    EXPECT_TRUE(h.Failed());
  }
}

TEST_F(CatalogueTest, LabelLoadsCallEachItemThenCompleteOnALaterFrame) {
  Lines journal;
  engine::LogCapture log;
  // The first callback runs per loaded item and the second once with the whole list. Five entries
  // carry "starter": roles 5 to 8 and item 5. Dropping the item by type and role 8 for its bad id
  // leaves three, hence "done 3".
  auto h = catalogue.LoadAll<Role>(
      "starter", [&](const std::shared_ptr<const Role>& r) { journal.push_back(r->name); },
      [&](const std::vector<std::shared_ptr<const Role>>& all) {
        journal.push_back("done " + std::to_string(all.size()));
      });
  bool handleDone = false;
  h.OnCompleted([](const auto&) { throw std::runtime_error("boom"); });  // does not stop the others
  // Registered after the throwing callback, so it also shows that the handle already counts as
  // done while its callbacks run.
  h.OnCompleted([&](const auto& handle) { handleDone = handle.IsDone(); });
  // Still empty here: LoadAll must not call back before it has returned its handle to the caller.
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(h.IsDone());
  engine.Frame(0);
  // The item record under "starter" is not a Role; the broken role 8 is logged and left out.
  EXPECT_EQ(journal, (Lines{"Cook", "Pet", "Boss", "done 3"}));
  EXPECT_TRUE(handleDone);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "asset callback: boom"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "config/roles/8.json"));
  engine.Frame(0);
  EXPECT_EQ(journal.size(), 4u);  // each callback runs once

  // A callback added after completion still waits for a frame.
  bool late = false;
  h.OnCompleted([&](const auto&) { late = true; });
  EXPECT_FALSE(late);
  engine.Frame(0);
  EXPECT_TRUE(late);
}

// Asks for an instance from inside a frame.
struct Spawner : engine::Component {
  // Invalid until the first EachFrame makes the request. The Valid() test stops later frames from
  // asking again, so one spawner gets one child.
  engine::Handle<engine::Ref<SceneObject>> handle;
  void EachFrame() override {
    if (!handle.Valid())
      handle = engine::Engine::Current().Get<Catalogue>().InstantiateAsync("ui/Menu", &Object());
  }
  STEW_REFLECT(Spawner, engine::Component)
};

TEST_F(CatalogueTest, AsyncInstantiationCompletesOnALaterFrameNeverInsideTheCall) {
  SceneObject& ui = engine.GetScene().Create("UIRoot");
  int calls = 0;
  auto h = catalogue.InstantiateAsync("ui/Menu", &ui);
  h.OnCompleted([&](const engine::Handle<engine::Ref<SceneObject>>& done) {
    ++calls;
    // The instance is complete when the callback runs: its creation hook has already seen the
    // title read from the template.
    EXPECT_EQ(done.Result()->Get<stewtest::FixtureMenu>()->titleWhenCreated, "Async");
  });
  EXPECT_EQ(ui.ChildCount(), 0u);
  engine.Frame(0);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(h.IsDone());
  EXPECT_EQ(h.Result()->Parent(), &ui);

  // Asked for during a frame's update: done in the next frame, not later in the same one.
  auto& spawner = engine.GetScene().Create("Spawner").Add<Spawner>();
  // EachFrame makes its request during this frame, so the child count is still 0 after it and
  // becomes 1 in the frame that follows.
  engine.Frame(0);
  ASSERT_TRUE(spawner.handle.Valid());
  EXPECT_EQ(spawner.Object().ChildCount(), 0u);
  engine.Frame(0);
  EXPECT_EQ(spawner.Object().ChildCount(), 1u);

  // A parent gone before completion fails the handle instead of making a root.
  SceneObject& doomed = engine.GetScene().Create("Doomed");
  // The parent is alive when the request is made and destroyed before any frame can complete it,
  // so the check for a living parent has to happen at completion.
  auto lost = catalogue.InstantiateAsync("ui/Menu", &doomed);
  doomed.Destroy();
  engine::LogCapture log;
  engine.Frame(0);
  engine.Frame(0);
  EXPECT_TRUE(lost.Failed());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the parent is gone"));
}

TEST_F(CatalogueTest, AMissingIndexIsAnEmptyCatalogueAndADamagedOneIsLogged) {
  std::filesystem::remove(package / "catalogue.json");
  engine::LogCapture log;
  catalogue.Reload();
  EXPECT_TRUE(catalogue.Entries().empty());
  // A package without an index is a normal case, so nothing is logged as an error. The entry
  // written next lacks "file", and that one is reported with the index's name and the address "5".
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  package.Write("catalogue.json", R"({"5": {"type": "Role"}})");
  catalogue.Reload();
  EXPECT_TRUE(catalogue.Entries().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "catalogue.json: 5: needs a type and a file"));
}

TEST_F(CatalogueTest, ResourceFoldersLoadTemplatesAndRecordsAtOnce) {
  // Names are relative to the resources folder and leave out the extension: "roles/hero" reads
  // resources/roles/hero.json.
  EXPECT_EQ(engine::Resources::Load<Role>("roles/hero")->name, "Hero");
  EXPECT_EQ(engine::Resources::Load<Record>("roles/hero")->TypeName(), "Role");
  auto menu = engine::Resources::Load<engine::Template>("ui/Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(engine::Instantiate(*menu).Name(), "Menu");
  // A file that does not exist gives null, while a file that exists but holds another type throws,
  // so callers can tell the two apart.
  EXPECT_EQ(engine::Resources::Load<Role>("roles/nobody"), nullptr);
  EXPECT_THROW(engine::Resources::Load<Item>("roles/hero"), engine::FieldError);
  try {
    engine::Resources::Load<Role>("roles/bad");
    ADD_FAILURE() << "no error";
  } catch (const engine::FieldError& e) {
    EXPECT_STREQ(e.what(), "resources/roles/bad.json: unknown field \"nmae\"");
  }
}

}  // namespace
