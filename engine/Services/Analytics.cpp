/*
 * Turns each event into a finished line of JSON at the moment it is logged, and appends it to a
 * file of bounded size. Until `setCollectionEnabled` is first called, the lines wait in memory;
 * that call writes them in order or drops them. Before each append, a file that would grow too
 * large is moved aside.
 */
#include "engine/Services/Analytics.h"

#include <fmt/chrono.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Storage/Files.h"

namespace engine::Analytics {

namespace {

namespace fs = std::filesystem;
/// With 32-bit floats, so that 2.7 is written as 2.7.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Once this many wait, later events are dropped and the earliest stay.
constexpr std::size_t mostHeldEvents = 100;

struct State {
    // Empty until the choice is made, which differs from false: only then are events held.
    std::optional<bool> enabled;
    std::vector<std::string> held;
};

State state;
const StateReset reset([] { state = {}; });

// The time is taken here, so a held event keeps the time at which it was logged. Of two parameters
// with one name the later wins. Bytes that are not UTF-8 are replaced, since `dump` would throw on
// them by default.
std::string lineFor(std::string_view name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);

    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::date()));
    const Json event{{"time", fmt::format("{:%FT%TZ}", time)}, {"event", name}, {"parameters", values}};
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Makes sure that `bytes` more keep the file within its bound.
bool makeRoom(std::size_t bytes) {
    // Such a line would not fit into an empty file either, so moving the old one aside would be in
    // vain.
    if (bytes > largestFileBytes) return false;

    std::error_code failure;
    fs::create_directories(file().parent_path(), failure);
    const std::uintmax_t size = fs::file_size(file(), failure);
    // A size that cannot be read usually means that there is no file yet, so there is nothing to
    // move. Otherwise, with 262,100 bytes in the file, a line of 44 still fits the 262,144 and one
    // of 45 does not.
    if (failure || size + bytes <= largestFileBytes) return true;

    fs::rename(file(), file().replace_extension(".old.jsonl"), failure);
    return !failure;
}

void append(const std::string& line) {
    // The flush brings a failed write to light while the stream can still be tested.
    if (!makeRoom(line.size()) || !(std::ofstream(file(), std::ios::app | std::ios::binary) << line << std::flush))
        Log::warning("An event could not be added to {}.", file().string());
}

}  // namespace

void setCollectionEnabled(bool enabled) {
    state.enabled = enabled;
    for (const std::string& line : std::exchange(state.held, {}))
        if (enabled) append(line);
}

void logEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (state.enabled == true)
        append(lineFor(name, parameters));
    else if (!state.enabled.has_value() && state.held.size() < mostHeldEvents)
        state.held.push_back(lineFor(name, parameters));
}

fs::path file() {
    return Files::dataFolder() / "analytics.jsonl";
}

}  // namespace engine::Analytics
