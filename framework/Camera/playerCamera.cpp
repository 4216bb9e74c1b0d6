/*
 * Drives the player's view rig: a root that follows the character and carries the yaw, a pivot
 * that carries the pitch, and the main camera. Each frame onUpdate reads the look axes and places
 * the rig; onLateUpdate then picks those axes or a computed pull towards a direction, and turns
 * them into a pitch and a yaw still owed. The physics step applies both, plainly or smoothed.
 * lookAngle.y holds the pitch aimed for, so code that moves the pivot directly must write it back
 * there. Locked views and AI use skip parts of this path.
 */
#include "framework/Camera/playerCamera.h"

#include <utility>

#include "engine/Audio/AudioListener.h"
#include "engine/Core/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/cameraCaptureSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Beyond this the pitch is taken as wound up and starts again from level.
constexpr float pitchWindUp = 360;
/// Degrees a second at which a pitch outside the limits glides back in after a jump.
constexpr float pitchReentrySpeed = 250;
/// The pitch range when the ground clamp is off.
constexpr float freePitchLimit = 85;
/// Camera input above this counts as turning the camera.
constexpr float movingInput = 0.1f;

}  // namespace

// --- Creation ---

void playerCamera::onCreate() {
    createRig();
}

// Fills in links that were left unset, then records the starting values that later resets return
// to. The links come first because the initial camera position and the follow target are read
// through them.
void playerCamera::createRig() {
    mainCameraAssigned = static_cast<bool>(mainCamera);
    if (!mainCameraAssigned) getMainCamera();
    if (!mainCameraTransform && mainCamera) mainCameraTransform = mainCamera->transform();
    if (!playerCameraTransform) playerCameraTransform = transform();
    if (!playerControllerGameObject && playerControllerManager)
        playerControllerGameObject = playerControllerManager->object();

    // Keeps each state's own offset, so that changes to camPositionOffset can be undone.
    for (cameraStateInfo& state : playerCameraStates) state.originalCamPositionOffset = state.camPositionOffset;

    if (playerControllerManager) playerControllerManager->checkAnimatorIsEnabled(firstPersonActive);

    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    if (mainCameraTransform) cameraInitialPosition = mainCameraTransform->localPosition();

    defaultStateName = currentStateName;
    if (indexOfName(playerCameraStates, currentStateName) >= 0) {
        setCameraState(currentStateName);
        // A copy, because the physics step blends currentState towards lerpState; sharing one
        // object would leave nothing to blend between.
        currentState = cameraStateInfo::copyOf(lerpState);
        offsetInitialPosition = currentState.camPositionOffset;
        configureCameraAndPivotPositionAtOnce();
        // The pitch starts at the state's offset, or the first turn of the pivot would level it.
        if (currentState.pivotRotationOffset != 0) lookAngle.y = currentState.pivotRotationOffset;
    } else if (!playerCameraStates.empty()) {
        Log::warning("{}: no camera state is named \"{}\"", describe(), currentStateName);
    }

    targetToFollow = characterTransform();
    // Detached so that the look target does not move along with the rig that is turning towards
    // it.
    if (lookAtTargetTransform) lookAtTargetTransform->setParent(nullptr);

    touchPlatform = touchJoystick::checkTouchPlatform();
    originalLookAtTargetSpeed = lookAtTargetSpeed;
    originalMaxDistanceToFindTarget = maxDistanceToFindTarget;

    if (lockedCameraElementsParent) {
        lockedCameraElementsParent->setParent(nullptr);
        // Once detached, the parent sits at the world origin without rotation, so local poses
        // below it equal world poses, provided its scale is one.
        lockedCameraElementsParent->setPose(Vec3::zero, Quat::identity);
    }

    originalUsemaxDistanceToCameraCenterValue = useMaxDistanceToCameraCenter;
    originalMaxDistanceToCameraCenterValue = maxDistanceToCameraCenter;
    checkCurrentRotationSpeed();

    originalMoveCameraPositionWithMouseWheelActive = moveCameraPositionWithMouseWheelActive;
    if (moveCameraPositionWithMouseWheelActive) {
        // With several states marked as current, the last one wins; with none, the index stays as
        // it was.
        for (int index = 0; index < cameraMouseWheelStatesList.count(); index++)
            if (cameraMouseWheelStatesList[index].isCurrentCameraState) currentMouseWheelStateIndex = index;
    }

    if (lookAtTargetIcon) lookAtTargetIconRectTransform = lookAtTargetIcon->getComponent<Widget>();
    originalChangeCameraViewEnabled = changeCameraViewEnabled;
    originalLookAtBodyPartsOnCharactersValue = lookAtBodyPartsOnCharacters;
    originalUseLookTargetIconValue = useLookTargetIcon;

    aimSide = sideToAim::Right;
    setAimModeSide(false);

    originalUseSmoothCameraFollowValue = useSmoothCameraFollow;
    originalSmoothCameraFollowSpeed = smoothCameraFollowSpeed;
    scannerLocated = static_cast<bool>(scannerManager);
}

