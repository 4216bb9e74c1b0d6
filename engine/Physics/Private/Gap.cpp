/*
 * Measures how far apart two shapes are, or how deep they overlap, and in which direction. A shape
 * is treated as a core with a radius around it: `gapBetweenCores` picks a solver for the two
 * cores, and `gapBetween` then takes the radii off. Round cores are segments and have direct
 * solutions against round shapes, boxes and triangles, while other pairs go to Bullet through
 * `CoreAdapter`. `gapWithin` builds on this for empty shapes and meshes, taking a mesh triangle by
 * triangle, and `closestPointOn` calls it with a growing limit.
 */
#include "engine/Physics/Private/Gap.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Physics/Private/MeshGeometry.h"

namespace engine::simulation {
namespace {

using Kind = Shape::Kind;

/// Closer than this, two points give no direction.
constexpr float coincident = 1e-5f;

// Runs from `start` at `t` = 0 to `start + span` at `t` = 1. A zero span makes it a point, as for
// a sphere.
struct Segment {
    Vec3 start;
    Vec3 span;

    Vec3 at(float t) const { return start + span * t; }
};

struct PointPair {
    Vec3 onFirst;
    Vec3 onSecond;

    float distanceSquared() const { return (onFirst - onSecond).lengthSquared(); }
};

// `reach` goes from the middle to one end: a position of 0 and a reach of 2 give a start of -2 and
// a span of 4.
Segment coreOf(const Shape& round) {
    return {round.position - round.reach, round.reach * 2};
}

// The distance is never negative here, so an overlap of round shapes shows only once the radii are
// taken off.
Gap gapOf(const PointPair& points, Vec3 fallbackNormal) {
    const Vec3 apart = points.onFirst - points.onSecond;
    const float distance = apart.length();
    return {distance, distance > coincident ? apart / distance : fallbackNormal, points.onSecond};
}

// The point slides along the normal onto the other shape: a point at 0 with normal +x and distance
// 2 becomes a point at x = 2 with normal -x. This holds for negative distances too.
Gap reversed(const Gap& gap) {
    return {gap.distance, -gap.normal, gap.point + gap.normal * gap.distance};
}

PointPair nearestOnSegments(const Segment& first, const Segment& second) {
    const Vec3 apart = first.start - second.start;
    const float firstLength = first.span.lengthSquared(), secondLength = second.span.lengthSquared();
    const float alongFirst = dot(first.span, apart), alongSecond = dot(second.span, apart);
    const float alike = dot(first.span, second.span);
    const float skew = firstLength * secondLength - square(alike);

    // For a segment that is a point these divide 0 by 0, which clamps to 0.
    const bool parallel = skew <= 1e-6f * firstLength * secondLength;
    // For parallel segments any guess will do, since the two steps below settle both places.
    const float guess = parallel ? 0 : clamp01((alike * alongSecond - alongFirst * secondLength) / skew);
    const float onSecond = clamp01((alike * guess + alongSecond) / secondLength);
    // Clamping the second place can shift the best one on the first, so that is worked out again.
    // For (0, 0, 0) to (2, 0, 0) and (3, 1, 0) to (3, 3, 0) the guess 1.5 clamps to 1, the second
    // -0.5 to 0, and the first is 1 again: the points are (2, 0, 0) and (3, 1, 0).
    return {first.at(clamp01((alike * onSecond - alongFirst) / firstLength)), second.at(onSecond)};
}

/// The squared distance to a box is convex along a segment, with a slope that is straight between the planes of the
/// faces.
float nearestToBox(const Segment& segment, const Bounds& box) {
    const auto slopeAt = [&](float t) { return dot(segment.at(t) - box.closestPoint(segment.at(t)), segment.span); };
    float low = 0, lowSlope = slopeAt(0);
    // The slope never falls along the segment, so if it does not descend at the start, nothing
    // further on is nearer.
    if (lowSlope >= 0) return 0;
    float high = 1, highSlope = slopeAt(1);
    if (highSlope <= 0) return 1;

    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-box.extents[axis], box.extents[axis]}) {
            const float t = (side - segment.start[axis]) / segment.span[axis];
            // Also drops the infinity or NaN that comes of a segment parallel to the face.
            if (!(t > low && t < high)) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // No face plane is left between `low` and `high`, so the zero of the slope follows directly:
    // slopes of -2 at 0.2 and 6 at 0.6 give 0.2 + 0.25 * 0.4 = 0.3.
    return lerp(low, high, lowSlope / (lowSlope - highSlope));
}

Gap shortestWayOutOfBox(const Segment& segment, Vec3 inside, Vec3 halfSize) {
    Gap best{-infinity};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end lying deepest must get out as well. With half size 1 and ends at x = -0.5
            // and 0.8, leaving by +x gives -1.5 and by -x gives -1.8, so +x is the shorter way.
            const float distance = std::min(segment.start[axis] * side, segment.at(1)[axis] * side) - halfSize[axis];
            if (distance <= best.distance) continue;
            best = {distance, {}, inside};
            best.normal[axis] = side;
            best.point[axis] = side * halfSize[axis];
        }
    }
    return best;
}

