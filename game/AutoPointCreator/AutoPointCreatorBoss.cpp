#include "engine/Navigation/Navigation.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/AutoPointCreator/CreatePoint.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

/// The boss as it stands, scaled: metres.
constexpr float bossRadius = 0.8f, bossHeight = 3.2f;
/// Metres above the ground, at the player and at the boss, between which nothing may stand: at the eyes, and at the
/// hips, over which a low wall or a basin would hide its legs and stop its way.
constexpr float sightHeights[] = {1.5f, 0.8f};
/// Metres above the ground at which the camera has to see the boss, at its middle and at either side: its hips, its
/// chest and its head.
constexpr float bodyHeights[] = {0.8f, 1.6f, bossHeight - bossRadius};
/// Metres to either side of the boss that he has to see as well: over a way wider than the boss, and than any
/// doorway in the way.
constexpr float sightWidth = 2;
/// Metres from the spot tried within which the navigation mesh has to lie, and that it may lie above or below the
/// player's feet: the boss comes out on his ground, not on a roof.
constexpr float groundReach = 2, groundStep = 1.5f;
/// Metres above the spot up to which nothing may hang over it: a roof or a ceiling, higher than the tallest house.
constexpr float skyHeight = 30;
/// Metres from a shop's doorway within which a boss does not come out: one that stood in the door's opening, or on the
/// step before it, came out of the shop to the eye.
constexpr float doorwayClearance = 3;
/// Share of the picture's width at either side that does not count as the middle of the view.
constexpr float viewMargin = 0.2f;
/// Degrees to either side of the view, and metres nearer, at which other spots are tried. The widest still lie in the
/// middle of the picture, and find the open ground beside a piece or a booth that stands a few steps before him.
constexpr float turns[] = {0, 12, -12, 24, -24, 30, -30};
constexpr float nearerStep = 3.5f;
/// Metres above the ground of a foe of the waves at which the camera sees it: its hips and its head. And its girth.
constexpr float unitHeights[] = {0.8f, 1.7f};
constexpr float unitRadius = 0.4f;
/// Where the point of a wave lies in the player's sight, the rings of ground round it, a step apart out to a reach,
/// where its foes come out of his sight instead, and how many bearings are tried on each.
constexpr float hiddenStep = 1.5f, hiddenReach = 12;
constexpr int hiddenBearings = 12;
/// Metres by which that ground may lie nearer to him than the point does.
constexpr float hiddenNearer = 2;
/// Metres from the bars of a shut gate within which a foe of the waves does not come out on ground found near its
/// point, nor the boss on ground found ahead of the player: one that appears in a gateway's mouth, or beside its posts,
/// looks to have come through the bars.
constexpr float gateClearance = 4;

/// The car that the player drives, or none.
Ref<VehicleBody> drivenBy(const PlayerBehaviour& player) {
    return player.getComponentInParent<VehicleBody>();
}

/// What the player is on the ground: at the wheel, his car, for he rides in it hidden, a step from its middle.
Transform& bodyOf(const PlayerBehaviour& player) {
    const Ref<VehicleBody> vehicle = drivenBy(player);
    return vehicle ? vehicle->transform() : player.transform();
}

/// What may stand between the player and a boss's ground: all but the characters, living or fallen, and what flies
/// about. The foes that crowd him at close quarters stood on every line from him to the ground ahead, and kept the boss
/// waiting until it came out at a point of the waves at his side; they move, and hide nothing for long.
LayerMask sceneryLayers() {
    static const LayerMask moving = LayerMask::named({"Npc", "Ragdoll", "Debris", "Thrown"});
    return Physics::defaultLayers & ~moving;
}

/// Whether something stands on the line from `from` to `to`, but for the player's own body and the car that he drives,
/// and for what lies within `passed` metres of `from`: the car's parts stood between him and all the ground ahead.
bool isBlocked(Vec3 from, Vec3 to, Transform& body, float passed = 0) {
    const auto counts = [&](const RayHit& hit) {
        return hit.distance >= passed && !hit.collider->transform().isWithin(body);
    };
    return Physics::castRay(from, to - from, distance(from, to), sceneryLayers(), Triggers::Ignore, counts).has_value();
}

/// Whether a shut gate lies within `gateClearance` of the ground: an open one is gone.
bool isByShutGate(Vec3 ground) {
    static const LayerMask gates = LayerMask::named({"Gate"});
    return !Physics::overlapSphere(ground + Vec3::up * unitHeights[0], gateClearance, gates, Triggers::Ignore).empty();
}

}  // namespace

