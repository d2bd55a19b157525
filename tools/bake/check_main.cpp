// check-content: builds every template and scene of the package against the game's registered types,
// without running a hook, and reads every configuration record through its field list with its
// references resolved, so an unknown type, field or reference, or a repeated id, fails the build naming
// its file. Test fixtures (templates/fixture/, scenes/fixture*, Fixture* windows) name test-only types
// and are left out.
//
// Given the content folder too, it builds the window table: every window template
// (templates/UI/**/*.casten, JSON) is checked, placed in the package's resources/UI/ and listed in
// resources/WindowConfig.json through WindowConfig::GeneratorWindowConfig.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "app/Registration.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/WindowConfig.h"
#include "game/Config/RecordCheck.h"

namespace fs = std::filesystem;

namespace {

bool IsFixture(const std::string& name) { return name.rfind("Fixture", 0) == 0; }

/// A window's root holds a Canvas and a CanvasGroup, and its children "UIMask" (with a CanvasGroup) and
/// "UIContent": the mask rule and the animations rely on them.
void CheckWindowShape(const engine::Json& tree, const std::string& where) {
  auto hasComponent = [](const engine::Json& node, const char* type) {
    if (!node.contains("components")) return false;
    for (const auto& c : node["components"])
      if (c.value("type", "") == type) return true;
    return false;
  };
  auto child = [&](const char* name) -> const engine::Json* {
    if (!tree.contains("children")) return nullptr;
    for (const auto& c : tree["children"])
      if (c.value("name", "") == name) return &c;
    return nullptr;
  };
  if (!hasComponent(tree, "Canvas") || !hasComponent(tree, "CanvasGroup"))
    throw std::runtime_error(where + ": a window's root needs a Canvas and a CanvasGroup");
  const engine::Json* mask = child("UIMask");
  if (!mask || !hasComponent(*mask, "CanvasGroup"))
    throw std::runtime_error(where + ": a window needs a child \"UIMask\" with a CanvasGroup");
  if (!child("UIContent")) throw std::runtime_error(where + ": a window needs a child \"UIContent\"");
}

/// Checks and places every window template and writes the window table; returns how many it checked.
int BakeWindows(const fs::path& content, const fs::path& package) {
  framework::WindowConfig table;
  table.GeneratorWindowConfig(content / "templates");
  int checked = 0;
  std::set<std::string> names;
  for (const std::string& root : table.windowRootArr) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(content / "templates" / root, ec);
         !ec && it != fs::end(it); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".casten") continue;
      std::string name = it->path().stem().string();
      std::string where = "templates/" + fs::relative(it->path(), content / "templates").generic_string();
      if (!names.insert(root + "/" + name).second)
        throw std::runtime_error(where + ": a second window template named " + name);
      engine::Json tree = engine::ReadJsonFile(it->path());
      if (!IsFixture(name)) {
        CheckWindowShape(tree, where);
        engine::CheckTemplate(engine::Template(tree, where));
        ++checked;
      }
      fs::path out = package / "resources" / root / (name + ".json");
      fs::create_directories(out.parent_path());
      std::ofstream(out) << tree.dump(1) << "\n";
    }
  }
  engine::Json json = engine::JsonWriter().Write(table);
  json.erase("$type");  // the reader is told the type
  fs::create_directories(package / "resources");
  std::ofstream(package / "resources" / "WindowConfig.json") << json.dump(1) << "\n";
  return checked;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: check-content PACKAGE_DIR [CONTENT_DIR]\n";
    return 2;
  }
  fs::path package = argv[1];
  app::RegisterTypes();
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  engine::EngineSettings settings;
  settings.packageDir = package;
  settings.headless = true;
  engine::Engine engine(settings);
  int checked = 0;
  try {
    game::CheckConfigRecords(engine, package);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(package / "templates", ec); !ec && it != fs::end(it);
         ++it) {
      auto rel = fs::relative(it->path(), package).generic_string();
      if (it->is_directory() && it->path().filename() == "fixture") {
        it.disable_recursion_pending();
        continue;
      }
      if (it->path().extension() != ".json") continue;
      engine::CheckTemplate(*engine::Template::FromFile(it->path(), rel));
      ++checked;
    }
    for (auto& e : fs::directory_iterator(package / "scenes", ec)) {
      if (e.path().extension() != ".json" || e.path().stem().string().rfind("fixture", 0) == 0) continue;
      auto rel = fs::relative(e.path(), package).generic_string();
      auto file = engine::Template::FromFile(e.path(), rel);
      // A scene is a list of roots whose references are paths from a root: as children of one holder,
      // those are paths from the holder, so the template check covers them.
      engine::CheckTemplate(
          engine::Template(engine::Json{{"name", "scene"}, {"children", file->Tree()}}, rel));
      ++checked;
    }
    if (argc == 3) checked += BakeWindows(argv[2], package);
  } catch (const std::exception& e) {
    std::cerr << "check-content: " << e.what() << "\n";
    return 1;
  }
  std::cout << "check-content: " << checked << " templates and scenes are sound\n";
  return 0;
}
