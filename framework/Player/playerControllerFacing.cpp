// Facing the camera, strafing and turning.

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float radiansToDegrees = 57.29578f;
/// The extra yaw is a little stronger than the turn of the animation alone.
constexpr float extraRotationBoost = 1.5f;
constexpr float minimumYaw = 0.001f;

}  // namespace

// A wish to face the camera is not enough: free fire can veto it, and so can being in the air when
// the strafe state is ignored there.
bool playerController::hasToLookInCameraDirection() {
    const bool wanted = lookAlwaysInCameraDirection ||
                        (lookInCameraDirectionIfLookingAtTarget && playerCameraManager->isPlayerLookingAtTarget());
    return wanted && lookInCameraDirectionOnFreeFireActive && (playerOnGround || !ignoreStrafeStateOnAirEnabled);
}

// Outside free fire, and with no weapon kept after firing, the answer is true unless the ignore
// flag is set. In those two states it also takes the free-fire option or movement relative to a
// locked camera.
bool playerController::hasToLookInCameraDirectionOnFreeFire() const {
    if (ignoreLookInCameraDirectionOnFreeFireActive) return false;
    return (!usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting) || lookInCameraDirectionOnFreeFire ||
           useRelativeMovementToLockedCamera;
}

// Works the state out from scratch, so a value that updateAnimator cleared lasts only until the
// next call.
void playerController::updateStrafeModeActiveState() {
    const bool facing = (playerIsAiming && lookInCameraDirectionOnFreeFireActive) || lookInCameraDirectionActive;
    strafeModeActive = facing && (playerOnGround || !ignoreStrafeStateOnAirEnabled);
}

// Overwrites the two look settings without saving them; deactivateStrafeMode goes back to the
// separately stored originals.
void playerController::activateStrafeMode() {
    lookAlwaysInCameraDirection = true;
    lookOnlyIfMoving = false;
}

void playerController::deactivateStrafeMode() {
    lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
    lookOnlyIfMoving = originalLookOnlyIfMoving;
}

void playerController::activateOrDeactivateStrafeMode(bool state) {
    if (state)
        activateStrafeMode();
    else
        deactivateStrafeMode();
}

void playerController::setOverrideTurnAmount(float newValue, bool state) {
    overrideTurnAmount = newValue;
    overrideTurnAmountActive = state;
}

// Freezes the camera's forward and right at the moment of switching on, so later camera turns do
// not alter the stored directions. Switching off leaves them in place.
void playerController::setIgnoreCameraDirectionOnMovementState(bool state) {
    if (state) {
        lastForwardDirection = playerCameraTransform->forward();
        lastRigthDirection = mainCameraTransform ? mainCameraTransform->right() : playerCameraTransform->right();
    }
    ignoreCameraDirectionOnMovement = state;
}

// Turn and forward amounts from the movement vector, each physics step.

void playerController::getMoveInput() {
    const Vec3 local = playerTransform->directionToLocal(currentMoveInput);
    // The angle is in radians from the character's forward: 0 straight ahead, about 1.57 to the
    // right, -1.57 to the left and about 3.14 in size behind. Without movement it is 0.
    turnAmount = currentMoveInput != Vec3::zero ? std::atan2(local.x, local.z) : 0.0f;
    // Has to follow the line above, because it replaces the turn just computed.
    if (lockedCameraActive && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d) turnIn2_5dWorld();
    // The length ignores the direction, while local.z counts only the forward part, so a push
    // straight to the side gives 0. The clamp below then limits either one: at walkSpeed 0.5 a
    // full push gives 0.5.
    forwardAmount = useMoveInpuptMagnitedeToForwardAmount ? currentMoveInput.length() : local.z;
    forwardAmount = std::clamp(forwardAmount, -walkSpeed, walkSpeed);
    if (checkQuickMovementTurn180DegreesOnRun) checkQuickTurn();
}

