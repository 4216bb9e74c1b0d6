#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The program's own files. Nothing here throws at its caller unless it says so.
namespace engine::Files {

inline constexpr std::size_t defaultSizeLimit = std::size_t{16} << 20;

/// The per-user folder for saves and preferences.
std::filesystem::path dataFolder();

bool exists(const std::filesystem::path& path);
/// With its parents, each synced into the folder that holds it. A failure is logged.
bool createFolder(const std::filesystem::path& path);

/// Throws an `Error` that names the file when it is missing, unreadable or larger than `sizeLimit`.
std::string read(const std::filesystem::path& path, std::size_t sizeLimit = defaultSizeLimit);

/// Hands the file's bytes to `parse`, and answers whether that went well. A missing file is no error. One that cannot
/// be read, or that `parse` refuses by throwing, is logged and kept under another name, so no later save overwrites it.
bool load(const std::filesystem::path& path, const std::function<void(std::string_view)>& parse,
          std::size_t sizeLimit = defaultSizeLimit);

/// Writes aside, syncs and renames, so that the file is wholly old or wholly new whenever the process dies.
/// Makes the folder if need be, as `createFolder` does. The first write into a folder in a run removes the parts that
/// writers killed before their rename left there. A failure is logged and leaves the old file.
bool write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::Files