Ref<Transform> playerCamera::characterTransform() const {
    if (playerControllerGameObject) return playerControllerGameObject->transform();
    return nullptr;
}

// --- Time ---

float playerCamera::getCurrentDeltaTime() {
    // Every call overwrites currentDeltaTime, which is why each pass keeps the result in a field
    // of its own. Outside regularMovementOnBulletTime this is the plain game delta. With it, the
    // delta is either multiplied by the scale read here or, when real time is asked for and the
    // scale is below 1, replaced by the real delta.
    currentDeltaTime = Time::delta();
    if (regularMovementOnBulletTime) {
        currentScaleTime = VLM_Utils::getCurrentDeltaTime();
        if (!useUnscaledTimeOnBulletTime) {
            currentDeltaTime *= currentScaleTime;
        } else if (currentScaleTime < 1) {
            currentDeltaTime = Time::realDelta();
        }
    }
    return currentDeltaTime;
}

// --- Each frame ---

void playerCamera::onUpdate() {
    if (usedByAI) {
        // For AI use the root just keeps up with its target; no input is read and no aim is
        // tracked.
        if (targetToFollow) playerCameraTransform->setPosition(targetToFollow->position());
        return;
    }

    updateLookInput();
    checkCurrentRotationSpeed();
    currentUpdateDeltaTime = getCurrentDeltaTime();

    if (playerControllerManager) {
        const bool aiming = playerControllerManager->isPlayerAiming();
        // Stamped when aiming starts and also when it ends, not while it goes on.
        if (aiming != playerAiming) lastTimeAiming = Time::now();
        playerAimingPreviously = playerAiming;
        playerAiming = aiming;
        // Aiming in first person counts as moving the camera, even with the axes at rest.
        if (playerControllerManager->isPlayerAimingInFirstPerson()) setLastTimeMoved();
    }

    // A locked view follows the target here without smoothing and returns, so the placement by
    // pass below serves the free camera alone.
    if (!isCameraTypeFree()) {
        if (cameraCanBeUsed && !dead) checkCameraPosition();
        if (targetToFollow) playerCameraTransform->setPosition(targetToFollow->position());
        updateLockedCamera();
        return;
    }

    if (cameraCanBeUsed && !dead) updateShakeHandOff();
    if (smoothFollow || smoothReturn) {
        updateDeathFollow();
    } else {
        // All three passes, this one, onLateUpdate and onPhysicsStep, offer to place the rig and
        // name themselves. The smoothed death follow replaces every one of them, or two followers
        // would pull at the root.
        placeRigForThisPass(updatePass::eachFrame);
    }
}

void playerCamera::updateLookInput() {
    // When this returns early, axisValues keeps its last reading, so a reader must check the same
    // conditions before using it to turn.
    if (lookingAtTarget || !cameraCanRotate) return;
    if (gravityManager && gravityManager->rotating) return;
    axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vec2::zero;
}

