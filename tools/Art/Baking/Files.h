#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace art {

/// Nothing if the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Writes aside and renames, making the folders. A file that already holds these bytes is left alone.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace art
