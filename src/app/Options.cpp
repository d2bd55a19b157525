/*
 * Turns the command line into checked options, or into an exit code and a message for the caller
 * to print. The checks run one after another and the first that fails decides the message.
 * ParseOptions needs the scene names beforehand, so a caller finds the content folder with
 * PackageDir, lists it with SceneNames, and then parses.
 */
#include "app/Options.h"

#include "engine/platform/Window.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace app {

namespace {
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (auto& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}
}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv, const std::vector<std::string>& scenes,
                         const std::string& program) {
  Options o;
  std::string size, dataDir;
  std::string seed;
  CLI::App cli{
      "Stewpot: keep a small island, take your pet through the maze, and cook your way through the fights.",
      program};
  cli.footer("Scenes: " + Join(scenes));
  cli.add_option("--scene", o.scene, "Scene to open (default main)");
  cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the log");
  cli.add_option("--seed", seed, "Seed of the random source (a whole number)");
  cli.add_option("--size", size, "Window size WxH (default 1920x1080)");
  cli.add_flag("--fullscreen", o.fullscreen, "Open full screen");
  cli.add_option("--update-url", o.updateUrl, "Base address of the update server");
  cli.add_option("--network", o.network, "Network reachability: none, carrier or lan (default lan)");

  std::vector<std::string> args;
  // CLI11 takes a vector of arguments in reverse order, so "--scene main" is passed as "main",
  // "--scene". The program name at index 0 is left out.
  for (int i = argc - 1; i > 0; --i) args.emplace_back(argv[i]);
  ParseResult result;
  try {
    cli.parse(args);
  } catch (const CLI::CallForHelp&) {
    // Help is a request that succeeded, hence code 0. Its exception derives from ParseError, so
    // this handler has to stand first.
    result.exitCode = 0;
    result.message = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = fmt::format("{}: {}\nTry {} --help.", program, e.what(), program);
    return result;
  }
  // Leaves the options empty, which is how the caller knows to print the message and exit.
  auto refuse = [&](std::string text) {
    result.exitCode = 2;
    result.message = fmt::format("{}: {}", program, text);
    return result;
  };
  if (std::find(scenes.begin(), scenes.end(), o.scene) == scenes.end())
    return refuse(fmt::format("there is no scene \"{}\"; the scenes are: {}", o.scene, Join(scenes)));
  if (!size.empty()) {
    auto parsed = engine::ParseWindowSize(size);
    if (!parsed) return refuse(fmt::format("--size wants WxH, like 1280x720, not \"{}\"", size));
    o.size = *parsed;
    // Both limits are allowed: 64x64 passes and 63x64 is refused.
    if (o.size.x < 64 || o.size.y < 64 || o.size.x > 16384 || o.size.y > 16384)
      return refuse(fmt::format("--size {} is out of range (64 to 16384 pixels a side)", size));
  }
  if (!seed.empty()) {
    // Every value of the 64-bit seed, 0 to 18446744073709551615; digits alone, no sign.
    std::uint64_t value = 0;
    // On overflow from_chars still moves end past all the digits. So 18446744073709551616 gets
    // through the check for a whole number and is reported as out of range, while "12x" stops at
    // the x and is refused as no number.
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    bool digits = std::all_of(seed.begin(), seed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || ec == std::errc::invalid_argument || end != seed.data() + seed.size())
      return refuse(fmt::format("--seed wants a whole number, not \"{}\"", seed));
    if (ec == std::errc::result_out_of_range)
      return refuse(fmt::format("--seed {} is out of range (0 to {})", seed, UINT64_MAX));
    o.seed = value;
    // Kept apart from the value, so that "--seed 0" is a real seed and not a request for the
    // clock.
    o.seedGiven = true;
  }
  if (o.network != "none" && o.network != "carrier" && o.network != "lan")
    return refuse(fmt::format("--network wants none, carrier or lan, not \"{}\"", o.network));
  auto isUrl = [](const std::string& u) {
    bool scheme = u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0;
    return scheme && u.find_first_of(" \t\r\n") == std::string::npos && u.size() > 8;
  };
  if (!o.updateUrl.empty() && !isUrl(o.updateUrl))
    return refuse(fmt::format("--update-url wants an http:// or https:// address, not \"{}\"", o.updateUrl));
  o.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  // Set only here, once every check has passed.
  result.options = o;
  return result;
}

std::filesystem::path PackageDir(const char* argv0) {
  std::error_code ec;
  // The link leads to the real executable, so the content is found even when the program is
  // started through a symlink or from the PATH. Where the link cannot be read, argv[0] is resolved
  // against the current folder.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path() / "content";
}

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as not set, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "stewpot";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/stewpot";
  return std::filesystem::temp_directory_path() / "stewpot";
}

std::vector<std::string> SceneNames(const std::filesystem::path& packageDir) {
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty list and no exception;
  // ParseOptions then refuses every scene.
  for (auto& e : std::filesystem::directory_iterator(packageDir / "scenes", ec)) {
    if (e.path().extension() != ".json") continue;
    std::string name = e.path().stem().string();
    if (name.rfind("fixture", 0) == 0) continue;
    out.push_back(name);
  }
  // Directory order is unspecified, so sorting keeps the help text and messages steady.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace app