void playerCamera::checkCurrentRotationSpeed() {
    if (firstPersonActive) {
        currentVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    } else {
        currentVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    }
}

// --- After all per-frame updates ---

void playerCamera::onLateUpdate() {
    // The order matters: the rig is placed first, then pivot, collision and lean build on that
    // position, and the input for this frame is chosen and limited after that.
    currentLateUpdateDeltaTime = getCurrentDeltaTime();

    if (usedByAI) {
        usingAutoCameraRotation = true;
        // What the rig faded while the player had it is filled in again.
        fadePropsAtTheLens();
    } else {
        if (isCameraTypeFree()) {
            if (!smoothFollow && !smoothReturn) placeRigForThisPass(updatePass::afterUpdates);
            if (cameraCanBeUsed && !dead) {
                updatePivotTransformPosition();
                checkCameraPosition();
                updateLean();
            }
        }
        fadePropsAtTheLens();
        thinOwnFigureWhileAiming();
        keepKillerInDeathView();

        if (lookingAtTarget) {
            usingAutoCameraRotation = true;
            if (isCameraTypeFree() && targetToLook) checkChangeCurrentTargetToLook();
        } else {
            // The choice is made afresh each frame. Player axes are used unless a target is looked
            // at, and the path-following test further down can still switch to the automatic turn.
            usingAutoCameraRotation = false;
            const bool surfaceTurning = gravityManager && gravityManager->rotating;
            if (cameraCanRotate && !surfaceTurning) {
                horizontalInput = axisValues.x;
                verticalInput = axisValues.y;
                if (axisValues.x != 0 || axisValues.y != 0) {
                    setLastTimeCameraRotated();
                    resetingCameraActive = false;
                }
                // Walking also restarts the idle timer, so the automatic reset waits until both
                // the view and the character have been at rest.
                if (playerControllerManager && playerControllerManager->isPlayerMoving(0)) setLastTimeCameraRotated();
                if (useEventOnFreeCamereToo) checkEventOnMoveCamera(axisValues);
            }
        }

        // Following a path steers the view by itself, but aiming gives it back to the player.
        if (playerNavMeshEnabled && !playerAiming) usingAutoCameraRotation = true;
    }

    if (usingAutoCameraRotation) applyAutoRotation();

    // Tested after the automatic turn too, so a held camera ignores a computed pull just as it
    // ignores the axes.
    if (!cameraCanRotate || !cameraCanBeUsed || !cameraRotationInputEnabled) {
        horizontalInput = 0;
        verticalInput = 0;
    }

    isMoving = std::abs(horizontalInput) > movingInput || std::abs(verticalInput) > movingInput;
    if (isMoving) setLastTimeMoved();

    // Comes after the switch-off and the isMoving test, so neither takes account of this input.
    addAccelerometerInput();
    clampLookAngle(currentLateUpdateDeltaTime);

    if (!isCameraTypeFree()) {
        // While driving, a locked view follows here; otherwise it follows in the physics step.
        // Doing both would move it twice.
        if (driving) followPlayerPositionOnLockedCamera(currentLateUpdateDeltaTime);
        if (followFixedCameraPosition) placeLockedCameraAxisAtZoneAxis();
    }
}

