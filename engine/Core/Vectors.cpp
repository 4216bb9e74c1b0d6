/*
 * Defines the vector functions that need roots, trigonometry or quaternions. The Vec2 versions
 * lift their arguments into the plane z = 0 and call the Vec3 ones, and the scalar `smoothDamp`
 * runs along x, so the behaviour is settled once. Directions are turned by quaternions while
 * lengths change separately, and zero vectors, which have no direction, take a path of their own.
 */
#include <algorithm>

#include "engine/Core/Quat.h"

namespace engine {

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return moveTowards(Vec3(current), Vec3(target), maxDistance).xy();
}

float angle(Vec2 from, Vec2 to) {
    return angle(Vec3(from), Vec3(to));
}

float signedAngle(Vec2 from, Vec2 to) {
    // With x right and y up, turning about forward makes counterclockwise positive: from right to
    // up is +90.
    return signedAngle(Vec3(from), Vec3(to), Vec3::forward);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float gap = distance(current, target);
    // The test for a zero gap matters when `maxDistance` is negative, which would otherwise divide
    // by zero. A negative distance moves away from the target.
    return gap == 0 || gap <= maxDistance ? target : current + (target - current) / gap * maxDistance;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;

    // The exact solution of a critically damped spring over the step.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset caps the speed; `current - offset` then stands in for the target during
    // this step.
    const Vec3 offset = (current - target).clampedLength(maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    // With smoothTime 0.5, stiffness is 4. From 10 at rest towards 0 over 0.25 s, decay is 0.368
    // and drift 10, so next is 7.36.
    const Vec3 next = current - offset + (offset + drift) * decay;

    // Positive once the step has passed the target; it then stops there with no velocity left to
    // swing back.
    const bool overshoots = dot(target - current, next - target) > 0;
    velocity = overshoots ? Vec3::zero : (velocity - drift * stiffness) * decay;
    return overshoots ? target : next;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const Vec3 next = smoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    if (from == Vec3::zero || to == Vec3::zero) return lerp(from, to, t);
    const Quat turn = slerp(Quat::identity, Quat::fromTo(from, to), t);
    return turn * from.normalized() * lerp(from.length(), to.length(), t);
}

Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
    if (current == Vec3::zero || target == Vec3::zero) return moveTowards(current, target, maxLengthChange);
    // The quaternion step is given in degrees, hence the conversion; the length moves by its own
    // limit.
    const Quat turn = rotateTowards(Quat::identity, Quat::fromTo(current, target), maxRadians * radiansToDegrees);
    return turn * current.normalized() * moveTowards(current.length(), target.length(), maxLengthChange);
}

Vec3 project(Vec3 vector, Vec3 axis) {
    const float size = axis.lengthSquared();
    // Dividing by the squared length lets the axis have any length: {3, 4, 0} along {2, 0, 0}
    // gives 6 / 4 of the axis, {3, 0, 0}.
    return size < 1e-20f ? Vec3::zero : axis * (dot(vector, axis) / size);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - project(vector, normal);
}

Vec3 reflect(Vec3 direction, Vec3 normal) {
    // `normal` must have unit length, as it is not normalized here.
    return direction - normal * (2 * dot(direction, normal));
}

Vec3 perpendicular(Vec3 direction) {
    const Vec3 unit = direction.normalized();
    if (unit == Vec3::zero) return Vec3::up;
    // Up is no use as a helper for a nearly vertical direction, since almost nothing of it would
    // be left in the plane; right takes over there.
    return projectOnPlane(std::abs(unit.y) < 0.9f ? Vec3::up : Vec3::right, unit).normalized();
}

float angle(Vec3 from, Vec3 to) {
    if (from.lengthSquared() * to.lengthSquared() < 1e-30f) return 0;
    // Both arguments carry the same factor of the two lengths, so neither vector needs
    // normalizing, and small angles keep their precision.
    return std::atan2(cross(from, to).length(), dot(from, to)) * radiansToDegrees;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return angle(from, to) * sign(dot(axis, cross(from, to)));
}

}  // namespace engine
