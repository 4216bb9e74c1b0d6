// Animator parameters, root motion and the animator's speed.

#include "engine/Animation/Animator.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Damping value given to the animator with the movement, mode and ID floats, so a change such as 0
// to 1 is eased over several steps and the blend does not snap.
constexpr float modeDamping = 0.1f;
/// Seconds after a landing during which a character without root motion stands still.
constexpr float noRootPauseAfterLanding = 0.2f;

}  // namespace

// Turns the configurable parameter names into IDs. The parameter writes below go through these
// fields, so this has to run before the first of them, and again if a name is changed.
void playerController::initilizeAnimatorIDValues() {
    forwardAnimatorID = nameId(forwardAnimatorName);
    turnAnimatorID = nameId(turnAnimatorName);
    horizontalAnimatorID = nameId(horizontalAnimatorName);
    verticalAnimatorID = nameId(verticalAnimatorName);
    horizontalStrafeAnimatorID = nameId(horizontalStrafeAnimatorName);
    verticalStrafeAnimatorID = nameId(verticalStrafeAnimatorName);
    onGroundAnimatorID = nameId(onGroundAnimatorName);
    crouchAnimatorID = nameId(crouchAnimatorName);
    movingAnimatorID = nameId(movingAnimatorName);
    jumpAnimatorID = nameId(jumpAnimatorName);
    jumpLegAnimatorID = nameId(jumpLegAnimatorName);
    strafeModeActiveAnimatorID = nameId(strafeModeActiveAnimatorName);
    movementInputActiveAnimatorID = nameId(movementInputActiveAnimatorName);
    movementRelativeToCameraAnimatorID = nameId(movementRelativeToCameraAnimatorName);
    movementIDAnimatorID = nameId(movementIDAnimatorName);
    playerModeIDAnimatorID = nameId(playerModeIDAnimatorName);
    movementSpeedAnimatorID = nameId(movementSpeedAnimatorName);
    lastTimeInputPressedAnimatorID = nameId(lastTimeInputPressedAnimatorName);
    carryingWeaponAnimatorID = nameId(carryingWeaponAnimatorName);
    aimingModeActiveAnimatorID = nameId(aimingModeActiveAnimatorName);
    playerStatusIDAnimatorID = nameId(playerStatusIDAnimatorName);
    idleIDAnimatorID = nameId(idleIDAnimatorName);
    strafeIDAnimatorID = nameId(strafeIDAnimatorName);
    crouchIDAnimatorID = nameId(crouchIDAnimatorName);
    airIDAnimatorID = nameId(airIDAnimatorName);
    airSpeedAnimatorID = nameId(airSpeedAnimatorName);
    quickTurnRightDirectionID = nameId(quickTurnRightDirectionName);
    quickTurnLeftDirectionID = nameId(quickTurnLeftDirectionName);
    quickTurnDirectionIDSpeedID = nameId(quickTurnDirectionIDSpeedName);
    shieldActiveAnimatorID = nameId(shieldActiveAnimatorName);
    inputAmountID = nameId(inputAmountName);
    useStrafeLandingID = nameId(useStrafeLandingName);
    weaponIDAnimatorID = nameId(weaponIDAnimatorName);
}

// Sends a bool only when it differs from the last one sent, which the caller keeps in the member
// passed as previous. Code that writes the same parameter directly has to update that member as
// well; otherwise a later call can see no difference and skip a write that is needed.
void playerController::writeBoolOnChange(int id, bool value, bool& previous) {
    if (value == previous) return;
    previous = value;
    animator->setBool(id, value);
}

// Writes without comparing, then brings the mirror into line so that updateAnimator does not take
// its next value for an unchanged one. With a custom body in use neither the parameter nor the
// mirror is touched.
void playerController::setOnGroundAnimatorIDValue(bool state) {
    if (customCharacterControllerActive || !animator) return;
    animator->setBool(onGroundAnimatorID, state);
    previousOnGroundAnimatorValue = state;
}

// The animator pass, each physics step in animator mode.

