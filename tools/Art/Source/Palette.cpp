/*
 * Reads colours given as a name, as hex digits or as a list to draw from, and keeps the named
 * ones. `add` reads each colour through `read`, so it can build on names added before it.
 */
#include "tools/Art/Source/Palette.h"

#include <charconv>

#include <glm/gtc/color_space.hpp>

namespace art {
namespace {

std::optional<Color> parseHex(std::string text) {
    if (!text.starts_with('#')) return std::nullopt;
    // Six digits mean full opacity: `#ff8000` becomes `ff8000ff`, about (1, 0.5, 0, 1).
    if (text.size() == 7) text += "ff";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.0f;
}

}  // namespace

Color toLinear(Color color) {
    return glm::convertSRGBToLinear(color);
}

Color toScreen(Color linear) {
    return glm::convertLinearToSRGB(linear);
}

Color shaded(Color color, float brightness) {
    // Up to 1 it darkens, and above that it mixes towards white: 1.5 goes halfway. Alpha stays as
    // it is.
    const vec3 rgb = brightness <= 1 ? vec3(color) * brightness : glm::mix(vec3(color), vec3(1), brightness - 1);
    return {glm::clamp(rgb, 0.0f, 1.0f), color.a};
}

void Palette::add(const Value& colors) {
    for (const auto& [name, color] : colors.entries()) named.insert_or_assign(name.text(), read(color));
}

Color Palette::read(const Value& color) const {
    if (color.isList()) {
        const std::vector<Value> choices = color.items(1);
        // The same seed picks the same entry, which may itself be a list.
        return read(choices[mixSeed(color.seed(), hashOf("color")) % choices.size()]);
    }

    const std::string text = color.text();
    // Without a `*` the name is the whole text, which is how the last line knows that there is no
    // brightness to apply.
    const std::string name = text.substr(0, text.find('*'));
    const auto known = named.find(name);
    const std::optional<Color> base = known != named.end() ? known->second : parseHex(name);
    if (!base) color.fail(fmt::format("unknown colour '{}' (a # needs quotes)", name));
    return name == text ? *base : shaded(*base, color.numberIn(text.substr(name.size() + 1)));
}

}  // namespace art
