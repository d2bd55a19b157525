/*
 * Instantiates templates and copies live objects, then checks where references and named calls end
 * up. Building a tree sets fields and binds references before creation hooks run, so the tests
 * compare what the hooks recorded with the finished objects. A table of damaged templates pins
 * down the exact error texts and checks that a failed build leaves no object behind.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include "engine/assets/FixtureTypes.h"
#include "engine/scene/Engine.h"

namespace {

using engine::Instantiate;
using engine::SceneObject;
using engine::Template;
using stewtest::FixtureButton;
using stewtest::FixtureMenu;

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stewtest::RegisterFixtureTypes();
    // The counter is global to the process, so what earlier tests created has to be cleared.
    stewtest::creations = 0;
    // The first argument is the path on disk; the second is the name the template goes by, as the
    // "x" in the missing file case below shows.
    menu = Template::FromFile(stewtest::FixturePath("templates/fixture/Menu.json"),
                              "templates/fixture/Menu.json");
  }
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  // A reference into the engine, so the engine has to be declared before it.
  engine::Scene& scene = engine.GetScene();
  std::shared_ptr<const Template> menu;
};

TEST_F(TemplateTest, FieldsAndReferencesAreReadyWhenCreationHooksRun) {
  SceneObject& ui = scene.Create("UIRoot");
  SceneObject& root = Instantiate(*menu, &ui);
  EXPECT_EQ(root.Parent(), &ui);
  EXPECT_EQ(root.Path(), "UIRoot/Menu");
  auto* m = root.Get<FixtureMenu>();
  ASSERT_NE(m, nullptr);
  // These two values were saved by the creation hook. Had the fields or the start reference been
  // filled in after the hook, they would differ, even though the live fields checked below would
  // look right.
  EXPECT_EQ(m->titleWhenCreated, "Stewpot");
  EXPECT_EQ(m->startLabelWhenCreated, "Start");
  EXPECT_EQ(m->panel.Get(), root.Find("Panel"));
  EXPECT_EQ(m->self.Get(), &root);
  EXPECT_TRUE(m->outside.IsEmpty());

  SceneObject* start = root.Find("Panel/Start");
  EXPECT_EQ(m->start.Get(), start->Get<FixtureButton>());
  EXPECT_EQ(root.LocalPosition(), glm::vec3(100, 50, 0));
  EXPECT_EQ(root.Find("Panel")->LocalScale(), glm::vec3(2, 2, 1));
  EXPECT_EQ(root.Find("Panel")->LocalRotation(), 90);
  EXPECT_EQ(root.Find("Panel")->Layer(), 5);
  EXPECT_EQ(start->LocalPosition(), glm::vec3(0, -120, 1));
  // Start carries a second button that is disabled. The copy test below points a reference at it.
  EXPECT_FALSE(start->Components()[1]->Enabled());

  SceneObject* hidden = root.Find("Panel/Hidden");
  EXPECT_FALSE(hidden->ActiveInHierarchy());
  EXPECT_FALSE(hidden->Get<FixtureButton>()->created);  // waits until activated
  hidden->SetActive(true);
  EXPECT_TRUE(hidden->Get<FixtureButton>()->created);

  // Both calls lead to the same menu operation, one through the button's onClick and one through
  // the menu's onStart, so the click count ends at 2.
  EXPECT_TRUE(m->start->onClick.Invoke());  // the button calls the menu's operation by name
  EXPECT_TRUE(m->onStart.Invoke());
  EXPECT_EQ(m->clicks, 2);
  EXPECT_NO_THROW(engine::CheckTemplate(*menu));
}

TEST_F(TemplateTest, EachCopyOfATemplatePointsAtItself) {
  SceneObject& a = Instantiate(*menu);
  SceneObject& b = Instantiate(*menu);
  for (SceneObject* copy : {&a, &b}) {
    auto* m = copy->Get<FixtureMenu>();
    EXPECT_EQ(m->self.Get(), copy);
    EXPECT_EQ(m->panel.Get(), copy->Find("Panel"));
    EXPECT_EQ(m->start.Get(), copy->Find("Panel/Start")->Get<FixtureButton>());
    // A call's target is a reference too. If it were shared between copies, a button in one menu
    // would click the other.
    EXPECT_EQ(m->start->onClick.target.Get(), copy);
  }
  EXPECT_NE(a.Get<FixtureMenu>()->start, b.Get<FixtureMenu>()->start);
}

TEST_F(TemplateTest, CopyingALiveObjectPointsInnerReferencesAtTheCopyAndKeepsOuterOnes) {
  SceneObject& outside = scene.Create("Outside");
  SceneObject& original = Instantiate(*menu);
  auto* m = original.Get<FixtureMenu>();
  m->title = "Changed";
  m->outside = &outside;
  SceneObject* start = original.Find("Panel/Start");
  // With two buttons on one object, a reference to the second can only survive copying if it is
  // matched by component and not by type alone. Mapping it to the first button would give the
  // label "Start" instead of "spare".
  m->start = static_cast<FixtureButton*>(start->Components()[1].get());  // the second of its type there

  SceneObject& holder = scene.Create("Holder");
  // Cleared after the original is built, so that the count below covers the copy alone.
  stewtest::creations = 0;
  SceneObject& copy = Instantiate(original, &holder);
  auto* c = copy.Get<FixtureMenu>();
  EXPECT_EQ(copy.Parent(), &holder);
  // The copy takes the live value "Changed" and not the template's "Stewpot", and its hook already
  // sees it.
  EXPECT_EQ(c->titleWhenCreated, "Changed");
  EXPECT_EQ(c->startLabelWhenCreated, "spare");
  EXPECT_EQ(c->start->Object().Path(), "Holder/Menu/Panel/Start");
  EXPECT_EQ(c->start.Get(), copy.Find("Panel/Start")->Components()[1].get());
  EXPECT_FALSE(c->start->Enabled());
  EXPECT_EQ(c->self.Get(), &copy);
  // Inner references move to the copy, including call targets, while the one to Outside, which is
  // not part of the copied tree, keeps its object.
  EXPECT_EQ(c->onStart.target.Get(), &copy);
  EXPECT_EQ(c->outside.Get(), &outside);
  EXPECT_FALSE(copy.Find("Panel/Hidden")->ActiveSelf());
  EXPECT_EQ(copy.LocalPosition(), original.LocalPosition());
  // The disabled spare button is one of the three: a disabled component still gets its creation
  // hook, and an inactive object holds it back.
  EXPECT_EQ(stewtest::creations, 3);  // menu and two buttons; the hidden one waits

  // Copying a part: its call to the menu above it is outside the copy, so it keeps the original menu.
  SceneObject& part = Instantiate(*start);
  EXPECT_EQ(part.Parent(), nullptr);
  EXPECT_EQ(part.Get<FixtureButton>()->onClick.target.Get(), &original);
  EXPECT_TRUE(part.Get<FixtureButton>()->onClick.Invoke());
  // The click through the copied part lands on the original menu, which had none before.
  EXPECT_EQ(m->clicks, 1);

  // Written out as a template, the tree reads back the same; a reference out of it cannot be written.
  m->outside.Reset();
  SceneObject& again = Instantiate(Template(engine::Capture(original), "captured"));
  EXPECT_EQ(again.Get<FixtureMenu>()->start.Get(), again.Find("Panel/Start")->Components()[1].get());
  // Start's onClick targets the menu above it. Captured with the whole tree that target lies
  // inside, as the line above relies on; captured alone it lies outside and has no path to write.
  EXPECT_THROW(engine::Capture(*start), engine::TemplateError);
}

// One damaged template: a label for the failure trace, the JSON text, and the complete message
// expected, which starts with the source name, then the object's path and, where a component is at
// fault, its type.
struct Broken {
  const char* what;
  const char* json;
  const char* message;
};

TEST_F(TemplateTest, UnknownTypesFieldsAndPathsNameTheFileAndThePlace) {
  const std::vector<Broken> cases = {
      {"unknown type", R"({"name": "Menu", "components": [{"type": "Nope"}]})",
       "templates/fixture/Bad.json: Menu: components[0]: unknown component type \"Nope\""},
      {"unknown field", R"({"name": "Menu", "children": [{"name": "B", "components": [
          {"type": "FixtureButton", "lable": "x"}]}]})",
       "templates/fixture/Bad.json: Menu/B (FixtureButton): unknown field \"lable\""},
      {"wrong field type", R"({"name": "Menu", "components": [{"type": "FixtureButton", "label": 5}]})",
       "templates/fixture/Bad.json: Menu (FixtureButton): label: expected a string"},
      {"unknown path", R"({"name": "Menu", "components": [{"type": "FixtureMenu", "panel": "Panel/Nope"}]})",
       "templates/fixture/Bad.json: Menu (FixtureMenu): panel: no object at \"Panel/Nope\""},
      {"path out of the tree",
       R"({"name": "Menu", "components": [{"type": "FixtureMenu", "panel": "../x"}]})",
       "templates/fixture/Bad.json: Menu (FixtureMenu): panel: the path \"../x\" leaves the template"},
      {"no component there", R"({"name": "Menu", "components": [{"type": "FixtureMenu", "start": ""}]})",
       "templates/fixture/Bad.json: Menu (FixtureMenu): start: \"Menu\" has no component of the field's "
       "type"},
      {"unknown operation", R"({"name": "Menu", "components": [{"type": "FixtureMenu",
          "onStart": {"target": "", "operation": "Nope"}}]})",
       "templates/fixture/Bad.json: Menu (FixtureMenu): onStart: \"Menu\" has no operation \"Nope\""},
      {"unknown key", R"({"name": "Menu", "children": [{"name": "P", "colour": 1}]})",
       "templates/fixture/Bad.json: Menu/P: unknown key \"colour\""},
      {"bad position", R"({"name": "Menu", "position": [1]})",
       "templates/fixture/Bad.json: Menu: position: expected [x, y] or [x, y, z]"},
  };
  for (const Broken& b : cases) {
    SCOPED_TRACE(b.what);
    // The source name is made up and no such file is opened, since the JSON is passed in directly.
    Template t(engine::Json::parse(b.json), "templates/fixture/Bad.json");
    try {
      Instantiate(t);
      ADD_FAILURE() << "no error";
    } catch (const engine::TemplateError& e) {
      // Instantiate may report a case through either exception type, so both handlers compare the
      // same text. CheckTemplate has to reject each case as well, as a FieldError.
      EXPECT_EQ(std::string(e.what()), b.message);
    } catch (const engine::FieldError& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
    EXPECT_THROW(engine::CheckTemplate(t), engine::FieldError);
    EXPECT_EQ(scene.Find("Menu"), nullptr);  // nothing of it is left active
  }
  // No creation hook ran for any case, including those where the component itself was known and
  // only a field or path was wrong. Hooks therefore wait until the whole tree has been read and
  // bound.
  EXPECT_EQ(stewtest::creations, 0);
  engine.Frame(0);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  EXPECT_THROW(Template::FromFile(stewtest::FixturePath("templates/fixture/Missing.json"), "x"),
               engine::TemplateError);
}

}  // namespace
