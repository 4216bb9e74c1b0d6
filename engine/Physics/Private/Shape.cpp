/*
 * Describes colliders as one value type: round shapes, boxes, single triangles, and hulls or
 * meshes that refer to a shared `MeshGeometry`. The factories clean up sizes and return a default
 * `Shape` for what is too small, and `placed` carries a local shape into its parent's space. The
 * queries then branch on the kind, or on whether there is geometry, to give bounds, support
 * points, corners, triangles and the spread of mass.
 */
#include "engine/Physics/Private/Shape.h"

#include "engine/Assets/Mesh.h"
#include "engine/Physics/Private/MeshGeometry.h"

namespace engine::simulation {
namespace {

constexpr float smallestSize = 1e-5f;

float largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}
float smallest(Vec3 vector) {
    return std::min({vector.x, vector.y, vector.z});
}

template <class Place>
void appendPrimitive(Primitive primitive, std::vector<Vec3>& corners, Place place) {
    const Shared<Mesh> mesh = Mesh::primitive(primitive);
    for (const std::uint32_t index : mesh->indices) corners.push_back(place(mesh->positions[index]));
}

// A box with half size h varies by h * h / 3 along its axis; summing the squared axes carries this
// over to the outer axes. Half sizes (1, 2, 3), unrotated, give volume 48 and spread (1/3, 4/3,
// 3).
MassSpread boxSpread(Vec3 center, Vec3 halfSize, Quat rotation) {
    const Affine axes = Affine::from({}, rotation, halfSize);
    return {8 * halfSize.x * halfSize.y * halfSize.z, center,
            (axes.x * axes.x + axes.y * axes.y + axes.z * axes.z) / 3};
}

}  // namespace

// The solid is all within `radius` of the line from `center - reach` to `center + reach`; a zero
// reach makes a sphere.
Shape Shape::round(Vec3 center, Vec3 reach, float radius) {
    if (radius < smallestSize) return {};
    return {.kind = Kind::Round, .position = center, .radius = radius, .reach = reach};
}

Shape Shape::box(Vec3 center, Vec3 halfSize, Quat rotation) {
    // Comes before the size test, which compares signed values: (-1, -1, -1) would count as too
    // small. A box that is flat on some axes passes and is thickened there.
    halfSize = absPerAxis(halfSize);
    if (largest(halfSize) < smallestSize) return {};
    return {.kind = Kind::Box,
            .position = center,
            .rotation = rotation,
            .halfSize = maxPerAxis(halfSize, Vec3::one * smallestSize)};
}

Shape Shape::mesh(std::shared_ptr<MeshGeometry> geometry, bool convex) {
    if (!geometry || largest(geometry->bounds().extents) < smallestSize) return {};
    return {.kind = convex ? Kind::Hull : Kind::Mesh, .geometry = std::move(geometry)};
}

// `height` includes both caps. Radius 0.5, height 2, axis 1 and scale (1, 3, 2) give radius 1 and
// reach 2, so 6 in all. If the caps alone are taller than the height, a sphere is left.
Shape Shape::capsule(Vec3 center, float radius, float height, int axis, Vec3 scale) {
    const Vec3 size = absPerAxis(scale);
    radius = std::abs(radius) * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    Vec3 reach;
    reach[axis] = std::max(0.0f, height * size[axis] / 2 - radius);
    return round(center * scale, reach, radius);
}

Shape Shape::placed(Vec3 parentPosition, Quat parentRotation) const {
    Shape copy = *this;
    copy.place(pose(), parentPosition, parentRotation);
    return copy;
}

Bounds Shape::solidBounds() const {
    // `position` is the triangle's first corner and the edges lead to the others, so the zero
    // vector stands for that corner.
    if (kind == Kind::Triangle)
        return Bounds::between(position + minPerAxis(minPerAxis(edges[0], edges[1]), {}),
                               position + maxPerAxis(maxPerAxis(edges[0], edges[1]), {}));
    return Affine::from(position, rotation).bounds(geometry ? geometry->bounds() : Bounds{{}, halfSize});
}

