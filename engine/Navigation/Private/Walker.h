#pragma once

#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

#include <span>

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Navigation/Private/Pathfinder.h"

namespace engine {

/// The moving part of a `NavigationAgent`: where it is on the mesh, and the path that it follows.
class Walker {
    // Each frame reads the tail of the filter and all that follows it up to the walls, but not the costs at the head
    // of the filter: so the filter comes first and the walls last, and the rest shares a few lines of the cache.
    dtQueryFilter filter;
    dtPathCorridor corridor;

public:
    explicit Walker(NavigationAgent& agent);

    NavigationAgent& agent;
    Vec3 velocity;
    Vec3 desiredVelocity;

    /// Catches up with the transform and the mesh. Answers whether it is on the mesh; nothing below is of use
    /// otherwise.
    bool locate();
    /// Forgets its place and its path.
    void leaveMesh();
    Vec3 position() const;

    bool setDestination(Vec3 point);
    void resetPath();
    std::optional<Vec3> destination() const { return goal; }
    PathStatus pathStatus() const { return status; }
    NavigationPath path() const;

    std::optional<LinkCrossing> link() const { return crossing; }
    void completeLink();

    // The steps of a frame, in their order.
    void keepPathFresh();
    /// Sets `desiredVelocity` as if it were alone.
    void steer(float delta);
    /// The walls close by.
    const dtLocalBoundary& walls(float range);
    /// A circle on the ground that the walker does not enter, though it may have been pushed into it.
    struct KeepOut {
        Vec3 center;
        float radius;
    };
    /// `shove` is in metres.
    void advance(Vec3 shove, float delta, std::span<const KeepOut> keepOuts = {});

private:
    /// Whether the polygons that the walls were taken from are still on the mesh and open to the walker.
    bool wallsAreValid();
    Vec3 objectFeet() const;
    bool slideTo(Vec3 feet);
    void stepOnto(Vec3 feet);
    void followObject(Vec3 feet);
    void plan();
    bool stretchPathTo(MeshPoint end);
    void enterLink(dtPolyRef polygon);
    void crossLink(float delta);
    void placeObject(float delta);

    Pathfinder* finder = nullptr;
    /// Which mesh, which bake of its tiles, and which of its areas the walker takes.
    struct MeshState {
        int serial = 0;
        int version = 0;
        unsigned short areas = 0;

        bool operator==(const MeshState&) const = default;
    };
    std::optional<MeshState> wallsFoundValid;  ///< When the walls were last found valid, while they still are.
    int meshSerial = 0;
    int meshVersion = 0;
    bool onMesh = false;
    std::optional<Vec3> knownFeet;  ///< Where the object was when the walker last looked, or put it.
    Vec3 slack;  ///< From the mesh to the object; it wears off, so that stepping onto the mesh is no jump.

    std::optional<Vec3> goal;
    PathStatus status = PathStatus::Invalid;
    Vec3 plannedGoal;
    float plannedAt = 0;
    float tidiedAt = 0;
    bool searchGaveUp = false;
    bool meshChangedSincePlan = false;

    std::optional<LinkCrossing> crossing;
    Vec3 positionOnLink;

    dtLocalBoundary boundary;
};

}  // namespace engine
