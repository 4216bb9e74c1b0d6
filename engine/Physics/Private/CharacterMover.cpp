/*
 * Moves a character's capsule among the convex pieces of nearby obstacles, which the constructor
 * gathers once for all later sweeps. A move goes up, then sideways, then down, and each part
 * repeats advance, which sweeps to the nearest blow and leaves the unused motion to be turned
 * along the surface that was hit. Position, touches and ground build up in progress, so a step can
 * be tried and taken back by swapping that one value. Settling has to come before moving, because
 * it clears what progress has recorded.
 */
#include "engine/Physics/Private/CharacterMover.h"

#include "engine/Physics/Private/Gap.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

// Bounds the slides of one rise, walk or fall and the passes of settle; motion left after the
// fifth blow is dropped.
constexpr int mostSlides = 5;
/// Kept beyond the skin, so that sliding along a surface does not catch on its seams.
constexpr float clearance = 0.001f;
constexpr float negligible = 1e-5f;
/// How far behind an edge the surface is looked at.
constexpr float edgeProbe = 0.02f;

Vec3 flat(Vec3 vector) {
    return vector.withY(0);
}

}  // namespace

// The small amount taken off the cosine lets a slope exactly at the limit pass despite rounding:
// 45 degrees gives about 0.7071 - 0.0001 = 0.7070. Clamping to 89 degrees keeps the result above
// zero, which walk needs when it divides by the height of a walkable normal.
CharacterMover::CharacterMover(const CharacterController& controller, const Shape& bareCapsule, float reach)
    : capsule(bareCapsule),
      steepestNormal(std::cos(clamp(controller.slopeLimit, 0, 89) * degreesToRadians) - 1e-4f),
      stepHeight(std::max(0.0f, controller.stepOffset)) {
    capsule.radius += std::max(0.0f, controller.skinWidth);
    progress.position = capsule.position;

    const Fixture& own = Fixture::of(controller);
    // The lift of a step is not part of reach, so it is added to the height separately. A sweep
    // that left this area would pass through whatever stands there.
    Bounds area = grown(capsule.bounds(), reach + edgeProbe);
    area.extents.y += stepHeight;
    Simulation::get().broadphase.visitWithin(area, false, [&](const Fixture& fixture) {
        if (!fixture.bounds.intersects(area) || !own.mayMeet(fixture)) return;
        if (fixture.collider.transform().isWithin(controller.transform())) return;
        visitConvexPieces(fixture.shape, area, [&](const Shape& piece) {
            obstacles.push_back({piece, piece.bounds(), &fixture});
        });
    });
    // The order decides which push comes first in settle and how near ties fall in advance, so it
    // must not hang on the order in which the broadphase visits.
    std::ranges::stable_sort(obstacles, {}, [](const Obstacle& obstacle) { return obstacle.fixture->serial; });
}

Shape CharacterMover::capsuleHere() const {
    Shape here = capsule;
    here.position = progress.position;
    return here;
}

float CharacterMover::feetHeight() const {
    return progress.position.y - capsule.reach.y - capsule.radius;
}

void CharacterMover::settle(Vec3 groundMovement) {
    progress.position.y += groundMovement.y;
    for (int pass = 0; pass < mostSlides; ++pass) {
        const Vec3 before = progress.position;
        const Bounds area = capsuleHere().bounds();
        for (const Obstacle& obstacle : obstacles) {
            // A dynamic body is the one that gives way.
            if (obstacle.fixture->isDynamic() || !obstacle.bounds.intersects(area)) continue;
            const Gap gap = gapBetween(capsuleHere(), obstacle.shape);
            // At a distance of -0.05 the push is 0.001 + 0.05 = 0.051, which ends just clear of
            // the surface. It may press the capsule into another obstacle, hence the further
            // passes until one moves nothing.
            if (gap.distance < -clearance) progress.position += gap.normal * (clearance - gap.distance);
        }
        if (progress.position == before) break;
    }
    walk(flat(groundMovement));
    // Touches and ground met while being carried do not belong to the move that follows.
    progress = {progress.position};
}

void CharacterMover::move(Vec3 motion, bool mayStep) {
    if (motion.y > 0) rise(motion.y);
    if (mayStep)
        walkWithSteps(flat(motion));
    else
        walk(flat(motion));
    if (motion.y < 0) fall(-motion.y);
}

std::optional<CharacterMover::Blow> CharacterMover::advance(Vec3& motion) {
    const float length = motion.length();
    if (length < negligible) return {};

    const Vec3 direction = motion / length;
    const Shape here = capsuleHere();
    Bounds swept = here.bounds();
    swept.include(Bounds{swept.center + direction * (length + clearance), swept.extents});

    std::optional<Blow> first;
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.bounds.intersects(swept)) continue;
        // Each hit shortens the sweeps after it, so a farther obstacle cannot replace a nearer
        // one.
        const std::optional<ShapeHit> hit =
            castShapeAt(obstacle.shape, here, direction, first ? first->distance : length + clearance);
        // A surface that the motion leaves or runs along does not stop it. The bound also keeps
        // the division below away from zero.
        if (hit && dot(hit->normal, direction) < -clearance) first = Blow{*hit, &obstacle};
    }

    // The dot product is negative, so this stops short by enough to stay clearance away from the
    // surface, measured along its normal. A hit at 0.5 gives 0.499 head on, but 0.498 where the
    // dot product is -0.5. The clamp prevents a step backwards when already closer than that.
    const float travel = first ? clamp(first->distance + clearance / dot(first->normal, direction), 0, length) : length;
    progress.position += direction * travel;
    motion = direction * (length - travel);
    return first;
}

