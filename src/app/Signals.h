#pragma once
// SIGINT and SIGTERM ask the game to end the way closing the window does: the loop sees the flag, runs
// the quit hooks (which save) and exits 0.
namespace app {
/// Installs the handlers (without restarting interrupted reads, so a blocked read returns).
void CatchQuitSignals();
bool QuitSignalled();
}  // namespace app