// In a 2.5D zone the character turns in place to face along the scrolling axis, to the side it is pushed.
void playerController::turnIn2_5dWorld() {
    // The flags stay set after the stick is released, so a short push still completes the turn.
    if (horizontalInput > 0) {
        rotatingPlayerIn2_5dToRight = true;
        rotatingPlayerIn2_5dToRLeft = false;
    } else if (horizontalInput < 0) {
        rotatingPlayerIn2_5dToRLeft = true;
        rotatingPlayerIn2_5dToRight = false;
    }
    // A full push of exactly 1 or -1 ends the turn in place and leaves the turn to the angle
    // getMoveInput computed.
    if (std::abs(horizontalInput) == 1) rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
    if (rotatingPlayerIn2_5dToRight || rotatingPlayerIn2_5dToRLeft) {
        const Vec3 side = currentLockedCameraTransform->right() * (rotatingPlayerIn2_5dToRight ? 1.0f : -1.0f);
        const float degrees = signedAngle(playerTransform->forward(), side, playerTransform->up());
        // Above 5 degrees the rest of the angle becomes the turn in radians, so 90 degrees gives
        // about 1.57. Within 5 degrees the turn counts as done, which avoids swinging about the
        // target.
        if (std::abs(degrees) > 5) {
            turnAmount = degrees * 0.017453292f;
        } else {
            turnAmount = 0;
            rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
        }
    }
    // Checked last so that aiming with sideways input, or blocked movement, overrides whatever was
    // set above.
    if ((playerIsAiming && horizontalInput != 0) || !canMove || moveIputPaused) {
        rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
        turnAmount = 0;
    }
    // Down on the stick crouches and up stands again, where the vertical axis moves nothing else.
    // A slide started by the crouch toggle is not ended by the next step's toggle.
    if (crouchVerticalInput2_5dEnabled && !slidindOnThirdPersonActive &&
        (verticalInput < 0 ? !crouching : verticalInput > 0 && crouching))
        crouch();
    if (zeroGravityModeOn || freeFloatingModeOn) movingVertically = rawAxisValues.y != 0;
}

// The quick turn of 180 degrees while running.

void playerController::checkQuickTurn() {
    // Actions block the quick turn for one more second after they end, counted from
    // lastTimeActionActive.
    const bool allowed = !playerIsAiming && !firstPersonActive && playerOnGround && !actionActive &&
                         Time::now() > lastTimeActionActive + 1;
    if (!allowed) {
        // An interrupted turn must drop its flags here; otherwise addExtraRotation would stay
        // paused and the character could no longer turn normally.
        checkingQuickMovementDirectionActive = quickTurnHolding = false;
        pausePlayerTransformExtraRotationActive = activateExtraRotationInQuickTurnMovement = false;
        return;
    }
    updatecheckQuickMovementTurn180DegreesOnRun(playerTransform->directionToLocal(currentMoveInput));
}

