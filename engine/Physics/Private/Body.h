#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Physics/Rigidbody.h"

namespace engine::simulation {

struct Coupling;
struct Fixture;

/// A body that nothing moves.
btRigidBody makeImmovableBody();

/// A parent's placement turned around, kept while its children are shown one after another.
struct ParentPlacement {
    const Transform* parent = nullptr;
    std::uint32_t poseVersion = 0;
    Affine inverse;
};

/// The simulation's side of a rigid body. Its frame in Bullet lies at the centre of mass, along the object's axes.
/// It starts a cache line, so that a move touches the fewest.
struct alignas(64) Body {
    explicit Body(Rigidbody& owner) : owner(owner), instanceId(owner.instanceId()), rigid(makeImmovableBody()) {}

    static Body& of(const Rigidbody& rigidbody) { return *rigidbody.state; }

    /// Takes over the pose of the owner's transform, as far as that is not the one which `show` gave it. The
    /// transform is passed by who has it at hand, which spares a look at the owner.
    void followTransform(const Transform& transform);
    /// Takes over the transform's whole pose.
    void jumpToTransform();
    bool transformWasMoved() const;
    /// Writes the pose that lies this far through the last step to the transform. `parentPlacement` is for a walk
    /// over many bodies, which spares each sibling turning the same placement around again.
    void show(float fraction = 1, ParentPlacement* parentPlacement = nullptr);
    /// Bullet's body, brought up to date. Until somebody asks for it, moving a kinematic body does not touch it.
    btRigidBody& solverBody();

    void setDynamic(bool dynamic);
    void invalidateMass();
    void wake();
    void stop();
    void releaseJoints();
    bool isAwake() const { return isDynamic && rigid.isActive(); }
    bool isKeptFromColliding(const Body& other) const;

    Vec3 worldCenter() const { return position + rotation * center; }
    Vec3 velocity() const { return fromBullet(rigid.getLinearVelocity()); }
    Vec3 angularVelocity() const { return fromBullet(rigid.getAngularVelocity()); }
    Vec3 velocityBeforeStepAt(Vec3 point) const { return velocityBefore + cross(spinBefore, point - worldCenter()); }

    /// Of a dynamic body: applies gravity, drag and what was added since the last step.
    void beginStep(float seconds, Vec3 gravity);
    /// Of a dynamic body: moves it at its solved velocity.
    void advance(float seconds);
    /// Of a kinematic body: gives it the velocity that takes it to its target.
    void headForTarget(float seconds);
    void arriveAtTarget();

    // What following and showing the transform read, in the first cache line.
    Vec3 position;
    Quat rotation;
    Vec3 shownPosition;
    Quat shownRotation;
    bool active = false;
    bool isDynamic = false;
    bool solverPoseIsStale = true;
    bool movedInLastStep = false;
    int depth = 0;  ///< In the hierarchy.

    // Where a dynamic body was before its last step. A kinematic body leaves them as they are.
    Vec3 previousPosition;
    Quat previousRotation;
    Rigidbody& owner;
    const int instanceId;  ///< The owner's, at hand for ordering bodies.
    bool massIsStale = true;
    int wheelCount = 0;
    std::vector<Fixture*> fixtures;
    std::vector<Coupling*> couplings;

    Vec3 center;
    Vec3 inertia;
    // Added since the last step.
    Vec3 force;
    Vec3 torque;
    Vec3 impulse;
    Vec3 angularImpulse;
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    Vec3 velocityBefore;
    Vec3 spinBefore;

    btRigidBody rigid;

private:
    void measureMass();
    void applyMass();
    void poseWasWritten();
};

}  // namespace engine::simulation
