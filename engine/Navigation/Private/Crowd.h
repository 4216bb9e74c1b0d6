#pragma once

#include <DetourObstacleAvoidance.h>

#include <span>
#include <vector>

#include "engine/Core/List.h"
#include "engine/Core/Vec3.h"

namespace engine {

class Walker;

/// Moves the walkers through a frame, and keeps them out of each other's way.
/// It is made from the crowd library's pieces, since its own manager plans late and takes every link unasked.
class Crowd {
public:
    Crowd();

    void add(Walker& walker) { walkers.add(&walker); }
    void remove(Walker& walker) { walkers.remove(&walker); }
    void update(float delta);

private:
    static constexpr int mostNeighbours = 6;

    struct Neighbour {
        int member;
        float distance;
    };
    /// A character that is no walker, such as the player: walkers go round it and never into it.
    struct Bystander {
        Vec3 position;  ///< Of its feet.
        Vec3 velocity;
        float radius;
    };
    /// A walker as it was at the start of the frame.
    struct Member {
        Walker* walker;
        Vec3 position;
        Vec3 velocity;
        Vec3 wish;
        std::array<Neighbour, mostNeighbours> nearest;
        int neighbourCount = 0;
        std::vector<Bystander> bystanders;

        std::span<const Neighbour> neighbours() const { return std::span(nearest).first(neighbourCount); }
        void meet(Neighbour neighbour);
    };

    void findNeighbours();
    void findBystanders(Member& member) const;
    Vec3 avoidingVelocity(const Member& member);
    Vec3 shoveOn(const Member& member, float delta) const;

    List<Walker*> walkers;
    std::vector<Member> members;
    dtObstacleAvoidanceQuery avoidance;
};

}  // namespace engine
