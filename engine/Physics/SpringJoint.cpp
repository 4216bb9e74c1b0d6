/*
 * Passes the joint's current spring, damper and slack range to the constraint rows.
 */
#include "engine/Physics/SpringJoint.h"

#include "engine/Physics/Private/JointRows.h"

namespace engine {

using namespace simulation;

void SpringJoint::constrain(JointRows& rows) const {
    rows.springDistance({spring, damper}, minDistance, maxDistance);
}

}  // namespace engine