void playerController::updateAnimator() {
    if (!animator) return;
    const float step = currentFixedUpdateDeltaTime;

    // Root motion normally needs the ground. The always-active flag, which
    // rotateCharacterTowardDirection sets for its turn, keeps it on in the air too.
    const bool rootMotion = applyRootMotionAlwaysActive || (useRootMotionActive && playerOnGround);
    if (rootMotion != currentApplyRootMotionValue) {
        currentApplyRootMotionValue = rootMotion;
        animator->applyRootMotion = rootMotion;
    }
    // Read back from the animator, not copied from the local value, so it also reflects a change
    // made elsewhere since the last switch.
    rootMotionCurrentlyActive = animator->applyRootMotion;

    // getMoveInput limits the amount to walkSpeed, so at a walkSpeed of 1 a sprint reaches 2. The
    // doubling relies on that method setting the amount afresh: a second pass without it would
    // turn 2 into 4. It comes before the custom body branch so that a body receives the doubled
    // value.
    if (running && isSprintEnabled()) forwardAmount *= 2;

    if (customCharacterControllerActive) {
        // A body takes only the values it asks for; a ridden one is fed the rest by its rider.
        customCharacterControllerBase& body = *currentCustomCharacterControllerBase;
        if (body.updateForwardAmountInputValueFromPlayerController) body.updateForwardAmountInputValue(forwardAmount);
        if (body.updateTurnAmountInputValueFromPlayerController) body.updateTurnAmountInputValue(turnAmount);
        if (body.updateUsingInputValueFromPlayerController) body.updatePlayerUsingInputValue(playerUsingInput);
        // The playback speed is shared by both paths, so it is brought up to date before the body
        // runs its own animator pass. The return then keeps the character's own parameters and
        // mirrors as they were.
        updateAnimatorSpeed();
        body.updateCharacterControllerAnimator();
        return;
    }

    const bool in2_5d = lockedCameraActive && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d;
    // The weapon counts as kept for 0.2 seconds after the last check as well: a check at 10.0
    // still holds at 10.1 and no longer at 10.2.
    const bool keepingWeapon =
        checkToKeepWeaponAfterAimingWeaponFromShooting || Time::now() < lastTimeCheckToKeepWeapon + 0.2f;
    // The forward value is used when not aiming, in a 2.5D zone, or when free fire or a kept
    // weapon does not turn the character to the camera. In the other aiming cases it drops to 0
    // without damping, and the axis values further down carry the movement.
    if (in2_5d || !playerIsAiming || (!lookInCameraDirectionOnFreeFireActive && (usingFreeFireMode || keepingWeapon)))
        animator->setFloat(forwardAnimatorID, forwardAmount, animatorForwardInputLerpSpeed, step);
    else
        animator->setFloat(forwardAnimatorID, 0);

    // Turn.
    if (useTankControls && lockedCameraActive) {
        if (playerIsAiming) {
            // Moving while aiming with tank controls cancels the computed turn, but an active
            // override on the next line still replaces that 0.
            if (horizontalInput != 0 || verticalInput != 0) turnAmount = 0;
            turnAmount = std::clamp(overrideTurnAmountActive ? overrideTurnAmount : turnAmount, -1.0f, 1.0f);
            animator->setFloat(turnAnimatorID, turnAmount, animatorTurnInputLerpSpeed, step);
            if (playerCanMoveOnAimInTankMode) tankModeActive = false;
        } else {
            animator->setFloat(turnAnimatorID, 0);
            tankModeActive = tankModeCurrentlyEnabled;
        }
    } else if (ignoreStrafeModeInputCheckActive) {
        // A one-shot request: it clears itself and drops strafing for this pass, including the
        // strafe parameter written further down. The turn parameter is left as it is.
        // updateStrafeModeActiveState can switch strafing on again afterwards.
        ignoreStrafeModeInputCheckActive = false;
        lastTimePlayerUserInput = 0;
        strafeModeActive = false;
    } else {
        if (strafeModeActive) {
            if (lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerIsAiming) {
                turnAmount = 0;
                // The stamp outlives strafe mode and keeps the turn suppressed in the check below.
                lastTimePlayerUserInput = Time::now();
            }
            if (playerUsingInput) {
                turnAmount = 0;
                lastTimePlayerUserInput = Time::now();
            }
        }
        // Only whether the stamp is above 0 matters here. If strafing ends while the stick is
        // still held, the turn stays at 0 until both axes read 0, so the character does not swing
        // round in the middle of a movement.
        if (lastTimePlayerUserInput > 0) {
            if (horizontalInput != 0 || verticalInput != 0)
                turnAmount = 0;
            else
                lastTimePlayerUserInput = 0;
        }
        // The override is chosen before the clamp, so values from setOverrideTurnAmount obey the
        // same limit as computed ones.
        turnAmount = std::clamp(overrideTurnAmountActive ? overrideTurnAmount : turnAmount, -turnAmountClampValue,
                                turnAmountClampValue);
        animator->setFloat(turnAnimatorID, turnAmount, animatorTurnInputLerpSpeed, step);
        tankModeActive = false;
    }

    if (horizontalInput != 0 || verticalInput != 0) lastTimeInput = Time::now();
    // True means no recent input. With a minimum time of 0.5 and the last input at 5.0, it turns
    // true after 5.5. Tank controls count as idle at any time, and an obstacle ahead forces the
    // parameter to true as well.
    const bool idle = useTankControls || Time::now() > lastTimeInput + minTimeToSetIdleOnStrafe;
    writeBoolOnChange(lastTimeInputPressedAnimatorID, idle || obstacleToAvoidMovementFound,
                      previousLastTimeInputPressedValue);

    bool groundShown = playerOnGround;
    if (overrideOnGroundAnimatorActive) {
        groundShown = onGroundAnimatorValueOnOverride;
        // Checked after the override value has been taken, so the step that notices the end still
        // shows it and the real ground state returns on the next step. Without
        // overrideOnGroundByTime the override does not expire here.
        if (overrideOnGroundByTime && Time::now() > overrideOnGroundEndTime) overrideOnGroundAnimatorActive = false;
    }
    writeBoolOnChange(onGroundAnimatorID, groundShown, previousOnGroundAnimatorValue);
    writeBoolOnChange(crouchAnimatorID, crouching, previousCrouchAnimatorValue);

    // Written each pass without a mirror, because a 2.5D zone replaces the value with false just
    // below while strafeModeActive itself stays set for the calculations that follow.
    animator->setBool(strafeModeActiveAnimatorID, strafeModeActive);
    if (in2_5d) {
        scrollModeActive = true;
        animator->setBool(strafeModeActiveAnimatorID, false);
    } else if (lockedCameraActive) {
        scrollModeActive = false;
    }

    writeBoolOnChange(movingAnimatorID, isMoving && !obstacleToAvoidMovementFound, previousMovingAnimatorValue);
    // Input is reported only if it can move the character: not against an obstacle, not when
    // aiming ignores it, and not when aiming in tank mode unless moving is allowed there.
    const bool inputActive = playerUsingInput && !obstacleToAvoidMovementFound &&
                             !(tankModeActive && !playerCanMoveOnAimInTankMode && playerIsAiming) &&
                             !movementInputIgnoredOnAimActive;
    writeBoolOnChange(movementInputActiveAnimatorID, inputActive, previousMovementInputActiveValue);
    writeBoolOnChange(movementRelativeToCameraAnimatorID, lockedCameraActive && useRelativeMovementToLockedCamera,
                      previousMovementRelativeToCameraValue);

    animator->setFloat(movementIDAnimatorID, playerIsAiming ? 1.0f : 0.0f, modeDamping, step);
    // Scroll mode wins over tank mode: with both flags set the target is 2, with tank mode alone
    // 1, otherwise 0.
    animator->setFloat(playerModeIDAnimatorID,
                       scrollModeActive ? 2.0f
                       : tankModeActive ? 1.0f
                                        : 0.0f,
                       modeDamping, step);
    writeBoolOnChange(carryingWeaponAnimatorID, isPlayerUsingWeapons(), previousCarryingWeaponValue);

    // Axis values.
    float horizontalValue = horizontalInput;
    float verticalValue = verticalInput;
    // The stick is read along the locked camera's axes and then converted to the character's own.
    // If the character already faces the camera's right, a full push to the right at walkSpeed 1
    // gives a vertical value of 1 and a horizontal one of 0, which is plain forward movement.
    if (lockedCameraActive && useRelativeMovementToLockedCamera) {
        const float speed = playerIsAiming ? 1.0f : walkSpeed;
        const Ref<Transform> lockedCamera = playerCameraManager->getLockedCameraTransform();
        // Kept in a member because onAnimationMove uses this world-space vector as the direction
        // of the velocity when there is no root motion.
        lockedCameraMoveInput =
            (lockedCamera->forward() * verticalInput + lockedCamera->right() * horizontalInput) * speed;
        lockedMove = playerTransform->directionToLocal(lockedCameraMoveInput);
        horizontalValue = lockedMove.x;
        verticalValue = lockedMove.z;
    } else if (tankModeActive) {
        if (running && isSprintEnabled())
            verticalValue *= 2;
        else if (verticalValue > 0) {
            // Only forward movement is capped: an input of 1 at walkSpeed 0.5 gives 0.5, while a
            // backward input of -1 passes through unchanged.
            currentWalkSpeedOnLockedCamera = playerIsAiming ? 1.0f : walkSpeed;
            verticalValue = std::clamp(verticalValue, 0.0f, currentWalkSpeedOnLockedCamera);
        }
    }
    const bool tank = useTankControls && lockedCameraActive;
    const float horizontalLerp = tank ? inputTankControlsHorizontalLerpSpeed : inputHorizontalLerpSpeed;
    const float verticalLerp = tank ? inputTankControlsVerticalLerpSpeed : inputVerticalLerpSpeed;
    // Aiming while flying, swimming or moving under similar outside control clears both axes, so
    // all four axis parameters head for 0. First person and a character that is rotating to a
    // surface are exempt.
    if ((flyModeActive || swimModeActive || externalControlBehaviorForAirTypeActive) && !firstPersonActive &&
        !characterRotatingToSurface && isMoving && playerIsAiming)
        horizontalValue = verticalValue = 0;
    // Stored before the obstacle and AI check below, so these members match the plain axis
    // parameters and not the strafe pair.
    currentHorizontalValue = horizontalValue;
    currentVerticalValue = verticalValue;
    animator->setFloat(horizontalAnimatorID, horizontalValue, horizontalLerp, step);
    animator->setFloat(verticalAnimatorID, verticalValue, verticalLerp, step);
    // By now the plain axis parameters are written, so this clears only the strafe pair. It
    // applies at an obstacle and to an AI that neither aims nor strafes.
    if (obstacleToAvoidMovementFound || (usedByAI && !playerIsAiming && !AIStrafeModeActive))
        horizontalValue = verticalValue = 0;
    animator->setFloat(horizontalStrafeAnimatorID, horizontalValue,
                       tank ? inputTankControlsHorizontalStrafeLerpSpeed : inputStrafeHorizontalLerpSpeed, step);
    animator->setFloat(verticalStrafeAnimatorID, verticalValue,
                       tank ? inputTankControlsVerticalStrafeLerpSpeed : inputStrafeVerticalLerpSpeed, step);

    animator->setFloat(movementSpeedAnimatorID,
                       strafeModeActive && running ? defaultStrafeRunSpeed : defaultStrafeWalkSpeed, strafeLerpSpeed,
                       step);
    // Reads the damped value back instead of keeping the target, so the turn loss from
    // currentMovementSpeedLoss changes as gradually as the animation does.
    currentMovementSpeed = animator->getFloat(movementSpeedAnimatorID);

    // On the ground the jump parameter is left alone by this pass and keeps its last value.
    if (!playerOnGround) {
        if (gravityPowerActive || zeroGravityModeOn || freeFloatingModeOn) {
            animator->setFloat(jumpAnimatorID, 0);
        } else {
            // While the jump leg is driven from outside, a fixed -9 replaces the measured vertical
            // speed. The halved step makes the parameter follow more slowly than the others.
            currentJumpAnimatorValue = jumpLegExternallyActiveState ? -9.0f : localVerticalSpeed();
            animator->setFloat(jumpAnimatorID, currentJumpAnimatorValue, 0.1f, step * 0.5f);
        }
    }
    // Held at zero while paused from outside, on the ground too.
    if (usingJetpack || flyModeActive || turnAndForwardAnimatorValuesPaused) {
        // These undamped writes come after the damped ones above on purpose; placed earlier, they
        // would be overwritten in the same pass.
        animator->setFloat(forwardAnimatorID, 0);
        animator->setFloat(turnAnimatorID, 0);
    }

    // The leg that leads a jump follows the run cycle.
    const float cycle = animator->currentState(baseLayerIndex).normalizedTime + runCycleLegOffset;
    // Keeps only the fraction of the cycle: 3.7 with an offset of 0.2 is 3.9, a phase of 0.9. That
    // lies in the second half, so the leg value is the negated forward amount.
    const float phase = std::clamp(cycle - std::floor(cycle), 0.0f, 1.0f);
    const float legValue = phase < 0.5f ? forwardAmount : -forwardAmount;
    if (playerOnGround) {
        animator->setFloat(jumpLegAnimatorID, legValue);
    } else if (zeroGravityModeOn) {
        // Stored as well as sent, so that a later change to floating or gravity power moves on
        // from 1 and not from an old value.
        currentJumpLeg = 1;
        animator->setFloat(jumpLegAnimatorID, 1);
    } else if (freeFloatingModeOn) {
        // A stored 0 is first replaced by the current leg value, so the move starts from the
        // running pose. It then approaches 1 by at most one unit per second, which is 0.02 in a
        // step of 0.02.
        if (currentJumpLeg == 0) currentJumpLeg = legValue;
        currentJumpLeg = moveTowards(currentJumpLeg, 1.0f, std::clamp(step, 0.0f, 1.0f));
        animator->setFloat(jumpLegAnimatorID, currentJumpLeg);
    } else if (gravityPowerActive || jumpLegExternallyActiveState) {
        // Weapons or aimed powers pull the leg value to 1, anything else to 0, at half a unit per
        // second and with damping on top.
        const float target = isPlayerUsingWeapons() || aimingPowers ? 1.0f : 0.0f;
        currentJumpLeg = moveTowards(currentJumpLeg, target, std::clamp(step * 0.5f, 0.0f, 1.0f));
        animator->setFloat(jumpLegAnimatorID, currentJumpLeg, 0.1f, step * 0.5f);
    }

    // Free fire and a weapon kept after firing do not count as aiming here, although the movement
    // ID above goes to 1 for them whenever playerIsAiming is set.
    writeBoolOnChange(aimingModeActiveAnimatorID,
                      playerIsAiming && !usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting,
                      previousAimingModeActiveValue);
    updateAnimatorSpeed();

    animator->setFloat(playerStatusIDAnimatorID, static_cast<float>(playerStatusID), playerStatusIDLerpSpeed, step);
    animator->setFloat(idleIDAnimatorID, static_cast<float>(currentIdleID), modeDamping, step);
    animator->setFloat(strafeIDAnimatorID, static_cast<float>(currentStrafeID), modeDamping, step);
    animator->setFloat(crouchIDAnimatorID, static_cast<float>(currentCrouchID), modeDamping, step);
    animator->setFloat(airIDAnimatorID, static_cast<float>(currentAirID), modeDamping, step);
    animator->setFloat(airSpeedAnimatorID, static_cast<float>(currentAirSpeed), modeDamping, step);
    animator->setFloat(shieldActiveAnimatorID, static_cast<float>(currentShieldActive), modeDamping, step);
    animator->setFloat(inputAmountID, playerUsingInput ? 1.0f : 0.0f, modeDamping, step);
    if (updateUseStrafeLandingEnabled) {
        // Strafing in the air counts towards a strafe landing only if the strafe state is not
        // ignored there. The value is sent undamped, so it is in place when the landing starts.
        currentUseStrafeLanding = strafeModeActive && (playerOnGround || !ignoreStrafeStateOnAirEnabled) ? 1 : 0;
        animator->setFloat(useStrafeLandingID, static_cast<float>(currentUseStrafeLanding));
    }
}