// Turns a wanted direction into the same two inputs the player's axes would give, so that limits,
// speeds and smoothing apply to both alike.
void playerCamera::applyAutoRotation() {
    setLastTimeCameraRotated();
    if (lookingAtTarget) {
        lookAtTarget();
        checkAimAssistTimeOut();
    }

    // Despite its name, navMeshCurrentLookPos is used as a direction, not as a point.
    const Vec3 direction = navMeshCurrentLookPos;
    const Vec3 yawForward = playerCameraTransform->forward();
    // An angle to a vector of almost no length has no meaning, so the yaw is left alone then.
    const bool degenerate = direction.length() * yawForward.length() < 1e-15f;

    float horizontal = 0;
    // Within one degree the yaw rests, which keeps the view from trembling about its goal.
    if (!degenerate && angle(direction, yawForward) >= 1) {
        if (using2_5ViewActive && lookDirectionTransform) {
            const float turn = -signedAngle(lookDirectionTransform->forward(), yawForward, playerCameraTransform->up());
            // The angle in radians serves as input: 30 degrees gives about 0.52, and anything past
            // about 57 degrees is held at 1.
            horizontal = std::clamp(turn * degreesToRadians, -1.0f, 1.0f);
        } else {
            // The sideways part of the unit direction is the pull, so for a level direction 30
            // degrees to the right it is 0.5, and it shrinks as the view comes round.
            horizontal = playerCameraTransform->directionToLocal(direction.normalized()).clampedLength(1).x;
        }
    }
    float vertical = 0;
    if (pivotCameraTransform)
        vertical = pivotCameraTransform->directionToLocal(direction.normalized()).clampedLength(1).y;

    if (lookingAtTarget) {
        float speed = lookAtTargetSpeed;
        if (using2_5ViewActive) {
            speed = lookAtTargetSpeed2_5dView;
        } else if (!isCameraTypeFree()) {
            speed = lookAtTargetSpeedOthersLockedViews;
        } else {
            const Vec3 cameraForward = mainCameraTransform ? mainCameraTransform->forward() : yawForward;
            currentLockedCameraAngle =
                cameraForward.length() * direction.length() < 1e-15f ? 0 : angle(cameraForward, direction);
            // The last half degree has a speed of its own, apart from the one that swings the view
            // over to the target.
            speed = currentLockedCameraAngle > 0.5f ? lookAtTargetSpeed : lookCloserAtTargetSpeed;
        }
        horizontal *= speed;
        vertical *= speed;
    }
    horizontalInput = horizontal;
    verticalInput = vertical;
}

// Help started by input loses just its target, and only in a locked view while aiming. Help
// started otherwise ends the whole look-at state, in whatever view.
void playerCamera::checkAimAssistTimeOut() {
    const float now = Time::now();
    if (lookintAtTargetByInput) {
        if (!isCameraTypeFree() && useTimeToStopAimAssistLockedCamera && targetToLook && playerAiming &&
            now > lastTimeAimAsisst + timeToStopAimAssistLockedCamera) {
            targetToLook = nullptr;
            removeTargetOutline();
        }
    } else if (useTimeToStopAimAssist && now > lastTimeAimAsisst + timeToStopAimAssist) {
        setLookAtTargetState(false, nullptr);
    }
}

// --- The pitch and yaw step ---

void playerCamera::clampLookAngle(float deltaTime) {
    // The input is added first and limited second, so that this frame's turn cannot leave the
    // pitch outside its range.
    takeLookInput({horizontalInput, verticalInput});
    keepPitchInLimits(deltaTime);
}

void playerCamera::takeLookInput(Vec2 input) {
    // A game delta of zero means that the game stands still, so look input must not build up
    // meanwhile.
    if (cameraCanRotate && Time::delta() != 0 && cameraCanBeUsed) {
        lookAngle.x = input.x * currentHorizontalRotationSpeed;
        // Frames and physics steps need not match, so yaw is added up until a step spends it. At a
        // speed of 2, inputs of 0.5 and 0.25 in two frames make 1.5 degrees for the next step.
        yawNotYetTurned += lookAngle.x;
        // Subtracted because a positive pitch looks down, while a positive vertical input looks
        // up.
        lookAngle.y -= input.y * currentVerticalRotationSpeed;
        if (zeroGravityModeOn) {
            playerLookAngle = {input.x * currentHorizontalRotationSpeed, input.y * currentVerticalRotationSpeed};
            // Floating without gravity, the whole root pitches by playerLookAngle, so the pivot
            // has to stay level or the pitch would count twice.
            if (!onGround) lookAngle.y = 0;
            // The mean of the two speeds is the share covered per frame: speeds of 0.2 and 0.4
            // close 0.3 of the gap.
            forwardRotationAngle = lerp(forwardRotationAngle, targetForwardRotationAngle,
                                        clamp01((currentHorizontalRotationSpeed + currentVerticalRotationSpeed) / 2));
        }
    } else {
        // A paused or held camera drops the turn as well, rather than make it up when it moves again.
        lookAngle.x = yawNotYetTurned = 0;
    }
}

