#include "engine/Physics/Private/ContactPoints.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Physics/Private/MeshGeometry.h"

namespace engine::simulation {
namespace {

using Kind = Shape::Kind;

/// A point this close to a surface lies on it.
constexpr float flush = 0.004f;
/// A way out of a triangle whose cosine with the face's normal is below this leads down through it or along it.
constexpr float leadsSideways = 0.1f;

struct PointCollector : btDiscreteCollisionDetectorInterface::Result {
    explicit PointCollector(std::vector<Gap>& points) : points(points) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        points.push_back({distance, fromBullet(normal), fromBullet(point)});
    }

    std::vector<Gap>& points;
};

void collideBoxes(const Shape& first, const Shape& second, std::vector<Gap>& points) {
    const btBoxShape firstBox(toBullet(first.halfSize)), secondBox(toBullet(second.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = toBullet(first.position, first.rotation);
    poses.m_transformB = toBullet(second.position, second.rotation);
    PointCollector collector(points);
    btBoxBoxDetector(&firstBox, &secondBox).getClosestPoints(poses, collector, nullptr);
}

bool touches(const Shape& shape, Vec3 point) {
    if (shape.kind != Kind::Hull) return distanceBetween(point, shape) < flush;
    const Vec3 local = shape.toLocal(point);
    return std::ranges::all_of(shape.geometry->hull().faces,
                               [&](const Plane& face) { return face.signedDistance(local) < flush; });
}

/// Adds a point for each corner of `standing` that reaches `surface`, a plane along the outside of `base`.
template <class Add>
void addCornersOn(const Shape& base, const Plane& surface, const Shape& standing, Add add) {
    const auto addIfReaching = [&](Vec3 corner) {
        const float height = surface.signedDistance(corner);
        const Vec3 foot = corner - surface.normal * height;
        if (height - standing.radius < contactMargin && touches(base, foot)) add(height - standing.radius, foot);
    };
    // Most of what stands on something is a capsule, and the two ends of its core need no list.
    if (standing.kind == Kind::Round) {
        if (standing.reach == Vec3::zero) return;
        addIfReaching(standing.position - standing.reach);
        return addIfReaching(standing.position + standing.reach);
    }

    static std::vector<Vec3> corners;
    corners.clear();
    standing.appendCorners(corners);
    for (const Vec3 corner : corners) addIfReaching(corner);
}

/// Adds the corners of `first` that reach the surface of `second` at the nearest point.
void addOwnCorners(const Shape& first, const Shape& second, const Gap& nearest, std::vector<Gap>& points) {
    const Vec3 normal = nearest.normal;
    addCornersOn(second, Plane::through(nearest.point, normal), first, [&](float distance, Vec3 foot) {
        points.push_back({distance, normal, foot});
    });
}

/// Adds the corners of `second` that reach the surface of `first` at the nearest point.
void addOtherCorners(const Shape& first, const Shape& second, const Gap& nearest, std::vector<Gap>& points) {
    if (first.kind == Kind::Round) return;
    const Vec3 normal = nearest.normal;
    addCornersOn(first, Plane::through(nearest.point + normal * nearest.distance, -normal), second,
                 [&](float distance, Vec3 foot) {
                     points.push_back({distance, normal, foot - normal * distance});
                 });
}

/// The nearest point wanders about on a flat contact, so it is only used where the corners do not already hold.
bool cornersHold(const Shape& first, std::span<const Gap> corners, const Gap& nearest) {
    const std::size_t enough = first.kind == Kind::Round ? 2 : 3;
    return corners.size() >= enough &&
           std::ranges::any_of(corners, [&](const Gap& corner) { return corner.distance < nearest.distance + flush; });
}

void collideConvex(const Shape& first, const Shape& second, const Gap& nearest, std::vector<Gap>& points) {
    const std::size_t before = points.size();
    addOwnCorners(first, second, nearest, points);
    addOtherCorners(first, second, nearest, points);
    if (!cornersHold(first, std::span(points).subspan(before), nearest)) points.push_back(nearest);
}

/// How deep the lowest point of `shape` lies behind the face of `triangle`, which is `face`.
Gap depthBelow(const Shape& shape, const Shape& triangle, const Plane& face) {
    const Vec3 lowest = shape.position + shape.support(-face.normal);
    const float height = face.signedDistance(lowest);
    return {height - shape.radius, face.normal, closestPointOn(triangle, lowest - face.normal * height)};
}

/// Whether the middle of `shape`, between its highest and lowest points off `face`, lies behind it.
bool isMostlyBehind(const Shape& shape, const Plane& face) {
    const float top = face.signedDistance(shape.position + shape.support(face.normal));
    const float bottom = face.signedDistance(shape.position + shape.support(-face.normal));
    return top + bottom < 0;
}

/// A triangle of a mesh that a shape lies on, and the shape's corners that stand on it.
struct TouchedFace {
    Shape triangle;
    Plane plane;
    Gap nearest;
    std::size_t firstCorner;
    std::size_t endOfCorners;

    bool isFlushWith(const TouchedFace& other) const {
        constexpr float facingSquarely = 0.9995f;
        return dot(plane.normal, other.plane.normal) > facingSquarely &&
               std::abs(plane.offset - other.plane.offset) < flush;
    }
};

/// An edge or corner that does not stand out from a face which is touched too is a seam, and must not trip anything.
/// The triangles of one flat floor count as one face: a box across a vertex of it rests on its own corners alone, since
/// a fifth point in the middle would take turns with them in the contact cache, and rock it.
void collideWithMesh(const Shape& shape, const Shape& mesh, std::vector<Gap>& points) {
    constexpr float facingSquarely = 0.9995f;
    static std::vector<TouchedFace> touchedFaces;
    static std::vector<Gap> onEdges;
    static std::vector<Gap> cornersOnFloor;
    touchedFaces.clear();
    onEdges.clear();

    visitConvexPieces(mesh, grown(shape.bounds(), contactMargin), [&](const Shape& triangle) {
        const Vec3 normal = triangle.faceNormal();
        const Plane face = Plane::through(triangle.position, normal);
        if (face.signedDistance(shape.position + shape.support(-normal)) - shape.radius > contactMargin) return;

        const Gap gap = gapBetween(shape, triangle);
        const float facing = dot(gap.normal, normal);
        if (gap.distance > contactMargin) return;
        // Once the middle of a shape has sunk behind a triangle, the shortest way out leads down through it, or
        // sideways off past its edge. Below a terrain all is ground, so it leads up, and what is pressed in however
        // deep comes back out. A way out that leads up already is kept: one that rests on an edge, as on a crest, may
        // have its middle behind the plane of the face beyond, which runs on under the other side.
        const bool isPressedIn =
            gap.distance < 0 && facing < leadsSideways && mesh.geometry->isSolidBehind() && isMostlyBehind(shape, face);
        if (!isPressedIn && facing < -0.1f) return;
        if (!isPressedIn && facing < facingSquarely) return onEdges.push_back(gap);

        const Gap nearest = isPressedIn ? depthBelow(shape, triangle, face) : Gap{gap.distance, normal, gap.point};
        const std::size_t before = points.size();
        addOwnCorners(shape, triangle, nearest, points);
        touchedFaces.push_back({triangle, face, nearest, before, points.size()});
    });

    for (const TouchedFace& touched : touchedFaces) {
        cornersOnFloor.clear();
        for (const TouchedFace& other : touchedFaces)
            if (other.isFlushWith(touched))
                cornersOnFloor.insert(cornersOnFloor.end(),
                                      points.begin() + static_cast<std::ptrdiff_t>(other.firstCorner),
                                      points.begin() + static_cast<std::ptrdiff_t>(other.endOfCorners));
        if (cornersHold(shape, cornersOnFloor, touched.nearest)) continue;

        const std::size_t before = points.size();
        addOtherCorners(shape, touched.triangle, touched.nearest, points);
        cornersOnFloor.insert(cornersOnFloor.end(), points.begin() + static_cast<std::ptrdiff_t>(before), points.end());
        if (!cornersHold(shape, cornersOnFloor, touched.nearest)) points.push_back(touched.nearest);
    }
    for (const Gap& gap : onEdges) {
        const bool isSeam = std::ranges::any_of(
            touchedFaces, [&](const TouchedFace& face) { return face.plane.signedDistance(gap.point) < flush; });
        if (!isSeam) points.push_back(gap);
    }
}

}  // namespace

void findContactPoints(const Shape& first, const Shape& second, std::vector<Gap>& points) {
    if (first.kind == Kind::Box && second.kind == Kind::Box) return collideBoxes(first, second, points);
    if (second.kind == Kind::Mesh) return collideWithMesh(first, second, points);

    const Gap nearest = gapBetween(first, second);
    if (nearest.distance < contactMargin) collideConvex(first, second, nearest, points);
}

}  // namespace engine::simulation
