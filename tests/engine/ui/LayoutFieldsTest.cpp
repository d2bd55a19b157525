// Widgets set up from layouts: references by path, named operations bound to events, enums by name.
#include <gmock/gmock.h>

#include "engine/assets/Call.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::Json;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Records the operations a layout calls on it, with the object it sits on.
struct Recorder : engine::Component {
  // The log is static, so the recorders of all instantiated copies write into one list, and a
  // single comparison shows both the order of the calls and which copy made them.
  static inline std::vector<std::string> log;
  // The recorder sits directly under the layout's root, so the parent's name is the root's name,
  // read at the moment of the call. After SetName("B") the entry is "B:first", which is how the
  // tests tell copies apart.
  void First() { log.push_back(Object().Parent()->Name() + ":first"); }
  void Second() { log.push_back(Object().Parent()->Name() + ":second"); }
  STEW_REFLECT(Recorder, engine::Component)
};

// Children default to an empty array, so every node carries the same three keys whether or not it
// is a leaf.
Json Node(std::string name, Json components, Json children = Json::array()) {
  return {
      {"name", std::move(name)}, {"components", std::move(components)}, {"children", std::move(children)}};
}
// Entries in `more` replace the defaults of the same key. Rows passes sizeDelta {200, 800} and so
// becomes ten times as tall as the 80 high mask around it.
Json BoxJson(Json more = Json::object()) {
  Json c = {{"type", "RectBox"}, {"sizeDelta", {200, 80}}};
  for (auto& [k, v] : more.items()) c[k] = v;
  return c;
}
// The target is a path from the layout's root, without the root's own name. The same form comes
// back from Capture, so the tests also use this helper to build the expected value.
Json Call(const char* target, const char* operation) {
  return {{"target", target}, {"operation", operation}};
}

// Every widget's references set by path, none of them by the names the fallbacks look for.
Json WidgetLayout() {
  Json image = {{"type", "Image"}};
  // The order of these children matters: ReferencesBindInsideEachCopy looks up Play as child 3 and
  // Volume as child 6 of the captured tree. Events appear both as one call object and as an array
  // of calls, so both forms are exercised. Music names the same group as Sound but starts without
  // isOn, leaving Sound the one that is on.
  return Node(
      "Layout", Json::array({BoxJson()}),
      {Node("Recorder", Json::array({{{"type", "Recorder"}}})),
       Node("Camera", Json::array({{{"type", "Camera"}}})),
       Node("WorldCanvas",
            Json::array({{{"type", "Canvas"}, {"renderMode", "camera"}, {"camera", "Camera"}}})),
       Node("Play",
            Json::array({BoxJson(),
                         {{"type", "Button"},
                          {"targetGraphic", "Play/Face"},
                          {"onClick", {Call("Recorder", "First"), Call("Recorder", "Second")}}}}),
            {Node("Face", Json::array({BoxJson(), image}))}),
       Node("Groups", Json::array({{{"type", "ToggleGroup"}}})),
       Node("Options", Json::array({BoxJson()}),
            {Node("Sound",
                  Json::array({BoxJson(),
                               {{"type", "Toggle"},
                                {"isOn", true},
                                {"graphic", "Options/Sound/Tick"},
                                {"group", "Groups"},
                                {"onValueChanged", Call("Recorder", "First")}}}),
                  {Node("Tick", Json::array({BoxJson(), image}))}),
             Node("Music", Json::array({BoxJson(), {{"type", "Toggle"}, {"group", "Groups"}}}))}),
       Node("Volume",
            Json::array({BoxJson(),
                         image,
                         {{"type", "Slider"},
                          {"max", 10},
                          {"value", 5},
                          {"direction", "leftToRight"},
                          {"fillBox", "Volume/Track/Bar"},
                          {"handleBox", "Volume/Knob"},
                          {"onValueChanged", {Call("Recorder", "Second")}}}}),
            {Node("Track", Json::array({BoxJson()}), {Node("Bar", Json::array({BoxJson(), image}))}),
             Node("Knob", Json::array({BoxJson(), image}))}),
       Node("List",
            Json::array({BoxJson(),
                         {{"type", "ScrollView"}, {"viewport", "List/Mask"}, {"content", "List/Mask/Rows"}}}),
            {Node("Mask", Json::array({BoxJson()}),
                  {Node("Rows", Json::array({BoxJson({{"sizeDelta", {200, 800}}})}))})}),
       Node("Name",
            Json::array({BoxJson(),
                         image,
                         {{"type", "InputField"},
                          {"contentType", "integer"},
                          {"textComponent", "Name/Shown"},
                          {"placeholder", "Name/Hint"},
                          {"caret", "Name/Bar"},
                          {"onValueChanged", Call("Recorder", "First")},
                          {"onEndEdit", Call("Play", "Click")}}}),
            {Node("Shown", Json::array({BoxJson(), {{"type", "Text"}, {"alignment", "middleLeft"}}})),
             Node("Hint", Json::array({BoxJson(), {{"type", "Text"}, {"text", "Your name"}}})),
             Node("Bar", Json::array({BoxJson(), image}))})});
}

