/*
 * Turns SIGINT and SIGTERM into one atomic flag that the main loop polls between frames.
 */
#include "app/Signals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace app {
namespace {
std::atomic<bool> signalled{false};
// Only stores the flag, since very little may be done inside a signal handler.
extern "C" void OnQuitSignal(int) { signalled.store(true); }
}  // namespace

void CatchQuitSignals() {
  // SDL reads this hint when it initialises, so it must be set before then.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours, not the library's
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return signalled.load(); }

}  // namespace app