/// What `nearestOnSegments` finds for a point, with the same sums.
float pointToRound(Vec3 point, const Shape& round) {
    const Segment core = coreOf(round);
    const float along = clamp01(dot(core.span, point - core.start) / core.span.lengthSquared());
    return (point - core.at(along)).length();
}

/// What `segmentToBox` finds for a point, with the same sums.
float pointToBox(Vec3 point, const Shape& box) {
    const Vec3 local = box.toLocal(point);
    const Bounds solid{{}, box.halfSize};
    float distance = (local - solid.closestPoint(local)).length();
    // Written this way round so that a NaN is returned and not taken for a point inside.
    if (!(distance <= coincident)) return distance;

    distance = -infinity;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {1.0f, -1.0f})
            if (const float way = local[axis] * side - box.halfSize[axis]; !(way <= distance)) distance = way;
    return distance;
}

Gap segmentToBox(const Segment& world, const Shape& box) {
    // In the box's own frame it is centred on zero with its faces square to the axes, as both
    // helpers expect.
    const Segment segment{box.toLocal(world.start), box.rotation.inverse() * world.span};
    const Bounds solid{{}, box.halfSize};
    const Vec3 nearest = segment.at(nearestToBox(segment, solid));
    Gap gap = gapOf({nearest, solid.closestPoint(nearest)}, {});
    // A point inside is its own closest point and gives no direction, so a way out through the
    // faces is sought.
    if (gap.distance <= coincident) gap = shortestWayOutOfBox(segment, nearest, box.halfSize);
    return {gap.distance, box.rotation * gap.normal, box.toWorld(gap.point)};
}