// Gives each test a fresh template with every kind of reference in it, an empty log, and the
// component types and operations that the layout names.
class LayoutFieldsTest : public uitest::UiTest {
 protected:
  // The layout finds components and operations by their registered names, so Recorder and its two
  // operations have to be registered here before a test instantiates anything.
  LayoutFieldsTest() {
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::ComponentTypes::Register<Recorder>();
    engine::Operations::Register<Recorder>("First", &Recorder::First);
    engine::Operations::Register<Recorder>("Second", &Recorder::Second);
    // The static log outlives the fixture; without this, entries from an earlier test would show
    // up in the next one's comparisons.
    Recorder::log.clear();
  }
  // The path is resolved from the given root, so the same path yields a different component for
  // each copy. A path that leads nowhere gives null.
  template <class T>
  static T* At(SceneObject& root, const char* path) {
    SceneObject* o = root.Find(path);
    return o ? o->Get<T>() : nullptr;
  }
  // Member initialisers run before the constructor's body, so the template is built before the
  // types are registered. The names in it are needed only once a test instantiates it.
  engine::Template layout{WidgetLayout(), "layout-test.json"};
};

// Checks that a path leads to the object inside the same copy, both for a tree made from the
// template and for one cloned from a live tree, and that saving turns the bound references back
// into paths.
TEST_F(LayoutFieldsTest, ReferencesBindInsideEachCopy) {
  SceneObject& first = engine::Instantiate(layout, &canvasObject);
  Frame();
  // Both copies exist before either is checked. The loop changes the first one's toggles, slider
  // owner and field only through that copy, so the second must still be found in the state the
  // layout gave it.
  SceneObject& second = engine::Instantiate(first, &canvasObject);  // a copy of the live tree
  Frame();
  for (SceneObject* copy : {&first, &second}) {
    SCOPED_TRACE(copy == &first ? "template" : "live copy");
    auto* canvas = At<engine::Canvas>(*copy, "WorldCanvas");
    EXPECT_EQ(canvas->RenderMode(), engine::RenderMode::Camera);
    EXPECT_EQ(canvas->CameraRef().GetOrNull(), At<engine::Camera>(*copy, "Camera"));

    EXPECT_EQ(At<engine::Button>(*copy, "Play")->TargetGraphic(), At<engine::Image>(*copy, "Play/Face"));

    auto* sound = At<engine::Toggle>(*copy, "Options/Sound");
    auto* music = At<engine::Toggle>(*copy, "Options/Music");
    auto* group = At<engine::ToggleGroup>(*copy, "Groups");
    EXPECT_EQ(sound->Group(), group);
    EXPECT_THAT(group->Toggles(), ElementsAre(sound, music));  // the other copy's toggles are not here
    EXPECT_EQ(sound->Checkmark(), At<engine::Image>(*copy, "Options/Sound/Tick"));
    EXPECT_TRUE(sound->Checkmark()->Enabled());
    // Sound was on from the layout, so switching Music on has to switch Sound off and hide its
    // tick. On the second pass Sound is expected to be on again at the start, which holds only if
    // the two copies' groups are separate.
    music->SetIsOn(true);  // the group keeps one on
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(sound->Checkmark()->Enabled());

    auto* slider = At<engine::Slider>(*copy, "Volume");
    EXPECT_EQ(slider->FillBox(), At<engine::RectBox>(*copy, "Volume/Track/Bar"));
    // A value of 5 with a maximum of 10 is half way, so the handle's anchor and the fill's right
    // edge both land at 0.5. The direction is left to right, hence the x axis.
    EXPECT_EQ(slider->HandleBox()->AnchorMin().x, 0.5f);
    EXPECT_EQ(slider->FillBox()->AnchorMax().x, 0.5f);

    auto* list = At<engine::ScrollView>(*copy, "List");
    EXPECT_EQ(list->Viewport(), At<engine::RectBox>(*copy, "List/Mask"));
    EXPECT_EQ(list->Content(), At<engine::RectBox>(*copy, "List/Mask/Rows"));
    // The layout gives Mask nothing but a RectBox, so the ClipBox must have been added while the
    // scroll view was set up.
    EXPECT_NE(At<engine::ClipBox>(*copy, "List/Mask"), nullptr);

    auto* field = At<engine::InputField>(*copy, "Name");
    EXPECT_EQ(field->ContentType(), engine::ContentType::Integer);
    EXPECT_EQ(field->Placeholder(), At<engine::Text>(*copy, "Name/Hint"));
    EXPECT_EQ(field->CaretGraphic(), At<engine::Image>(*copy, "Name/Bar"));
    // The integer content type drops the letter, so "12a3" is shown as "123". With text in the
    // field, the placeholder has to be disabled.
    field->SetString("12a3");
    EXPECT_EQ(field->TextComponent()->String(), "123");
    EXPECT_EQ(field->TextComponent()->Alignment(), engine::TextAlign::MiddleLeft);
    EXPECT_FALSE(field->Placeholder()->Enabled());
  }

  // The loop has already altered this tree, but only in its toggles and text, so the references
  // checked below must still read as they did in the layout.
  Json saved = engine::Capture(first);
  // Child 3 is Play, and its component 1 is the Button, after the RectBox. For the slider further
  // down it is child 6 and component 2, after the RectBox and the Image.
  const Json& play = saved["children"][3]["components"][1];
  EXPECT_EQ(play["targetGraphic"], "Play/Face");
  EXPECT_EQ(play["onClick"][1], Call("Recorder", "Second"));
  EXPECT_EQ(saved["children"][6]["components"][2]["fillBox"], "Volume/Track/Bar");
}