// Chooses the playback speed in rising priority: 1 when standing or in the air, the multiplier
// when moving on the ground, and the multiplier in every state while an override runs, even with
// the regular update paused. The animator is written only when the result changes, so
// previousAnimatorSpeed has to match what it last received.
void playerController::updateAnimatorSpeed() {
    if (!animatorSpeedUpdatePaused)
        currentAnimatorSpeed = playerOnGround && currentMoveInput != Vec3::zero ? animSpeedMultiplier : 1.0f;
    if (overrideAnimationSpeedActive) currentAnimatorSpeed = animSpeedMultiplier;
    if (regularMovementOnBulletTime) currentAnimatorSpeed *= getCurrentScaleTime();
    if (currentAnimatorSpeed == previousAnimatorSpeed) return;
    previousAnimatorSpeed = currentAnimatorSpeed;
    animator->speed = currentAnimatorSpeed;
}

// The animation-move pass: root motion, or the speeds without it, move the body.

void playerController::onAnimationMove() {
    if (!isComplete() || !animator) return;
    // Read before the velocity is changed. The action system gets its own move at the end even
    // when the block in between is skipped, for example under gravity power.
    const bool actionPlaying = playerActionSystemLocated && mainPlayerActionSystem->isActionActive();
    if (usingAnimator && !useFirstPersonPhysicsInThirdPersonActive && !gravityPowerActive) {
        // The rotation is taken from the animator in the air too, whereas the velocity below is
        // replaced only on the ground or during an action that is not meant for the air. A normal
        // jump therefore keeps its physical velocity.
        mainRigidbody->setRotation(animator->rootRotation());
        const float delta = Time::delta();
        // The test on delta guards the division below; with a delta of 0 the body keeps the
        // velocity it has.
        if ((playerOnGround || (actionActive && !actionCanHappenOnAir)) && delta > 0) {
            Vec3 velocity;
            if (useRootMotionActive || actionActive) {
                // Turns the animation's displacement into a speed: 0.05 units in 0.02 seconds with
                // a multiplier of 1 gives 2.5 units per second.
                velocity = animator->deltaPosition() * moveSpeedMultiplier / delta;
            } else {
                float target = 0;
                const float turnLoss = currentMovementSpeedLoss();
                // Crouching comes before running, and running before strafing. Running and walking
                // strafes take no turn loss. Otherwise a walkSpeed below 0.5 uses the walk speed
                // as it is. At walkSpeed 1 a forward amount of 0.3 still walks, while 1 moves at
                // the full run speed.
                if (crouching)
                    target = noRootCrouchMovementSpeed - (strafeModeActive ? 0 : turnLoss);
                else if (running)
                    target = strafeModeActive ? noRootRunStrafeMovementSpeed : noRootSprintMovementSpeed - turnLoss;
                else if (strafeModeActive)
                    target = noRootWalkStrafeMovementSpeed;
                else
                    target = (walkSpeed < 0.5f       ? noRootWalkMovementSpeed
                              : forwardAmount < 0.5f ? noRootWalkMovementSpeed / walkSpeed
                                                     : walkSpeed * noRootRunMovementSpeed) -
                             turnLoss;
                // Replaces only the target, so the speed still eases down to the stop.
                if (Time::now() < lastTimeGround + noRootPauseAfterLanding) target = 0;
                currentNoRootMovementSpeed = target;
                // Changes the speed by at most delta times noRootLerpSpeed: 0.02 seconds at a rate
                // of 10 allows 0.2 per call, and one call never allows more than 1.
                lerpNoRootMovementSpeed =
                    moveTowards(lerpNoRootMovementSpeed, target, std::clamp(delta * noRootLerpSpeed, 0.0f, 1.0f));
                // The camera-relative vector can be longer than 1, about 1.41 for a full diagonal,
                // so the result is capped at the target speed. When slowing down, the cap already
                // uses the lower target and acts at once.
                if (lockedCameraActive && useRelativeMovementToLockedCamera)
                    velocity = (lockedCameraMoveInput * lerpNoRootMovementSpeed).clampedLength(std::abs(target));
                else
                    velocity = currentMoveInput * lerpNoRootMovementSpeed;
            }
            if (addExtraCharacterVelocityActive) velocity += currentExtraCharacterVelocity;
            // Comes after the extra velocity is added, so a downward part of that is removed as
            // well.
            if (actionActive && !allowDownVelocityDuringAction && velocity.y < 0) velocity.y = 0;
            mainRigidbody->setVelocity(velocity);
            characterVelocity = velocity;
            currentVelocityChangeMagnitude = velocity.length();
        }
    }
    if (actionPlaying) mainPlayerActionSystem->updateAnimationMove();
}

