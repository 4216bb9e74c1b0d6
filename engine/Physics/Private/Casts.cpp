#include "engine/Physics/Private/Casts.h"

#include "engine/Physics/Private/Gap.h"
#include "engine/Physics/Private/MeshGeometry.h"

namespace engine::simulation {
namespace {

using Kind = Shape::Kind;

/// What starts this close to a surface starts on it.
constexpr float onSurface = 1e-5f;
/// A cast shape that has come this close has arrived.
constexpr float arrived = 1e-4f;

/// Where a line enters a solid; the distance is negative when that lies behind its origin.
struct Entry {
    float distance = infinity;
    Vec3 normal;
};

Entry enterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float speed = direction.lengthSquared();
    const float nearest = -dot(origin, direction) / speed;
    const float halfChord = square(radius) - (origin + direction * nearest).lengthSquared();
    if (!(halfChord >= 0)) return {};
    const float distance = nearest - std::sqrt(halfChord / speed);
    return {distance, unit(origin + direction * distance)};
}

Entry enterRound(const Shape& round, Vec3 origin, Vec3 direction) {
    origin -= round.position;
    if (round.reach == Vec3::zero) return enterSphere(origin, direction, round.radius);

    const Vec3 axis = unit(round.reach);
    const Entry side =
        enterSphere(origin - axis * dot(origin, axis), direction - axis * dot(direction, axis), round.radius);
    if (std::abs(dot(origin + direction * side.distance, axis)) <= round.reach.length()) return side;

    const Entry top = enterSphere(origin - round.reach, direction, round.radius);
    const Entry bottom = enterSphere(origin + round.reach, direction, round.radius);
    return top.distance < bottom.distance ? top : bottom;
}

Entry enterFaces(std::span<const Plane> faces, Vec3 origin, Vec3 direction) {
    Entry entry{-infinity};
    float exit = infinity;
    for (const Plane& face : faces) {
        const float height = face.signedDistance(origin);
        const float closing = -dot(face.normal, direction);
        if (closing == 0) {
            if (height > 0) return {};
        } else if (closing < 0) {
            exit = std::min(exit, height / closing);
        } else if (height / closing > entry.distance) {
            entry = {height / closing, face.normal};
        }
    }
    return entry.distance <= exit ? entry : Entry{};
}

/// Meets the faces as `enterFaces` would in the order right, left, up, down, forward, back, with the products by
/// their normals reduced to what they are exactly.
Entry enterBox(Vec3 half, Vec3 origin, Vec3 direction) {
    Entry entry{-infinity};
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const float height = side * origin[axis] - half[axis];
            const float closing = -(side * direction[axis]);
            if (closing == 0) {
                if (height > 0) return {};
            } else if (closing < 0) {
                exit = std::min(exit, height / closing);
            } else if (height / closing > entry.distance) {
                entry = {height / closing, {}};
                entry.normal[axis] = side;
            }
        }
    }
    return entry.distance <= exit ? entry : Entry{};
}

Entry enterTriangle(const std::array<Vec3, 3>& corners, Vec3 origin, Vec3 direction) {
    constexpr float overlap = 1e-5f;  // Leaves no crack between neighbours.
    const Vec3 first = corners[1] - corners[0], second = corners[2] - corners[0], normal = cross(first, second);
    const float closing = -dot(direction, normal);
    if (closing <= 0) return {};

    const Vec3 offset = origin - corners[0], swept = cross(offset, direction);
    const float u = dot(second, swept) / closing, v = -dot(first, swept) / closing;
    if (u < -overlap || v < -overlap || u + v > 1 + overlap) return {};
    return {dot(offset, normal) / closing, unit(normal)};
}

/// Visits the triangles of `mesh` that something within `area` may meet on its way.
void visitTrianglesAlong(const Shape& mesh, const Bounds& area, Vec3 direction, float maxDistance,
                         const MeshGeometry::TriangleVisitor& visit) {
    const Quat toLocal = mesh.rotation.inverse();
    const Bounds local = Affine::from(mesh.toLocal(area.center), toLocal).bounds({{}, area.extents});
    const Bounds& whole = mesh.geometry->bounds();
    const float beyond = distance(local.center, whole.center) + whole.extents.length() + local.extents.length();
    mesh.geometry->visitAlong(local, toLocal * direction * std::min(maxDistance, beyond), visit);
}

