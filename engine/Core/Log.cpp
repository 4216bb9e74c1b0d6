/*
 * Writes messages to stderr and passes them to subscribers through one shared event. Failures
 * caught by guarded calls come in through logFailure, including those of the subscribers
 * themselves.
 */
#include "engine/Core/Log.h"

#include <cstdio>

#include "engine/Core/Event.h"
#include "engine/Core/Guard.h"

namespace engine {
namespace {

// Limits stderr only; the level holds nothing back from subscribers.
LogLevel lowestPrinted = LogLevel::Info;

// Made on first use, so that static objects elsewhere can already log while they are constructed.
Event<LogLevel, std::string_view>& written() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

const char* prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug: ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (level >= lowestPrinted) std::fputs(fmt::format("{}{}\n", prefixOf(level), text).c_str(), stderr);

    // What a subscriber logs is not handed to the subscribers again.
    static bool notifying = false;
    // Sets the flag and tests its former value in one step. A nested message has been printed by
    // now, but without this a listener that logs would call itself without end.
    if (std::exchange(notifying, true)) return;
    written()(level, text);
    notifying = false;
}

Connection Log::subscribe(std::function<void(LogLevel, std::string_view)> listener) {
    return written().connect(std::move(listener));
}

void Log::printFrom(LogLevel level) {
    lowestPrinted = level;
}

void notBuilt(std::source_location where) {
    Log::error("{} is not built yet", where.function_name());
}

void logFailure(const Object* where, std::string_view operation, const std::exception& failure) {
    if (where)
        Log::error("{} of {} failed: {}", operation, where->describe(), failure.what());
    else
        Log::error("{} failed: {}", operation, failure.what());
}

}  // namespace engine
