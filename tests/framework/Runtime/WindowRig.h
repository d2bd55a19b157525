/*
 * Builds a throwaway package on disk, starts a headless engine on it and initializes the window
 * module there, so tests can open real windows without game content. The fixture windows write
 * their lifecycle calls to a shared journal, which each new rig clears. Module and settings are
 * process-wide, so the rig resets them when it starts and when it ends; use one rig at a time.
 */
#pragma once
// A scene with "UICamera" and "UIRoot" over a scratch package whose window table holds copies of the
// fixture window template, one per name, each with its own canvas sorting order.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "StewPaths.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiTypes.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/Core/UISetting.h"
#include "framework/Runtime/Core/WindowTypes.h"

namespace HYUIFrameWork {

// The fixture window's binding component, as every game window has one.
struct FixtureWindowDataComponent : engine::Component {
  // Filled from the template through Fields, so both can be empty until the template has been
  // loaded.
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::InputField> NameInputField;
  // Defined at the end of the header because it needs the complete FixtureWindow type.
  void InitComponent(framework::WindowBase* target);
  template <class V>
  void Fields(V& v) {
    // The strings are the keys looked up in the template; they must match it for the references to
    // be bound.
    v("CloseButton", CloseButton);
    v("NameInputField", NameInputField);
  }
  STEW_REFLECT(FixtureWindowDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

namespace windowtest {

namespace fs = std::filesystem;

/// Records the module's calls as "Name.Operation".
inline std::vector<std::string> journal;

// Each override that writes to the journal runs the base version first, so calls nested inside the
// base appear before the outer one.
struct RecordingWindow : framework::WindowBase {
  // Updates are counted and kept out of the journal, which would otherwise gain an entry per
  // frame.
  int updates = 0;
  void Note(const char* op) { journal.push_back(Name + "." + op); }
  void OnAwake() override {
    WindowBase::OnAwake();
    Note("OnAwake");
  }
  void OnShow() override {
    WindowBase::OnShow();
    Note("OnShow");
  }
  void OnUpdate() override { ++updates; }
  void OnHide() override {
    WindowBase::OnHide();
    Note("OnHide");
  }
  void OnDestroy() override {
    WindowBase::OnDestroy();
    Note("OnDestroy");
  }
  void SetVisible(bool v) override {
    WindowBase::SetVisible(v);
    Note(v ? "SetVisible(true)" : "SetVisible(false)");
  }
};

// The windows have separate types because the module opens and destroys them by type. The type
// name must match the name given to the rig.
struct FixtureA : RecordingWindow {
  STEW_WINDOW(FixtureA)
};
struct FixtureB : RecordingWindow {
  STEW_WINDOW(FixtureB)
};
struct FixtureC : RecordingWindow {
  STEW_WINDOW(FixtureC)
};
/// In the table, but its template file is missing.
struct FixtureGone : RecordingWindow {
  STEW_WINDOW(FixtureGone)
};
/// Not in the table at all.
struct FixtureUnlisted : RecordingWindow {
  STEW_WINDOW(FixtureUnlisted)
};

/// The window bound through its data component.
struct FixtureWindow : RecordingWindow {
  STEW_WINDOW(FixtureWindow)
  HYUIFrameWork::FixtureWindowDataComponent* dataCompt = nullptr;
  std::vector<std::string> heard;
  void OnAwake() override {
    // The component must be fetched and wired before the recording base runs, so "OnAwake" in the
    // journal means the listeners are in place.
    dataCompt = nodula->Get<HYUIFrameWork::FixtureWindowDataComponent>();
    dataCompt->InitComponent(this);
    RecordingWindow::OnAwake();
  }
  void OnCloseButtonClick() { heard.push_back("close"); }
  void OnNameInputChange(const std::string& s) { heard.push_back("change " + s); }
  void OnNameInputEnd(const std::string& s) { heard.push_back("end " + s); }
};

// Reads the file anew on each call, so a caller may edit the result without touching another
// window's copy.
inline engine::Json FixtureTemplate() {
  return engine::ReadJsonFile(fs::path(STEW_SOURCE_DIR) / "content/templates/UI/FixtureWindow.casten");
}

class WindowRig {
 public:
  /// Window names with their canvas sorting orders.
  explicit WindowRig(const std::map<std::string, int>& windows, bool singleMask = true) {
    // The static initializer runs once per process, so further rigs do not register the types
    // again.
    static const bool registered = [] {
      engine::RegisterUiTypes();
      engine::RegisterRenderTypes();
      framework::RegisterWindowTypes();
      engine::ComponentTypes::Register<HYUIFrameWork::FixtureWindowDataComponent>();
      return true;
    }();
    (void)registered;
    package_ = fs::temp_directory_path() / ("stew-windows-" + std::to_string(::getpid()));
    // Clears what an earlier rig or an aborted run left under the same process id.
    fs::remove_all(package_);
    fs::create_directories(package_ / "resources/UI");
    framework::WindowConfig table;
    for (const auto& [name, order] : windows) {
      engine::Json t = FixtureTemplate();
      t["name"] = name;
      // Relies on the canvas being the second component in the fixture template; reordering that
      // file breaks the sorting orders.
      t["components"][1]["sortingOrder"] = order;
      Write(package_ / "resources/UI" / (name + ".json"), t);
      table.windowDataList.push_back({name, "UI/" + name});
    }
    // Listed without writing a file, which gives tests a window whose path is known but cannot be
    // loaded.
    table.windowDataList.push_back({"FixtureGone", "UI/FixtureGone"});
    engine::Json json = engine::JsonWriter().Write(table);
    json.erase("$type");  // as the baker writes it
    Write(package_ / "resources/WindowConfig.json", json);
    Write(package_ / "resources/UISetting.json", engine::Json{{"SINGMASK_SYSTEM", singleMask}});

    engine::EngineSettings s;
    s.packageDir = package_;
    s.headless = true;
    s.fixedFrameTime = 1.0 / 60;
    engine_ = std::make_unique<engine::Engine>(s);
    auto& scene = engine_->GetScene();
    scene.Create("UICamera").Add<engine::Camera>();
    scene.Create("UIRoot");
    // Clears what an earlier rig left behind. Initialize comes last, once the camera, the root and
    // the new settings file exist.
    journal.clear();
    framework::UISetting::Reset();
    Module().Reset();
    Module().Initialize();
  }
  // The module lets go of its windows while the engine and its scene still exist; the package is
  // deleted after the engine is gone. The tip handler is cleared because it may capture locals of
  // the test.
  ~WindowRig() {
    Module().Reset();
    Module().SetTipHandler({});
    framework::UISetting::Reset();
    engine_.reset();
    fs::remove_all(package_);
  }

  static framework::UIModule& Module() { return framework::UIModule::Instance(); }
  engine::Engine& Engine() { return *engine_; }
  /// Runs frames of 1/60 s for about `seconds`.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames and 0.25 s gives 15. Anything
    // under half a frame runs none.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine_->Frame(1.0 / 60);
  }

 private:
  static void Write(const fs::path& file, const engine::Json& json) { std::ofstream(file) << json.dump(1); }
  fs::path package_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace windowtest

// The target must be a FixtureWindow, since the handlers call its methods through the cast
// pointer. They hold it raw and so rely on the base class removing listeners when the window is
// destroyed.
inline void HYUIFrameWork::FixtureWindowDataComponent::InitComponent(framework::WindowBase* target) {
  auto* w = dynamic_cast<windowtest::FixtureWindow*>(target);
  target->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
  target->AddInputFieldListener(
      NameInputField.GetOrNull(), [w](const std::string& s) { w->OnNameInputChange(s); },
      [w](const std::string& s) { w->OnNameInputEnd(s); });
}
