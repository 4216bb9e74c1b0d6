/*
 * Reads values written compactly, such as "#ff8800" or a list of numbers, into a reflected target.
 * readShortForm() compares the target's type with one supported type after another; the first
 * match runs its reader and stores the result through the target's address. Readers build on each
 * other: a gradient reads its colours through readColor(), a mask its layers through readLayer().
 */
#include "engine/Content/Private/ShortForms.h"

#include <charconv>

#include "engine/Content/Private/Library.h"
#include "engine/Core/Curve.h"
#include "engine/Core/Format.h"
#include "engine/Scene/Layers.h"

namespace engine {

using reflection::typeOf;
using reflection::View;

namespace {

constexpr std::string_view palettePath = "common/palette.yaml";

/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseHex(std::string_view text) {
    std::string digits(text.substr(1));
    // The shortest form passes through both steps: "#f80" becomes "ff8800" and then "ff8800ff",
    // which is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so the comparison with
    // `end` refuses "#12345g".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 255) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

/// Below 1 towards black, above 1 towards white, as in the art sources.
Color shaded(Color color, float brightness) {
    // 0.5 halves the channels, 1.25 goes a quarter of the way to white, and a negative brightness
    // counts as 0.
    const Color shade =
        brightness <= 1 ? color * std::max(brightness, 0.0f) : lerp(color, Color::white, brightness - 1);
    return shade.withAlpha(color.a);
}

// Peels suffixes off the right end and calls itself on the rest: "sky*1.2 50%" gives up the
// percentage first, then the brightness, and then looks up "sky". The percentage replaces the
// alpha rather than multiplying it. The palette shrinks with every lookup, so the recursion ends
// even if entries name each other.
std::optional<Color> parseColor(std::string_view text, std::span<const YamlEntry> palette) {
    if (const std::size_t blank = text.rfind(' '); blank != text.npos && text.ends_with('%')) {
        const std::optional<float> percent = parseFloat(text.substr(blank, text.size() - blank - 1));
        const std::optional<Color> solid = parseColor(text.substr(0, blank), palette);
        return percent && solid ? std::optional(solid->withAlpha(*percent / 100)) : std::nullopt;
    }
    if (const std::size_t star = text.rfind('*'); star != text.npos) {
        const std::optional<float> brightness = parseFloat(text.substr(star + 1));
        const std::optional<Color> base = parseColor(text.substr(0, star), palette);
        return brightness && base ? std::optional(shaded(*base, *brightness)) : std::nullopt;
    }
    if (text.starts_with('#')) return parseHex(text);
    if (text == "clear") return Color::clear;

    // An entry of the palette can only name those above it.
    for (std::size_t index = 0; index < palette.size(); ++index)
        if (palette[index].key.text == text) return parseColor(palette[index].value.text, palette.first(index));
    return std::nullopt;
}

Color readColor(const Authored& value) {
    if (value.isList()) {
        const std::vector<float> channels = value.numbers(value.node().items.size() == 4 ? 4 : 3);
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    const std::string text = value.text();
    // The empty palette lets hex colours and "clear" be read without asking for the palette file.
    std::optional<Color> color = parseColor(text, {});
    if (!color && value.isScalar())
        color = parseColor(text, value.blame([] { return &Library::document(palettePath); })->entries);
    if (!color) value.failExpecting(fmt::format("a colour in \"#rrggbb\" or from {}", palettePath));
    return *color;
}

template <class Key>
void requireRisingTimes(const List<Key>& keys, const Authored& value) {
    // Equal times pass, so two keys can share a moment.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) value.fail("the keys have to be in rising order of time");
}

Curve readCurve(const Authored& value) {
    if (value.node().text == "linear") return Curve::linear(0, 0, 1, 1);
    if (value.node().text == "easeInOut") return Curve::easeInOut(0, 0, 1, 1);
    if (!value.isList()) return {.keys = {{0, static_cast<float>(value.number())}}};

    Curve curve{.straight = true};
    for (const Authored& key : value.items()) {
        const bool hasSlopes = key.node().items.size() == 4;
        if (!key.isList()) key.failExpecting("a key: [time, value]");
        std::vector<float> numbers = key.numbers(hasSlopes ? 4 : 2);
        // Missing slopes become 0. One key with slopes makes the whole curve count as not
        // straight, including its keys without slopes.
        numbers.resize(4);
        curve.keys.add({numbers[0], numbers[1], numbers[2], numbers[3]});
        if (hasSlopes) curve.straight = false;
    }
    requireRisingTimes(curve.keys, value);
    return curve;
}

Gradient readGradient(const Authored& value) {
    const std::vector<Authored> keys = value.items();
    Gradient gradient;
    for (const Authored& key : keys) {
        const std::vector<Authored> parts = key.items();
        // Spreads colours without a time by their place in the list: three land on 0, 0.5 and 1.
        // The lower bound of 1 keeps a single colour from dividing by zero.
        const float evenly =
            static_cast<float>(gradient.keys.count()) / std::max(static_cast<float>(keys.size()) - 1, 1.0f);
        // A colour list has three or four numbers, so two parts are taken as [time, colour].
        if (parts.size() == 2)
            gradient.keys.add({static_cast<float>(parts[0].number()), readColor(parts[1])});
        else
            gradient.keys.add({evenly, readColor(key)});
    }
    requireRisingTimes(gradient.keys, value);
    return gradient;
}

LayerMask readMask(const Authored& value) {
    if (value.isMap()) {
        value.allowOnly({"except"});
        return ~readMask(value.require("except"));
    }
    // These words count when they are the whole value; inside a list they are looked up as layers.
    if (value.node().text == "all") return LayerMask::all;
    if (value.node().text == "none") return LayerMask::none;

    LayerMask mask;
    for (const Authored& layer : value.items()) mask = mask | LayerMask::of(readLayer(layer));
    return mask;
}

Vec4 readVec4(const Authored& value) {
    const std::vector<float> numbers = value.numbers(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

template <class T, class Reader>
bool readIf(View target, const Authored& value, Reader reader) {
    // Compares the addresses of the type descriptions, so a related type does not match.
    if (&target.type() != &typeOf<T>()) return false;
    *static_cast<T*>(target.address()) = std::invoke(reader, value);
    return true;
}

}  // namespace

bool readShortForm(View target, const Authored& value) {
    // Masks come before the check for maps, since their `except` form is a map too.
    if (readIf<LayerMask>(target, value, readMask)) return true;
    if (value.isMap()) return false;
    return readIf<Vec3>(target, value, &Authored::vec3) || readIf<Vec2>(target, value, &Authored::vec2) ||
           readIf<Color>(target, value, readColor) || readIf<Quat>(target, value, &Authored::rotation) ||
           readIf<Vec4>(target, value, readVec4) || readIf<Curve>(target, value, readCurve) ||
           readIf<Gradient>(target, value, readGradient);
}

int readLayer(const Authored& value) {
    const std::string name = value.text();
    // Names win over numbers: a layer named "3" is found before layer 3.
    std::optional<int> layer = name.empty() ? std::nullopt : Layers::find(name);
    if (!layer) layer = parseInt(name);
    if (!layer || *layer < 0 || *layer >= Layers::count) value.fail("there is no layer \"{}\"", name);
    return *layer;
}

}  // namespace engine
