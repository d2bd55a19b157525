// The game in a window.
#include <cstdio>
#include <exception>

#include "app/Host.h"
#include "app/Options.h"
#include "app/Signals.h"

int main(int argc, char** argv) {
  auto package = app::PackageDir(argv[0]);
  // The scene names are read first because the parser checks --scene against them.
  auto parsed = app::ParseOptions(argc, argv, app::SceneNames(package), "stewpot");
  if (!parsed.options) {
    // Help that was asked for goes to stdout, errors to stderr.
    std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  app::CatchQuitSignals();
  try {
    app::Host host(*parsed.options, package, app::Host::Mode::Window);
    host.Start();
    while (!app::QuitSignalled() && host.Tick()) {
    }
    // Inside the try, so an exception from a quit hook is also reported and exits with 1.
    host.Quit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stewpot: %s\n", e.what());
    return 1;
  }
  return 0;
}