// Picks between a hard clamp, a glide back into range and free pitch, depending on ground, gravity
// and aim. The limits are x for the lowest value and y for the highest, and x must not exceed y,
// since std::clamp requires that order.
void playerCamera::keepPitchInLimits(float deltaTime) {
    currentYLimits = currentState.yLimits;
    if (currentState.useYLimitsOnLookAtTargetActive && lookingAtTarget)
        currentYLimits = currentState.YLimitsOnLookAtTargetActive;

    const auto clampIntoLimits = [&] { lookAngle.y = std::clamp(lookAngle.y, currentYLimits.x, currentYLimits.y); };
    // At 250 degrees a second, a pitch of 120 with a limit of 80 takes 0.16 seconds to return. The
    // flag drops on the first call that finds the pitch inside, and from then on the hard clamp
    // can work without a jump.
    const auto glideIntoLimits = [&] {
        if (lookAngle.y < currentYLimits.x) {
            lookAngle.y += pitchReentrySpeed * deltaTime;
        } else if (lookAngle.y > currentYLimits.y) {
            lookAngle.y -= pitchReentrySpeed * deltaTime;
        } else {
            adjustPivotAngle = false;
        }
    };
    const auto clearAimMarks = [&] { previouslyAimingThirdPerson = currentlyAimingThirdPerson = false; };

    // In the air the pitch may run free, so that the view can loop over. It is held there when the
    // air limit is on under normal gravity, or during third-person aiming.
    if (!onGround) {
        if (horizontalCameraLimitActiveOnAir) {
            if (!zeroGravityModeOn) {
                clampIntoLimits();
                return;
            }
            resetRotationLookAngleYActive = true;
            clearAimMarks();
        } else {
            resetRotationLookAngleYActive = true;
            if (zeroGravityModeOn) {
                clearAimMarks();
            } else if (!firstPersonActive && aimingWithWeaponOrPower()) {
                currentlyAimingThirdPerson = true;
                // Only the first call of an aim starts the glide; without the mark it would start
                // anew each frame and the clamp would never take over.
                if (!previouslyAimingThirdPerson) {
                    previouslyAimingThirdPerson = true;
                    adjustPivotAngle = true;
                }
                if (!adjustPivotAngle) {
                    clampIntoLimits();
                    return;
                }
                glideIntoLimits();
                resetRotationLookAngleYActive = false;
                return;
            } else {
                clearAimMarks();
            }
        }
        // Free pitch could grow without end. Past a full turn, at 361 for example, it starts again
        // from level.
        if (resetRotationLookAngleYActive && std::abs(lookAngle.y) > pitchWindUp) lookAngle.y = 0;
        return;
    }

    // Leaving the ground raised this flag, so a pitch gathered in the air glides back after
    // landing instead of snapping.
    if (adjustPivotAngle) {
        glideIntoLimits();
        return;
    }
    if (horizontalCameraLimitActiveOnGround) {
        clampIntoLimits();
    } else {
        lookAngle.y = std::clamp(lookAngle.y, -freePitchLimit, freePitchLimit);
    }
    if (std::abs(lookAngle.y) > pitchWindUp) lookAngle.y = 0;
}

// Powers count only while aiming in third person, whereas weapons count as soon as they are in
// use.
bool playerCamera::aimingWithWeaponOrPower() const {
    if (powersManager && powersManager->aimingInThirdPerson) return true;
    return weaponsManager && weaponsManager->isUsingWeapons();
}

// --- Each physics step ---

