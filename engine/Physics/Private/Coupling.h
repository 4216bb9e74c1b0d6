#pragma once

#include "engine/Physics/Private/JointRows.h"

namespace engine::simulation {

struct Body;

/// The simulation's side of a joint.
struct Coupling {
    explicit Coupling(Joint& joint) : joint(joint) {}

    /// Ties it to the joint's bodies as they are now named.
    void attach();
    void detach();
    /// The link for the coming step, if the joint holds anything. Only for one that has a dynamic body.
    Link* prepare(float seconds);
    /// After solving.
    bool isOverloaded() const;
    /// After the bodies have moved: puts the own one back if it has been torn too far away.
    void mendTear();
    Vec3 force() const;
    Vec3 torque() const;
    void wakeBodies() const;

    Joint& joint;
    Body* own = nullptr;
    Body* connected = nullptr;  ///< Null for the world.

private:
    Vec3 ownAnchor() const;
    Vec3 connectedAnchor() const;
    /// `frame` is the joint's, and `restFrame` the one that the connected body holds it in.
    JointEnd ownEnd(Quat frame) const;
    JointEnd connectedEnd(Quat restFrame) const;
    void refreshPairs() const;

    std::unique_ptr<Link> link;
    JointEnd lastConnectedEnd;
    JointEnd lastOwnEnd;
    float lastStep = 1;
    bool hasComplained = false;
};

}  // namespace engine::simulation
