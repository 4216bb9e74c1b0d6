#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that content paths name. A path is relative to the content folder, and failing that to the baked folder;
/// one that would lead out of them is refused with an `Error`.
namespace engine::ContentFiles {

bool exists(std::string_view path);
/// Where the file lies on disk. Nothing when it is missing, or was given with `provide`.
std::optional<std::filesystem::path> locate(std::string_view path);
/// The whole file, text or binary. Throws when it is missing or unreadable.
std::string read(std::string_view path);
/// The path of every file in the content folder that ends with `suffix`, sorted.
std::vector<std::string> list(std::string_view suffix);

/// For tests: lets `bytes` stand for the file at `path` until the engine is reset.
void provide(std::string_view path, std::string bytes);

}  // namespace engine::ContentFiles
