#pragma once
// The game's logger: colour-tagged information lines, plain lines and error lines on the engine's log.
// Built only with DEBUG_LOG, which every build of the game defines.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace framework {

enum class LogColor : std::int32_t { Red = 0, Blue = 1, Green = 2, Purple = 3, Yellow = 4 };

constexpr std::array<std::pair<LogColor, std::string_view>, 5> StewEnumMembers(LogColor) {
  return {{{LogColor::Red, "Red"},
           {LogColor::Blue, "Blue"},
           {LogColor::Green, "Green"},
           {LogColor::Purple, "Purple"},
           {LogColor::Yellow, "Yellow"}}};
}

class DebuggerXQ {
 public:
  /// An information line "<color=CODE>str</color>".
  static void LogColor(std::string_view str, framework::LogColor color);
  /// The same; `obj` only says who speaks.
  static void LogColor(const void* obj, std::string_view str, framework::LogColor color);
  /// "#0000ff", "#00ff00", "#800080", "#ffff00"; red and any other value "#ff0000".
  static std::string_view GetColorCode(framework::LogColor color);
  /// An error line with `message`.
  static void LogError(const void* obj, std::string_view message);
  /// An information line with `message`.
  static void Log(const void* obj, std::string_view message);
};

}  // namespace framework
