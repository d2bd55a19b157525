#pragma once
// The game's command-line options, shared by the game and the playtest tool.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

struct Options {
  std::string scene = "main";
  std::filesystem::path dataDir;  // empty: the user's data folder
  std::uint64_t seed = 0;         // 0: from the clock
  bool seedGiven = false;
  glm::ivec2 size{1920, 1080};
  bool fullscreen = false;
  std::string updateUrl;
  std::string network = "lan";
};

struct ParseResult {
  std::optional<Options> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

/// `scenes` are the names that exist; `program` names the tool in the help text.
ParseResult ParseOptions(int argc, const char* const* argv, const std::vector<std::string>& scenes,
                         const std::string& program);

/// The folder of baked content beside the executable.
std::filesystem::path PackageDir(const char* argv0);
/// $XDG_DATA_HOME/stewpot, or ~/.local/share/stewpot.
std::filesystem::path DefaultDataDir();
/// Scene names found in the package folder (test fixtures left out), sorted.
std::vector<std::string> SceneNames(const std::filesystem::path& packageDir);

}  // namespace app
