/*
 * Answers the world's spatial questions: rays, swept shapes, overlaps, closest points and
 * penetration. The public casts pack their arguments into a Shape and a Cast; its run refuses bad
 * input, walks the broadphase of the synced simulation and hands exact hits to nearest or all.
 * Overlaps take a similar path without a direction. closestPoint and penetration skip the
 * broadphase and test colliders at poses that the caller gives.
 */
#include "engine/Physics/Physics.h"
#include "engine/Physics/Private/Casts.h"
#include "engine/Physics/Private/Gap.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Scene.h"

namespace engine::Physics {

using namespace simulation;

namespace {

// Counts exact tests, not the fixtures that cheaper checks turn away. Each thread has its own
// count, so adding to it needs no lock.
thread_local std::uint64_t queryTests = 0;

// Hands the verdict back, so that a caller can check, log and leave in one condition.
bool acceptsQuery(bool finite) {
    if (!finite) Log::error("physics refuses a query that is not finite");
    return finite;
}

// One check on the sum covers three vectors, because an infinity or NaN in any of them leaves the
// sum infinite or NaN.
bool isFinite(const Shape& shape) {
    return (shape.position + shape.reach + shape.halfSize).isFinite() && std::isfinite(shape.radius) &&
           shape.rotation.isFinite();
}

/// Unqueried layers are found only by a query that asks for nothing else.
LayerMask queried(LayerMask layers) {
    // With layer 5 unqueried, a query for layers 2 and 5 searches 2 alone, while a query for just
    // 5 leaves nothing here and so keeps its 5.
    const LayerMask others = layers & ~unqueriedLayers();
    return others == LayerMask{} ? layers : others;
}

// The global setting is read when the query runs, so changing it affects later queries that use
// it.
bool includes(Triggers triggers) {
    return triggers == Triggers::UseGlobal ? queriesHitTriggers() : triggers == Triggers::Hit;
}

// The ends lie at position plus and minus reach: ends at heights 0 and 2 give position 1 and reach
// 1. A negative radius counts as 0.
Shape capsuleShape(Vec3 end1, Vec3 end2, float radius) {
    return {.kind = Shape::Kind::Round,
            .position = (end1 + end2) / 2,
            .radius = std::isfinite(radius) ? std::max(radius, 0.0f) : radius,  // An infinite one is refused later.
            .reach = (end2 - end1) / 2};
}

// A sphere is a capsule whose ends coincide, which leaves its reach zero.
Shape sphereShape(Vec3 center, float radius) {
    return capsuleShape(center, center, radius);
}

// Half sizes may be negative, as their signs are dropped. A rotation that is not finite stays as
// it is, for isFinite to refuse.
Shape boxShape(Vec3 center, Vec3 halfSize, Quat rotation) {
    return {.kind = Shape::Kind::Box,
            .position = center,
            .rotation = rotation.isFinite() ? rotation.normalized() : rotation,
            .halfSize = absPerAxis(halfSize)};
}

/// Whether a ray may hit what lies within `bounds`. It spares a centimetre, and more far from the origin, which is
/// a hundred times what the exact tests may round by: what it turns away would have been missed.
[[gnu::always_inline]] inline bool mayReach(const Bounds& bounds, Vec3 origin, Vec3 direction, float maxDistance) {
    constexpr float spareMetres = 0.01f, spareShare = 1e-5f;
    // Rounding grows with the size of the coordinates, so the largest one in play sets the spare:
    // 1000 m from the origin it is 0.01 + 0.01 = 0.02 m.
    const Vec3 farthest = maxPerAxis(absPerAxis(bounds.center) + bounds.extents, absPerAxis(origin));
    const float spare = spareMetres + spareShare * std::max({farthest.x, farthest.y, farthest.z});
    const Vec3 low = bounds.min() - Vec3::one * spare - origin, high = bounds.max() + Vec3::one * spare - origin;
    // The stretch of the ray that lies between the faces of every axis so far. Faces 2 and 4 m
    // ahead narrow it to 2..4; with a maxDistance of 1 it becomes 2..1, which is empty, so the ray
    // misses.
    float entry = 0, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing could give 0 / 0. It only
        // matters whether it starts between them.
        if (direction[axis] == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
            continue;
        }
        const float toLow = low[axis] / direction[axis], toHigh = high[axis] / direction[axis];
        // A negative direction meets the high face first, hence the smaller of the two for entry
        // and the larger for exit.
        entry = std::max(entry, std::min(toLow, toHigh));
        exit = std::min(exit, std::max(toLow, toHigh));
    }
    return entry <= exit;
}

// Equal distances are settled by collider, so that the result does not hang on the order in which
// the broadphase visits.
bool isNearer(const RayHit& first, const RayHit& second) {
    return first.distance != second.distance ? first.distance < second.distance : first.collider < second.collider;
}

/// A ray or a shape on its way through the world.
struct Cast {
    // For a ray this is a point at its origin. A Cast serves one query, since running it
    // overwrites direction and layers, and nearest also shortens maxDistance.
    Shape shape;
    bool isRay;
    Vec3 direction;
    float maxDistance;
    LayerMask layers;
    Triggers triggers;
    /// A ray that meets what a body meets: hulls that let rays through, and not the shapes that meet only rays; a
    /// shape that meets what a character meets: also the shapes that meet only movers.
    bool asBody = false;
    /// Whether the triangles of a mesh that the shape starts on and leaves are passed over, rather than the whole mesh
    /// being met where the shape starts.
    bool passesWhatItLeaves = false;

