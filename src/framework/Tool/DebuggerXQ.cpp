/*
 * Passes the game's messages to the engine's log, with LogColor first wrapping the text in a
 * colour tag. Without DEBUG_LOG the writing methods do nothing, though callers still build their
 * message strings.
 */
#include "framework/Tool/DebuggerXQ.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace framework {

void DebuggerXQ::LogColor(std::string_view str, framework::LogColor color) {
#ifdef DEBUG_LOG
  engine::Log::Info(fmt::format("<color={}>{}</color>", GetColorCode(color), str));
#else
  (void)str;
  (void)color;
#endif
}

void DebuggerXQ::LogColor(const void*, std::string_view str, framework::LogColor color) {
  LogColor(str, color);
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view DebuggerXQ::GetColorCode(framework::LogColor color) {
  switch (color) {
    case framework::LogColor::Blue:
      return "#0000ff";
    case framework::LogColor::Green:
      return "#00ff00";
    case framework::LogColor::Purple:
      return "#800080";
    case framework::LogColor::Yellow:
      return "#ffff00";
    // Red has no case of its own; a colour added to the enum without one would also come out red.
    default:
      return "#ff0000";
  }
}

void DebuggerXQ::LogError(const void*, std::string_view message) {
#ifdef DEBUG_LOG
  engine::Log::Error(message);
#else
  (void)message;
#endif
}

void DebuggerXQ::Log(const void*, std::string_view message) {
#ifdef DEBUG_LOG
  engine::Log::Info(message);
#else
  (void)message;
#endif
}

}  // namespace framework