// Works in stages: a hard push starts the check, a large change of heading after the delay fires
// the animation, and the hold then keeps normal rotation paused until it ends.
void playerController::updatecheckQuickMovementTurn180DegreesOnRun(Vec3 localMovement) {
    const float now = Time::now();
    const bool rawIdle = rawAxisValues.x == 0 && rawAxisValues.y == 0;
    if (rawIdle) {
        // The raw axes alone do not cancel the check. The processed inputs must also have fallen
        // to 0.1, so flicking the stick through its centre to the other side does not restart the
        // delay.
        if (checkingQuickMovementDirectionActive && std::abs(horizontalInput) <= 0.1f &&
            std::abs(verticalInput) <= 0.1f) {
            checkingQuickMovementDirectionActive = false;
            if (showDebugPrint) Log::debug("Resetting check");
        }
    } else if (!checkingQuickMovementDirectionActive && !quickTurnHolding &&
               (std::abs(horizontalInput) > 0.95f || std::abs(verticalInput) > 0.95f)) {
        lastTimeMovementInputPressed = now;
        checkingQuickMovementDirectionActive = true;
        if (showDebugPrint) Log::debug("Starting to check");
    }

    if (checkingQuickMovementDirectionActive &&
        now > lastTimeMovementInputPressed + minDelayToActivateQuickMovementTurn180OnRun) {
        const float heading = std::atan2(localMovement.x, localMovement.z);
        // The heading is in radians, so 0.95 is about 54 degrees. Full reversals, near 3.14, pass
        // easily, while small corrections do not.
        if (std::abs(heading) > 0.95f) {
            // Direction ID 1 is the case of a walkSpeed of at least 1 without running, and the
            // only one where code helps the animation turn the character. Slower movement uses 0
            // and running uses 2, both without the extra rotation.
            int directionID = 1;
            quickTurnMovementDuration = quickTurnMovementDurationSprinting;
            activateExtraRotationInQuickTurnMovement = true;
            if (walkSpeed < 1) {
                directionID = 0;
                quickTurnMovementDuration = quickTurnMovementDurationWalking;
                activateExtraRotationInQuickTurnMovement = false;
            } else if (running) {
                directionID = 2;
                quickTurnMovementDuration = quickTurnMovementDurationRunning;
                activateExtraRotationInQuickTurnMovement = false;
            }
            if (animator) {
                animator->setInt(quickTurnDirectionIDSpeedID, directionID);
                // A positive heading lies to the character's right, so its sign picks the side.
                animator->setTrigger(heading > 0 ? quickTurnRightDirectionID : quickTurnLeftDirectionID);
            }
            pausePlayerTransformExtraRotationActive = quickTurnHolding = true;
            checkingQuickMovementDirectionActive = false;
            lastTimeQuickTurnActive = now;
            if (showDebugPrint) Log::debug("quick change of direction");
        }
    }

    if (!quickTurnHolding) return;
    const Vec2 raw = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
    const float held = now - lastTimeQuickTurnActive;
    // Letting go of the stick ends the hold early, but not before half the duration: with 0.8
    // seconds, a release counts from 0.4 on. Without a release it lasts the full 0.8.
    if (held > quickTurnMovementDuration || (held > quickTurnMovementDuration * 0.5f && raw == Vec2())) {
        quickTurnHolding = pausePlayerTransformExtraRotationActive = activateExtraRotationInQuickTurnMovement = false;
        lastTimeMovementInputPressed = 0;
        if (showDebugPrint) Log::debug("resume player");
    } else if (activateExtraRotationInQuickTurnMovement && currentMoveInput != Vec3::zero) {
        const Quat target = Quat::lookRotation(currentMoveInput, playerTransform->up());
        playerTransform->setRotation(
            lerp(playerTransform->rotation(), target, quickTurnMovementRotationSpeed * currentFixedUpdateDeltaTime));
    }
}

// Turning in place towards a direction, as an action with movement.

void playerController::rotateCharacterTowardDirection(Ref<Transform> direction, float minRotationAngle,
                                                      float minRotationAmount, float maxRotationAmount) {
    // Has to come first: stopping an earlier turn clears the flags set on the next line and allows
    // movement again.
    stopRotateCharacterTowardDirectionCoroutine();
    applyRootMotionAlwaysActive = actionActiveWithMovement = actionActive = true;
    setCanMoveState(false);
    resetPlayerControllerInput();
    resetOtherInputFields();
    restart(turnRoutine,
            rotateCharacterTowardDirectionRoutine(direction, minRotationAngle, minRotationAmount, maxRotationAmount));
}