void CharacterMover::record(const Blow& blow, Vec3 direction) {
    const Ref<Collider> collider = blow.obstacle->fixture->collider;
    const bool isKnown = std::ranges::any_of(progress.touches, [&](const Touch& touch) {
        return touch.collider == collider && dot(touch.normal, blow.normal) > 0.99f;
    });
    if (!isKnown) progress.touches.push_back({collider, blow.point, blow.normal, unit(direction)});
}

/// The capsule meets an edge at a slant however level the top is, so there the surface behind the edge decides.
bool CharacterMover::givesFooting(const Blow& blow) const {
    if (isWalkable(blow.normal)) return true;
    if (blow.normal.y < 0.05f) return false;

    // The normal points towards the capsule, so going against it leads in over the surface. The
    // ray starts 0.04 above the point of contact and ends 0.04 below it.
    const Vec3 origin = blow.point - unit(flat(blow.normal)) * edgeProbe + Vec3::up * (2 * edgeProbe);
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        if (obstacle.fixture != blow.obstacle->fixture) return false;
        const std::optional<ShapeHit> top = castRayAt(obstacle.shape, origin, Vec3::down, 4 * edgeProbe);
        return top && isWalkable(top->normal);
    });
}

void CharacterMover::rise(float height) {
    Vec3 motion = Vec3::up * height;
    for (int slide = 0; slide < mostSlides; ++slide) {
        const std::optional<Blow> blow = advance(motion);
        if (!blow) return;

        record(*blow, Vec3::up);
        // A ceiling is judged like ground turned upside down: a fairly level one ends the rise, a
        // steep one deflects it.
        if (isWalkable(-blow->normal)) {
            progress.touched.above = true;
            return;
        }
        progress.touched.sides = true;
        motion = projectOnPlane(motion, blow->normal);
    }
}

bool CharacterMover::walk(Vec3 motion) {
    const Vec3 wanted = motion;
    Vec3 lastWall;
    for (int slide = 0; slide < mostSlides; ++slide) {
        const std::optional<Blow> blow = advance(motion);
        if (!blow) break;

        record(*blow, wanted);
        if (isWalkable(blow->normal)) {
            // Keeps the horizontal part whole and adds the climb that puts the motion in the plane
            // of the slope. With a normal of (-0.6, 0.8, 0), a motion of (1, 0, 0) gets a height
            // of 0.6 / 0.8 = 0.75.
            motion.y = -dot(flat(motion), blow->normal) / blow->normal.y;
            progress.touched.below = true;
            progress.ground = blow->obstacle->fixture->collider;
            continue;
        }

        // Whatever is too steep, or overhangs, acts as an upright wall.
        progress.touched.sides = true;
        const Vec3 wall = unit(flat(blow->normal));
        motion = projectOnPlane(flat(motion), wall);
        // Sliding back into the previous wall, or against the wanted way, would only jitter in the
        // corner.
        const bool isCornered = dot(motion, lastWall) < -negligible || dot(motion, wanted) <= 0;
        lastWall = wall;
        if (isCornered) break;
    }
    return lastWall != Vec3::zero;
}

void CharacterMover::walkWithSteps(Vec3 motion) {
    const Progress start = progress;
    if (!walk(motion) || stepHeight == 0) return;

    // The step starts from where the slide did, and the result not chosen is discarded with its
    // touches and ground.
    Progress sliding = std::exchange(progress, start);
    const bool gotFurther = stepUp(motion) && dot(progress.position - sliding.position, unit(motion)) > negligible;
    if (!gotFurther) progress = std::move(sliding);
}

bool CharacterMover::stepUp(Vec3 motion) {
    const float startHeight = progress.position.y;
    // Taken before the lift, since feetHeight follows the current position. It stops a slope
    // climbed while raised from adding to the step.
    const float highestLedge = feetHeight() + stepHeight + clearance;
    Vec3 lift = Vec3::up * stepHeight;
    // A blow here is no failure: under a low ceiling the step goes on with less lift.
    advance(lift);
    walk(motion);

    Vec3 drop = Vec3::down * (progress.position.y - startHeight);
    const std::optional<Blow> landing = advance(drop);
    if (!landing) return true;
    if (landing->point.y > highestLedge || !givesFooting(*landing)) return false;

    record(*landing, motion);
    progress.touched.below = true;
    progress.ground = landing->obstacle->fixture->collider;
    return true;
}

void CharacterMover::fall(float depth) {
    Vec3 motion = Vec3::down * depth;
    Vec3 lastSlope;
    for (int slide = 0; slide < mostSlides; ++slide) {
        const std::optional<Blow> blow = advance(motion);
        if (!blow) return;

        record(*blow, Vec3::down);
        motion = projectOnPlane(motion, blow->normal);
        // When the new slope turns the motion back into the previous one, it follows the crease
        // where the two meet.
        if (dot(motion, lastSlope) < 0) motion = project(motion, unit(cross(lastSlope, blow->normal)));
        // Wedged between two steep faces it stands, or it could never jump out.
        const bool isWedged = lastSlope != Vec3::zero && motion.y > -0.3f * motion.length() - negligible;
        // What is left of the motion is dropped on footing, so the capsule does not creep down a
        // walkable slope.
        if (isWedged || givesFooting(*blow)) {
            progress.touched.below = true;
            progress.ground = blow->obstacle->fixture->collider;
            return;
        }
        progress.touched.sides = true;
        lastSlope = blow->normal;
    }
}

}  // namespace engine::simulation
