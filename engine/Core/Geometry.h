#pragma once

#include <optional>

#include "engine/Core/Quat.h"

namespace engine {

/// Four numbers without a meaning of their own: shader values, borders, bone weights.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vec4&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward;

    Vec3 at(float distance) const { return origin + direction.normalized() * distance; }
};

/// The points p with dot(normal, p) = offset.
struct Plane {
    Vec3 normal = Vec3::up;
    float offset = 0;

    static Plane through(Vec3 point, Vec3 normal) { return {normal.normalized(), dot(normal.normalized(), point)}; }
    float signedDistance(Vec3 point) const { return dot(normal, point) - offset; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> intersect(const Ray& ray) const;
};

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Whether the two share some area; rectangles that only touch do not.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    /// The smallest rectangle that holds both.
    constexpr Rect joinedWith(const Rect& other) const {
        const float left = x < other.x ? x : other.x;
        const float bottom = y < other.y ? y : other.y;
        const float right = x + width > other.x + other.width ? x + width : other.x + other.width;
        const float top = y + height > other.y + other.height ? y + height : other.y + other.height;
        return {left, bottom, right - left, top - bottom};
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static constexpr Bounds between(Vec3 low, Vec3 high) { return {(low + high) / 2, (high - low) / 2}; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr Vec3 size() const { return extents * 2; }
    constexpr Vec3 closestPoint(Vec3 point) const { return minPerAxis(maxPerAxis(point, min()), max()); }
    constexpr bool contains(Vec3 point) const { return closestPoint(point) == point; }
    constexpr bool intersects(const Bounds& other) const {
        return Bounds{center, extents + other.extents}.contains(other.center);
    }
    constexpr void include(Vec3 point) { *this = between(minPerAxis(min(), point), maxPerAxis(max(), point)); }
    constexpr void include(const Bounds& other) {
        *this = between(minPerAxis(min(), other.min()), maxPerAxis(max(), other.max()));
    }
};

/// A placement in space with any scale and shear: the images of the three axes and of the origin.
struct Affine {
    Vec3 x = Vec3::right;
    Vec3 y = Vec3::up;
    Vec3 z = Vec3::forward;
    Vec3 origin;

    static constexpr Affine from(Vec3 position, Quat q, Vec3 scale = Vec3::one) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * scale.x,
                Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * scale.y,
                Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * scale.z, position};
    }

    constexpr Vec3 vector(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    constexpr Vec3 point(Vec3 local) const { return vector(local) + origin; }
    /// First `other`, then this.
    constexpr Affine operator*(const Affine& other) const {
        return {vector(other.x), vector(other.y), vector(other.z), point(other.origin)};
    }
    /// A flattened placement (scale 0) has no inverse and gives one that maps everything to the origin.
    Affine inverse() const;
    /// The box along the axes that holds the placed `local`.
    Bounds bounds(const Bounds& local) const;
};

}  // namespace engine
