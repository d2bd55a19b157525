// The whole game without a display, driven by one command a line on standard input.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Host.h"
#include "app/Options.h"
#include "app/Signals.h"
#include "playtest/HostGame.h"
#include "playtest/Protocol.h"

int main(int argc, char** argv) {
  // No display and no sound card, whatever the environment offers.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto package = app::PackageDir(argv[0]);
  auto parsed = app::ParseOptions(argc, argv, app::SceneNames(package), "playtest");
  if (!parsed.options) {
    std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  app::CatchQuitSignals();
  try {
    app::Host host(*parsed.options, package, app::Host::Mode::Headless);
    host.Start();
    playtest::HostGame game(host);
    playtest::Protocol protocol(game);
    std::string line;
    while (!protocol.Done() && !app::QuitSignalled() && std::getline(std::cin, line)) {
      std::cout << protocol.Handle(line).dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n'
                << std::flush;
    }
    if (!protocol.Done()) host.Quit();  // end of input quits as closing the window does
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    return 1;
  }
  return 0;
}