// With no reference fields set, the widgets fall back to children called Fill, Handle, Viewport
// and Content.
TEST_F(LayoutFieldsTest, LeftEmptyTheChildNamesStillServe) {
  Json tree =
      Node("Layout", Json::array({BoxJson()}),
           {Node("Volume", Json::array({BoxJson(), {{"type", "Slider"}, {"value", 1}}}),
                 {Node("Fill", Json::array({BoxJson()})), Node("Handle", Json::array({BoxJson()}))}),
            Node("List", Json::array({BoxJson(), {{"type", "ScrollView"}}}),
                 {Node("Viewport", Json::array({BoxJson()}), {Node("Content", Json::array({BoxJson()}))})}),
            Node("Plain", Json::array({BoxJson(), {{"type", "ScrollView"}}}),
                 {Node("Content", Json::array({BoxJson()}))})});
  // The template is a temporary that is gone after this statement, so the frame below runs on the
  // instantiated tree alone.
  SceneObject& root = engine::Instantiate(engine::Template(tree, "fallbacks.json"), &canvasObject);
  Frame();
  auto* slider = At<engine::Slider>(root, "Volume");
  EXPECT_EQ(slider->FillBox(), At<engine::RectBox>(root, "Volume/Fill"));
  // No maximum is given, and a value of 1 still puts the handle at the far end.
  EXPECT_EQ(slider->HandleBox()->AnchorMin().x, 1);
  auto* list = At<engine::ScrollView>(root, "List");
  EXPECT_EQ(list->Viewport(), At<engine::RectBox>(root, "List/Viewport"));
  EXPECT_EQ(list->Content(), At<engine::RectBox>(root, "List/Viewport/Content"));
  // Plain has no Viewport child, so the scroll view's own box serves as the viewport and Content
  // is found directly beneath it.
  auto* plain = At<engine::ScrollView>(root, "Plain");
  EXPECT_EQ(plain->Viewport(), At<engine::RectBox>(root, "Plain"));
  EXPECT_EQ(plain->Content(), At<engine::RectBox>(root, "Plain/Content"));
}