// Mirrors written at once, and the operations other areas use.

void playerController::updatePlayerStatusIDOnAnimator() {
    // Without damping arguments the parameter takes the value at once. updateAnimator keeps easing
    // towards the same member, so the two agree.
    if (!customCharacterControllerActive)
        animator->setFloat(playerStatusIDAnimatorID, static_cast<float>(playerStatusID));
}

void playerController::updateIdleIDOnAnimator() {
    if (!customCharacterControllerActive) animator->setFloat(idleIDAnimatorID, static_cast<float>(currentIdleID));
}

void playerController::updateStrafeIDOnAnimator() {
    if (!customCharacterControllerActive) animator->setFloat(strafeIDAnimatorID, static_cast<float>(currentStrafeID));
}

void playerController::updateAirIDOnAnimator() {
    if (!customCharacterControllerActive) animator->setFloat(airIDAnimatorID, static_cast<float>(currentAirID));
}

// updateAnimator does not send the weapon ID, unlike the status, idle, strafe and air IDs, so a
// change of currentWeaponID needs this call to reach the animator.
void playerController::updateWeaponID() {
    if (!customCharacterControllerActive) animator->setFloat(weaponIDAnimatorID, static_cast<float>(currentWeaponID));
}

// Starts showing onGroundAnimatorValueOnOverride in place of the real ground state. updateAnimator
// ends it after the duration if overrideOnGroundByTime is set, and a further call moves the end to
// a new time.
void playerController::overrideOnGroundAnimatorValue(float duration) {
    overrideOnGroundAnimatorActive = true;
    overrideOnGroundEndTime = Time::now() + duration;
}