AutoPointCreator::Arrival AutoPointCreator::arrivalOf(const AutoPointCreatorData& wave) const {
    Ref<CreatePoint> point = createPoints[currentIndexPoint];
    if (isBossWave(wave)) {
        if (const std::optional<Arrival> seen = bossArrival()) return *seen;
        if (const Ref<CreatePoint> ahead = bossPoint()) point = ahead;
    } else if (isFoeWave(wave)) {
        if (const std::optional<Arrival> hidden = hiddenArrivalNear(point->transform().position())) return *hidden;
    }
    return {point->transform().position(), point->transform().rotation()};
}

bool AutoPointCreator::isFoeWave(const AutoPointCreatorData& wave) const {
    const Ref<CombatUnit> unit = wave.prefab ? wave.prefab->getComponentInChildren<CombatUnit>() : nullptr;
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    return unit && player && player->CombatUnitMy && unit->IsEnemy(player->CombatUnitMy);
}

bool AutoPointCreator::isInSight(Vec3 ground, const Camera& camera) const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    if (!player) return false;
    Transform& body = bodyOf(*player);
    const Vec3 eye = camera.transform().position();
    const float behind = distance(eye, body.position());
    for (const float height : unitHeights) {
        const Vec3 part = ground + Vec3::up * height;
        const Vec3 seen = camera.worldToViewport(part);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
        if (!isBlocked(eye, part, body, std::min(behind, distance(eye, part)))) return true;
    }
    return false;
}

std::optional<AutoPointCreator::Arrival> AutoPointCreator::hiddenArrivalNear(Vec3 point) const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<Camera> camera = Camera::main();
    if (!player || !camera || !isInSight(point, *camera)) return std::nullopt;
    const Vec3 feet = bodyOf(*player).position();
    const float pointFar = Vec3(point.x - feet.x, 0, point.z - feet.z).length();
    for (float reach = hiddenStep; reach <= hiddenReach + 0.01f; reach += hiddenStep)
        for (int bearing = 0; bearing < hiddenBearings; ++bearing) {
            const Vec3 way = Quat::angleAxis(360.0f * bearing / hiddenBearings, Vec3::up) * Vec3::forward;
            const std::optional<Vec3> ground = Navigation::nearestPoint(point + way * reach, hiddenStep);
            if (!ground || std::abs(ground->y - point.y) > groundStep) continue;
            // No nearer to him than the point by much, so that the wave is not on him any sooner.
            if (Vec3(ground->x - feet.x, 0, ground->z - feet.z).length() < pointFar - hiddenNearer) continue;
            if (isInSight(*ground, *camera) || isByShutGate(*ground)) continue;
            const Vec3 lowest = *ground + Vec3::up * (unitRadius + 0.1f),
                       highest = *ground + Vec3::up * (unitHeights[1] - unitRadius);
            if (!Physics::overlapCapsule(lowest, highest, unitRadius, sceneryLayers(), Triggers::Ignore).empty())
                continue;
            if (Navigation::findPath(*ground, feet).status != PathStatus::Complete) continue;
            const Vec3 towardsPlayer = feet - *ground;
            return Arrival{*ground, Quat::lookRotation(Vec3(towardsPlayer.x, 0, towardsPlayer.z))};
        }
    return std::nullopt;
}

std::optional<AutoPointCreator::Arrival> AutoPointCreator::bossArrival() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<Camera> camera = Camera::main();
    if (!player || !camera) return std::nullopt;

    const Vec3 feet = bodyOf(*player).position();
    const Vec3 forward = camera->transform().forward();
    const Vec3 view = Vec3(forward.x, 0, forward.z).normalized();
    if (view == Vec3::zero) return std::nullopt;

    for (float distance = bossDistance; distance >= bossNearestDistance - 0.01f; distance -= nearerStep)
        for (const float turn : turns) {
            const Vec3 spot = feet + Quat::angleAxis(turn, Vec3::up) * view * distance;
            const float least = distance >= bossLeastDistance ? bossLeastDistance : bossNearestDistance;
            if (const std::optional<Vec3> ground = openGroundNear(spot, feet, *camera, least)) {
                const Vec3 towardsPlayer = feet - *ground;
                return Arrival{*ground, Quat::lookRotation(Vec3(towardsPlayer.x, 0, towardsPlayer.z))};
            }
        }
    return std::nullopt;
}