void playerCamera::onPhysicsStep() {
    // Stored before anything else, because lookInPlayerDirection reads this field instead of
    // taking a time of its own.
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    if (!smoothFollow && !smoothReturn) placeRigForThisPass(updatePass::physicsStep);

    if (cameraCanBeUsed) {
        addShotNoise(currentFixedUpdateDeltaTime);
        addCameraNoise(currentFixedUpdateDeltaTime);
        const bool smoothView =
            firstPersonActive ? useSmoothCameraRotationFirstPerson : useSmoothCameraRotationThirdPerson;
        // Taken and cleared in one go, so a second physics step within the same frame does not
        // repeat the turn.
        const float yawStep = std::exchange(yawNotYetTurned, 0.0f);
        if (!useSmoothCameraRotation || !smoothView) {
            rotateCamera(yawStep);
        } else {
            rotateCameraSmoothly(currentFixedUpdateDeltaTime, yawStep);
        }
        // AI use passes a blend value of 0 in place of the player's setting.
        currentState.assignCameraStateValues(lerpState, usedByAI ? 0 : smoothBetweenState);
    }

    if (isCameraTypeFree()) {
        updateSmoothPlayerCameraPosition();
    } else if (!driving) {
        followPlayerPositionOnLockedCamera(currentFixedUpdateDeltaTime);
    }
}

void playerCamera::rotateCamera(float yawStep) {
    // Pitch is set outright from lookAngle.y, while yaw is added to the rotation the root already
    // has. The local axis makes the yaw go round the rig's own up, even when the rig is tilted.
    if (pivotCameraTransform) pivotCameraTransform->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
    if (std::abs(yawStep) > 0.0001f) playerCameraTransform->rotate(Vec3::up, yawStep, Space::Local);
}

void playerCamera::rotateCameraSmoothly(float deltaTime, float yawStep) {
    if (firstPersonActive) {
        currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalFirstPerson;
        currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalFirstPerson;
    } else {
        currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalThirdPerson;
        currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalThirdPerson;
    }

    // The idle reset is for the free third-person view; it begins once timeToResetCameraRotation
    // has passed since the last turn or step.
    if (!firstPersonActive && resetCameraRotationAfterTime && isCameraTypeFree() && !resetingCameraActive &&
        Time::now() > lastTimeCameraRotated + timeToResetCameraRotation) {
        resetingCameraActive = true;
    }
    if (resetingCameraActive) {
        // While the reset runs, this step's yaw is dropped. Look input ends the reset in
        // onLateUpdate, so the player can take over at any time.
        lookInPlayerDirection(resetCameraRotationSpeed, true, true);
        return;
    }

    if (resetVerticalCameraRotationActive) {
        // The vertical speed is the share removed per step: at 0.1 a pitch of 20 goes to 18, then
        // 16.2, and at 1 or more it is level at once.
        lookAngle.y = lerp(lookAngle.y, 0.0f, clamp01(currentVerticalRotationSpeed));
        if (std::abs(lookAngle.y) < 0.05f) resetVerticalCameraRotationActive = false;
    }

    currentPivotRotation = Quat::euler(lookAngle.y, 0, 0);
    // Seen from above in a locked view the pivot stays flat, unless the zone sets its own pivot
    // height or there is a target to aim at.
    if (useTopDownView && !isCameraTypeFree() && !lockedZoneUsesCustomPivotHeightOffset() && !currentTargetToAim) {
        lookAngle.y = 0;
        currentPivotRotation = Quat::identity;
    }
    if (pivotCameraTransform) {
        pivotCameraTransform->setLocalRotation(lerp(pivotCameraTransform->localRotation(), currentPivotRotation,
                                                    currentSmoothCameraRotationSpeedVertical * deltaTime));
    }

    // With gravity or on the ground, pitch belongs to the pivot and yaw to the root. Afloat, the
    // root takes both, and roll as well.
    if (!zeroGravityModeOn || onGround) {
        bool turnByInput = true;
        if (currentState.lookInPlayerDirection && isCameraTypeFree()) {
            if (currentState.allowRotationWithInput && axisValues.length() > 0.01f)
                lastTimeInputUsedWhenLookInPlayerDirectionActive = Time::now();
            // Input holds off the automatic turn for a while: with a wait of 3, the view starts
            // back 3 seconds after the last axis reading above 0.01.
            const bool inputOverrides =
                currentState.allowRotationWithInput && Time::now() < lastTimeInputUsedWhenLookInPlayerDirectionActive +
                                                                         currentState.timeToResetRotationAfterInput;
            if (!inputOverrides) {
                lookInPlayerDirection(currentState.lookInPlayerDirectionSpeed, true, false);
                turnByInput = false;
            }
        }
        if (turnByInput) {
            // Smoothed step by step towards each step's share of the input, the turn adds up to the input's.
            currentCameraUpRotation =
                lerp(currentCameraUpRotation, yawStep, clamp01(currentSmoothCameraRotationSpeedHorizontal * deltaTime));
            // Tiny remainders are not applied, but the smoothed value is kept and goes on fading.
            if (std::abs(currentCameraUpRotation) > 0.001f)
                playerCameraTransform->rotate(Vec3::up, currentCameraUpRotation, Space::Local);
        }
        return;
    }

    // The vertical part is negated here because playerLookAngle, unlike lookAngle, stores it with
    // the sign of the input.
    currentCameraRotation = lerp(currentCameraRotation, Quat::euler(-playerLookAngle.y, yawStep, 0),
                                 currentSmoothCameraRotationSpeedHorizontal * deltaTime);
    if (canRotateForwardOnZeroGravityModeOn) {
        currentForwardRotation = lerp(currentForwardRotation, Quat::euler(0, 0, forwardRotationAngle),
                                      rotateForwardOnZeroGravitySpeed * deltaTime);
        currentCameraRotation = currentCameraRotation * currentForwardRotation;
    }
    playerCameraTransform->rotate(currentCameraRotation.eulerAngles(), Space::Local);
}

