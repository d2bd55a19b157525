/*
 * Defines two component types whose fields cover strings, references and named calls, with
 * creation hooks that record what they could see and count their runs. Registration makes both
 * types known by name and exposes the menu's click handler as an operation that a template's call
 * can name, so it must run before such a template is instantiated.
 */
#pragma once
// Component types that the template fixtures under content/templates/fixture and content/scenes name.
#include "StewPaths.h"
#include "engine/assets/Call.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

namespace stewtest {

// Shared by both component types and by every test in the process, so a test that compares it sets
// it to zero first.
inline int creations = 0;

struct FixtureButton : engine::Component {
  std::string label;
  engine::Call onClick;
  bool created = false;
  template <class V>
  void Fields(V& v) {
    v("label", label);
    v("onClick", onClick);
  }
  void WhenCreated() override {
    created = true;
    ++creations;
  }
  STEW_REFLECT(FixtureButton, engine::Component)
};

struct FixtureMenu : engine::Component {
  std::string title;
  engine::Ref<FixtureButton> start;
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::SceneObject> self;
  engine::Ref<engine::SceneObject> outside;
  engine::Call onStart;
  // What the creation hook saw.
  std::string titleWhenCreated;
  std::string startLabelWhenCreated;
  int clicks = 0;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("start", start);
    v("panel", panel);
    v("self", self);
    v("outside", outside);
    v("onStart", onStart);
  }
  void WhenCreated() override {
    ++creations;
    // Copied now because the live fields can change later; a start reference that is unset at this
    // moment reads as "(none)".
    titleWhenCreated = title;
    startLabelWhenCreated = start ? start->label : "(none)";
  }
  void OnStartGameButtonClick() { ++clicks; }
  STEW_REFLECT(FixtureMenu, engine::Component)
};

inline void RegisterFixtureTypes() {
  engine::ComponentTypes::Register<FixtureButton>();
  engine::ComponentTypes::Register<FixtureMenu>();
  engine::Operations::Register<FixtureMenu>("OnStartGameButtonClick", &FixtureMenu::OnStartGameButtonClick);
}

inline std::string FixturePath(const std::string& rel) {
  return std::string(STEW_SOURCE_DIR) + "/content/" + rel;
}

}  // namespace stewtest