std::optional<Vec3> AutoPointCreator::openGroundNear(Vec3 spot, Vec3 feet, const Camera& camera, float least) const {
    const std::optional<Vec3> ground = Navigation::nearestPoint(spot, groundReach);
    if (!ground || std::abs(ground->y - feet.y) > groundStep) return std::nullopt;
    if (Vec3(ground->x - feet.x, 0, ground->z - feet.z).length() < least || isByShutGate(*ground)) return std::nullopt;

    const Vec3 seen = camera.worldToViewport(*ground + Vec3::up * sightHeights[0]);
    if (seen.z <= 0 || seen.x < viewMargin || seen.x > 1 - viewMargin || seen.y < 0 || seen.y > 1) return std::nullopt;
    // From inside the player's own capsule, which the cast passes by, to the spot and to either side of it, so that
    // it comes across open ground: through a shop's front and back doors in a row it would be seen only down a slot,
    // and would come at him out of the shop.
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    if (!player) return std::nullopt;
    Transform& body = bodyOf(*player);
    const Vec3 way = Vec3(ground->x - feet.x, 0, ground->z - feet.z).normalized();
    const Vec3 aside = Vec3(way.z, 0, -way.x) * sightWidth;
    for (const float side : {0.0f, -1.0f, 1.0f})
        for (const float height : sightHeights)
            if (isBlocked(feet + Vec3::up * height, *ground + aside * side + Vec3::up * height, body))
                return std::nullopt;
    // And the picture shows the whole of it: the camera looks from over his shoulder and metres behind him, past a
    // booth or a doorway at his side that his own lines of sight go by, and which would hide it there. Short of him
    // the camera makes its own way, and the walls of a shop that he looks out of from its door are not drawn from
    // inside.
    const Vec3 eye = camera.transform().position();
    const float behind = distance(eye, feet);
    const Vec3 sight = Vec3(ground->x - eye.x, 0, ground->z - eye.z).normalized();
    const Vec3 across = Vec3(sight.z, 0, -sight.x) * bossRadius;
    for (const float side : {0.0f, -1.0f, 1.0f})
        for (const float height : bodyHeights)
            if (isBlocked(eye, *ground + across * side + Vec3::up * height, body, behind)) return std::nullopt;
    // Under the sky: a shop's floor, seen through its door, is no ground to come out on.
    if (Physics::castLine(*ground + Vec3::up * (bossHeight + 0.1f), *ground + Vec3::up * skyHeight,
                          Physics::defaultLayers, Triggers::Ignore))
        return std::nullopt;
    const Vec3 lowest = *ground + Vec3::up * (bossRadius + 0.1f),
               highest = *ground + Vec3::up * (bossHeight - bossRadius);
    if (!Physics::overlapCapsule(lowest, highest, bossRadius, Physics::defaultLayers, Triggers::Ignore).empty())
        return std::nullopt;
    // An overlap test passes by a doorway, which only movers meet; a ball that comes down as a mover over the spot
    // meets one that lies near it.
    static const LayerMask doorways = LayerMask::named({"Doorway"});
    if (Physics::castSphereAsMover(*ground + Vec3::up * (skyHeight + doorwayClearance), doorwayClearance, Vec3::down,
                                   skyHeight, doorways, Triggers::Ignore))
        return std::nullopt;
    if (Navigation::findPath(*ground, feet).status != PathStatus::Complete) return std::nullopt;
    return ground;
}

std::optional<float> AutoPointCreator::viewHeading() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->transform().eulerAngles().y;
}

Ref<CreatePoint> AutoPointCreator::bossPoint() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<Camera> camera = Camera::main();
    if (!player || !camera) return nullptr;

    const Vec3 here = bodyOf(*player).position();
    Vec3 view = camera->transform().forward();
    view = Vec3(view.x, 0, view.z).normalized();
    Ref<CreatePoint> best, farthest;
    float bestAngle = engine::infinity, farthestAway = -1;
    for (int step = 0; step < createPoints.count(); ++step) {
        const Ref<CreatePoint> point = createPoints[(currentIndexPoint + step) % createPoints.count()];
        Vec3 offset = point->transform().position() - here;
        offset.y = 0;
        const float away = offset.length();
        if (away > farthestAway) {
            farthest = point;
            farthestAway = away;
        }
        if (away < bossLeastDistance) continue;
        // Ties, as between the copies of one point, go to the one whose turn comes first.
        if (const float off = angle(offset.normalized(), view); off < bestAngle - 0.01f) {
            best = point;
            bestAngle = off;
        }
    }
    return best ? best : farthest;
}

}  // namespace Quillmark
