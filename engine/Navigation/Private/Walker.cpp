/*
 * Keeps an agent's place on a Detour mesh in a path corridor and moves the object along it.
 * `locate` has to come first: it fetches the pathfinder that planning and steering use, and takes
 * in moves of the object and changes of the mesh. `keepPathFresh` and `steer` then settle the
 * desired velocity, and `advance` turns it into movement and writes the transform. A plan replaces
 * the whole corridor, while sliding and stretching shift its ends. During a link the corridor
 * already stands at the far side, so `positionOnLink` tells the place instead.
 */
#include "engine/Navigation/Private/Walker.h"

#include "engine/Navigation/Private/Coordinates.h"
#include "engine/Navigation/Private/NavigationWorld.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr Vec3 stepOnReach{1.5f, 1.6f, 1.5f};  ///< How far off the mesh an object may be.
constexpr float longestSlide = 2;  ///< Metres; an object that was moved farther is looked up afresh.
// Flat metres that a slide may end away from the object before it counts as blocked.
constexpr float slideError = 0.5f;
constexpr float slackSpeed = 3;  ///< Metres a second.
constexpr float longestStretch = 1;  ///< Metres that a destination may move without a new search.
constexpr float replanInterval = 1;  ///< Seconds between searches for a goal that was out of reach.
constexpr float tidyInterval = 0.5f;  ///< Seconds between searches for short cuts.
constexpr float shortCutRange = 12;
constexpr float arrivalTolerance = 0.05f;
constexpr float linkRange = 0.5f;  ///< Metres beyond its radius from which an agent takes a link.
constexpr float linkLeash = 3;  ///< Metres that an object may stray from a link.
constexpr float slowestTurningSpeed = 0.2f;

/// The next few turns of a path.
struct Lookahead {
    static constexpr int most = 3;

    // The three arrays run in parallel; entries from `count` on are not filled.
    std::array<Vec3, most> corners;
    std::array<unsigned char, most> flags;
    std::array<dtPolyRef, most> polygons;
    int count = 0;

    bool endsWith(unsigned char flag) const { return count > 0 && (flags[count - 1] & flag) != 0; }
    float lengthFrom(Vec3 start) const {
        float length = 0;
        // The exchange hands over the previous corner while `start` moves on to this one: from (0,
        // 0) over (3, 0) to (3, 4) it adds 3 and 4.
        for (int index = 0; index < count; ++index)
            length += flatDistance(std::exchange(start, corners[index]), corners[index]);
        return length;
    }
};

}  // namespace

Walker::Walker(NavigationAgent& agent) : agent(agent) {
    // Detour wants a path strictly shorter than the corridor's capacity, so a route of
    // `longestRoute` polygons needs one slot more.
    corridor.init(Pathfinder::longestRoute + 1);
}

bool Walker::locate() {
    NavigationWorld& world = NavigationWorld::get();
    finder = agent.isActiveAndEnabled() ? world.pathfinder() : nullptr;
    // Another serial drops place and path altogether, whereas another version, below, keeps them
    // as long as every polygon of the corridor is still valid.
    if (!finder || meshSerial != world.meshSerial()) leaveMesh();
    if (!finder) return false;

    meshSerial = world.meshSerial();
    filter.setIncludeFlags(static_cast<unsigned short>(agent.areaMask));
    const Vec3 feet = objectFeet();
    if (std::exchange(meshVersion, world.meshVersion()) != world.meshVersion()) {
        meshChangedSincePlan = true;
        if (!onMesh || !corridor.isValid(corridor.getPathCount(), &finder->query(), &filter)) stepOnto(feet);
    }
    // After `leaveMesh` the known feet are empty and so differ from any position, which forces a
    // fresh lookup. `stepOnto` records the feet even when it finds nothing, so an object that
    // rests off the mesh is not looked up again each frame.
    if (knownFeet != feet) followObject(feet);
    return onMesh;
}

