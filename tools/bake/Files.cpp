/*
 * Reads and writes whole files for the baker, lists folders in a fixed order and parses JSON.
 * ParseJsonFile builds on ReadFile and keeps the text at hand, so a parser's byte offset can be
 * turned into a line and column. Failures to open, write or parse are thrown as BakeError with the
 * path in front.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "BakeError.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(fmt::format("{}: cannot read", file.string()));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFileAtomically(const fs::path& file, const std::string& text) {
  fs::path temp = file;
  temp += ".part";
  {
    // The inner scope closes the stream before the rename. If the write fails, the throw comes
    // first and the old file stays as it was.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw BakeError(fmt::format("{}: cannot write", temp.string()));
  }
  fs::rename(temp, file);
}

std::vector<fs::path> SortedFiles(const fs::path& folder, const std::string& suffix) {
  std::vector<fs::path> files;
  // A missing folder counts as an empty one. The sort below is needed because directory iteration
  // has no set order.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> SortedFilesBelow(const fs::path& folder, const std::string& suffix) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

nlohmann::json ParseJsonFile(const fs::path& file) {
  std::string text = ReadFile(file);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is one past the offending character (counted from 1).
    std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    int column = static_cast<int>(at - (lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1)) + 1;
    std::string what = e.what();
    // Keep nlohmann's description, without its own prefix and position.
    std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what = what.substr(colon + 2);
    throw BakeError(fmt::format("{}:{}:{}: {}", file.string(), line, column, what));
  }
}

}  // namespace bake