Gap segmentToTriangle(const Segment& world, const Shape& triangle) {
    const Segment segment{world.start - triangle.position, world.span};
    // The corners are zero, `edges[0]` and `edges[1]`. The sides run round in one direction, so
    // that `liesOver` can ask for the same sign at all three.
    const Segment sides[] = {{{}, triangle.edges[0]},
                             {triangle.edges[0], triangle.edges[1] - triangle.edges[0]},
                             {triangle.edges[1], -triangle.edges[1]}};
    const Vec3 normal = triangle.faceNormal();
    const auto liesOver = [&](Vec3 point) {
        return normal != Vec3::zero && std::ranges::all_of(sides, [&](const Segment& side) {
                   return dot(cross(side.span, point - side.start), normal) >= 0;
               });
    };

    const float startHeight = dot(segment.start, normal), endHeight = dot(segment.at(1), normal);
    if (startHeight * endHeight < 0) {
        const Vec3 crossing = segment.at(startHeight / (startHeight - endHeight));
        // With heights of 1 and -3 the crossing is a quarter of the way along and the gap is -3.
        // The normal is the face's own whichever end is behind, so the segment is brought out to
        // the front.
        if (liesOver(crossing)) return {std::min(startHeight, endHeight), normal, triangle.position + crossing};
    }

    const Vec3 lowerEnd = segment.at(std::abs(startHeight) <= std::abs(endHeight) ? 0 : 1);
    const float height = dot(lowerEnd, normal);
    const bool overFace = liesOver(lowerEnd);
    const Gap toFace{std::abs(height), normal * sign(height), triangle.position + lowerEnd - normal * height};
    // When both ends are on one side, no part of the segment is nearer to the plane than this end.
    // If it is not over the face, or the segment crosses the plane outside the triangle, a side
    // may be nearer.
    if (overFace && startHeight * endHeight >= 0) return toFace;

    PointPair nearest = nearestOnSegments(segment, sides[0]);
    for (const Segment& side : {sides[1], sides[2]}) {
        const PointPair points = nearestOnSegments(segment, side);
        if (points.distanceSquared() < nearest.distanceSquared()) nearest = points;
    }
    Gap toSide = gapOf(nearest, normal);
    // Only the point depends on the shift to the triangle's position; distance and normal do not.
    toSide.point += triangle.position;
    return overFace && toFace.distance < toSide.distance ? toFace : toSide;
}