void Walker::leaveMesh() {
    onMesh = false;
    knownFeet.reset();
    crossing.reset();
    goal.reset();
    status = PathStatus::Invalid;
    velocity = desiredVelocity = slack = {};
}

Vec3 Walker::position() const {
    return crossing ? positionOnLink : toVec3(corridor.getPos());
}

Vec3 Walker::objectFeet() const {
    return agent.transform().position() - Vec3::up * agent.baseOffset;
}

void Walker::followObject(Vec3 feet) {
    knownFeet = feet;
    // On a link 4 m long the object may be up to 7 m from its end; beyond that the link is given
    // up and the mesh searched.
    if (crossing && distance(feet, crossing->end) < distance(crossing->start, crossing->end) + linkLeash)
        positionOnLink = feet;
    else if (crossing || !onMesh || !slideTo(feet))
        stepOnto(feet);
    slack = feet - position();
}

bool Walker::slideTo(Vec3 feet) {
    if (distance(position(), feet) > longestSlide) return false;

    // The move follows the surface and stops at its edges, so only the distance left afterwards
    // tells whether the object was reached or stands behind a wall or on another floor.
    corridor.movePosition(floats(feet), &finder->query(), &filter);
    return flatDistance(position(), feet) < slideError && std::abs(position().y - feet.y) < stepOnReach.y;
}

void Walker::stepOnto(Vec3 feet) {
    const std::optional<MeshPoint> place = finder->nearest(feet, stepOnReach, filter);
    if (!place) leaveMesh();
    // Has to follow `leaveMesh`, which clears the known feet.
    knownFeet = feet;
    if (!place) return;

    onMesh = true;
    crossing.reset();
    slack = feet - place->position;
    // This shrinks the corridor to a single polygon, so a goal needs a new plan at the end. The
    // walls and the note of their validity are dropped together, or the old note would vouch for
    // an empty boundary.
    corridor.reset(place->polygon, floats(place->position));
    boundary.reset();
    wallsFoundValid.reset();
    if (goal) plan();
}

// Needs a `locate` that answered true, as it uses the finder unchecked. False means that there is
// no goal any more, not that the old one was kept.
bool Walker::setDestination(Vec3 point) {
    if (goal == point) return true;

    const std::optional<MeshPoint> end = finder->nearestEnd(point, filter);
    if (!end) {
        resetPath();
        return false;
    }
    goal = point;
    // A goal that creeps about near an unreachable place does not search on each call. The
    // distance counts from the goal last planned for, so small shifts add up: two of 1.5 m the
    // same way make 3 m, and that plans. Until then `keepPathFresh` sees the difference and
    // searches later.
    const bool waitsForReplan = status == PathStatus::Partial && distance(point, plannedGoal) < longestSlide;
    if (!waitsForReplan && !stretchPathTo(*end)) plan();
    return goal.has_value();
}

bool Walker::stretchPathTo(MeshPoint end) {
    if (status != PathStatus::Complete || distance(toVec3(corridor.getTarget()), end.position) > longestStretch)
        return false;

    corridor.moveTargetPosition(floats(end.position), &finder->query(), &filter);
    // The target too slides along the surface and may be held up at an edge; then the path does
    // not lead to the new end and the caller plans instead.
    const Vec3 reached = toVec3(corridor.getTarget());
    return flatDistance(reached, end.position) < arrivalTolerance &&
           std::abs(reached.y - end.position.y) < longestStretch;
}

void Walker::plan() {
    const MeshPoint start{corridor.getFirstPoly(), toVec3(corridor.getPos())};
    const std::optional<MeshPoint> end = finder->nearestEnd(*goal, filter);
    const Route route = end ? finder->findRoute(start, *end, filter, Pathfinder::Effort::Rationed) : Route{};
    if (route.status == PathStatus::Invalid) return resetPath();

    // The route starts at the corridor's own first polygon, so the position within it stays good.
    // Its end may lie short of the goal when the status is partial.
    corridor.setCorridor(floats(route.end), route.polygons.data(), static_cast<int>(route.polygons.size()));
    status = route.status;
    searchGaveUp = route.gaveUp;
    meshChangedSincePlan = false;
    plannedGoal = *goal;
    plannedAt = tidiedAt = Time::now();
}