// Swings the root, the pivot or both towards the character by a share of what is left, so the
// motion slows as it arrives. It must run inside a physics step.
void playerCamera::lookInPlayerDirection(float rotationSpeedToUse, bool rotatePlayerCameraTransform,
                                         bool rotatePivotCameraTransform) {
    const float factor = currentFixedUpdateDeltaTime * rotationSpeedToUse;
    const Ref<Transform> character = characterTransform();
    if (rotatePivotCameraTransform && pivotCameraTransform) {
        const Quat level = currentState.pivotRotationOffset != 0 ? Quat::euler(currentState.pivotRotationOffset, 0, 0)
                                                                 : Quat::identity;
        pivotCameraTransform->setLocalRotation(lerp(pivotCameraTransform->localRotation(), level, factor));
    }
    if (rotatePlayerCameraTransform && character)
        playerCameraTransform->setRotation(lerp(playerCameraTransform->rotation(), character->rotation(), factor));

    if (pivotCameraTransform) {
        float pitch = pivotCameraTransform->localEulerAngles().x;
        if (pitch > 180) pitch -= 360;
        // The pivot's real pitch is written back in signed form, 350 as -10, so that the player's
        // next input carries on from what is seen.
        lookAngle.y = pitch;
    }

    const float pitchLeft = pivotCameraTransform
                                ? signedAngle(pivotCameraTransform->forward(), playerCameraTransform->forward(),
                                              playerCameraTransform->right())
                                : 0;
    const float yawLeft =
        character ? signedAngle(playerCameraTransform->forward(), character->forward(), playerCameraTransform->up())
                  : 0;
    const bool usingInput = playerControllerManager && playerControllerManager->isPlayerUsingInput();
    // A reset is over when both angles are within one degree, or as soon as the player gives
    // input. Stamping the time restarts the idle wait, or the next reset could begin at once.
    if ((std::abs(pitchLeft) < 1 && std::abs(yawLeft) < 1) || usingInput) {
        resetingCameraActive = false;
        setLastTimeCameraRotated();
    }
}

