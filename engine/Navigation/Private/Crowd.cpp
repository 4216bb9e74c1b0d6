/*
 * Moves every walker that is on the mesh through one frame. A first pass lets each plan and steer
 * and takes a snapshot of it; neighbours and bystanders are then found from the snapshots, and a
 * last pass bends the wished velocities and moves the walkers. Since the last pass reads its
 * neighbours from the snapshots, a walker moved early does not change what later ones see.
 * Neighbours are kept as indices into `members`, so that list must be neither sorted nor resized
 * once they are found.
 */
#include "engine/Navigation/Private/Crowd.h"

#include <DetourCommon.h>

#include "engine/Navigation/Private/Coordinates.h"
#include "engine/Navigation/Private/Walker.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float noticeRange = 3;  ///< Metres within which walkers mind each other.
constexpr int mostWalls = 8;
constexpr int mostBystanderCircles = 4;  ///< Those beyond are still kept out of, only not steered round.
constexpr float shoveRate = 20;  ///< The part of an overlap that is undone in a second.
constexpr float stoppedGive = 0.15f;  ///< How readily a stopped walker is shoved, beside one that walks.
/// Metres beyond its own radius within which a walker minds characters that are no walkers.
constexpr float bystanderRange = 1.5f;

constexpr dtObstacleAvoidanceParams sampling{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 2.5f,
                                             .gridSize = 33,
                                             .adaptiveDivs = 5,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

// Weighs how an overlap is shared out. Two walking agents take half each; beside a walking one, a
// stopped one takes 0.15 / 1.15, about 13 %, and the other 87 %.
float giveOf(const NavigationAgent& agent) {
    return agent.isStopped() ? stoppedGive : 1;
}

}  // namespace

Crowd::Crowd() {
    // Room for 10 circles and 8 walls. The query drops what exceeds its room, and as neighbours
    // are added first and number at most 6, bystanders always have 4 places left.
    avoidance.init(mostNeighbours + mostBystanderCircles, mostWalls);
}

void Crowd::update(float delta) {
    members.clear();
    for (Walker* walker : walkers) {
        // One off the mesh is left out of this frame altogether, but is asked again in the next.
        if (!walker->locate()) continue;

        walker->keepPathFresh();
        walker->steer(delta);
        members.push_back({walker, walker->position(), walker->velocity, walker->desiredVelocity});
    }
    // Neighbours come first, because `findBystanders` reads their count to tell whether a standing
    // walker may be shoved.
    findNeighbours();
    for (Member& member : members) findBystanders(member);

    std::vector<Walker::KeepOut> keepOuts;
    for (const Member& member : members) {
        Walker& walker = *member.walker;
        // One that minds nobody keeps the velocity that `steer` gave it and is not shoved.
        // Bystanders still block it below, even with `avoidsOthers` off.
        const bool minds =
            walker.agent.avoidsOthers && !walker.link() && (member.neighbourCount > 0 || !member.bystanders.empty());
        if (minds && member.wish != Vec3::zero) walker.desiredVelocity = avoidingVelocity(member);
        keepOuts.clear();
        // Kept out of a bystander by the walker's body, not by the wider room that it keeps from other walkers: that
        // room held it short of the only way past one who stands in a doorway, which bends nearer him.
        float body = walker.agent.radius;
        if (const Ref<CharacterController> own = walker.agent.getComponent<CharacterController>()) {
            const Vec3 scale = own->transform().worldScale();
            // Takes the smaller of the two radii. An agent of 0.5 with a controller of 0.3 at
            // scale 1 counts as 0.3, so a bystander of 0.4 keeps its middle 0.7 m away.
            body = std::min(body, own->radius() * std::max(std::abs(scale.x), std::abs(scale.z)));
        }
        for (const Bystander& bystander : member.bystanders)
            keepOuts.push_back({bystander.position, bystander.radius + body});
        walker.advance(minds ? shoveOn(member, delta) : Vec3::zero, delta, keepOuts);
    }
}

void Crowd::findBystanders(Member& member) const {
    member.bystanders.clear();
    // One that neither walks nor is shoved stays out of the way where it is.
    const bool goes = member.wish != Vec3::zero || member.velocity != Vec3::zero || member.neighbourCount > 0;
    if (!goes || member.walker->link()) return;

    const NavigationAgent& agent = member.walker->agent;
    const Vec3 middle = member.position + Vec3::up * (agent.height / 2);
    for (const Ref<Collider>& collider :
         Physics::overlapSphere(middle, agent.radius + bystanderRange, LayerMask::all, Triggers::Ignore)) {
        const Ref<CharacterController> character = collider.as<CharacterController>();
        // A controller on the agent's own object or below it is its own body, not a bystander.
        if (!character || character->transform().isWithin(agent.transform())) continue;
        // Walkers mind each other through the crowd already.
        const Ref<NavigationAgent> walker = character->getComponent<NavigationAgent>();
        if (walker && walker->isActiveAndEnabled()) continue;

        const Transform& place = character->transform();
        const Vec3 scale = place.worldScale();
        const float height = character->height() * std::abs(scale.y);
        const float radius = character->radius() * std::max(std::abs(scale.x), std::abs(scale.z));
        const Vec3 feet = place.pointToWorld(character->center()) - Vec3::up * (height / 2);
        // The sphere also catches characters on other floors. For a walker 1.8 m high at height 0,
        // one whose feet are at 2 or whose head is at -0.1 is passed over.
        if (feet.y > member.position.y + agent.height || feet.y + height < member.position.y) continue;
        member.bystanders.push_back({feet, character->velocity(), radius});
    }
}

