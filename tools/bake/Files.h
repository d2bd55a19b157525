#pragma once
// File helpers for the baker: whole-file reads, atomic writes, sorted listings and JSON parsing whose
// errors name the file, line and column.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake {

std::string ReadFile(const std::filesystem::path& file);

/// Writes beside `file` and renames over it, so a reader never sees half a file.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

/// Regular files directly in `folder` whose names end with `suffix`, sorted by name.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder,
                                               const std::string& suffix);

/// Regular files anywhere below `folder` whose names end with `suffix`, sorted by path.
std::vector<std::filesystem::path> SortedFilesBelow(const std::filesystem::path& folder,
                                                    const std::string& suffix);

/// Parses a JSON file; throws BakeError "<file>:<line>:<column>: <what is wrong>".
nlohmann::json ParseJsonFile(const std::filesystem::path& file);

}  // namespace bake
