#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// Small values under text keys, kept in the data folder. A key holds one value of one kind; asking for another kind
/// gives the fallback. Changes reach the disk at `save`, and when the application is paused or quits.
namespace engine::Preferences {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string value);
void remove(std::string_view key);
void removeAll();

/// Writes the file if anything has changed. A failure is logged, and the next save tries again.
bool save();

/// The file's format: one JSON object, in which the kind of a member is the kind of its value.
using Value = std::variant<int, float, std::string>;
using Table = std::map<std::string, Value, std::less<>>;
std::string encode(const Table& table);
/// Throws an `Error` for anything else.
Table decode(std::string_view bytes);

}  // namespace engine::Preferences
