#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A local record of events: one line of JSON each, in the data folder. Nothing leaves the machine.
namespace engine::Analytics {

struct Parameter {
    std::string name;
    std::variant<int, float, std::string> value;
};

/// When the file would grow beyond this it replaces the one older file, so at most twice this is kept.
inline constexpr std::uintmax_t largestFileBytes = 256 * 1024;

/// Off at first. Events logged until the first call are held, up to a limit, and then written or dropped.
void setCollectionEnabled(bool enabled);
/// Writes {"time": ..., "event": name, "parameters": {...}}. A failure to write is a warning.
void logEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
std::filesystem::path file();

}  // namespace engine::Analytics
