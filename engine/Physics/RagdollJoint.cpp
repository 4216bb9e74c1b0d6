/*
 * Feeds the joint's settings to the solver's rows: a muscle drive or else plain friction, then the
 * twist and swing limits and the anchor.
 */
#include "engine/Physics/RagdollJoint.h"

#include "engine/Physics/Private/JointRows.h"
#include "engine/Physics/Private/QuatLanes.h"

namespace engine {

using namespace simulation;

void RagdollJoint::constrain(JointRows& rows) const {
    // What is solved last is met best, so the anchor comes last.
    if (isOn(muscle)) {
        // Without a target this default goes to the drive and stands for the rest pose.
        Quat target;
        if (targetRotation)
            target = lanes::product(lanes::product(rows.restFrame().inverse(), *targetRotation), rows.frame());
        rows.driveRotation(muscle, target);
    } else {
        // A target speed of 0 makes the motor a brake.
        for (int around = 0; around < 3; ++around) rows.motor(around, 0, friction * rows.ownMass());
    }
    rows.limitAngle(0, lowTwistLimit, highTwistLimit);
    rows.limitSwing(swing1Limit, swing2Limit);
    rows.lockPosition();
}

}  // namespace engine
