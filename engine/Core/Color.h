/*
 * Provides a colour value with arithmetic and interpolation by channel, alpha included. The
 * operators do not clamp: white + white has 2 in each channel, so callers must bring results back
 * into range.
 */
#pragma once

#include "engine/Core/Scalar.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // The default is fully transparent, whereas giving three channels makes an opaque colour.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static const Color clear, white, black, grey, red, green, blue, yellow;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Colours closer than about 0.00001 count as equal, which absorbs rounding. Such equality is
    // not transitive, so it does not suit hashing.
    constexpr bool operator==(const Color& other) const {
        return square(r - other.r) + square(g - other.g) + square(b - other.b) + square(a - other.a) < 1e-10f;
    }
};

// Defined out here because the class is incomplete inside its own body.
inline constexpr Color Color::clear{}, Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::grey{0.5f, 0.5f, 0.5f},
    Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1}, Color::yellow{1, 0.92f, 0.016f};

constexpr Color lerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

}  // namespace engine