// Unlike setOnGroundAnimatorIDValue, this also writes while a custom body is active, and it needs
// an animator to be present.
void playerController::setOnGroundAnimatorIDValueWithoutCheck(bool state) {
    animator->setBool(onGroundAnimatorID, state);
    previousOnGroundAnimatorValue = state;
}

void playerController::resetAnimatorState() {
    if (customCharacterControllerActive) return;
    // Clears the flag, the parameter and its mirror together. The camera and the capsule belong to
    // setCrouchComponentsState, which is not called here.
    if (crouching) {
        crouching = false;
        animator->setBool(crouchAnimatorID, false);
        previousCrouchAnimatorValue = false;
    }
    for (const int id : {jumpAnimatorID, jumpLegAnimatorID, turnAnimatorID, forwardAnimatorID})
        animator->setFloat(id, 0);
    // The pause flag is used up by one reset. Without it the character is shown as grounded until
    // updateAnimator finds otherwise.
    if (pauseResetAnimatorStateForGround)
        pauseResetAnimatorStateForGround = false;
    else
        setOnGroundAnimatorIDValueWithoutCheck(true);
}

void playerController::setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state) {
    deactivateRootMotionOnStrafeActiveOnLockedView = state;
    previousStrafeModeActive = false;
    // Switching on turns root motion off at once only when strafing is already active; switching
    // off restores the original setting in either case.
    if (!state || strafeModeActive) useRootMotionActive = state ? false : originalSetUseRootMotionActiveState;
}