void Walker::resetPath() {
    goal.reset();
    status = PathStatus::Invalid;
    desiredVelocity = {};
    if (onMesh) corridor.reset(corridor.getFirstPoly(), floats(toVec3(corridor.getPos())));
}

NavigationPath Walker::path() const {
    if (!goal) return {};

    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    NavigationPath path{status, finder->cornersOf(polygons, toVec3(corridor.getPos()), toVec3(corridor.getTarget()))};
    // The corridor's corners begin at the far side of the link, so the walker's real place goes in
    // front.
    if (crossing) path.corners.insertAt(0, positionOnLink);
    return path;
}

void Walker::keepPathFresh() {
    if (!goal || crossing) return;

    if (status == PathStatus::Partial && finder->hasRation()) {
        const bool mayHaveOpened = meshChangedSincePlan || *goal != plannedGoal;
        // A search that gave up goes on as soon as there is ration. One that ended partial for
        // good is repeated only if the mesh or the goal has changed, and then no more than once in
        // `replanInterval`.
        if (searchGaveUp || (mayHaveOpened && Time::now() - plannedAt > replanInterval)) return plan();
    }
    if (Time::now() - tidiedAt > tidyInterval) {
        tidiedAt = Time::now();
        corridor.optimizePathTopology(&finder->query(), &filter);
    }
}

void Walker::steer(float delta) {
    desiredVelocity = {};
    if (agent.isStopped()) return;
    if (crossing) desiredVelocity = (crossing->end - positionOnLink).withY(0).normalized() * agent.speed;
    if (crossing || !goal) return;

    Lookahead ahead;
    ahead.count = corridor.findCorners(floats(ahead.corners[0]), ahead.flags.data(), ahead.polygons.data(),
                                       Lookahead::most, &finder->query(), &filter);
    if (ahead.count == 0) return;

    const float length = ahead.lengthFrom(position());
    // The corridor lists no corners beyond a link, so a link can only be the last one. With a
    // radius of 0.5 it is taken from less than 1 m of path away.
    if (ahead.endsWith(DT_STRAIGHTPATH_OFFMESH_CONNECTION) && length < agent.radius + linkRange)
        return enterLink(ahead.polygons[ahead.count - 1]);
    if (ahead.count > 1)
        corridor.optimizePathVisibility(floats(ahead.corners[1]), shortCutRange, &finder->query(), &filter);

    float speed = agent.speed;
    if (ahead.endsWith(DT_STRAIGHTPATH_END)) {
        const float left = length - agent.stoppingDistance;
        // Leaving here keeps the desired velocity at zero, and the root below gets a positive
        // number.
        if (left < arrivalTolerance) return;

        // Stopping from speed v takes v² / 2a. At acceleration 8 with 2 m left the speed is 4,
        // which stops within 1 m, half of what is left. Without braking the cap merely keeps a
        // frame from overshooting.
        speed = std::min(speed, agent.autoBraking ? std::sqrt(agent.acceleration * left) : left / delta);
    }
    desiredVelocity = (ahead.corners[0] - position()).withY(0).normalized() * speed;
}

const dtLocalBoundary& Walker::walls(float range) {
    // With a range of 4 the walls are gathered again once the walker is over 1 m from where they
    // were last taken.
    const bool hasMovedOn = flatDistance(position(), toVec3(boundary.getCenter())) > range / 4;
    if (hasMovedOn || !wallsAreValid()) {
        boundary.update(corridor.getFirstPoly(), corridor.getPos(), range, &finder->query(), &filter);
        wallsFoundValid.reset();
    }
    return boundary;
}

