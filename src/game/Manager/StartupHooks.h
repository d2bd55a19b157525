#pragma once
// Slots for the services that the start-up and the debug keys call but that come with later code (the
// asset facade, the buff and adventure steps, the windows behind the debug keys). Later code fills a
// slot by name; calling an empty slot writes one warning per name for the run and does nothing.
#include <functional>
#include <string>
#include <string_view>

namespace framework {
class WindowBase;
}

namespace game {

class StartupHooks {
 public:
  using Step = std::function<void()>;
  /// Shows a window and hands it back; null when it could not be made.
  using WindowPop = std::function<framework::WindowBase*()>;
  /// Opens the book window on a page (the book's OpenBook(page, null)).
  using BookOpen = std::function<void(framework::WindowBase& book, int page)>;

  static void SetStep(const std::string& name, Step step);
  static void SetWindow(const std::string& name, WindowPop pop);
  static void SetBookOpen(BookOpen open);
  /// Empties every slot and forgets which missing names were reported.
  static void Reset();

  /// Runs the step; false when the slot is empty.
  static bool RunStep(std::string_view name);
  /// Shows the window through its slot; null when the slot is empty or nothing was shown.
  static framework::WindowBase* PopWindow(std::string_view name);
  /// Calls the book's opener on a shown book; nothing for a null book.
  static void OpenBook(framework::WindowBase* book, int page);

  /// Logs "<name>" as missing, once per name until Reset.
  static void ReportMissing(std::string_view name);
};

// Slot names.
inline constexpr std::string_view kFrameBaseInit = "HYFrameBase";
inline constexpr std::string_view kBuffStep = "BuffManager";
inline constexpr std::string_view kAdvStep = "AdvManager";
inline constexpr std::string_view kMazeStartWindow = "UIMazeStart";
inline constexpr std::string_view kSelectRoleWindow = "UISelectRole";
inline constexpr std::string_view kMenuBookWindow = "UIMenuBook";
inline constexpr std::string_view kBagWindow = "UIBag";

}  // namespace game