// The result is relative to `position` and leaves out a round shape's radius, which the caller has
// to add.
Vec3 Shape::support(Vec3 direction) const {
    if (kind == Kind::Round) return reach * sign(dot(reach, direction));
    if (kind == Kind::Triangle) {
        const Vec3 better = dot(edges[0] - edges[1], direction) > 0 ? edges[0] : edges[1];
        // With both edges pointing away from the direction, the first corner is the furthest.
        return dot(better, direction) > 0 ? better : Vec3::zero;
    }
    const Vec3 local = rotation.inverse() * direction;
    if (!geometry) return rotation * (halfSize * Vec3{sign(local.x), sign(local.y), sign(local.z)});
    return rotation * std::ranges::max(geometry->hull().corners, {}, [&](Vec3 corner) { return dot(corner, local); });
}

Vec3 Shape::faceNormal() const {
    return unit(cross(edges[0], edges[1]));
}

// Half the thickness, along the shape's own axes. It can be 0 for a flat mesh, even though its
// hull is thickened.
float Shape::thinness() const {
    return kind == Kind::Round ? radius : smallest(geometry ? geometry->bounds().extents : halfSize);
}

// A sphere and a `Mesh` add nothing, and a capsule adds the ends of its line, without the radius.
void Shape::appendCorners(std::vector<Vec3>& corners) const {
    if (kind == Kind::Round) {
        if (reach != Vec3::zero) corners.insert(corners.end(), {position - reach, position + reach});
    } else if (kind == Kind::Triangle) {
        corners.insert(corners.end(), {position, position + edges[0], position + edges[1]});
    } else if (kind == Kind::Box) {
        for (const float x : {-1.0f, 1.0f})
            for (const float y : {-1.0f, 1.0f})
                for (const float z : {-1.0f, 1.0f}) corners.push_back(toWorld(halfSize * Vec3{x, y, z}));
    } else if (kind == Kind::Hull) {
        for (const Vec3 corner : geometry->hull().corners) corners.push_back(toWorld(corner));
    }
}

void Shape::appendTriangles(std::vector<Vec3>& corners) const {
    if (kind == Kind::Round) {
        // A zero reach has no direction to turn towards.
        const Quat upright = reach == Vec3::zero ? Quat() : Quat::fromTo(Vec3::up, reach);
        appendPrimitive(Primitive::Capsule, corners, [&](Vec3 point) {
            const float end = sign(point.y);
            // Moves each half's cap centre to the origin, scales and turns it, then shifts it to
            // its end of the line. With radius 2 and reach (0, 3, 0), the point (0, 1, 0) lands 5
            // above `position`.
            return position + reach * end + upright * (point - Vec3::up * (end / 2)) * (2 * radius);
        });
    } else if (kind == Kind::Box) {
        appendPrimitive(Primitive::Cube, corners, [&](Vec3 point) { return toWorld(point * halfSize * 2); });
    } else if (kind == Kind::Hull) {
        for (const Vec3 corner : geometry->hull().triangles) corners.push_back(toWorld(corner));
    } else if (kind == Kind::Mesh) {
        for (int index = 0; index < geometry->triangleCount(); ++index)
            for (const Vec3 corner : geometry->triangle(index)) corners.push_back(toWorld(corner));
    }
}

MassSpread massSpread(const Shape& shape) {
    // Geometry counts as its bounding box, hull or not, with flat sides raised so that the volume
    // is not zero.
    if (shape.geometry) {
        const Bounds& box = shape.geometry->bounds();
        return boxSpread(shape.toWorld(box.center), maxPerAxis(box.extents, Vec3::one * smallestSize), shape.rotation);
    }
    if (shape.kind != Shape::Kind::Round) return boxSpread(shape.position, shape.halfSize, shape.rotation);

    const float radius = shape.radius;
    // Lengthens the line by a quarter radius for the caps; for a sphere this is zero, leaving the
    // exact fifth of the squared radius. Radius 1 and reach (0, 2, 0) give 0.2 across and 0.2 +
    // 2.25 * 2.25 / 3, about 1.89, along.
    const Vec3 stretch = absPerAxis(shape.reach) + absPerAxis(unit(shape.reach)) * (radius / 4);
    return {pi * square(radius) * (radius * 4 / 3 + 2 * shape.reach.length()), shape.position,
            Vec3::one * (square(radius) / 5) + stretch * stretch / 3};
}

}  // namespace engine::simulation
