#pragma once

#include "engine/Physics/Joint.h"

namespace engine {

enum class JointMotion { Locked, Limited, Free };

/// A joint in which each of the six ways to move is locked, limited or free, and can be driven.
class ConfigurableJoint : public Joint {
public:
    Vec3 secondaryAxis = Vec3::up;  ///< The joint's y axis.
    /// The two axes are those of the world in the rest pose, not the object's.
    bool configuredInWorldSpace = false;

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    float linearLimit = 0;  ///< Metres either way along each limited axis.
    float lowAngularXLimit = 0;  ///< Degrees, as are the next three.
    float highAngularXLimit = 0;
    float angularYLimit = 0;
    float angularZLimit = 0;

    JointDrive xDrive;
    JointDrive yDrive;
    JointDrive zDrive;
    JointDrive angularDrive;

    /// The targets say where the connected side should be as this body sees it, in the joint's axes: the body itself
    /// moves and turns by their inverse.
    Vec3 targetPosition() const { return wantedPosition; }
    void setTargetPosition(Vec3 position);
    Quat targetRotation() const { return wantedRotation; }
    void setTargetRotation(Quat rotation);

protected:
    void onCreate() override;
    void constrain(simulation::JointRows& rows) const override;
    Quat frame() const override;

private:
    Vec3 wantedPosition;
    Quat wantedRotation;
    Quat rotationAtCreation;
};

}  // namespace engine
