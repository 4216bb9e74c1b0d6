/*
 * Three-float vector arithmetic for the engine. The small operations are defined in place, and the
 * compound operators are built on the plain ones, so each formula stands once. The functions
 * declared near the end, from moving and damping to angles, build on these and are defined in a
 * source file. Normalizing and equality share a tolerance of about 1e-5, so a very short vector
 * counts as zero in both. Units differ: `rotateTowards` takes radians, while the angles returned
 * are in degrees.
 */
#pragma once

#include "engine/Core/Vec2.h"

namespace engine {

/// A point or direction in space: left-handed, x right, y up, z forward, in metres.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static const Vec3 zero, one, up, down, left, right, forward, back;

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero when shorter than 1e-5.
    Vec3 normalized() const {
        const float size = length();
        // A NaN length fails the comparison too and gives zero, and a zero length never reaches
        // the division.
        return size > 1e-5f ? *this / size : Vec3();
    }
    // Squares are compared, so a vector within the limit costs no root and comes back unchanged.
    // {3, 4, 0} with a limit of 2.5 has 25 > 6.25 and becomes {1.5, 2, 0}. An infinite limit never
    // clamps.
    Vec3 clampedLength(float most) const { return lengthSquared() > most * most ? normalized() * most : *this; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }

    // Axis 0 is x and 1 is y; every other index lands on z, without a range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// Axis by axis.
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vec3 operator*(float factor, Vec3 vector) { return vector * factor; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal below a squared distance of 1e-10.
    constexpr bool operator==(const Vec3& other) const { return (*this - other).lengthSquared() < 1e-10f; }
};

// Defined out here because the type is still incomplete inside its own body; `inline` lets many
// sources include the header.
inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0},
    Vec3::left{-1, 0, 0}, Vec3::right{1, 0, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: right with up gives forward, up with right gives back. Parallel vectors give
// zero.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
// `t` outside 0 to 1 runs past the ends: from 0 to 10, a `t` of 1.5 gives 15.
constexpr Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
constexpr Vec3 minPerAxis(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 maxPerAxis(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
// The larger of -3 and 3 is 3, so each axis loses its sign.
constexpr Vec3 absPerAxis(Vec3 vector) {
    return maxPerAxis(vector, -vector);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
// `velocity` is read and rewritten by each call, so the caller keeps one per moving value and
// passes it back next time.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = infinity);
/// Turns the direction evenly and interpolates the length.
Vec3 slerp(Vec3 from, Vec3 to, float t);
Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange);
/// The part of `vector` along `axis`; zero for a zero axis.
Vec3 project(Vec3 vector, Vec3 axis);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
Vec3 reflect(Vec3 direction, Vec3 normal);
/// Some unit vector at right angles to `direction`.
Vec3 perpendicular(Vec3 direction);
/// Degrees, in [0, 180]; 0 when either is zero.
float angle(Vec3 from, Vec3 to);
/// Degrees, positive when the turn is clockwise seen from the tip of `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace engine