// Keeps the nearest few in no order. Once the array is full, a newcomer replaces the farthest
// entry, and only if it is nearer than that one.
void Crowd::Member::meet(Neighbour neighbour) {
    if (neighbourCount < mostNeighbours) {
        nearest[neighbourCount++] = neighbour;
        return;
    }
    Neighbour& farthest = *std::ranges::max_element(nearest, {}, &Neighbour::distance);
    if (neighbour.distance < farthest.distance) farthest = neighbour;
}

// Sorting by x lets each walker look only at those to its right until one is too far. With walkers
// at x = 0, 2 and 3.5, the first meets the second and stops at the third; the second still meets
// the third, 1.5 m on. Each pair is visited once and entered on both sides.
void Crowd::findNeighbours() {
    std::ranges::stable_sort(members, {}, [](const Member& member) { return member.position.x; });
    const int count = static_cast<int>(members.size());
    for (int left = 0; left < count; ++left) {
        for (int right = left + 1; right < count; ++right) {
            const Vec3 gap = members[right].position - members[left].position;
            // In sorted order every later gap in x is at least as wide, so the search can end
            // here; a gap in z or y says nothing about the rest.
            if (gap.x > noticeRange) break;
            if (std::abs(gap.z) > noticeRange || std::abs(gap.y) > members[left].walker->agent.height) continue;

            const float apart = gap.withY(0).length();
            members[left].meet({right, apart});
            members[right].meet({left, apart});
        }
    }
}

Vec3 Crowd::avoidingVelocity(const Member& member) {
    // One query serves all walkers in turn, so what the last one added has to go first.
    avoidance.reset();
    for (const Neighbour neighbour : member.neighbours()) {
        const Member& other = members[neighbour.member];
        avoidance.addCircle(floats(other.position), other.walker->agent.radius, floats(other.velocity),
                            floats(other.wish));
    }
    // One that the walker is heading for is met, not gone round.
    const std::optional<Vec3> goal = member.walker->destination();
    // With a bystander of radius 0.4, a goal within 1.9 m of him takes him out of the steering,
    // else the walker would circle him and never arrive. `advance` is still given him as a place
    // to keep out of.
    for (const Bystander& bystander : member.bystanders)
        if (!goal || (*goal - bystander.position).withY(0).length() > bystander.radius + bystanderRange)
            avoidance.addCircle(floats(bystander.position), bystander.radius, floats(bystander.velocity),
                                floats(bystander.velocity));
    const dtLocalBoundary& walls = member.walker->walls(noticeRange);
    for (int index = 0; index < walls.getSegmentCount(); ++index) {
        const float* wall = walls.getSegment(index);
        // The sign of the area tells on which side of the wall the walker stands; walls seen from
        // behind are left out.
        const bool facesWalker = dtTriArea2D(floats(member.position), wall, wall + 3) >= 0;
        if (facesWalker) avoidance.addSegment(wall, wall + 3);
    }

    Vec3 chosen;
    // The wish's length is the top speed for the samples, so avoidance can slow or turn the walker
    // but not hurry it.
    avoidance.sampleVelocityAdaptive(floats(member.position), member.walker->agent.radius, member.wish.length(),
                                     floats(member.velocity), floats(member.wish), floats(chosen), &sampling);
    return chosen;
}

// Undoes part of each overlap. Two walking agents of radius 0.4 that stand 0.6 m apart overlap by
// 0.2 and take 0.1 each; at 60 frames a second a third of that, about 0.03 m, is applied in one
// frame.
Vec3 Crowd::shoveOn(const Member& member, float delta) const {
    const NavigationAgent& agent = member.walker->agent;
    Vec3 shove;
    for (const Neighbour neighbour : member.neighbours()) {
        const Member& other = members[neighbour.member];
        const float overlap = agent.radius + other.walker->agent.radius - neighbour.distance;
        if (overlap <= 0) continue;

        Vec3 away = (member.position - other.position).withY(0).normalized();
        // Two at the very same spot have no direction apart. Both are elements of `members`, so
        // comparing their addresses gives them opposite sides.
        if (away == Vec3::zero) away = &member < &other ? Vec3::left : Vec3::right;
        shove += away * overlap * giveOf(agent) / (giveOf(agent) + giveOf(other.walker->agent));
    }
    // The clamp matters in frames longer than 0.05 s, where the rate would otherwise push the pair
    // further than the overlap.
    return shove * clamp01(shoveRate * delta);
}

}  // namespace engine