// Replaces the speeds in use and leaves the stored originals alone, so
// setOriginalNoRootMotionValues can bring them back.
void playerController::setNoRootMotionValues(float walk, float run, float sprint, float crouch, float walkStrafe,
                                             float runStrafe) {
    noRootWalkMovementSpeed = walk;
    noRootRunMovementSpeed = run;
    noRootSprintMovementSpeed = sprint;
    noRootCrouchMovementSpeed = crouch;
    noRootWalkStrafeMovementSpeed = walkStrafe;
    noRootRunStrafeMovementSpeed = runStrafe;
}

void playerController::setOriginalNoRootMotionValues() {
    setNoRootMotionValues(originalNoRootWalkMovementSpeed, originalNoRootRunMovementSpeed,
                          originalNoRootSprintMovementSpeed, originalNoRootCrouchMovementSpeed,
                          originalNoRootWalkStrafeMovementSpeed, originalNoRootRunStrafeMovementSpeed);
}

// Does not reach the animator by itself. The next updateAnimatorSpeed sends the value if
// animatorSpeedUpdatePaused is set and no override runs; otherwise it computes a new one first.
void playerController::updateCurrentAnimatorSpeed(float newValue) {
    currentAnimatorSpeed = newValue;
}

// Stopping a running routine skips its closing lines, so the flags are cleared by hand before it
// restarts. animSpeedMultiplier is not set here and should already hold the wanted speed.
void playerController::setNewAnimSpeedMultiplierDuringXTime(float duration) {
    animSpeedRoutine.stop();
    overrideAnimationSpeedActive = animSpeedMultiplierChangedDuringXTimeActive = false;
    changeAnimSpeedMultiplierDuration = duration;
    restart(animSpeedRoutine, animSpeedMultiplierDuringXTime());
}

