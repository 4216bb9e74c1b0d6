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
    if (shape.kind != Kind::Hull) return gapBetween(Shape::point(point), shape).distance < flush;
    const Vec3 local = shape.toLocal(point);
    return std::ranges::all_of(shape.geometry->hull().faces,
                               [&](const Plane& face) { return face.signedDistance(local) < flush; });
}

/// Adds a point for each corner of `standing` that reaches `surface`, a plane along the outside of `base`.
template <class Add>
void addCornersOn(const Shape& base, const Plane& surface, const Shape& standing, Add add) {
    static std::vector<Vec3> corners;
    corners.clear();
    standing.appendCorners(corners);
    for (const Vec3 corner : corners) {
        const float height = surface.signedDistance(corner);
        const Vec3 foot = corner - surface.normal * height;
        if (height - standing.radius < contactMargin && touches(base, foot)) add(height - standing.radius, foot);
    }
}

void collideConvex(const Shape& first, const Shape& second, const Gap& nearest, std::vector<Gap>& points) {
    const Vec3 normal = nearest.normal;
    const std::size_t before = points.size();
    addCornersOn(second, Plane::through(nearest.point, normal), first, [&](float distance, Vec3 foot) {
        points.push_back({distance, normal, foot});
    });
    if (first.kind != Kind::Round) {
        addCornersOn(first, Plane::through(nearest.point + normal * nearest.distance, -normal), second,
                     [&](float distance, Vec3 foot) {
                         points.push_back({distance, normal, foot - normal * distance});
                     });
    }

    // The nearest point wanders about on a flat contact, so it is only used where the corners do not already hold.
    const std::span corners = std::span(points).subspan(before);
    const std::size_t enough = first.kind == Kind::Round ? 2 : 3;
    const bool reachesAsDeep =
        std::ranges::any_of(corners, [&](const Gap& corner) { return corner.distance < nearest.distance + flush; });
    if (corners.size() < enough || !reachesAsDeep) points.push_back(nearest);
}

/// An edge or corner that does not stand out from a face which is touched too is a seam, and must not trip anything.
void collideWithMesh(const Shape& shape, const Shape& mesh, std::vector<Gap>& points) {
    constexpr float facingSquarely = 0.9995f;
    static std::vector<Plane> touchedFaces;
    static std::vector<Gap> onEdges;
    touchedFaces.clear();
    onEdges.clear();

    visitConvexPieces(mesh, grown(shape.bounds(), contactMargin), [&](const Shape& triangle) {
        const Vec3 normal = triangle.faceNormal();
        const Plane face = Plane::through(triangle.position, normal);
        if (face.signedDistance(shape.position + shape.support(-normal)) - shape.radius > contactMargin) return;

        const Gap gap = gapBetween(shape, triangle);
        const float facing = dot(gap.normal, normal);
        if (gap.distance > contactMargin || facing < -0.1f) return;
        if (facing < facingSquarely) return onEdges.push_back(gap);
        touchedFaces.push_back(face);
        collideConvex(shape, triangle, {gap.distance, normal, gap.point}, points);
    });

    for (const Gap& gap : onEdges) {
        const bool isSeam = std::ranges::any_of(
            touchedFaces, [&](const Plane& face) { return face.signedDistance(gap.point) < flush; });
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
