#pragma once
// Runs another program with an argument vector (no shell, so no quoting or injection), waits for it and
// throws BakeError with its diagnostics when it fails.
#include <string>
#include <vector>

namespace bake {

/// Runs `argv[0]` found on PATH. Throws BakeError naming the program, its exit status and the tail of its
/// standard error when it cannot start or exits non-zero.
void RunProgram(const std::vector<std::string>& argv);

}  // namespace bake