bool Walker::wallsAreValid() {
    // Whether the polygons are still there and open to the walker changes only with the mesh or with its areas.
    const NavigationWorld& world = NavigationWorld::get();
    const MeshState now{world.meshSerial(), world.meshVersion(), filter.getIncludeFlags()};
    if (wallsFoundValid == now) return true;
    if (!boundary.isValid(&finder->query(), &filter)) return false;
    wallsFoundValid = now;
    return true;
}

void Walker::enterLink(dtPolyRef polygon) {
    // Read before the corridor crosses, since that puts its position at the far end of the link.
    const Vec3 here = position();
    std::array<dtPolyRef, 2> ends;
    LinkCrossing link;
    if (!corridor.moveOverOffmeshConnection(polygon, ends.data(), floats(link.start), floats(link.end),
                                            &finder->query()))
        return plan();

    crossing = link;
    positionOnLink = here;
    desiredVelocity = (link.end - here).withY(0).normalized() * agent.speed;
}

void Walker::crossLink(float delta) {
    const bool moves = agent.crossesLinks && !agent.isStopped();
    velocity = moves ? desiredVelocity : Vec3::zero;
    // When something else moves the object, or it is halted, `positionOnLink` changes only through
    // `followObject`. An exact hit on the end cannot be expected then, so coming within the
    // radius, height aside, ends the link.
    if (!moves || !agent.movesTransform) {
        if (flatDistance(positionOnLink, crossing->end) < agent.radius) crossing.reset();
        return;
    }
    positionOnLink = moveTowards(positionOnLink, crossing->end, agent.speed * delta);
    if (positionOnLink == crossing->end) crossing.reset();
}

void Walker::completeLink() {
    if (!crossing) return;

    // Without a crossing `position` answers the corridor's place at the far end, and with no slack
    // the object lands there at once. A delta of 0 leaves its rotation alone.
    crossing.reset();
    slack = {};
    placeObject(0);
}

void Walker::advance(Vec3 shove, float delta, std::span<const KeepOut> keepOuts) {
    if (crossing) {
        crossLink(delta);
    } else {
        velocity = moveTowards(velocity, desiredVelocity, agent.acceleration * delta);
        // The shove shifts this frame's movement only and never enters the velocity.
        Vec3 movement = velocity * delta + shove;
        for (const KeepOut& keepOut : keepOuts) {
            // Measured with the pushes of earlier circles included. In a circle of radius 1, a gap
            // of 0.7 adds 0.3 outwards.
            const Vec3 gap = (position() + movement - keepOut.center).withY(0);
            const float inside = keepOut.radius - gap.length();
            if (inside <= 0) continue;
            // Straight at the centre it steps back the way that it came.
            const Vec3 away = gap.normalized() != Vec3::zero ? gap.normalized() : -velocity.withY(0).normalized();
            movement += away * inside;
            // Takes away only the part of the velocity that points inwards; motion along or out of
            // the circle stays.
            velocity -= away * std::min(0.0f, dot(velocity, away));
        }
        if (agent.movesTransform && movement != Vec3::zero)
            corridor.movePosition(floats(position() + movement), &finder->query(), &filter);
    }
    placeObject(delta);
}

void Walker::placeObject(float delta) {
    Transform& transform = agent.transform();
    if (agent.turnsTransform && velocity.length() > slowestTurningSpeed)
        transform.setRotation(
            rotateTowards(transform.rotation(), Quat::lookRotation(velocity), agent.turnSpeed * delta));
    if (!agent.movesTransform) return;

    // An offset of 0.6 m is gone after 0.2 s.
    slack = moveTowards(slack, Vec3::zero, slackSpeed * delta);
    if (knownFeet == position() + slack) return;

    transform.setPosition(position() + slack + Vec3::up * agent.baseOffset);
    // Read back from the transform, so that the next `locate` compares like with like and does not
    // take this move for one from outside.
    knownFeet = objectFeet();
}

}  // namespace engine