// Checks the order of listeners and layout calls, and that a copy's events reach only the recorder
// and button inside that copy.
TEST_F(LayoutFieldsTest, EventsRunTheirCallsInOrderAfterTheListenersAndOnTheirOwnCopy) {
  SceneObject& a = engine::Instantiate(layout, &canvasObject);
  a.SetName("A");
  SceneObject& b = engine::Instantiate(layout, &canvasObject);
  b.SetName("B");
  // C is cloned from B before any frame has run, whereas the live copy in
  // ReferencesBindInsideEachCopy is taken after one.
  SceneObject& c = engine::Instantiate(b, &canvasObject);
  c.SetName("C");
  Frame();
  // The listener is connected after C was cloned, so it belongs to B alone. It runs ahead of the
  // calls from the layout, and "listener" must not turn up in the cases on C.
  At<engine::Button>(b, "Play")->OnClick().Connect([] { Recorder::log.push_back("listener"); });
  At<engine::Button>(b, "Play")->Click();
  EXPECT_THAT(Recorder::log, ElementsAre("listener", "B:first", "B:second"));

  struct Case {
    const char* what;
    std::function<void(SceneObject&)> act;
    std::vector<std::string> expected;
  };
  // The cases share copy C and run in this order, each starting from the state the last one left.
  // Sound goes off with an event, then on again with the event suppressed by the second argument;
  // the slider moves from 5 to 7, and setting 7 again is no change and so calls nothing.
  const Case cases[] = {
      {"click", [](SceneObject& r) { At<engine::Button>(r, "Play")->Click(); }, {"C:first", "C:second"}},
      {"toggle", [](SceneObject& r) { At<engine::Toggle>(r, "Options/Sound")->SetIsOn(false); }, {"C:first"}},
      {"toggle quietly",
       [](SceneObject& r) { At<engine::Toggle>(r, "Options/Sound")->SetIsOn(true, false); },
       {}},
      {"slide", [](SceneObject& r) { At<engine::Slider>(r, "Volume")->SetValue(7); }, {"C:second"}},
      {"same value", [](SceneObject& r) { At<engine::Slider>(r, "Volume")->SetValue(7); }, {}},
      {"type", [](SceneObject& r) { At<engine::InputField>(r, "Name")->SetString("42"); }, {"C:first"}},
      // Ending the edit clicks the copy's own button, which runs its calls in turn.
      {"end edit",
       [](SceneObject& r) {
         // No text changes between these two calls, so "C:first" comes from the button's onClick
         // and not from the field's onValueChanged.
         auto* f = At<engine::InputField>(r, "Name");
         f->BeginEdit();
         f->EndEdit();
       },
       {"C:first", "C:second"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Recorder::log.clear();
    k.act(c);
    // The whole log is compared, so a surplus call, a wrong order or an entry from A or B fails
    // the case.
    EXPECT_EQ(Recorder::log, k.expected);
  }

  Recorder::log.clear();
  At<engine::Button>(a, "Play")->SetInteractable(false);
  At<engine::Button>(a, "Play")->Click();
  EXPECT_TRUE(Recorder::log.empty());  // a button that cannot be pressed calls nothing
}

// Puts one faulty component at a time on Widget and checks that the error names the file and the
// part at fault, and for enums also lists the accepted words.
TEST_F(LayoutFieldsTest, AWrongLayoutFailsNamingItsFileAndWhatIsAllowed) {
  struct Case {
    const char* what;
    Json component;
    // Fragments that must all occur in the message, in any order; the rest of the wording is left
    // open.
    std::vector<std::string> words;
  };
  // Each case has a single fault. Target exists but has no "Launch", while "First" is a registered
  // operation whose path leads nowhere. The enum cases cover an unknown word, a number outside the
  // table and a JSON value that is neither word nor number.
  const Case cases[] = {
      {"operation",
       {{"type", "Button"}, {"onClick", {Call("Target", "Launch")}}},
       {"no operation \"Launch\""}},
      {"path", {{"type", "Button"}, {"onClick", Call("Nowhere", "First")}}, {"Nowhere"}},
      {"reference type", {{"type", "Slider"}, {"fillBox", "Target"}}, {"fillBox"}},
      {"enum word",
       {{"type", "Image"}, {"imageType", "slice"}},
       {"imageType", "\"slice\"", "\"simple\", \"sliced\" or \"filled\""}},
      {"enum value", {{"type", "Text"}, {"overflow", 7}}, {"overflow", "\"overflow\" or \"truncate\""}},
      {"enum kind", {{"type", "Canvas"}, {"renderMode", true}}, {"\"screenOverlay\" or \"camera\""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The target carries no RectBox, so a box reference to it does not fit.
    Json tree = Node(
        "Root", Json::array({BoxJson()}),
        {Node("Target", Json::array({{{"type", "Recorder"}}})), Node("Widget", Json::array({k.component}))});
    // CheckTemplate reports by throwing, so the line after it is reached only when the fault was
    // missed. ADD_FAILURE does not end the test, and the remaining cases still run.
    try {
      engine::CheckTemplate(engine::Template(tree, "broken.json"));
      ADD_FAILURE() << "no error";
    } catch (const engine::FieldError& e) {  // a TemplateError, or the failed operation check
      EXPECT_THAT(e.what(), HasSubstr("broken.json"));
      for (const std::string& w : k.words) EXPECT_THAT(e.what(), HasSubstr(w));
    }
  }
}

TEST(EnumNamesTest, NamesReadAndWriteAndTheOldIntegersStillRead) {
  engine::JsonWriter w;
  engine::JsonReader r("enums");
  // Checks one enumerator three ways: it is written as its word, and both the word and the integer
  // read back to the same value.
  auto roundTrip = [&](auto value, const char* word, int number) {
    using E = decltype(value);
    EXPECT_EQ(w.Encode(value), word);
    // Both start at the enum's zero value, and none of the numbers passed below is 0, so a read
    // that left its target untouched would be noticed.
    E fromWord{}, fromNumber{};
    r.Read(Json(word), fromWord);
    r.Read(Json(number), fromNumber);
    EXPECT_EQ(fromWord, value) << word;
    EXPECT_EQ(fromNumber, value) << number;
  };
  roundTrip(engine::ImageType::Sliced, "sliced", 1);
  roundTrip(engine::FillMethod::Radial360, "radial360", 2);
  // Alignments count row by row from the upper left of a three by three grid: the middle is 1 * 3
  // + 1 = 4 and the lower right is 2 * 3 + 2 = 8.
  roundTrip(engine::TextAlign::MiddleCenter, "middleCenter", 4);
  roundTrip(engine::TextAlign::LowerRight, "lowerRight", 8);
  roundTrip(engine::TextOverflow::Truncate, "truncate", 1);
  roundTrip(engine::RenderMode::Camera, "camera", 1);
  roundTrip(engine::SliderDirection::BottomToTop, "bottomToTop", 1);
  roundTrip(engine::ContentType::Integer, "integer", 1);

  // A value outside the table writes as its number rather than as a wrong word.
  EXPECT_EQ(w.Encode(static_cast<engine::ImageType>(9)), 9);
  engine::TextAlign a = engine::TextAlign::UpperLeft;
  EXPECT_THROW(r.Read(Json("MiddleCenter"), a), engine::FieldError);  // words are matched exactly
  // The lower right is 8, so 9 is the first number past the table. Reading is stricter than
  // writing here: an unknown number is written out as it is, but is refused when read.
  EXPECT_THROW(r.Read(Json(9), a), engine::FieldError);
  // A refused read leaves the target as it was.
  EXPECT_EQ(a, engine::TextAlign::UpperLeft);
}

}  // namespace
