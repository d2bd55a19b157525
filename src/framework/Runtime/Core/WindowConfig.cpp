#include "framework/Runtime/Core/WindowConfig.h"

#include <algorithm>

#include "framework/Tool/DebuggerXQ.h"

namespace fs = std::filesystem;

namespace framework {

std::string WindowConfig::GetWindowPath(const std::string& wndName) const {
  for (const WindowData& d : windowDataList)
    if (d.name == wndName) return d.path;
  DebuggerXQ::LogError(this, wndName + "不存在在配置文件中，请检查预制体存放位置，或配置文件");
  return {};
}

bool WindowConfig::GeneratorWindowConfig(const fs::path& templateFolder) {
  std::vector<WindowData> found;
  for (const std::string& root : windowRootArr) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(templateFolder / root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      const fs::path& p = it->path();
      if (!it->is_regular_file() || p.extension() != ".casten") continue;
      files.push_back(p);
    }
    // Directory listings come in no fixed order; the table must not change between bakes.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      std::string name = p.stem().string();
      found.push_back({name, root + "/" + name});
    }
  }
  // The same names in the same places: nothing to rebuild. A renamed template changes the table even
  // when the count stays.
  if (found == windowDataList) {
    DebuggerXQ::Log(this, "预制体个数没有发生改变，不生成窗口配置");
    return false;
  }
  windowDataList = std::move(found);
  return true;
}

}  // namespace framework
