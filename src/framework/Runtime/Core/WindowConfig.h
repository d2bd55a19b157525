#pragma once
// The window table: which resource path holds each window's template. Built from the template files by
// GeneratorWindowConfig when content is baked; read at run time from the resource "WindowConfig".
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace framework {

struct WindowData {
  /// The template's file name without extension, which is also the window class's name.
  std::string name;
  /// Resource path: root folder + "/" + name.
  std::string path;
  bool operator==(const WindowData&) const = default;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("path", path);
  }
};

class WindowConfig : public engine::Reflected {
 public:
  /// Folders below the resource folder that hold window templates.
  std::vector<std::string> windowRootArr{"UI"};
  std::vector<WindowData> windowDataList;

  /// The path of the first entry named `wndName`; the empty string, with an error line, when none.
  std::string GetWindowPath(const std::string& wndName) const;
  /// Rebuilds the table from every "*.casten" file below `templateFolder`/<root> (subfolders too, in
  /// name order). Returns false, with a log line, when the files name the same windows as the table.
  bool GeneratorWindowConfig(const std::filesystem::path& templateFolder);

  template <class V>
  void Fields(V& v) {
    v("windowRootArr", windowRootArr);
    v("windowDataList", windowDataList);
  }
  STEW_REFLECT(WindowConfig, engine::Reflected)
};

}  // namespace framework
