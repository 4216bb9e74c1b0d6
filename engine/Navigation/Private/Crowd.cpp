#include "engine/Navigation/Private/Crowd.h"

#include <DetourCommon.h>

#include "engine/Navigation/Private/Coordinates.h"
#include "engine/Navigation/Private/Walker.h"

namespace engine {
namespace {

constexpr float noticeRange = 3;  ///< Metres within which walkers mind each other.
constexpr int mostWalls = 8;
constexpr float shoveRate = 20;  ///< The part of an overlap that is undone in a second.
constexpr float stoppedGive = 0.15f;  ///< How readily a stopped walker is shoved, beside one that walks.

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

float giveOf(const NavigationAgent& agent) {
    return agent.isStopped() ? stoppedGive : 1;
}

}  // namespace

Crowd::Crowd() {
    avoidance.init(mostNeighbours, mostWalls);
}

void Crowd::update(float delta) {
    members.clear();
    for (Walker* walker : walkers) {
        if (!walker->locate()) continue;

        walker->keepPathFresh();
        walker->steer(delta);
        members.push_back({walker, walker->position(), walker->velocity, walker->desiredVelocity});
    }
    findNeighbours();

    for (const Member& member : members) {
        Walker& walker = *member.walker;
        const bool minds = walker.agent.avoidsOthers && !walker.link() && member.neighbourCount > 0;
        if (minds && member.wish != Vec3::zero) walker.desiredVelocity = avoidingVelocity(member);
        walker.advance(minds ? shoveOn(member, delta) : Vec3::zero, delta);
    }
}

void Crowd::Member::meet(Neighbour neighbour) {
    if (neighbourCount < mostNeighbours) {
        nearest[neighbourCount++] = neighbour;
        return;
    }
    Neighbour& farthest = *std::ranges::max_element(nearest, {}, &Neighbour::distance);
    if (neighbour.distance < farthest.distance) farthest = neighbour;
}

void Crowd::findNeighbours() {
    std::ranges::stable_sort(members, {}, [](const Member& member) { return member.position.x; });
    const int count = static_cast<int>(members.size());
    for (int left = 0; left < count; ++left) {
        for (int right = left + 1; right < count; ++right) {
            const Vec3 gap = members[right].position - members[left].position;
            if (gap.x > noticeRange) break;
            if (std::abs(gap.z) > noticeRange || std::abs(gap.y) > members[left].walker->agent.height) continue;

            const float apart = gap.withY(0).length();
            members[left].meet({right, apart});
            members[right].meet({left, apart});
        }
    }
}

Vec3 Crowd::avoidingVelocity(const Member& member) {
    avoidance.reset();
    for (const Neighbour neighbour : member.neighbours()) {
        const Member& other = members[neighbour.member];
        avoidance.addCircle(floats(other.position), other.walker->agent.radius, floats(other.velocity),
                            floats(other.wish));
    }
    const dtLocalBoundary& walls = member.walker->walls(noticeRange);
    for (int index = 0; index < walls.getSegmentCount(); ++index) {
        const float* wall = walls.getSegment(index);
        const bool facesWalker = dtTriArea2D(floats(member.position), wall, wall + 3) >= 0;
        if (facesWalker) avoidance.addSegment(wall, wall + 3);
    }

    Vec3 chosen;
    avoidance.sampleVelocityAdaptive(floats(member.position), member.walker->agent.radius, member.wish.length(),
                                     floats(member.velocity), floats(member.wish), floats(chosen), &sampling);
    return chosen;
}

Vec3 Crowd::shoveOn(const Member& member, float delta) const {
    const NavigationAgent& agent = member.walker->agent;
    Vec3 shove;
    for (const Neighbour neighbour : member.neighbours()) {
        const Member& other = members[neighbour.member];
        const float overlap = agent.radius + other.walker->agent.radius - neighbour.distance;
        if (overlap <= 0) continue;

        Vec3 away = (member.position - other.position).withY(0).normalized();
        if (away == Vec3::zero) away = &member < &other ? Vec3::left : Vec3::right;
        shove += away * overlap * giveOf(agent) / (giveOf(agent) + giveOf(other.walker->agent));
    }
    return shove * clamp01(shoveRate * delta);
}

}  // namespace engine
