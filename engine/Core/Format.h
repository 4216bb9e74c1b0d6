#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Geometry.h"

namespace engine {

/// The shortest form that reads back as the same float: "0.1", "3", "1E+20", "NaN", "Infinity".
std::string toText(float value);
std::string toText(int value);
/// "True" or "False".
std::string toText(bool value);
/// "(1.00, 2.00, 3.00)".
std::string toText(Vec3 value);
std::string toText(Vec2 value);

/// A number by a pattern: "F1" (fixed decimals), "N0" (with thousands commas), "D2" (least digits), or digit places
/// such as "0.00", "00" and "#.##", with any other characters before or after them. Halves round away from zero.
std::string formatNumber(double value, std::string_view pattern);
/// A span of seconds by a pattern of "h", "m", "s" (doubled for two digits) and "f" (one for each decimal); a
/// backslash quotes the next character, as in "mm\\:ss". The sign is dropped.
std::string formatDuration(double seconds, std::string_view pattern);

/// Nothing unless the whole text, blanks around it aside, is such a number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