// --- Small operations of the rig ---

void playerCamera::pauseOrPlayCamera(bool state) {
    cameraCanBeUsed = state;
    if (state) setLastTimeCameraRotated();
}

void playerCamera::inputToogleCameraRotationInputState() {
    if (!cameraActionsInputEnabled) return;
    cameraRotationInputEnabled = !cameraRotationInputEnabled;
}

// Restores the settings alone; the speeds in use follow at the next checkCurrentRotationSpeed,
// which onUpdate calls each frame for a player.
void playerCamera::setOriginalRotationSpeed() {
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

void playerCamera::onGroundOrOnAir(bool state) {
    onGround = state;
    if (!state) adjustPivotAngle = true;
}

void playerCamera::resetCameraRotation() {
    // Just requests the turn. The smoothed rotation in the physics step carries it out over
    // several steps.
    if (isCameraTypeFree() && !firstPersonActive && cameraCanBeUsed) resetingCameraActive = true;
}

void playerCamera::inputResetCameraRotation() {
    if (cameraActionsInputEnabled) resetCameraRotation();
}

void playerCamera::enableOrDisableMainCamera(bool state) {
    if (const Ref<Camera> camera = getMainCamera()) camera->setEnabled(state);
}

void playerCamera::enableOrDisableCameraAudioListener(bool state) {
    const Ref<Camera> camera = getMainCamera();
    if (!camera) return;
    if (const Ref<AudioListener> listener = camera->getComponent<AudioListener>()) listener->setEnabled(state);
}

Ref<Camera> playerCamera::getMainCamera() {
    // The found camera is kept, so the search and the move under mainCameraParent happen once. A
    // camera assigned beforehand returns here and keeps its place. The result is null while the
    // scene has no main camera, so callers must test it.
    if (mainCamera) return mainCamera;
    mainCamera = Camera::main();
    if (!mainCamera) return nullptr;
    mainCameraAssigned = true;
    if (!mainCameraTransform) mainCameraTransform = mainCamera->transform();
    if (mainCameraParent) {
        mainCamera->transform().setParent(mainCameraParent);
        mainCamera->transform().setLocalPose(Vec3::zero, Quat::identity);
    }
    return mainCamera;
}

bool playerCamera::isCameraPlacedInFirstPerson() {
    if (!mainCameraTransform || !pivotCameraTransform) return false;
    // Compares actual positions rather than firstPersonActive, so it stays false while the camera
    // is still moving towards the pivot.
    return distance(mainCameraTransform->position(), pivotCameraTransform->position()) < 0.01f;
}

bool playerCamera::playerIsBusy() {
    if (!playerControllerManager) return false;
    return playerControllerManager->isUsingDevice() || playerControllerManager->isUsingSubMenu() ||
           playerControllerManager->isPlayerMenuActive();
}

void playerCamera::setCanvasInfo(Vec2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera,
                                 bool creatingCharactersOnEditor) {
    mainCanvasSizeDelta = newMainCanvasSizeDelta;
    halfMainCanvasSizeDelta = newMainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = newUsingScreenSpaceCamera;
    if (creatingCharactersOnEditor) updateComponent();
}

void playerCamera::updateCameraList() {
    for (const Ref<Camera>& camera : cameraList) {
        // Disabled cameras are passed over, or the off-and-on switch below would leave them
        // enabled.
        if (!camera || !camera->enabled()) continue;
        camera->setEnabled(false);
        camera->setEnabled(true);
    }
}

void playerCamera::takeCapture() {
    if (mainCameraCaptureSystem) mainCameraCaptureSystem->takeCapture(getMainCamera());
}

void playerCamera::setScannerManagerState(bool state) {
    if (scannerLocated && scannerManager) scannerManager->enableOrDisableScannerZoom(state);
}

void playerCamera::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
