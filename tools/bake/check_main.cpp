// check-content: builds every template and scene of the package against the game's registered types,
// without running a hook, and reads every configuration record through its field list with its
// references resolved, so an unknown type, field or reference, or a repeated id, fails the build naming
// its file.
// Test fixtures (templates/fixture/, scenes/fixture*) name test-only types and are left out.
#include <filesystem>
#include <iostream>

#include "app/Registration.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/Config/RecordCheck.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check-content PACKAGE_DIR\n";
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
  } catch (const std::exception& e) {
    std::cerr << "check-content: " << e.what() << "\n";
    return 1;
  }
  std::cout << "check-content: " << checked << " templates and scenes are sound\n";
  return 0;
}