/// Shows Bullet the core of a shape, moved so that `origin` is zero.
class CoreAdapter final : public btConvexInternalShape {
public:
    // Holds a reference to the shape, which must outlive the adapter. The margin is 0 because
    // `gapBetween` accounts for the radii.
    CoreAdapter(const Shape& shape, Vec3 origin) : shape(shape), offset(shape.position - origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return toBullet(offset + shape.support(fromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int index = 0; index < count; ++index)
            points[index] = localGetSupportingVertexWithoutMargin(directions[index]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Shape& shape;
    Vec3 offset;
};

/// The part of a large box that matters to something small, which keeps the general algorithm precise.
Shape croppedAround(const Shape& box, const Bounds& other) {
    const Bounds whole{{}, box.halfSize};
    const Vec3 middle = whole.closestPoint(box.toLocal(other.center));
    // A length does not change with rotation, so extents from the world serve in the box's frame.
    // For a length of 1 the reach is 4, and a box of half size 500 is cut to at most 4 each way
    // from `middle`.
    const Vec3 reach = Vec3::one * (3 * other.extents.length() + 1);
    const Bounds part = Bounds::between(whole.closestPoint(middle - reach), whole.closestPoint(middle + reach));
    return Shape::box(box.toWorld(part.center), part.extents, box.rotation);
}

Gap generalGap(const Shape& first, const Shape& second) {
    // Both cores are given relative to the first position, which keeps the numbers small far from
    // the origin. The witness point has it added back.
    const CoreAdapter firstCore(first, first.position), secondCore(second, first.position);
    const btTransform& identity = btTransform::getIdentity();
    const Vec3 guess = first.position == second.position ? Vec3::up : unit(first.position - second.position);

    btGjkEpaSolver2::sResults result;
    // `Distance` answers false for overlapping cores, and `Penetration` then looks for the depth.
    // If that fails too, the cores count as just touching along the guess.
    const bool apart = btGjkEpaSolver2::Distance(&firstCore, identity, &secondCore, identity, toBullet(guess), result);
    if (!apart &&
        !btGjkEpaSolver2::Penetration(&firstCore, identity, &secondCore, identity, toBullet(guess), result, false))
        return {0, guess, first.position + first.support(-guess)};

    const Vec3 normal = unit(fromBullet(result.normal));
    return {result.distance, normal == Vec3::zero ? guess : normal, first.position + fromBullet(result.witnesses[1])};
}

Gap gapBetweenCores(const Shape& first, const Shape& second) {
    if (first.kind == Kind::Round) {
        if (second.kind == Kind::Round) return gapOf(nearestOnSegments(coreOf(first), coreOf(second)), Vec3::up);
        if (second.kind == Kind::Box) return segmentToBox(coreOf(first), second);
        if (second.kind == Kind::Triangle) return segmentToTriangle(coreOf(first), second);
    } else if (second.kind == Kind::Round) {
        // The swapped call has the round shape first, so it does not come back here.
        return reversed(gapBetweenCores(second, first));
    }
    if (second.kind == Kind::Box) return generalGap(first, croppedAround(second, first.bounds()));
    if (first.kind == Kind::Box) return generalGap(croppedAround(first, second.bounds()), second);
    return generalGap(first, second);
}

}  // namespace

Gap gapBetween(const Shape& first, const Shape& second) {
    const Gap cores = gapBetweenCores(first, second);
    // Two spheres of radius 1 with centres 1.5 apart give -0.5. The point moves from the second
    // core out to its surface.
    return {cores.distance - first.radius - second.radius, cores.normal, cores.point + cores.normal * second.radius};
}

float distanceBetween(Vec3 point, const Shape& shape) {
    if (shape.kind == Kind::Round) return pointToRound(point, shape) - shape.radius;
    if (shape.kind == Kind::Box) return pointToBox(point, shape) - shape.radius;
    return gapBetween(Shape::point(point), shape).distance;
}

std::optional<Gap> gapWithin(const Shape& first, const Shape& second, float limit) {
    if (first.kind == Kind::Empty || second.kind == Kind::Empty) return {};
    // Puts the mesh second, where it is split into triangles, and turns the answer round again.
    if (first.kind == Kind::Mesh && second.kind != Kind::Mesh) {
        const std::optional<Gap> gap = gapWithin(second, first, limit);
        return gap ? std::optional(reversed(*gap)) : std::nullopt;
    }

    Gap nearest{infinity};
    if (second.kind != Kind::Mesh) {
        nearest = gapBetween(first, second);
    } else {
        // Triangles within `limit` of the first shape must touch its grown bounds. If none is
        // visited the distance stays infinite, which a finite limit turns into no answer.
        visitConvexPieces(second, grown(first.bounds(), limit), [&](const Shape& triangle) {
            const Gap gap = gapBetween(first, triangle);
            if (gap.distance < nearest.distance) nearest = gap;
        });
    }
    return nearest.distance <= limit ? std::optional(nearest) : std::nullopt;
}

Vec3 closestPointOn(const Shape& shape, Vec3 point) {
    if (shape.kind == Kind::Empty) return point;

    // A mesh is searched in ever wider rings, so that a near point does not cost all its triangles.
    const Bounds box = shape.bounds();
    // A point 2 away from the bounds tries limits of 3, 12, 48 and so on. Overflow or a NaN ends
    // the loop, and the bounds answer instead.
    for (float limit = distance(point, box.closestPoint(point)) + 1; std::isfinite(limit); limit *= 4)
        if (const std::optional<Gap> gap = gapWithin(Shape::point(point), shape, limit))
            return gap->distance > 0 ? gap->point : point;
    return box.closestPoint(point);
}

void visitConvexPieces(const Shape& shape, const Bounds& area, const std::function<void(const Shape&)>& visit) {
    if (shape.kind != Kind::Mesh) return visit(shape);

    // The turned area is enclosed in bounds square to the mesh's axes, so triangles somewhat
    // outside `area` may be visited too.
    const Bounds localArea =
        Affine::from(shape.toLocal(area.center), shape.rotation.inverse()).bounds({{}, area.extents});
    // Each triangle is a temporary, so `visit` must copy what it wants to keep.
    shape.geometry->visitWithin(localArea, [&](int index) { visit(triangleOf(shape, index)); });
}

Shape triangleOf(const Shape& mesh, int index) {
    const auto [a, b, c] = mesh.geometry->triangle(index);
    return Shape::triangle(mesh.toWorld(a), mesh.toWorld(b), mesh.toWorld(c));
}

}  // namespace engine::simulation
