/*
 * Keeps one table in memory, which the first access fills from the file. Getters look into it and
 * setters alter it, noting in `changed` whether it differs from what was stored. `save` writes the
 * whole table and runs by itself when the application pauses. `encode` and `decode` are
 * independent of this state.
 */
#include "engine/Storage/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/StateReset.h"
#include "engine/Scene/Application.h"
#include "engine/Storage/Files.h"

namespace engine::Preferences {
namespace {

// 4 MiB, or 4194304 bytes.
constexpr std::size_t sizeLimit = std::size_t{4} << 20;

std::optional<Table> loadedTable;
bool changed = false;

// Unsaved changes are dropped, and the next access reads the file again.
const StateReset reset([] {
    loadedTable.reset();
    changed = false;
});
const Connection saveOnPause = Application::pauseChanged.connect([](bool paused) {
    if (paused) save();
});

std::filesystem::path path() {
    return Files::dataFolder() / "preferences.json";
}

Table& table() {
    if (!loadedTable) {
        // The empty table comes first, so a file that is absent or refused leaves an empty one and
        // is not tried again at each access. `decode` finishes before the assignment, so no
        // half-read table gets in.
        loadedTable.emplace();
        Files::load(
            path(), [](std::string_view bytes) { loadedTable = decode(bytes); }, sizeLimit);
    }
    return *loadedTable;
}

// `std::get_if` does not convert: an int 1 read as a float gives the fallback.
template <class T>
T get(std::string_view key, T fallback) {
    const auto entry = table().find(key);
    const T* value = entry == table().end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    const auto [entry, added] = table().try_emplace(std::string(key), value);
    // Equality covers the kind as well, so a float 1 replaces an int 1 and counts as a change.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed = true;
}

Value decodeValue(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) {
        const auto number = value.get<double>();
        // The notation decides the kind: 5 is an int and 5.0 a float. A whole number beyond the
        // range of int, such as 3000000000, is refused.
        if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    throw Error(fmt::format("\"{:.40}\" is no integer, float or text", key));
}

}  // namespace

bool has(std::string_view key) {
    return table().contains(key);
}

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

std::string getString(std::string_view key, std::string fallback) {
    return get(key, std::move(fallback));
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    // JSON has no such numbers. They would be written as null, and `decodeValue` would then refuse
    // the whole file.
    if (!std::isfinite(value)) return Log::error("The preference \"{}\" cannot hold {}", key, value);
    set(key, value);
}

void setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void remove(std::string_view key) {
    changed |= table().erase(std::string(key)) > 0;
}

void removeAll() {
    // This must be asked before the table is cleared.
    changed |= !table().empty();
    table().clear();
}

bool save() {
    // After a failed write `changed` stays set. With nothing to write the result is true.
    if (changed) changed = !Files::write(path(), encode(table()));
    return !changed;
}

std::string encode(const Table& table) {
    auto members = nlohmann::json::object();
    for (const auto& entry : table) std::visit([&](const auto& value) { members[entry.first] = value; }, entry.second);
    // Broken UTF-8 in a text is replaced, where the library would otherwise throw.
    return members.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

Table decode(std::string_view bytes) {
    // The parser takes a NUL for the end of the text, and would not see what follows it.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        throw Error(fmt::format("it is not JSON: byte {} is a NUL", nul));
    const auto refuseNesting = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using enum nlohmann::json::parse_event_t;
        // The outermost object starts at depth 0, so anything nested is refused as soon as it
        // opens.
        if (depth > 0 && (event == object_start || event == array_start)) throw Error("it is nested too deeply");
        return true;
    };
    // Without exceptions, malformed text gives a discarded value, which the next check refuses as
    // no object.
    const auto members = nlohmann::json::parse(bytes, refuseNesting, false);
    if (!members.is_object()) throw Error("it is not a JSON object");

    Table decoded;
    for (const auto& [key, value] : members.items()) decoded.emplace(key, decodeValue(key, value));
    return decoded;
}

}  // namespace engine::Preferences
