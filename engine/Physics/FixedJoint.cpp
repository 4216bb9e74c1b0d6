/*
 * Holds the weld with a locked position and a zero-width angle limit around each axis.
 */
#include "engine/Physics/FixedJoint.h"

#include "engine/Physics/Private/JointRows.h"

namespace engine {

using namespace simulation;

void FixedJoint::constrain(JointRows& rows) const {
    rows.lockPosition();
    for (int around = 0; around < 3; ++around) rows.limitAngle(around, 0, 0);
}

}  // namespace engine
