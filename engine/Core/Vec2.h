/*
 * A small value type for plane geometry, with arithmetic usable in constant expressions. Operators
 * return new values, and the compound ones are built on the plain ones. Lengths go through
 * lengthSquared, which needs no square root and so also serves comparisons. Equality is
 * approximate, which matters wherever vectors are compared or searched for.
 */
#pragma once

#include "engine/Core/Scalar.h"

namespace engine {

/// A point or direction in the plane. Screen points are pixels from the lower left.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static const Vec2 zero, one, up, down, left, right;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero when shorter than 1e-5.
    Vec2 normalized() const {
        const float size = length();
        // The threshold keeps a zero or tiny vector from being divided by its length, which would
        // give NaN or a direction made of rounding noise.
        return size > 1e-5f ? *this / size : Vec2();
    }
    // Shortens but does not lengthen: (3, 4) limited to 2 becomes (1.2, 1.6), and limited to 6 it
    // is unchanged.
    Vec2 clampedLength(float most) const { return lengthSquared() > most * most ? normalized() * most : *this; }

    // Any axis other than 0 means y; the index is not checked.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component; the scalar product is dot.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal below a squared distance of 1e-10.
    constexpr bool operator==(const Vec2& other) const { return (*this - other).lengthSquared() < 1e-10f; }
};

// Defined out here because Vec2 is still incomplete inside its own body, where constexpr members
// of its type cannot be initialised.
inline constexpr Vec2 Vec2::zero{0, 0}, Vec2::one{1, 1}, Vec2::up{0, 1}, Vec2::down{0, -1}, Vec2::left{-1, 0},
    Vec2::right{1, 0};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
// A t outside [0, 1] continues along the line: 2 lands as far beyond `to` as `from` lies before
// it.
constexpr Vec2 lerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance);
/// Degrees, in [0, 180].
float angle(Vec2 from, Vec2 to);
/// Degrees, positive counter-clockwise.
float signedAngle(Vec2 from, Vec2 to);

}  // namespace engine
