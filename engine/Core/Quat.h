#pragma once

#include "engine/Core/Vec3.h"

namespace engine {

/// A rotation. Euler angles are degrees, applied z, then x, then y; a positive x looks down, a positive y turns right.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quat identity;

    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Turns z to `forward` and y as near as it gets to `up`. A zero `forward` gives the identity.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up);
    /// The shortest turn from one direction to the other.
    static Quat fromTo(Vec3 from, Vec3 to);

    /// Each in [0, 360).
    Vec3 eulerAngles() const;
    /// `degrees` is in [0, 360].
    void toAngleAxis(float& degrees, Vec3& axis) const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    /// The identity for a zero quaternion.
    Quat normalized() const;
    bool isFinite() const { return std::isfinite(x + y + z + w); }

    /// First `other`, then this.
    constexpr Quat operator*(Quat other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }
    constexpr Vec3 operator*(Vec3 vector) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, vector) * 2;
        return vector + twice * w + cross(axis, twice);
    }
    constexpr Quat& operator*=(Quat other) { return *this = *this * other; }
    /// Equal above a dot product of 0.999999.
    constexpr bool operator==(const Quat& other) const {
        return x * other.x + y * other.y + z * other.z + w * other.w > 0.999999f;
    }
};

inline constexpr Quat Quat::identity{};

constexpr float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Degrees, in [0, 180].
float angle(Quat from, Quat to);
/// The short way round, normalised; cheaper than `slerp` but not at an even speed.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);
Quat rotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace engine
