/*
 * Turns the joint's settings into rows for the coming step: drives first, then angle limits, then
 * position limits. A changed target wakes the bodies, whereas drives, limits and motions are plain
 * fields that constrain() reads when it runs.
 */
#include "engine/Physics/ConfigurableJoint.h"

#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/JointRows.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

void ConfigurableJoint::onCreate() {
    rotationAtCreation = transform().rotation();
    Joint::onCreate();
}

void ConfigurableJoint::setTargetPosition(Vec3 position) {
    if (!accepts(*this, "target", position.isFinite())) return;
    if (std::exchange(wantedPosition, position) != position) wakeBodies();
}

void ConfigurableJoint::setTargetRotation(Quat rotation) {
    if (!accepts(*this, "target", rotation.isFinite())) return;
    if (std::exchange(wantedRotation, rotation.normalized()) != wantedRotation) wakeBodies();
}

Quat ConfigurableJoint::frame() const {
    // World axes are carried into the object's space by undoing the rotation that onCreate()
    // stored, so they stay fixed to the object however it turns later.
    return configuredInWorldSpace ? rotationAtCreation.inverse() * frameWith(secondaryAxis) : frameWith(secondaryAxis);
}

void ConfigurableJoint::constrain(JointRows& rows) const {
    const JointDrive drives[] = {xDrive, yDrive, zDrive};
    // The target describes the connected side, so the body is driven the opposite way: 0.5 along x
    // becomes -0.5.
    for (int along = 0; along < 3; ++along) rows.drivePosition(along, drives[along], -wantedPosition[along]);
    rows.driveRotation(angularDrive, wantedRotation.inverse());

    const JointMotion turning[] = {angularXMotion, angularYMotion, angularZMotion};
    // Only x has separate bounds; an angularYLimit of 30 allows -30 to 30. A locked axis gets the
    // empty range 0 to 0, and a free one no limit.
    const Vec3 low{lowAngularXLimit, -angularYLimit, -angularZLimit};
    const Vec3 high{highAngularXLimit, angularYLimit, angularZLimit};
    for (int around = 0; around < 3; ++around) {
        if (turning[around] == JointMotion::Locked) rows.limitAngle(around, 0, 0);
        if (turning[around] == JointMotion::Limited) rows.limitAngle(around, low[around], high[around]);
    }

    const JointMotion sliding[] = {xMotion, yMotion, zMotion};
    for (int along = 0; along < 3; ++along) {
        if (sliding[along] == JointMotion::Locked) rows.limitPosition(along, 0, 0);
        if (sliding[along] == JointMotion::Limited) rows.limitPosition(along, -linearLimit, linearLimit);
    }
}

}  // namespace engine
