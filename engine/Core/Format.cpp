/*
 * Turns numbers, vectors and durations into text and reads numbers back. formatNumber takes a
 * pattern either as a letter with a count or as digit places; both become DigitPlaces, from which
 * writeDigits rounds and builds the text. formatDuration works through its own pattern run by run.
 * Integer and float parsing share parseNumber, which also reads the count after a pattern letter.
 */
#include "engine/Core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr int mostDecimals = 15;

// Whole digits are padded with zeros up to leastWhole, and trailing zeros past leastDecimals are
// cut.
struct DigitPlaces {
    int leastWhole = 1;
    int leastDecimals = 0;
    int decimals = 0;
    bool grouped = false;
};

std::string nameOfNonFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Scales the value to a whole number of its last decimal place, rounds that, and splits its
// digits: 1234.5 with 2 decimals gives 123450, then 1234 and 50. The value must be finite.
std::string writeDigits(double value, DigitPlaces places) {
    places.decimals = std::min(places.decimals, mostDecimals);
    const auto decimals = static_cast<std::size_t>(places.decimals);
    const double units = std::round(std::abs(value) * std::pow(10.0, places.decimals));
    const std::string digits = units == 0 ? std::string(decimals, '0') : fmt::format("{:0{}.0f}", units, decimals + 1);

    std::string whole = digits.substr(0, digits.size() - decimals);
    // Leading zeros go first so that leastWhole alone decides: 0.5 by #.## becomes .5.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<std::ptrdiff_t>(0, places.leastWhole - std::ssize(whole)), '0');
    for (auto at = std::ssize(whole) - 3; places.grouped && at > 0; at -= 3) whole.insert(at, ",");

    std::string fraction = digits.substr(digits.size() - decimals);
    while (std::ssize(fraction) > places.leastDecimals && fraction.ends_with('0')) fraction.pop_back();

    // No minus when rounding leaves nothing: -0.001 by 0.00 is 0.00.
    return (value < 0 && units > 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// The pattern must not be empty. Text after the letter that is no integer gives nothing, so that
// formatNumber goes on to look for digit places.
std::optional<DigitPlaces> readLetterPattern(std::string_view pattern) {
    const std::optional<int> given = parseInt(pattern.substr(1));
    if (!given && pattern.size() > 1) return std::nullopt;

    const int count = std::clamp(given.value_or(2), 0, mostDecimals);
    switch (std::toupper(static_cast<unsigned char>(pattern.front()))) {
        case 'F': return DigitPlaces{1, count, count, false};
        case 'N': return DigitPlaces{1, count, count, true};
        case 'D': return DigitPlaces{given ? std::max(count, 1) : 1, 0, 0, false};
        default: return std::nullopt;
    }
}

// For #,##0.0# this gives at least 1 whole digit, 1 to 2 decimals, and commas.
DigitPlaces readPlaces(std::string_view places) {
    const std::size_t point = std::min(places.find('.'), places.size());
    const std::string_view whole = places.substr(0, point);
    const std::string_view fraction = places.substr(std::min(point + 1, places.size()));
    const auto zeros = [](std::string_view text) { return static_cast<int>(std::ranges::count(text, '0')); };
    return {zeros(whole), zeros(fraction), static_cast<int>(fraction.size()), whole.find(',') != whole.npos};
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // from_chars rejects a leading plus, so one is dropped; +-5 keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks matter: an overflow sets error, while 12px stops early without one.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string toText(float value) {
    if (!std::isfinite(value)) return nameOfNonFinite(value);
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string toText(int value) {
    return std::to_string(value);
}

std::string toText(bool value) {
    return value ? "True" : "False";
}

std::string toText(Vec3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string toText(Vec2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return nameOfNonFinite(value);
    if (pattern.empty()) return toText(static_cast<float>(value));
    if (const auto places = readLetterPattern(pattern)) return writeDigits(value, *places);

    // The span from the first placeholder to the last becomes the number and the rest is copied:
    // "Score: 000!" with 7 gives "Score: 007!".
    const std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos) return std::string(pattern);
    const std::size_t end = pattern.find_last_of("0#") + 1;
    return fmt::format("{}{}{}", pattern.substr(0, first),
                       writeDigits(value, readPlaces(pattern.substr(first, end - first))), pattern.substr(end));
}

std::string formatDuration(double seconds, std::string_view pattern) {
    // Whole milliseconds first, so that 2.9999999 reads as three seconds.
    const double milliseconds = std::isfinite(seconds) ? std::round(std::abs(seconds) * 1000) : 0;
    // Counts whole units and drops what goes past the wrap: 3700 seconds by mm:ss give 01:40,
    // without the hour.
    const auto field = [&](double unit, double wrap, std::size_t width) {
        return fmt::format("{:0{}.0f}", std::fmod(std::floor(milliseconds / unit), wrap), width);
    };

    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        switch (letter) {
            case 'h': text += field(3'600'000, 24, length); break;
            case 'm': text += field(60'000, 60, length); break;
            case 's': text += field(1000, 60, length); break;
            // For ff a unit is 10 milliseconds and the wrap 100, so 1.234 seconds give 23.
            case 'f': text += field(1000 / std::pow(10.0, length), std::pow(10.0, length), length); break;
            case '\\':
                // Length is set again because it counted a whole run of backslashes; a lone one at
                // the end adds nothing.
                text += pattern.substr(1, 1);
                length = std::min<std::size_t>(2, pattern.size());
                break;
            default: text.append(length, letter);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Unsigned, since tolower is undefined for negative char values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace engine