Routine playerController::rotateCharacterTowardDirectionRoutine(Ref<Transform> direction, float minRotationAngle,
                                                                float minRotationAmount, float maxRotationAmount) {
    bool reached = false;
    while (!reached) {
        const float difference = signedAngle(playerTransform->forward(), direction->forward(), playerTransform->up());
        if (std::abs(difference) > minRotationAngle) {
            // The angle is in degrees and the turn in radians: 90 degrees is 1.57, cut to 1 by a
            // maximum of 1. Near the target 10 degrees is only 0.17, raised to a minimum of 0.3
            // with its sign kept, so the turn does not fade out before it arrives.
            float amount = std::clamp(difference / radiansToDegrees, -maxRotationAmount, maxRotationAmount);
            if (std::abs(amount) < minRotationAmount) amount = std::copysign(minRotationAmount, amount);
            setOverrideTurnAmount(amount, true);
        } else {
            setOverrideTurnAmount(minRotationAmount > 0 ? minRotationAmount : 0, true);
            setOverrideTurnAmount(0, false);
            reached = true;
        }
        // Waits a frame so that the animation can turn the character before the angle is measured
        // again.
        co_await nextFrame();
    }
    // Gives back the flags and the movement taken at the start.
    stopRotateCharacterTowardDirectionCoroutine();
}

void playerController::stopRotateCharacterTowardDirectionCoroutine() {
    // Read before the flags are cleared. If no turn was running the method returns early, so the
    // call does not allow movement that something else has blocked.
    const bool wasTurning = actionActiveWithMovement && applyRootMotionAlwaysActive;
    turnRoutine.stop();
    if (!wasTurning) return;
    applyRootMotionAlwaysActive = actionActiveWithMovement = actionActive = false;
    lastTimeActionActive = Time::now();
    setCanMoveState(true);
}

// Turning towards the camera, each physics step.

void playerController::lookCameraDirection() {
    const float step = currentFixedUpdateDeltaTime;
    // In physics mode the character takes the camera's whole rotation at once, pitch included.
    // Wall running comes first and leaves the rotation to the external behaviour.
    if (isPlayerInPhysicsMode()) {
        if (wallRunningActive) {
            if (externalControllBehaviorActive) currentExternalControllerBehavior->updateControllerBehavior();
            return;
        }
        if (!characterRotatingToSurface && !pausePlayerRotateToCameraDirectionOnFirstPersonActive)
            playerTransform->setRotation(playerCameraTransform->rotation());
        return;
    }
    if (wallRunningActive) {
        if (externalControllBehaviorActive) currentExternalControllerBehavior->updateControllerBehavior();
        return;
    }

    // On the ground aiming or any of the look flags is enough; in the air only aiming outside free
    // fire is.
    const bool want = (playerOnGround && ((playerIsAiming && lookInCameraDirectionOnFreeFireActive) ||
                                          lookInCameraDirection || lookInCameraDirectionActive)) ||
                      (!playerOnGround && playerIsAiming && !usingFreeFireMode);
    bool facing = want && !ignoreLookInCameraDirection;
    // An external action can allow facing in the air where the rule above refused it, and here
    // free fire counts too.
    if (rotateInCameraDirectionOnAirOnExternalActionActive && !playerOnGround && !want && !ignoreLookInCameraDirection)
        facing = playerIsAiming || usingFreeFireMode;
    // Floating characters are turned by the last block of this method, which also follows the
    // camera's pitch.
    if ((zeroGravityModeOn || freeFloatingModeOn) && !playerOnGround) facing = false;

    if (facing) {
        const Vec3 direction = playerCameraTransform->forward();
        const Vec3 rootForward = playerTransform->forward();
        const Vec3 rootUp = playerTransform->up();
        const float difference = direction == Vec3::zero ? 0.0f : angle(direction, rootForward);
        // Removing the part along the character's up keeps it upright when the camera looks up or
        // down. If the camera looks straight along that axis nothing remains, and the current
        // rotation is kept.
        const Vec3 flat = (direction - project(direction, rootUp)).normalized();
        const Quat target = flat == Vec3::zero ? playerTransform->rotation() : Quat::lookRotation(flat, rootUp);
        Quat rotation = lerp(playerTransform->rotation(), target, aimTurnSpeed * step);
        const bool allowed = !(lookAlwaysInCameraDirection && lookOnlyIfMoving) || playerUsingInput || playerIsAiming;

        // Within the threshold the turn fades to 0 by at most 2 per second. Beyond it the body
        // turns at autoTurnSpeed and the turn grows by 0.06 per degree: a camera 90 degrees to the
        // right adds 5.4, which the clamp in updateAnimator limits.
        if (difference < std::abs(thresholdAngleDifference)) {
            turnAmount = moveTowards(turnAmount, 0.0f, 2 * step);
        } else if (!ignoreCameraDirectionOnStrafeMovement && allowed) {
            rotation = lerp(playerTransform->rotation(), target, autoTurnSpeed * step);
            const Vec3 local = playerTransform->directionToLocal(direction);
            turnAmount += 0.06f * std::atan2(local.x, local.z) * radiansToDegrees;
        }
        // Turning directly to the camera needs no turn animation, so the value built up above is
        // dropped.
        if (rotateDirectlyTowardCameraOnStrafe) turnAmount = 0;
        if (!ignoreCameraDirectionOnStrafeMovement && allowed) playerTransform->setRotation(rotation);
    }

    if ((zeroGravityModeOn || freeFloatingModeOn) && !firstPersonActive && !playerOnGround &&
        !characterRotatingToSurface) {
        if (lockedPlayerMovement == lockedPlayerMovementMode::world2_5d && !playerIsAiming) return;
        // Aiming snaps to the camera so that the aim is exact; otherwise the rotation eases
        // towards it.
        playerTransform->setRotation(playerIsAiming
                                         ? playerCameraTransform->rotation()
                                         : lerp(playerTransform->rotation(), playerCameraTransform->rotation(),
                                                zeroGravityLookCameraSpeed * step));
    }
}

