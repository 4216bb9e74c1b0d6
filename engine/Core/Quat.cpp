/*
 * Builds, measures and blends rotations, borrowing GLM for axis-angle, matrix and slerp work.
 * Values cross over through the toGlm and fromGlm helpers and come back as plain Quats. Degenerate
 * input, such as a zero axis or direction, falls back to a defined rotation instead of dividing by
 * zero.
 */
#include "engine/Core/Quat.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::vec3 toGlm(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// GLM's constructor takes w first, while Quat stores it last.
glm::quat toGlm(Quat rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

Quat fromGlm(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Rounding errors just below zero read as 0, not as 360.
float toFullTurn(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quat Quat::euler(Vec3 degrees) {
    // A quaternion holds the sine and cosine of half the angle, hence the division by 2. In the
    // product below the rightmost factor, z, acts first.
    const Vec3 half = degrees * (degreesToRadians / 2);
    return Quat(0, std::sin(half.y), 0, std::cos(half.y)) * Quat(std::sin(half.x), 0, 0, std::cos(half.x)) *
           Quat(0, 0, std::sin(half.z), std::cos(half.z));
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    axis = axis.normalized();
    return axis == Vec3::zero ? identity : fromGlm(glm::angleAxis(degrees * degreesToRadians, toGlm(axis)));
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    forward = forward.normalized();
    if (forward == Vec3::zero) return identity;
    const Vec3 right = cross(up.normalized(), forward).normalized();
    // A forward parallel to up leaves no sideways direction, so the roll is left to the shortest
    // turn.
    if (right == Vec3::zero) return fromTo(Vec3::forward, forward);
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(right), toGlm(cross(forward, right)), toGlm(forward)))).normalized();
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    from = from.normalized();
    to = to.normalized();
    const float cosine = dot(from, to);
    // Opposite directions have a zero cross product and 1 + cosine near 0, so there is no axis to
    // normalise; half a turn about any perpendicular serves.
    if (cosine < -0.999999f) return angleAxis(180, perpendicular(from));
    const Vec3 axis = cross(from, to);
    // Normalising this gives the half angle without trigonometry: at 90 degrees the axis has
    // length 1 and w is 1, which become 0.707 each, the sine and cosine of 45.
    return Quat(axis.x, axis.y, axis.z, 1 + cosine).normalized();
}

// Reads the angles off the rotated axes, in double precision. Pitch comes out between -90 and 90
// before wrapping, so angles may return as an equivalent triple: euler(120, 0, 0) reads as about
// (60, 180, 180).
Vec3 Quat::eulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const double pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    if (level < 1e-4) return {toFullTurn(pitch), toFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {toFullTurn(pitch), toFullTurn(std::atan2(axes[2].x, axes[2].z)),
            toFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

void Quat::toAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 scaledAxis{x, y, z};
    const float sine = scaledAxis.length();
    degrees = 2 * std::atan2(sine, w) * radiansToDegrees;
    axis = sine > 1e-8f ? scaledAxis / sine : Vec3::right;
}

Quat Quat::normalized() const {
    const float size = std::sqrt(dot(*this, *this));
    return size < 1e-12f ? identity : Quat(x / size, y / size, z / size, w / size);
}

float angle(Quat from, Quat to) {
    // The inverse is only a conjugate, but atan2 uses just the ratio, so lengths cancel. The
    // absolute w treats q and -q as the same rotation.
    const Quat turn = from.inverse() * to;
    return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).length(), std::abs(turn.w)) * radiansToDegrees;
}

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    const float rest = 1 - t;
    // Negating t flips `to` onto the nearer of its two signs. `rest` must be computed before this.
    if (dot(from, to) < 0) t = -t;
    return Quat(from.x * rest + to.x * t, from.y * rest + to.y * t, from.z * rest + to.z * t, from.w * rest + to.w * t)
        .normalized();
}

Quat slerp(Quat from, Quat to, float t) {
    return slerpUnclamped(from, to, clamp01(t));
}

Quat slerpUnclamped(Quat from, Quat to, float t) {
    return fromGlm(glm::slerp(toGlm(from), toGlm(to), t)).normalized();
}

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
    const float gap = angle(current, target);
    // The test for 0 keeps a negative maxDegrees from dividing by zero. With a gap of 90 and a
    // maximum of 30, t is a third.
    return gap == 0 || gap <= maxDegrees ? target : slerpUnclamped(current, target, maxDegrees / gap);
}

}  // namespace engine
