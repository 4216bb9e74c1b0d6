/*
 * A routine begun in `onStart` picks a random pull each period, while every frame swings the
 * object's up direction towards the opposite of that pull.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterGravityPhysicsExample.h"

#include "engine/Physics/ConstantForce.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void CharacterGravityPhysicsExample::onStart() {
    constantForce = getComponent<ConstantForce>();
    start(changePull());
}

Routine CharacterGravityPhysicsExample::changePull() {
    while (true) {
        constantForce->force = GDirections[Random::range(0, int(GDirections.size()))];
        co_await seconds(GUpdatePeriod);
    }
}

bool CharacterGravityPhysicsExample::IgnoreGravity() const {
    // Also true until `onStart` has found the component. A zero pull has no direction to
    // normalise.
    return !constantForce || constantForce->force.length() < 0.1f;
}

void CharacterGravityPhysicsExample::onUpdate() {
    if (IgnoreGravity()) return;
    // With 0.3, a gap of 90 degrees shrinks to 63 after one frame and to 44.1 after two.
    transform().setUp(slerp(transform().up(), -constantForce->force.normalized(), SlerpPower));
}

}  // namespace Fundamentals