// The yaw added on top of the animation's own turn.

void playerController::addExtraRotation() {
    if (isPlayerInPhysicsMode() || addExtraRotationPaused || wallRunningActive) return;
    // While the character faces the camera, lookCameraDirection sets its rotation, and a yaw added
    // here would pull against it.
    if ((playerIsAiming && lookInCameraDirectionOnFreeFireActive) || lookInCameraDirectionActive) return;

    // Free rotation needs an unlocked camera and is off for a floating character that stands on
    // the ground. The 2.5D mode is allowed separately, since its camera may be locked.
    const bool canRotateOn3dWorld =
        !(lockedCameraActive || (playerOnGround && (freeFloatingModeOn || zeroGravityModeOn)));
    const bool canRotateOn2_5dWorld = lockedPlayerMovement == lockedPlayerMovementMode::world2_5d;
    if (!(canRotateOn3dWorld || canRotateOn2_5dWorld) || pausePlayerTransformExtraRotationActive) return;

    const float step = currentFixedUpdateDeltaTime;
    // The clamp matters because a sprint can double the forward amount to 2. Between 180 standing
    // and 360 moving, an amount of 0.5 gives 270.
    const float speed = std::lerp(stationaryTurnSpeed, movingTurnSpeed, std::clamp(forwardAmount, 0.0f, 1.0f));
    float yaw = 0;
    if (lockedCameraActive) {
        // Tank controls steer by the horizontal axis and the other locked modes by the turn
        // amount. A turn of 1 at speed 180 in a step of 0.02 gives 3.6, and 5.4 with the boost.
        yaw = (useTankControls ? horizontalInput * speed * tankModeRotationSpeed * step : turnAmount * speed * step) *
              extraRotationBoost;
    } else {
        if (playerIsAiming && !useTurnSpeedOnAim) return;
        yaw = turnAmount * speed * step * extraRotationBoost;
    }
    if (ignorePlayerExtraRotationOnAirEnabled && !playerOnGround) yaw = 0;
    // Tiny yaws are skipped, so a character at rest is not rotated each step. The turn goes round
    // the character's own up, which keeps it right on tilted surfaces.
    if (std::abs(yaw) > minimumYaw) playerTransform->rotate(playerTransform->up(), yaw, Space::World);
}

}  // namespace Velmora
