#pragma once

#include "engine/Navigation/AreaMask.h"
#include "engine/Navigation/NavigationPath.h"
#include "engine/Scene/Component.h"

namespace engine {

class Walker;

/// The link that an agent has come to, in the direction in which it crosses.
struct LinkCrossing {
    Vec3 start;
    Vec3 end;
};

/// Walks its object to a destination over the navigation mesh, round the other agents.
/// Writing the transform moves the agent. One that is disabled or off the mesh leaves its transform alone and refuses
/// orders without an error; off the mesh it keeps looking for it, and steps on when it comes near.
class NavigationAgent : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    float speed = 3.5f;  ///< Metres a second.
    float acceleration = 8;  ///< Metres a second, each second.
    float turnSpeed = 360;  ///< Degrees a second.
    float stoppingDistance = 0;  ///< Metres short of the destination at which it has arrived.
    bool autoBraking = true;  ///< Slows down ahead of the destination.
    float radius = 0.4f;  ///< The room that it takes among other agents.
    float height = 1.8f;
    float baseOffset = 0;  ///< Metres from the mesh up to the object.
    bool avoidsOthers = true;
    AreaMask areaMask = allAreas;  ///< Where it may walk.
    bool movesTransform = true;  ///< Off: it only plans, from wherever its object is.
    bool turnsTransform = true;  ///< Faces the way it walks.
    bool crossesLinks = true;  ///< Off: it waits at the start of a link for `completeLink`.

    bool isOnMesh() const;
    /// Puts the agent and its object there and drops the path. False when the place is off the mesh.
    bool warp(Vec3 position);

    /// Plans at once, and is cheap to call in every frame. False when there is no path, not even a partial one.
    bool setDestination(Vec3 destination);
    /// The last one that was accepted; the object's position without a path.
    Vec3 destination() const;
    bool hasPath() const;
    /// `Invalid` without a path.
    PathStatus pathStatus() const;
    /// What is left of the path.
    NavigationPath path() const;
    /// Metres along the path; 0 without one.
    float remainingDistance() const;
    void resetPath();
    /// A path from here over the agent's areas, which it does not follow.
    NavigationPath findPath(Vec3 to) const;

    /// A stopped agent brakes and keeps its path.
    bool isStopped() const { return stopped; }
    void setStopped(bool value) { stopped = value; }
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// The velocity that it is steering for, avoidance included.
    Vec3 desiredVelocity() const;

    bool isOnLink() const;
    /// Zeros while not on a link.
    LinkCrossing currentLink() const;
    /// Puts the agent at the end of the link that it is on, to walk on from there.
    void completeLink();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool stopped = false;
    std::unique_ptr<Walker> walker;
};

}  // namespace engine