    /// `take` may shorten `maxDistance`.
    template <class Take>
    void run(Take take) {
        // An infinite maxDistance is allowed. NaN must be caught here, because the comparison with
        // 0 below would let it through.
        if (!acceptsQuery(isFinite(shape) && direction.isFinite() && !std::isnan(maxDistance))) return;
        direction = unit(direction);
        // Nothing to sweep along: the query finds nothing, and logs nothing either.
        if (direction == Vec3::zero || maxDistance < 0) return;
        layers = queried(layers);

        Simulation::synced().broadphase.visitAlong(
            shape.bounds(), direction, maxDistance, includes(triggers), layers, [&](const Fixture& fixture) {
                if (!layers.contains(fixture.layer)) return;
                // An ordinary ray does not look at meetsOnlyMovers, and a ray cast as a body does
                // not look at letsRaysThrough.
                if (isRay ? (asBody ? fixture.meetsOnlyRays : fixture.letsRaysThrough)
                          : fixture.meetsOnlyRays || (fixture.meetsOnlyMovers && !asBody))
                    return;
                // Reads maxDistance afresh for each fixture, so a near hit found early spares the
                // exact tests behind it. A shape has a width that this check ignores, so it is for
                // rays only.
                if (isRay && !mayReach(fixture.bounds, shape.position, direction, maxDistance)) return;
                ++queryTests;
                const std::optional<ShapeHit> hit =
                    isRay ? castRayAt(fixture.shape, shape.position, direction, maxDistance)
                          : castShapeAt(fixture.shape, shape, direction, maxDistance, passesWhatItLeaves);
                // Something that overlaps at the start gets a normal that points back along the
                // way.
                if (hit)
                    take(RayHit{fixture.collider, hit->point, hit->overlapsAtStart ? -direction : hit->normal,
                                hit->distance, hit->triangle},
                         hit->overlapsAtStart);
            });
    }

    /// Hits that `accepts` refuses neither count nor stop the cast.
    /// What it starts in does not count, but a mesh that it starts on is still met further along its way: the ball
    /// that bounced off one shelf of the furniture meets the ledge below, that is part of the same mesh.
    std::optional<RayHit> nearest(const std::function<bool(const RayHit&)>& accepts = {}) {
        passesWhatItLeaves = true;
        std::optional<RayHit> best;
        run([&](const RayHit& hit, bool overlapsAtStart) {
            // The callback comes last, so it is asked only about hits that would become the best.
            // A refused hit leaves maxDistance alone, and what lies behind it can still be found.
            if (overlapsAtStart || (best && !isNearer(hit, *best)) || (accepts && !accepts(hit))) return;
            best = hit;
            maxDistance = hit.distance;
        });
        return best;
    }

    // Unlike nearest, this keeps what the cast starts in and never shortens maxDistance.
    List<RayHit> all() {
        List<RayHit> hits;
        run([&](const RayHit& hit, bool) { hits.add(hit); });
        std::ranges::sort(hits, isNearer);
        return hits;
    }
};

List<Ref<Collider>> overlap(const Shape& shape, LayerMask layers, Triggers triggers) {
    List<Ref<Collider>> found;
    if (!acceptsQuery(isFinite(shape))) return found;
    layers = queried(layers);

    const Bounds area = shape.bounds();
    Simulation::synced().broadphase.visitWithin(area, includes(triggers), layers, [&](const Fixture& fixture) {
        if (!layers.contains(fixture.layer) || fixture.meetsOnlyMovers || fixture.meetsOnlyRays) return;
        ++queryTests;
        // If even the farthest corner of the bounds lies inside the ball, so does the fixture, and
        // gapWithin is not needed. With radius 5, a centre 2 m away along x and extents of 1, the
        // corner is at (3, 1, 1): 11 < 25. For a capsule this tests the ball around its middle.
        const bool isSwallowed =
            shape.kind == Shape::Kind::Round &&
            (absPerAxis(fixture.bounds.center - shape.position) + fixture.bounds.extents).lengthSquared() <
                square(shape.radius);
        if (isSwallowed || gapWithin(shape, fixture.shape, 0)) found.add(fixture.collider);
    });
    std::sort(found.begin(), found.end());
    return found;
}

// The sync is called for its effect, before the fixture's shape is read. The collider itself stays
// where it is; only the returned shape is placed.
Shape shapeAt(const Collider& collider, Vec3 position, Quat rotation) {
    Simulation::synced();
    return Fixture::of(collider).currentShape().placed(position, rotation);
}

}  // namespace

