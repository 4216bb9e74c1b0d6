/*
 * Steers a procedural spider body from the rider's axes. Each frame passes the jump state on as
 * the ground-check setting, and each physics step turns the axes into one goal direction that
 * drives both the gait and the turn. Pausing the input stops both paths.
 */
#include "framework/Vehicles/spiderCharacterController.h"

#include "engine/Scene/Scene.h"
#include "framework/Vehicles/spiderControllerInterface.h"

namespace Velmora {

using namespace engine;

void spiderCharacterController::onStart() {
    vehicleController::onStart();
    // The update and the physics step dereference spider without a test, so the component must not
    // run without one.
    if (!spider) setEnabled(false);
}

void spiderCharacterController::onUpdate() {
    vehicleUpdate();
    // The ground check is off while jump is held.
    if (!pauseSpiderInput) spider->setGroundcheck(!jumpInputActive);
}

void spiderCharacterController::onPhysicsStep() {
    if (pauseSpiderInput) return;
    spiderControllerInterface& body = *spider;
    const Vec3 goal = getGoalDirection();
    if (usingBoost)
        body.run(goal);
    else
        body.walk(goal);
    // The camera target's pose is read before the turn and written back after it, so whatever the
    // turn does to it is undone.
    const Quat targetRotation = body.getCamTargetRotation();
    const Vec3 targetPosition = body.getCamTargetPosition();
    body.turn(goal);
    body.setTargetRotation(targetRotation);
    body.setTargetPosition(targetPosition);
}

void spiderCharacterController::inputHoldOrReleaseJump(bool holdingButton) {
    if (driving && !usingGravityControl && isTurnedOn) jumpInputActive = holdingButton;
}

Vec3 spiderCharacterController::getGoalDirection() {
    spiderControllerInterface& body = *spider;
    const Vec3 up = body.transform().up();
    const Vec3 right = body.transform().right();
    axisValues = getPlayerMovementAxis();

    const Transform& cameraTarget = *body.getCameraTarget();
    const auto onGroundPlane = [&](Vec3 direction) {
        return (up.length() > 0 ? projectOnPlane(direction, up) : direction).normalized();
    };
    const Vec3 forwardOnPlane = onGroundPlane(cameraTarget.forward());
    const Vec3 rightOnPlane = onGroundPlane(cameraTarget.right());
    Vec3 move = forwardOnPlane * axisValues.y + rightOnPlane * axisValues.x;

    // The move follows the slope that the spider stands on.
    const float slope = signedAngle(up, body.getGroundNormal(), right);
    move = Quat::angleAxis(slope, right) * move;
    // Diagonal input of (1, 1) is about 1.41 long and is cut to 1, while a half-pushed stick stays
    // at 0.5.
    if (move.length() > 1) move = move.normalized();
    return move;
}

}  // namespace Velmora
