/*
 * Leaves only the twist around x open, where spring, motor and optional limits act; swing and
 * position are locked.
 */
#include "engine/Physics/HingeJoint.h"

#include "engine/Physics/Private/JointRows.h"

namespace engine {

using namespace simulation;

float HingeJoint::angle() const {
    return twistOf(turnFromRest());
}

void HingeJoint::constrain(JointRows& rows) const {
    rows.driveTwist(spring, targetAngle);
    rows.motor(0, motorSpeed, motorTorque);
    if (useLimits) rows.limitAngle(0, minAngle, maxAngle);
    rows.limitSwing(0, 0);
    rows.lockPosition();
}

}  // namespace engine