// The count is not reset here, so the cost of a query is the difference between readings before
// and after it.
std::uint64_t queryTestsOnThisThread() {
    return queryTests;
}

std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return Cast{Shape::point(origin), true, direction, maxDistance, layers, triggers}.nearest();
}

// An empty accepts refuses nothing.
std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers,
                              const std::function<bool(const RayHit&)>& accepts) {
    return Cast{Shape::point(origin), true, direction, maxDistance, layers, triggers}.nearest(accepts);
}

std::optional<RayHit> castRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return castRay(ray.origin, ray.direction, maxDistance, layers, triggers);
}

// The direction need not have unit length, as run normalizes it; the distance makes the cast end
// at `to`.
std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return castRay(from, to - from, distance(from, to), layers, triggers);
}

// The last argument sets asBody, so this meets what a moving body would, unlike castLine.
std::optional<RayHit> castPath(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Cast{Shape::point(from), true, to - from, distance(from, to), layers, triggers, true}.nearest();
}

std::optional<RayHit> castSphere(Vec3 center, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
    return Cast{sphereShape(center, radius), false, direction, maxDistance, layers, triggers}.nearest();
}

// Differs from castSphere only in asBody, which adds the shapes that meet only movers.
std::optional<RayHit> castSphereAsMover(Vec3 center, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
    return Cast{sphereShape(center, radius), false, direction, maxDistance, layers, triggers, true}.nearest();
}

std::optional<RayHit> castCapsule(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance,
                                  LayerMask layers, Triggers triggers) {
    return Cast{capsuleShape(end1, end2, radius), false, direction, maxDistance, layers, triggers}.nearest();
}

// The box keeps its rotation all along the way.
std::optional<RayHit> castBox(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance,
                              LayerMask layers, Triggers triggers) {
    return Cast{boxShape(center, halfSize, rotation), false, direction, maxDistance, layers, triggers}.nearest();
}

List<RayHit> castRayAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return Cast{Shape::point(origin), true, direction, maxDistance, layers, triggers}.all();
}

List<RayHit> castSphereAll(Vec3 center, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                           Triggers triggers) {
    return Cast{sphereShape(center, radius), false, direction, maxDistance, layers, triggers}.all();
}

List<RayHit> castCapsuleAll(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                            Triggers triggers) {
    return Cast{capsuleShape(end1, end2, radius), false, direction, maxDistance, layers, triggers}.all();
}

List<RayHit> castBoxAll(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance, LayerMask layers,
                        Triggers triggers) {
    return Cast{boxShape(center, halfSize, rotation), false, direction, maxDistance, layers, triggers}.all();
}

List<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return overlap(sphereShape(center, radius), layers, triggers);
}

List<Ref<Collider>> overlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers, Triggers triggers) {
    return overlap(capsuleShape(end1, end2, radius), layers, triggers);
}

List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers) {
    return overlap(boxShape(center, halfSize, rotation), layers, triggers);
}

// Gives the point back unchanged when the query is refused, which the result alone does not tell.
Vec3 closestPoint(Vec3 point, const Collider& collider, Vec3 position, Quat rotation) {
    const Shape shape = shapeAt(collider, position, rotation);
    return acceptsQuery(point.isFinite() && isFinite(shape)) ? closestPointOn(shape, point) : point;
}

std::optional<Penetration> penetration(const Collider& first, Vec3 firstPosition, Quat firstRotation,
                                       const Collider& second, Vec3 secondPosition, Quat secondRotation) {
    const Shape one = shapeAt(first, firstPosition, firstRotation),
                another = shapeAt(second, secondPosition, secondRotation);
    if (!acceptsQuery(isFinite(one) && isFinite(another))) return {};

    const std::optional<Gap> gap = gapWithin(one, another, 0);
    // Touching without depth is no penetration. What remains has a negative distance, so -0.2 is
    // reported as a depth of 0.2.
    if (!gap || gap->distance == 0) return {};
    return Penetration{gap->normal, -gap->distance};
}

}  // namespace engine::Physics