/// The gap is convex along the way, so advancing to where its tangent reaches zero never overshoots.
std::optional<ShapeHit> castAtConvex(const Shape& target, Shape shape, Vec3 direction, float maxDistance) {
    constexpr int mostAdvances = 24;
    Gap gap = gapBetween(shape, target);
    if (gap.distance <= onSurface) return ShapeHit{0, gap.point, gap.normal, -1, true};

    const Vec3 start = shape.position;
    float travelled = 0;
    for (int advance = 0; advance < mostAdvances; ++advance) {
        const float closing = -dot(direction, gap.normal);
        if (closing < 1e-6f) return {};
        travelled += gap.distance / closing;
        if (travelled > maxDistance) return {};

        shape.position = start + direction * travelled;
        const Gap next = gapBetween(shape, target);
        // Cores that touch have no normal of their own, so the last good one stays.
        const bool coresTouch = next.distance + shape.radius + target.radius < arrived;
        gap = {next.distance, coresTouch ? gap.normal : next.normal, next.point};
        if (gap.distance < arrived) break;
    }
    return ShapeHit{travelled, gap.point, gap.normal};
}

}  // namespace

std::optional<ShapeHit> castRayAt(const Shape& target, Vec3 origin, Vec3 direction, float maxDistance) {
    Entry entry;
    int triangle = -1;
    if (target.kind == Kind::Round) {
        entry = enterRound(target, origin, direction);
    } else {
        const Vec3 localOrigin = target.toLocal(origin), localDirection = target.rotation.inverse() * direction;
        if (target.kind == Kind::Box) entry = enterBox(target.halfSize, localOrigin, localDirection);
        if (target.kind == Kind::Hull) entry = enterFaces(target.geometry->hull().faces, localOrigin, localDirection);
        if (target.kind == Kind::Triangle)
            entry = enterTriangle({Vec3(), target.edges[0], target.edges[1]}, localOrigin, localDirection);
        if (target.kind == Kind::Mesh) {
            visitTrianglesAlong(target, {origin, {}}, direction, maxDistance, [&](int index) {
                const Entry candidate = enterTriangle(target.geometry->triangle(index), localOrigin, localDirection);
                if (candidate.distance <= onSurface || candidate.distance >= entry.distance) return;
                entry = candidate;
                triangle = index;
            });
        }
        entry.normal = target.rotation * entry.normal;
    }
    if (!std::isfinite(entry.distance) || entry.distance <= onSurface || entry.distance > maxDistance) return {};
    return ShapeHit{entry.distance, origin + direction * entry.distance, entry.normal, triangle};
}

std::optional<ShapeHit> castShapeAt(const Shape& target, const Shape& shape, Vec3 direction, float maxDistance,
                                    bool passesWhatItLeaves) {
    /// How far a way may lead into a triangle that the shape starts on or meets and still be taken to run along it.
    constexpr float alongSlant = 1e-3f;
    /// How near a contact's normal comes to a triangle's for the shape to touch it on its flat.
    constexpr float onFlat = 0.99f;
    if (target.kind == Kind::Empty) return {};
    if (target.kind != Kind::Mesh) return castAtConvex(target, shape, direction, maxDistance);

    std::optional<ShapeHit> nearest;
    visitTrianglesAlong(target, shape.bounds(), direction, maxDistance, [&](int index) {
        if (nearest && nearest->overlapsAtStart) return;
        const Shape triangle = triangleOf(target, index);
        const std::optional<ShapeHit> hit =
            castAtConvex(triangle, shape, direction, nearest ? nearest->distance : maxDistance);
        // A triangle that it starts on and leaves, or runs along, does not stop it.
        // A triangle that it starts on and leaves, or runs along, does not stop it.
        if (hit && passesWhatItLeaves && hit->overlapsAtStart && dot(hit->normal, direction) > -alongSlant) return;
        // Nor does it meet the next triangle of a floor that it slides along, where it touches the edge of it.
        if (hit && passesWhatItLeaves && std::abs(dot(direction, triangle.faceNormal())) < alongSlant &&
            dot(hit->normal, triangle.faceNormal()) > onFlat)
            return;
        if (!hit || (!hit->overlapsAtStart && dot(hit->normal, triangle.faceNormal()) < -0.5f)) return;
        nearest = hit;
        nearest->triangle = index;
    });
    return nearest;
}

}  // namespace engine::simulation
