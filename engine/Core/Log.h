#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

#include "engine/Core/Connection.h"

namespace engine {

/// `Debug` is for diagnostics: the terminal shows it only when asked to.
enum class LogLevel { Debug, Info, Warning, Error };

/// The engine's log. A test fails on any error that it did not expect. Main thread only.
namespace Log {

void write(LogLevel level, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

[[nodiscard]] Connection subscribe(std::function<void(LogLevel, std::string_view)> listener);
/// Lines below `level` still reach subscribers, but not the standard error stream. `Info` at first.
void printFrom(LogLevel level);

}  // namespace Log

/// Stands for the rest of an operation that is declared but not written yet. Logs an error.
void notBuilt(std::source_location where = std::source_location::current());

}  // namespace engine