// The override makes the multiplier apply when standing or in the air too. After the wait the
// original speed returns, and an AI character may move again.
Routine playerController::animSpeedMultiplierDuringXTime() {
    animSpeedMultiplierChangedDuringXTimeActive = overrideAnimationSpeedActive = true;
    co_await seconds(changeAnimSpeedMultiplierDuration);
    animSpeedMultiplier = originalAnimationSpeed;
    animSpeedMultiplierChangedDuringXTimeActive = overrideAnimationSpeedActive = false;
    if (usedByAI) setCanMoveAIState(true);
}

// Ends the override but leaves animSpeedMultiplier and the AI's movement alone;
// setRegularAnimSpeedMultiplier restores those as well.
void playerController::stopSetNewAnimSpeedMultiplierDuringXTime() {
    animSpeedRoutine.stop();
    animSpeedMultiplierChangedDuringXTimeActive = overrideAnimationSpeedActive = false;
}

void playerController::setRegularAnimSpeedMultiplier() {
    // Without a running override nothing is restored, so a multiplier set in another way is kept.
    if (!overrideAnimationSpeedActive) return;
    stopSetNewAnimSpeedMultiplierDuringXTime();
    animSpeedMultiplier = originalAnimationSpeed;
    if (usedByAI) setCanMoveAIState(true);
}

void playerController::setAnimatorState(bool state) {
    animator->setEnabled(state);
}

void playerController::resetAnimator() {
    animator->rebind();
    animator->advance(0);
}

void playerController::setAnimatorUnscaledTimeState(bool state) {
    animator->clock = state ? Animator::Clock::Real : Animator::Clock::Game;
}

void playerController::playerCrossFadeInFixedTime(const std::string& stateName) {
    animator->crossFade(stateName, 0.1f);
}

// Speed taken off while turning without root motion: a movement speed of 1 and a turn of -0.5 cost
// 0.5, the same as a turn to the other side.
float playerController::currentMovementSpeedLoss() const {
    return currentMovementSpeed * std::abs(turnAmount);
}

}  // namespace Velmora
