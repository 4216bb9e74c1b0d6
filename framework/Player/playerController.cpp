/*
 * Turns player input or AI orders into the motion of a rigid body character, and keeps its run,
 * aim, camera, animation and footstep state in step with that motion. The frame update derives
 * flags from the latest state. The physics step reads the axes, builds moveInput, filters it into
 * currentMoveInput, moves the body, tests the ground and writes the velocity back. Setters called
 * by other systems mostly change flags that these two passes read later. Values captured at
 * creation and start are the base to which temporary changes of speed, jump or sprint return.
 */
#include "framework/Player/playerController.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Gravity/gravityObjectManager.h"
#include "framework/Health/healthManagement.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/ExtraMovements/externalControllerBehaviorManager.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Axes of the movement vector below which a character counts as still.
constexpr float movingAxisThreshold = 0.1f;
/// A short tap of the run input keeps the run until the character has stood still this long.
constexpr float runStopDelayWhenStill = 0.26f;
// On release of the run input, a total hold time above this ends the run, however long ago the run
// began.
constexpr float runHoldToStopTime = 0.5f;
// Growth of the hold timer since the run began that makes a release end the run. If the run
// started at 0.02 s, a release at 0.10 s keeps it and a release at 0.20 s stops it, as the limit
// is 0.14 s.
constexpr float runGrowthToStopTime = 0.12f;

}  // namespace

// Lifecycle.

void playerController::onCreate() {
    // These originals are copied before anything else here can change the settings. Later setters
    // write to the working fields, and the copies are what they restore.
    initilizeAnimatorIDValues();
    originalWalkSpeedValue = walkSpeed;
    originalGravityMultiplier = currentGravityMultiplier = gravityMultiplier;
    originalGravityForce = gravityForce;
    originalStationaryTurnSpeed = stationaryTurnSpeed;

    // The transform has to be settled first, because its parent is looked up on the next line.
    // That parent object is what destroyCharacterAtOnce removes along with the camera and the
    // character.
    if (!playerTransform) playerTransform = transform();
    if (const Ref<Transform> parent = playerTransform->parent()) playerManagersParentGameObject = parent->object();
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!capsule) capsule = getComponent<CapsuleCollider>();
    if (!mainCollider) mainCollider = capsule;
    if (!animator) animator = getComponent<Animator>();

    // Presence of the optional helpers is sampled once here. Methods that test these flags will
    // not notice a helper assigned later unless the flag is updated too.
    playerActionSystemLocated = bool(mainPlayerActionSystem);
    weaponsManagerLocated = bool(weaponsManager);
    headBobManagerLocated = bool(headBobManager);
    if (animator) {
        animator->applyRootMotion = true;
        currentApplyRootMotionValue = true;
    }
    originalCanDrive = canDrive;
    originalCanCharacterGetOnVehiclesState = canGetOnVehicles;
    originalCanMoveWhileAimLockedCamera = canMoveWhileAimLockedCamera;
}

void playerController::onStart() {
    // The centre is put at half the height so that the bottom of the capsule sits at the object's
    // origin. A height of 2 gives a centre 1 above it.
    if (capsule) {
        originalHeight = capsule->height();
        originalRadius = capsule->radius();
        capsule->setCenter(Vec3::up * (originalHeight * 0.5f));
    }
    currentHeight = originalHeight;
    if (!playerCameraTransform && playerCameraGameObject) playerCameraTransform = playerCameraGameObject->transform();
    if (!head && animator && animator->isHumanoid()) head = animator->bone(HumanBone::Head);
    // The marker is hidden and detached from its parent, so it can stay at a spot in the world
    // instead of being carried along by the character.
    if (useLandMark && landMark) {
        landMark->setActive(false);
        landMark->transform().setParent(nullptr);
    }
    setHighFrictionMaterial();
    captureOriginalValues();

    // Stores the opposite of what the ray finds, so that a first comparison with the same ground
    // state sees a change and the animator value is not taken as already sent.
    previousOnGroundAnimatorValue = !checkIfPlayerOnGroundWithRaycast();
    if (animator) animator->setFloat(useStrafeLandingID, static_cast<float>(currentUseStrafeLanding));
}

// Snapshots the tuned movement values that the scaling setters multiply and that applySprintValues
// restores. It has to run before any of those are used, and running it again while a sprint or a
// scale is active would make the changed values the new base.
void playerController::captureOriginalValues() {
    originalAnimationSpeed = animSpeedMultiplier;
    originalMoveSpeedMultiplier = moveSpeedMultiplier;
    originalJumpPower = jumpPower;
    originalAirSpeed = airSpeed;
    originalAirControl = airControl;
    originalNoAnimatorAirSpeed = noAnimatorAirSpeed;
    originalNoAnimWalkMovementSpeed = noAnimatorWalkMovementSpeed;
    originalNoAnimRunMovementSpeed = noAnimatorRunMovementSpeed;
    originalNoAnimCrouchMovementSpeed = noAnimatorCrouchMovementSpeed;
    originalNoAnimStrafeMovementSpeed = noAnimatorStrafeMovementSpeed;
    originalNoAnimWalkBackwardMovementSpeed = noAnimatorWalkBackwardMovementSpeed;
    originalNoAnimRunBackwardMovementSpeed = noAnimatorRunBackwardMovementSpeed;
    originalNoAnimCrouchBackwardMovementSpeed = noAnimatorCrouchBackwardMovementSpeed;
    originalNoAnimStrafeBackwardMovementSpeed = noAnimatorStrafeBackwardMovementSpeed;
    originalNoAnimCanRun = noAnimatorCanRun;
    originalSetUseRootMotionActiveState = useRootMotionActive;
    originalLookAlwaysInCameraDirection = lookAlwaysInCameraDirection;
    originalLookOnlyIfMoving = lookOnlyIfMoving;
    originalSprintEnabledValue = sprintEnabled;
    originalIncreaseWalkSpeedEnabledValue = increaseWalkSpeedEnabled;
    originalNoAnimatorMovementSpeedMultiplier = noAnimatorMovementSpeedMultiplier;
    originalNoRootWalkMovementSpeed = noRootWalkMovementSpeed;
    originalNoRootRunMovementSpeed = noRootRunMovementSpeed;
    originalNoRootSprintMovementSpeed = noRootSprintMovementSpeed;
    originalNoRootCrouchMovementSpeed = noRootCrouchMovementSpeed;
    originalNoRootWalkStrafeMovementSpeed = noRootWalkStrafeMovementSpeed;
    originalNoRootRunStrafeMovementSpeed = noRootRunStrafeMovementSpeed;
}

// Lists the four references that the frame and physics passes use without testing them again. Both
// passes return early while one is missing.
bool playerController::isComplete() const {
    return mainRigidbody && capsule && playerInput && playerCameraManager;
}

// Time and input.

float playerController::getCurrentDeltaTime() {
    currentDeltaTime = Time::delta();
    if (regularMovementOnBulletTime) currentDeltaTime *= VLM_Utils::getCurrentDeltaTime();
    return currentDeltaTime;
}

float playerController::getCurrentScaleTime() const {
    return VLM_Utils::getCurrentDeltaTime();
}

// One blocking condition is enough to refuse input. The result is sampled once per frame into
// inputCanBeUsed, so a mode switched on later in the frame shows there from the next one.
bool playerController::canUseInput() const {
    return !(jetPackEquiped || flyModeActive || swimModeActive || !canMove || usedByAI || playerNavMeshEnabled ||
             driving || closeCombatAttackInProcess);
}

// The comparison is strict and made on each axis separately, not on their combined length. With a
// tolerance of 0.1, axes of 0.1 and 0.1 count as still, while 0.11 on one of them counts as
// moving.
bool playerController::isPlayerMoving(float tolerance) const {
    return std::abs(horizontalInput) > tolerance || std::abs(verticalInput) > tolerance;
}

void playerController::setMainAxisValues() {
    axisValues = playerInput->getPlayerMovementAxis();
}

void playerController::setMainRawAxisValues() {
    rawAxisValues = playerInput->getPlayerRawMovementAxis();
}

void playerController::setCustomAxisValues(Vec2) {
    // A player's axes come from its input; only the controllers steered from outside keep the pair given here.
}

// Uses the getter that skips the enabled check, so the axes pushed in by updateOverrideInputValues
// can be read back even when the player's own input is switched off.
void playerController::setAIMainAxisValues() {
    axisValues = playerInput->getPlayerMovementAxisWithoutCheckingEnabled();
}

void playerController::setMainAIRawAxisValues() {
    rawAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
}

void playerController::updateOverrideInputValues(Vec2 inputValues, bool state) {
    playerInput->overrideInputValues(inputValues, state);
}

void playerController::setNewMainCameraTransform(Ref<Transform> newTransform) {
    mainCameraTransform = newTransform;
}

void playerController::setNewPlayerCameraTransform(Ref<Transform> newTransform) {
    playerCameraTransform = newTransform;
}

// Stores an order for the next physics step rather than moving the body. The vector is cut to
// length 1, so (3, 0, 4) becomes (0.6, 0, 0.8), while shorter orders keep their length and ask for
// a slower pace. A jump is the exception and is passed on at once.
void playerController::Move(const AINavMeshMoveInfo& inputInfo) {
    navMeshMoveInput = inputInfo.moveInput.clampedLength(1);
    if (inputInfo.jumpInput) activateJump();
    lookInCameraDirection = inputInfo.lookAtTarget;
    AIStrafeModeActive = inputInfo.strafeModeActive;
    AIEnableInputMovementOnStrafe = inputInfo.AIEnableInputMovementOnStrafe;
}

// Each frame.

void playerController::onUpdate() {
    if (!isComplete()) {
        // The warning is logged once per controller, since an incomplete setup would otherwise
        // write a line every frame.
        if (!warnedIncomplete)
            Log::warning("{}: the controller needs a rigid body, a capsule, an input manager and a camera",
                         object().name());
        warnedIncomplete = true;
        return;
    }
    // Kept in its own field because inputStartToRun adds it to the hold timer, while the physics
    // step stores a separate delta.
    currentUpdateDeltaTime = getCurrentDeltaTime();
    inputCanBeUsed = canUseInput();
    updateFrameFlags();
}

// Recomputes the flags that depend on other state. Order matters: the aiming flag comes first
// because the look and strafe decisions may depend on it, and the strafe state is compared with
// its value from the previous frame.
void playerController::updateFrameFlags() {
    playerIsAiming = aimingInThirdPerson || aimingInFirstPerson;
    lookInCameraDirectionOnFreeFireActive = hasToLookInCameraDirectionOnFreeFire();
    checkWalkAndRunEvents();

    // Holding jump may slow the fall only some time after take-off. A jump at 10.0 s gives 10.2 s,
    // but a double jump at 10.5 s moves the limit to 11.5 s.
    if (inputCanBeUsed && !playerOnGround && !gravityPowerActive && holdJumpSlowDownFallEnabled) {
        waitTimeToSlowDown = lastJumpTime + 0.2f;
        if (enabledDoubleJump && doubleJump) waitTimeToSlowDown = lastDoubleJumpTime + 1;
    }
    // In 2.5D the character is pinned to the plane of the camera pivot. Movement along X fixes Z,
    // and movement along Z fixes X, so collisions cannot push it out of the plane for longer than
    // a frame.
    if (lockedCameraActive && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d) {
        const Vec3 pivot = playerCameraManager->getOriginalLockedCameraPivotPosition();
        const Vec3 position = playerTransform->position();
        if (playerCameraManager->isMoveInXAxisOn2_5d())
            playerTransform->setPosition(position.withZ(pivot.z));
        else
            playerTransform->setPosition(position.withX(pivot.x));
    }

    // A timed pause of gravity ends here. Both flags are cleared together so the timer does not
    // fire again until a new pause is started.
    if (unPauseGravityForceActive && Time::now() > lastTimeGravityForcePaused + gravityForcePausedTime)
        gravityForcePaused = unPauseGravityForceActive = false;

    lookInCameraDirectionActive = hasToLookInCameraDirection();
    // While crouched without lookInCameraDirectionOnCrouchState, a character using weapons gives
    // up facing the camera. This can turn the flag off but does not turn it on.
    if (crouching && !lookInCameraDirectionOnCrouchState)
        lookInCameraDirectionActive = lookInCameraDirectionActive && !isPlayerUsingWeapons();
    // Root motion is changed only when the strafe state flips. Writing it every frame would
    // overwrite values that other code set in between.
    const bool previous = strafeModeActive;
    updateStrafeModeActiveState();
    if (strafeModeActive != previous && deactivateRootMotionOnStrafeActiveOnLockedView)
        useRootMotionActive = !strafeModeActive;

    // With sprint enabled, moving fast means running. Without it, it means a walk speed of exactly
    // 1, a value setWalkSpeedValue can produce exactly through its clamp.
    const bool speedUp = sprintEnabled ? running : walkSpeed == 1;
    if (originalLookAlwaysInCameraDirection && disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive)
        lookAlwaysInCameraDirection = !speedUp;
    // currentStrafeModeExternallyActive remembers the last speed state handled, so the facing is
    // rewritten on a change only. Speeding up releases the camera facing and slowing down brings
    // it back.
    if (disableStrafeModeExternallyIfIncreaseWalkSpeedActive && speedUp != currentStrafeModeExternallyActive) {
        lookAlwaysInCameraDirection = !speedUp;
        currentStrafeModeExternallyActive = speedUp;
    }

    if (running && !usedByAI && currentMoveInput == Vec3::zero &&
        Time::now() > lastTimeMovingOnRun + runStopDelayWhenStill)
        stopRun();
    const bool stickMoved = std::abs(axisValues.x) > 0.05f || std::abs(axisValues.y) > 0.05f || rawAxisValues.x != 0 ||
                            rawAxisValues.y != 0;
    lastTimeMovingOnRun = stickMoved ? Time::now() : 0;
}

// Fires events when the movement input starts or ends, not while it is held. A change of walkSpeed
// during a held input therefore fires nothing until the input is released and pressed again.
void playerController::checkWalkAndRunEvents() {
    playerUsingInput = rawAxisValues.x != 0 || rawAxisValues.y != 0;
    if (playerUsingInput == playeCurrentlyUsingInput) return;
    // The new state is stored before the event groups are tested, so switching the events on later
    // does not fire one for input that began earlier.
    playeCurrentlyUsingInput = playerUsingInput;
    if (!useEventsOnWalk && !useEventsOnRun) return;

    const auto fire = [](bool group, CallbackList<>& list) {
        if (group) list();
    };
    if (!playerUsingInput) {
        fire(useEventsOnWalk, eventOnWalkEnd);
        // On release both end events fire, whichever of the two was started. Listeners should
        // accept an end without a matching start.
        fire(useEventsOnRun, eventOnRunEnd);
    } else if (walkSpeed > 0.5f) {
        // The other gait is ended before this one starts, so a listener sees end and then start. A
        // walkSpeed of 0.5 still counts as walking and 0.51 as running.
        fire(useEventsOnWalk, eventOnWalkEnd);
        fire(useEventsOnRun, eventOnRunStart);
    } else {
        fire(useEventsOnRun, eventOnRunEnd);
        fire(useEventsOnWalk, eventOnWalkStart);
    }
}

// Each physics step.

void playerController::onPhysicsStep() {
    if (!isComplete()) return;
    // The delta and the axes of the character are cached first, because the movement and obstacle
    // code further down reads these copies instead of asking the transform again.
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    playerTransformUp = playerTransform->up();
    playerTransformForward = playerTransform->forward();
    playerTransformRight = playerTransform->right();

    updateHeldJumpForce();
    // Axes come before the movement vector. For an AI the vector step then replaces both pairs
    // with values taken from its order.
    readAxes();
    if (usedByAI || playerNavMeshEnabled)
        updateAIMovementVector();
    else
        updatePlayerMovementVector();

    // moveInput keeps what was asked for, while currentMoveInput is what may be done. The obstacle
    // test clears just the second, so the wish stays readable for checkIfCanRun and for the next
    // ray direction.
    currentMoveInput = moveInput;
    if (playerOnGround && useObstacleDetectionToAvoidMovement) checkObstacleToAvoidMovement();
    // Judged from the axes, not from currentMoveInput, so a character pushing against a detected
    // obstacle still counts as moving.
    isMoving = std::abs(horizontalInput) > movingAxisThreshold || std::abs(verticalInput) > movingAxisThreshold;
    // Without this cut a full diagonal would be faster: axes of 1 and 1 give a length of about
    // 1.41, which is brought back to 1.
    currentMoveInput = currentMoveInput.clampedLength(1);

    const bool physicsMode = isPlayerInPhysicsMode();
    // On the ground in physics mode the body is driven by forces, so its velocity is not taken
    // over here. In the other cases currentVelocity is edited during the step and written back
    // near the end.
    if (!gravityPowerActive && (!physicsMode || !playerOnGround)) currentVelocity = mainRigidbody->velocity();

    getMoveInput();
    lookCameraDirection();
    addExtraRotation();

    if (physicsMode) {
        if (playerOnGround)
            onGroundPhysicsMovement();
        else
            onAirPhysicsMovement();
        // Refreshes the copy for a step in which the character walks off an edge. The read above
        // was skipped on the ground, yet the write near the end happens once checkOnGround has
        // found air, and a stale velocity would be applied.
        if (!gravityPowerActive) currentVelocity = mainRigidbody->velocity();
        currentVelocityChangeMagnitude = mainRigidbody->velocity().length();
        checkOnGround();
    } else {
        checkOnGround();
        updateAnimator();
    }

    // From here on playerOnGround is the fresh result of checkOnGround, so the ground and air
    // branches below may differ from the movement branch taken above.
    checkLandingAndTakeOff();
    if (playerOnGround) {
        onGroundVelocity();
        if (updateHeadbobState && headBobManagerLocated && headBobManager->headBobEnabled && !setHeadbodStatesPaused)
            setCurrentHeadBobState();
    } else {
        onAirVelocity();
        checkRagdollOnFall();
    }

    // The active flag and the reference are set together in setExternalControllerBehavior, which
    // is why the flag alone is tested here.
    if (externalControllBehaviorActive) currentExternalControllerBehavior->updateControllerBehavior();
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateCharacterControllerState();

    // Falling speed is limited on the copy before the copy goes to the body. Changes that
    // behaviours made directly to the body earlier in this step are replaced by this write when
    // the condition holds.
    if (!gravityPowerActive && (!physicsMode || !playerOnGround)) {
        clampFallSpeed();
        mainRigidbody->setVelocity(currentVelocity);
    }
    // A one-shot push, added after the velocity write because that write would otherwise erase it.
    // The flag is cleared, so a lasting push has to be requested again for each step.
    if (externalForceActive) {
        mainRigidbody->setVelocity(mainRigidbody->velocity() + externalForceValue);
        externalForceActive = false;
    }
    if (useLandMark && !externalControllBehaviorActive) updateLandMark();
}

void playerController::onLateUpdate() {
    // The vehicle's motion is added in world space after the frame's updates, so the character's
    // own rotation does not bend it.
    if (movingInsideVehicle && mainRigidbody)
        mainRigidbody->transform().translate(externalForceInsideVehicle, Space::World);
}

// When the player's axes are blocked, axisValues becomes zero but horizontalInput and
// verticalInput keep their values. That lets smoothResetInput fade them out, and for an AI
// updateAIMovementVector fills them in afterwards.
void playerController::readAxes() {
    if (!canMove || usedByAI || playerNavMeshEnabled || moveIputPaused) {
        axisValues = Vec2();
    } else {
        setMainAxisValues();
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
    }
    if (!canMove || moveIputPaused)
        rawAxisValues = Vec2();
    else
        setMainRawAxisValues();
}

// Turns the last order given to Move into moveInput and the two axes. The order is a world
// direction and is not multiplied by walkSpeed here, unlike the player's vector.
void playerController::updateAIMovementVector() {
    if (playerNavMeshEnabled) currentLockedCameraTransform = playerCameraManager->getLockedCameraTransform();
    // The stored order itself is cleared, so the character stays put after the pause or action
    // until Move is called again. An action that runs on root motion leaves the order alone.
    if (moveIputPaused || (actionActive && !rootMotionCurrentlyActive)) navMeshMoveInput = Vec3::zero;
    // The order is pushed through the input manager before the axes are read back, so axisValues
    // and rawAxisValues describe the AI's wish to code that looks at input.
    updateOverrideInputValues(Vec2(navMeshMoveInput.x, navMeshMoveInput.z), true);
    setAIMainAxisValues();
    setMainAIRawAxisValues();

    if (playerIsAiming || AIStrafeModeActive) {
        if (AIEnableInputMovementOnStrafe) {
            // The axes say how the order lies to the character's own facing, for the strafe blend; the movement
            // itself stays the order's world direction, as every step after this one reads it.
            moveInput = navMeshMoveInput;
            // The world order is turned into the character's own frame. A character facing +X that
            // is ordered along +X gets horizontal 0 and vertical 1, which is plain forward motion.
            const Vec3 local = playerTransform->directionToLocal(navMeshMoveInput);
            horizontalInput = local.x;
            verticalInput = local.z;
        } else {
            moveInput = navMeshMoveInput;
            horizontalInput = 0;
            // Without strafe input the length of the order becomes a forward amount, so a sideways
            // order of length 0.5 gives horizontal 0 and vertical 0.5.
            verticalInput = navMeshMoveInput.length();
        }
    } else {
        moveInput = navMeshMoveInput;
        horizontalInput = navMeshMoveInput.x;
        verticalInput = navMeshMoveInput.z;
    }
    // Placed last so that it overrides every branch above. The order in navMeshMoveInput is kept,
    // so movement resumes with it when canMoveAI returns.
    if (!canMoveAI) {
        moveInput = Vec3::zero;
        horizontalInput = verticalInput = 0;
    }
}

// Picks a forward and a right direction and mixes them with the axes. In the locked view the first
// matching case wins; in the free view later assignments replace earlier ones, and an override
// camera beats both views.
void playerController::updatePlayerMovementVector() {
    if (lockedCameraActive) {
        currentLockedCameraTransform = playerCameraManager->getLockedCameraTransform();
        const Ref<Transform> lockedCamera = currentLockedCameraTransform;
        if (lockedPlayerMovement == lockedPlayerMovementMode::world2_5d) {
            // A zero forward direction makes the vertical axis drop out of the sum, which leaves
            // movement along the camera's right axis alone.
            currentForwardDirection = Vec3::zero;
            currentRightDirection = lockedCamera->right();
        } else if (!canMoveWhileAimLockedCamera && playerIsAiming) {
            // Both directions are zeroed instead of the axes, so moveInput becomes zero while
            // horizontalInput and verticalInput still show what the player is pressing.
            currentForwardDirection = currentRightDirection = Vec3::zero;
        } else if (useTankControls) {
            currentForwardDirection = playerTransformForward;
            currentRightDirection = playerTransformRight;
        } else if (playerCameraManager->isPlayerLookingAtTarget() && playerOnGround) {
            currentForwardDirection = playerCameraTransform->forward();
            currentRightDirection = mainCameraTransform->right();
        } else {
            currentForwardDirection = lockedCamera->forward();
            currentRightDirection = lockedCamera->right();
        }
    } else {
        movementInputIgnoredOnAimActive = false;
        const bool aimForbidsMovement =
            playerIsAiming && ((usingFreeFireMode && !firstPersonActive && !canMoveWhileFreeFireOnThirdPerson) ||
                               (firstPersonActive && !canMoveWhileAimFirstPerson) ||
                               (!firstPersonActive && !usingFreeFireMode && !canMoveWhileAimThirdPerson));
        // Here the axes themselves are cleared, so isMoving, worked out later in the step, turns
        // false as well. The flag records that input was present but ignored because of aiming.
        if (aimForbidsMovement) {
            horizontalInput = verticalInput = 0;
            movementInputIgnoredOnAimActive = true;
        }
        // After a locked camera is released, its axes stay in use while the stick is held, so a
        // character in full motion does not swerve when the view changes.
        if (checkCameraDirectionFromLockedToFree) {
            const Ref<Transform> lockedCamera = playerCameraManager->getLockedCameraTransform();
            currentForwardDirection = lockedCamera->forward();
            currentRightDirection = lockedCamera->right();
            const bool rawIdle = rawAxisValues.x == 0 && rawAxisValues.y == 0;
            // The handover has two stages. First the stick must come back, with raw axes at 0 and
            // smoothed ones at 0.6 or less. Then a new press, or smoothed axes that reach 0,
            // clears both flags, and the next step uses the free camera.
            if (!inputNotPressed) {
                if (std::abs(horizontalInput) <= 0.6f && std::abs(verticalInput) <= 0.6f && rawIdle)
                    inputNotPressed = true;
            } else if (!rawIdle || (horizontalInput == 0 && verticalInput == 0)) {
                inputNotPressed = checkCameraDirectionFromLockedToFree = false;
            }
        } else {
            currentForwardDirection = playerCameraTransform->forward();
            currentRightDirection = mainCameraTransform ? mainCameraTransform->right() : playerCameraTransform->right();
            if (useForwardDirectionForCameraDirection) currentForwardDirection = playerTransformForward;
            if (useRightDirectionForCameraDirection) currentRightDirection = playerTransformRight;
            // Checked after the two direction switches, so the remembered directions win over the
            // camera and over the character's own axes.
            if (ignoreCameraDirectionOnMovement) {
                currentForwardDirection = lastForwardDirection;
                currentRightDirection = lastRigthDirection;
            }
        }
    }
    if (overrideMainCameraTransformActive) {
        currentForwardDirection = overrideMainCameraTransform->forward();
        currentRightDirection = overrideMainCameraTransform->right();
    }
    // With forward (0, 0, 1), right (1, 0, 0), axes 0.5 horizontal and 1 vertical and a walkSpeed
    // of 0.5, this gives (0.25, 0, 0.5). A tilted camera leaves an upward or downward part, which
    // onGroundPhysicsMovement removes.
    moveInput = (currentForwardDirection * verticalInput + currentRightDirection * horizontalInput) * walkSpeed;
}

// Casts two parallel rays from a height of half the body plus an offset, one on each side, along
// the wanted direction. A hit on either stops the movement for this step, and the side flags tell
// which one it was.
void playerController::checkObstacleToAvoidMovement() {
    const Vec3 origin = currentPlayerPosition + up() * (currentHeight * 0.5f + obstacleDetectionRaycastHeightOffset);
    // The wish is used rather than currentMoveInput. With a cleared vector there would be no
    // direction left to test.
    const Vec3 direction =
        (lockedCameraActive && useRelativeMovementToLockedCamera ? lockedCameraMoveInput : moveInput).normalized();
    const Vec3 side = playerTransformRight * obstacleDetectionRaycastDistanceRightAndLeft;
    obstacleDetectedAtRight =
        bool(Physics::castRay(origin + side, direction, obstacleDetectionToAvoidMovementRaycastDistance,
                              obstacleDetectionToAvoidMovementLayermask));
    obstacleDetectedAtLeft =
        bool(Physics::castRay(origin - side, direction, obstacleDetectionToAvoidMovementRaycastDistance,
                              obstacleDetectionToAvoidMovementLayermask));
    obstacleToAvoidMovementFound = obstacleDetectedAtRight || obstacleDetectedAtLeft;
    if (obstacleToAvoidMovementFound) currentMoveInput = Vec3::zero;
}

// Steers the body towards a full target velocity with a limited correction per step. At speed 2
// with a target of 10 and a limit of 5, the correction is 5. Vertical speed is part of the
// difference too, so a target without it brakes rising and falling.
void playerController::applyVelocityChange(Vec3 target) {
    velocityChange = (target - mainRigidbody->velocity()).clampedLength(maxVelocityChange);
    mainRigidbody->addForce(velocityChange, ForceMode::VelocityChange);
}

// Chooses a speed by priority, running, then crouching, then diagonal, then plain walking, with a
// separate value for moving backwards, and passes the result to applyVelocityChange as a target.
void playerController::onGroundPhysicsMovement() {
    if (!isMoving) currentMoveInput = Vec3::zero;
    const bool backward = verticalInput < 0;
    if (running && noAnimatorCanRun) {
        if (backward) {
            if (noAnimatorCanRunBackwards)
                noAnimatorCurrentMovementSpeed =
                    crouching ? noAnimatorRunCrouchBackwardMovementSpeed : noAnimatorRunBackwardMovementSpeed;
            else
                stopRun();
        } else {
            noAnimatorCurrentMovementSpeed = crouching ? noAnimatorRunCrouchMovementSpeed : noAnimatorRunMovementSpeed;
            // Called after the run speed has been assigned, so a slide speed set in there is not
            // overwritten.
            if (crouching && crouchSlidingActive) updateCrouchSlideSpeed();
        }
    } else if (running) {
        stopRun();
    } else if (crouching) {
        noAnimatorCurrentMovementSpeed =
            backward ? noAnimatorCrouchBackwardMovementSpeed : noAnimatorCrouchMovementSpeed;
    } else if (std::abs(horizontalInput) > 0.5f && std::abs(verticalInput) > 0.5f) {
        noAnimatorCurrentMovementSpeed =
            backward ? noAnimatorStrafeBackwardMovementSpeed : noAnimatorStrafeMovementSpeed;
    } else {
        noAnimatorCurrentMovementSpeed = backward ? noAnimatorWalkBackwardMovementSpeed : noAnimatorWalkMovementSpeed;
    }

    Vec3 force = currentMoveInput * noAnimatorSpeed * noAnimatorCurrentMovementSpeed;
    // Takes out the part along the character's up axis, so looking down does not press the body
    // into the floor. With up (0, 1, 0), a vector of (3, -4, 0) becomes (3, 0, 0).
    force -= project(force, playerTransformUp);
    noAnimatorCurrentForce = force * noAnimatorMovementSpeedMultiplier;
    applyVelocityChange(noAnimatorCurrentForce);
}

void playerController::onAirPhysicsMovement() {
    // In these states something other than air control decides the motion. An external air force
    // is among them, so the two corrections are not both applied in one step.
    const bool ownAirMovement =
        !(wallRunningActive || gravityPowerActive || pauseAllPlayerDownForces || externalForceOnAirActive ||
          externalControlBehaviorForAirTypeActive || swimModeActive);
    if (ownAirMovement) {
        // The current vertical speed is put into the target because applyVelocityChange aims at a
        // complete velocity. Leaving it out would make air control brake the fall.
        const Vec3 force =
            (currentMoveInput * airPhysicsSpeed() + up() * localVerticalSpeed()) * noAnimatorMovementSpeedMultiplier;
        applyVelocityChange(force);
    }
    // Valid for one step and then cleared, so a steady force in the air has to be set again before
    // each physics step.
    if (externalForceOnAirActive) {
        applyVelocityChange(externalForceOnAirValue);
        externalForceOnAirActive = false;
    }
}

// A crouch slide started in the air has its own speed, and with its duration on ends by itself.
float playerController::airPhysicsSpeed() {
    if (!crouchSlidingOnAirActive) return noAnimatorAirSpeed;
    if (useNoAnimatorCrouchSlidingDurationOnAir &&
        Time::now() - lastTimeCrouchSlidingActive > noAnimatorCrouchSlidingDurationOnAir) {
        stopCrouchSliding();
        return noAnimatorAirSpeed;
    }
    return noAnimatorCrouchSlidingOnAirSpeed;
}

// Head bob and footsteps.

void playerController::sendHeadBobState(headbobState state) {
    // The state's number is the index into this table, so the names must stay in the order of the
    // headbobState enumerators, and a new state needs an entry at its own place.
    static const char* const names[] = {"None",    "Jump Start", "Jump End", "Air",          "Run Crouching",
                                        "Running", "Crouching",  "Walking",  "Dynamic Idle", "Static Idle"};
    // Repeated states are not sent. Code that wants the next state sent regardless sets
    // currentHeadbobState to None first, as the switch of view does.
    if (state == currentHeadbobState) return;
    currentHeadbobState = state;
    if (headBobManagerLocated) headBobManager->setState(names[static_cast<int>(state)]);
}

// Relies on the caller having checked that the head bob manager exists. A character held by an
// obstacle is treated as standing, even though isMoving is true.
void playerController::setCurrentHeadBobState() {
    if (!isMoving || obstacleToAvoidMovementFound) {
        const float idleAfter = headBobManager->timeToActiveDynamicIdle;
        const float now = Time::now();
        // The dynamic idle needs first person, free control and quiet from movement, camera and
        // firing, each for longer than timeToActiveDynamicIdle. One recent shot is enough to keep
        // the static idle.
        const bool dynamicIdle = headBobManager->useDynamicIdle && canMove && !usingDevice && firstPersonActive &&
                                 !headBobManager->isExternalShaking() && now > lastTimeMoved + idleAfter &&
                                 now > playerCameraManager->getLastTimeMoved() + idleAfter &&
                                 now > lastTimeFiring + idleAfter && !headBobPaused;
        sendHeadBobState(dynamicIdle ? headbobState::Dynamic_Idle : headbobState::Static_Idle);
        return;
    }
    sendHeadBobState(running && crouching ? headbobState::Run_Crouching
                     : running            ? headbobState::Running
                     : crouching          ? headbobState::Crouching
                                          : headbobState::Walking);
    // Restarts the idle wait on each moving step, so the time runs from the last movement.
    if (headBobManager->useDynamicIdle) lastTimeMoved = Time::now();
}

// The gravity manager's normal takes precedence, and the controller's own value is the fallback
// for characters without such a manager.
Vec3 playerController::getCurrentNormal() {
    return gravityManager ? gravityManager->getCurrentNormal() : currentNormal;
}

Ref<Transform> playerController::getGravityCenter() {
    return gravityManager ? gravityManager->getGravityCenter() : nullptr;
}

void playerController::setCurrentFootStepsState() {
    // Returns before the state is recorded, so a change that arrives during the manager's delay is
    // not lost; the next call finds the difference again and sends it.
    if (!updateFootStepStateActive || !stepManager || stepManager->delayToNewStateActive) return;
    const footStepState state = running && crouching ? footStepState::Run_Crouching
                                : running            ? footStepState::Running
                                : crouching          ? footStepState::Crouching
                                                     : footStepState::Walking;
    if (state == currentFootStepState) return;
    currentFootStepState = state;
    // Indexed by the number of the state, so this list has to follow the order of the
    // footStepState enumerators.
    static const char* const names[] = {"None",      "Air Landing", "Running", "Run Crouching",
                                        "Crouching", "Walking",     "Jumping"};
    stepManager->setFootStepState(names[static_cast<int>(state)]);
}

// Sprint and walk speed.

void playerController::inputStartToRun() {
    if (runInputPaused || playerIsBusy() || !canMove || !isSprintEnabled()) return;
    // A run already going is let through even if it could not start now, so the hold timer keeps
    // growing and the release can be judged.
    if (!checkIfCanRun() && !running) return;
    // Before the first complete frame update the stored delta may still be 0, in which case the
    // engine's delta is used.
    runButtonPressedTimer += currentUpdateDeltaTime > 0 ? currentUpdateDeltaTime : Time::delta();
    if (!running) {
        activateRun();
        lastTimeRun = runButtonPressedTimer;
    }
}

void playerController::inputStopToRun() {
    if (playerIsBusy() || !canMove || !running) return;
    // A short tap leaves the run on, because the timer has grown by too little. The timer is not
    // cleared in that case, so a later press adds to it and its release can end the run.
    if (runButtonPressedTimer > runHoldToStopTime || runButtonPressedTimer > lastTimeRun + runGrowthToStopTime) {
        stopRun();
        runButtonPressedTimer = lastTimeRun = 0;
    }
}

// Needs a movement wish and something to run on: ground, a wall run or an external behaviour that
// allows it in the air. While the gravity manager is searching for a surface the answer is no.
bool playerController::checkIfCanRun() {
    if (moveInput == Vec3::zero || gravityPowerActive) return false;
    const bool footing = playerOnGround || wallRunningActive || externalControlBehaviorForAirTypeActive;
    if (!footing) return false;
    if (gravityManager && gravityManager->isSearchingSurface()) return false;
    return playerCanRunNow() && (!crouching || runOnCrouchEnabled);
}

// First and third person have separate permissions. In first person, sideways or backward input
// allows a run only if noAnimatorCanRunBackwards is set, because verticalInput must otherwise be
// above 0.
bool playerController::playerCanRunNow() {
    if (!playerCameraManager->isFirstPersonActive()) return canRunThirdPersonActive;
    return noAnimatorCanRun && (verticalInput > 0 || noAnimatorCanRunBackwards);
}

void playerController::activateRun() {
    lastTimeMovingOnRun = Time::now();
    setRunnningState(true);
    if (weaponsManagerLocated) weaponsManager->running = true;
}

void playerController::stopRun() {
    setRunnningState(false);
    if (weaponsManagerLocated) weaponsManager->running = false;
}

// Also clears the hold timer, which stopRun leaves as it is. The next press then starts counting
// from 0.
void playerController::forceStopRun() {
    stopRun();
    runButtonPressedTimer = lastTimeRun = 0;
}

void playerController::checkIfStopRun() {
    if (running) stopRun();
}

// Makes no comparison with the old state, so a repeated call fires the sprint event again.
// checkIfStopRun avoids that by testing running first.
void playerController::setRunnningState(bool state) {
    running = state;
    if (useEventOnSprint) (state ? eventOnStartSprint : eventOnStopSprint)();
    if (useSecondarySprintValues) applySprintValues(state);
    if (isSprintEnabled()) {
        if (lockedCameraActive) {
            headBobPaused = false;
        } else if (!firstPersonActive) {
            if (changeCameraFovOnSprint) changeSprintFovThirdPerson(state);
            if (updateHeadbobState && shakeCameraOnSprintThirdPerson) {
                playerCameraManager->setShakeCameraState(state, sprintThirdPersonCameraShakeName);
                headBobPaused = state;
                // Forgetting the last bob state makes sure the proper one is sent again after the
                // sprint shake has taken over the camera or given it back.
                currentHeadbobState = headbobState::None;
            }
        } else {
            playerCameraManager->setShakeCameraState(false, "");
        }
    }
    stopCrouchSliding();
    // Has to come after running is changed, since the footstep state is worked out from running
    // and crouching.
    setCurrentFootStepsState();
}

// Swaps a whole group of values at once. Switching off restores the captured originals, so values
// set through setPlayerControllerMovementValues are dropped when a sprint ends with secondary
// values in use.
void playerController::applySprintValues(bool state) {
    if (state) {
        moveSpeedMultiplier = animSpeedMultiplier = sprintVelocity;
        jumpPower = sprintJumpPower;
        airSpeed = noAnimatorAirSpeed = sprintAirSpeed;
        airControl = sprintAirControl;
    } else {
        moveSpeedMultiplier = originalMoveSpeedMultiplier;
        animSpeedMultiplier = originalAnimationSpeed;
        jumpPower = originalJumpPower;
        airSpeed = originalAirSpeed;
        noAnimatorAirSpeed = originalNoAnimatorAirSpeed;
        airControl = originalAirControl;
    }
}

void playerController::changeSprintFovThirdPerson(bool state) {
    playerCameraManager->changeCameraFov(state);
}

void playerController::setOriginalSprintEnabledValue() {
    sprintEnabled = originalSprintEnabledValue;
    if (!sprintEnabled) stopRun();
}

// Keeps the value between 0 and 1, so 1.5 becomes 1 and -0.2 becomes 0. Since the movement vector
// is multiplied by it, it can slow the movement down but not raise it.
void playerController::setWalkSpeedValue(float newValue) {
    walkSpeed = std::clamp(newValue, 0.0f, 1.0f);
}

void playerController::inputSetIncreaseMovementSpeedState(bool state) {
    if (!playerActionsInputEnabled || jetPackEquiped || flyModeActive || swimModeActive || !canMove || usedByAI ||
        playerNavMeshEnabled || driving || !enabled() || runInputPaused || !increaseWalkSpeedEnabled)
        return;
    setIncreaseMovementSpeedState(state);
}

void playerController::setIncreaseMovementSpeedState(bool state) {
    // In hold mode, press and release both act. In toggle mode releases are ignored and each press
    // switches between the increased and the base speed.
    if (holdButtonToKeepIncreasedWalkSpeed) {
        setWalkSpeedValue(state ? increaseWalkSpeedValue : originalWalkSpeedValue);
        return;
    }
    if (!state) return;
    increaseWalkSpeedActive = !increaseWalkSpeedActive;
    setWalkSpeedValue(increaseWalkSpeedActive ? increaseWalkSpeedValue : originalWalkSpeedValue);
}

void playerController::inputToggleWalkAndRun() {
    if (runInputPaused || playerIsBusy() || !canMove) return;
    toggleWalkRunState = !toggleWalkRunState;
    if (toggleWalkRunState) {
        // The base speed itself is exchanged, so other code that returns to the original stays at
        // a walk. With a base of 1, the first call saves 1 and sets 0.5, and the second brings 1
        // back.
        previousWalkSpeedValue = originalWalkSpeedValue;
        originalWalkSpeedValue = 0.5f;
        setWalkSpeedValue(0.5f);
        sprintEnabled = false;
    } else {
        originalWalkSpeedValue = previousWalkSpeedValue;
        setWalkSpeedValue(previousWalkSpeedValue);
        sprintEnabled = originalSprintEnabledValue;
    }
    // With the base at 0.5, the increase input now leads up to full speed.
    increaseWalkSpeedValue = 1;
}

void playerController::setAnimatorGeneralMovementSpeed(float newValue, bool setOriginal) {
    setWalkSpeedValue(setOriginal ? originalWalkSpeedValue : newValue);
}

void playerController::setAnimatorCanRunState(bool state, bool setOriginal) {
    // setOriginal means allowed here; no earlier value is stored or looked up.
    canRunThirdPersonActive = setOriginal || state;
}

void playerController::setIncreaseWalkSpeedValue(float newValue) {
    increaseWalkSpeedValue = newValue;
    if (newValue < originalWalkSpeedValue) increaseWalkSpeedActive = true;
}

void playerController::setIncreaseWalkSpeedEnabled(bool state) {
    increaseWalkSpeedEnabled = state;
    // Clearing the toggle makes the next press count as switching the increase on. walkSpeed
    // itself is left as it is.
    increaseWalkSpeedActive = false;
}

void playerController::setOriginalIncreaseWalkSpeedEnabledValue() {
    setIncreaseWalkSpeedEnabled(originalIncreaseWalkSpeedEnabledValue);
}

// Movement enable and reset.

void playerController::changeScriptState(bool state) {
    // An active custom character controller is left out, so its animation values are not
    // overwritten from here.
    if (animator && !customCharacterControllerActive) {
        animator->setFloat(forwardAnimatorID, 0);
        animator->setFloat(turnAnimatorID, 0);
    }
    isMoving = false;
    setCanMoveState(state);
    resetOtherInputFields();
    headBobPaused = false;
    gravityMultiplier = currentGravityMultiplier;
    resetPlayerControllerInput();
}

void playerController::resetOtherInputFields() {
    jump = jumpInput = doubleJump = false;
    slowingFall = slowingFallInput = slowFallExternallyActive = false;
}

void playerController::smoothChangeScriptState(bool state) {
    setCanMoveState(state);
    // Giving control back stops the fade, which would otherwise keep pulling the axes to 0 against
    // fresh input.
    if (state)
        resetInputRoutine.stop();
    else
        smoothResetPlayerControllerInput();
}

void playerController::smoothResetPlayerControllerInput() {
    restart(resetInputRoutine, smoothResetInput());
}

// Lowers both axes by 2 per second, so a full axis of 1 takes half a second. This works because
// readAxes leaves them alone while canMove is false.
Routine playerController::smoothResetInput() {
    // The exact comparison with 0 ends the loop because moveTowards stops at its target instead of
    // passing it.
    while (horizontalInput != 0 || verticalInput != 0) {
        const float step = 2 * getCurrentDeltaTime();
        horizontalInput = moveTowards(horizontalInput, 0.0f, step);
        verticalInput = moveTowards(verticalInput, 0.0f, step);
        co_await nextFrame();
    }
}

void playerController::resetPlayerControllerInput() {
    horizontalInput = verticalInput = 0;
}

void playerController::enableOrDisablePlayerControllerScript(bool state) {
    setEnabled(state);
    if (!state && animator && !customCharacterControllerActive) {
        for (const int id : {forwardAnimatorID, turnAnimatorID, jumpAnimatorID, jumpLegAnimatorID, horizontalAnimatorID,
                             verticalAnimatorID})
            animator->setFloat(id, 0);
        animator->setBool(movingAnimatorID, false);
        // The remembered value must match what was just sent to the animator, or a later
        // comparison could miss the next change.
        previousMovingAnimatorValue = false;
    }
    previousAimingModeActiveValue = false;
}

void playerController::setCanMoveState(bool state) {
    canMove = state;
    if (showDebugPrint) Log::debug("setting can move state to {}", state);
}

void playerController::setCanMoveAIState(bool state) {
    canMoveAI = state;
    if (showDebugPrint) Log::debug("setting can move AI state to {}", state);
}

// AI and player control.

void playerController::setUsedByAIState(bool state) {
    usedByAI = state;
    // Releases the override, so the input manager stops reporting the last axes pushed in for the
    // AI.
    if (!state) updateOverrideInputValues(Vec2(), false);
}

// Differs from setUsedByAIState by clearing the axes when the AI takes over, so the player's last
// input does not carry on into its first step.
void playerController::changeControlInputType(bool state) {
    usedByAI = state;
    if (state)
        resetPlayerControllerInput();
    else
        playerInput->overrideInputValues(Vec2(), false);
}

// The sense is reversed: true hands an AI character to the player, and stopOverride returns it to
// the AI.
void playerController::overrideCharacterControlState(bool state) {
    usedByAI = !state;
    characterControlOverrideActive = state;
    if (state) updateOverrideInputValues(Vec2(), false);
}

void playerController::stopOverride() {
    usedByAI = true;
    characterControlOverrideActive = false;
}

void playerController::setPlayerNavMeshEnabledState(bool state) {
    playerNavMeshEnabled = state;
    resetPlayerControllerInput();
    if (!state) playerInput->overrideInputValues(Vec2(), false);
}

void playerController::setAIElementsEnabledState(bool state) {
    if (AIElements && AIElements->active() != state) AIElements->setActive(state);
}

// Actions.

void playerController::activateCustomAction(const std::string& actionName) {
    if (playerActionSystemLocated) mainPlayerActionSystem->activateCustomAction(actionName);
}

void playerController::stopCustomAction(const std::string& actionName) {
    if (playerActionSystemLocated) mainPlayerActionSystem->stopCustomAction(actionName);
}

void playerController::stopAllActionsOnActionSystem() {
    if (playerActionSystemLocated) mainPlayerActionSystem->stopAllActions();
}

std::string playerController::getCurrentActionName() {
    return playerActionSystemLocated ? mainPlayerActionSystem->getCurrentActionName() : std::string();
}

bool playerController::getCurrentActionCategoryActive() {
    return playerActionSystemLocated && !mainPlayerActionSystem->getCurrentActionCategoryActive().empty();
}

void playerController::setCurrentCustomActionCategoryID(int newID) {
    if (playerActionSystemLocated) mainPlayerActionSystem->setCurrentCustomActionCategoryID(newID);
}

// Acts on the end of an action. A change of control requested during the action is carried out
// now, after actionActive has been cleared.
void playerController::setActionActiveState(bool state) {
    actionActive = state;
    if (state) return;
    if (enableChangeScriptStateAfterAction && !playerIsBusy()) changeScriptState(true);
    // Tested after the enable request, so if both were asked for, the character ends up without
    // control. Both requests are then cleared, including an enable that was refused because the
    // player was busy.
    if (disableChangeScriptStateAfterAction) changeScriptState(false);
    enableChangeScriptStateAfterAction = disableChangeScriptStateAfterAction = false;
    lastTimeActionActive = Time::now();
}

// Aiming and weapons.

void playerController::enableOrDisableAiminig(bool state) {
    if (playerCameraManager->isFirstPersonActive()) {
        aimingInFirstPerson = state;
        aimingInThirdPerson = false;
        if (currentAirID == regularAirID && regularAirID != regularAirboneID) currentAirID = regularAirboneID;
    } else {
        enableOrDisableAimingInThirdPerson(state);
        aimingInFirstPerson = false;
    }
    if (!state) lastTimePlayerUserInput = 0;
}

void playerController::enableOrDisableAimingInThirdPerson(bool state) {
    aimingInThirdPerson = state;
    if (state) {
        // Only the normal airborne state is exchanged for the aiming one. If another mode has
        // chosen a different air state, it stays.
        if (currentAirID == regularAirboneID) currentAirID = regularAirID;
    } else if (!zeroGravityModeOn && !freeFloatingModeOn) {
        currentAirID = regularAirboneID;
    }
}

void playerController::setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state) {
    checkToKeepWeaponAfterAimingWeaponFromShooting = state;
    if (!state) lastTimeCheckToKeepWeapon = Time::now();
}

bool playerController::isPlayerUsingWeapons() {
    return weaponsManagerLocated && weaponsManager->isUsingWeapons();
}

// Camera and view.

void playerController::setFirstPersonViewActiveState(bool state) {
    firstPersonActive = state;
    currentHeadbobState = headbobState::None;
    if (state) {
        playerCameraManager->setShakeCameraState(false, "");
    } else {
        // Storing the opposite of the current ground and crouch states makes the next comparison
        // see a change, so the animator gets both again on return to third person.
        if (checkIfPlayerOnGroundWithRaycast()) previousOnGroundAnimatorValue = !playerOnGround;
        previousCrouchAnimatorValue = !crouching;
    }
}

bool playerController::isLookingInCameraDirection() const {
    return (playerIsAiming && lookInCameraDirectionOnFreeFireActive) || lookInCameraDirectionActive ||
           firstPersonActive;
}

void playerController::setLockedCameraState(bool state, bool useTankControlsValue, bool useRelativeMovement,
                                            bool playerCanMoveOnAimInTankModeValue) {
    const bool wasLocked = lockedCameraActive;
    lockedCameraActive = state;
    useTankControls = useTankControlsValue;
    useRelativeMovementToLockedCamera = useRelativeMovement;
    playerCanMoveOnAimInTankMode = playerCanMoveOnAimInTankModeValue;
    tankModeCurrentlyEnabled = state && useTankControlsValue;
    // Only a real change from locked to free starts the gradual handover in
    // updatePlayerMovementVector. A repeated call with false does not restart it.
    if (wasLocked && !state) {
        checkCameraDirectionFromLockedToFree = true;
        inputNotPressed = false;
    }
}

void playerController::set3dOr2_5dWorldType(bool movingOn3dWorld) {
    lockedPlayerMovement = movingOn3dWorld ? lockedPlayerMovementMode::world3d : lockedPlayerMovementMode::world2_5d;
}

bool playerController::isPlayerLookingAtTarget() {
    return playerCameraManager->isPlayerLookingAtTarget();
}

bool playerController::istargetToLookLocated() {
    return playerCameraManager->istargetToLookLocated();
}

Ref<Transform> playerController::getCurrentTargetToLook() {
    return playerCameraManager->getCurrentTargetToLook();
}

void playerController::stopShakeCamera() {
    playerCameraManager->stopShakeCamera();
}

void playerController::setPlayerAndCameraParent(Ref<Transform> newParent) {
    playerCameraManager->setPlayerAndCameraParent(newParent);
}

// Vehicles.

void playerController::setDrivingState(bool state, Ref<SceneObject> vehicle, const std::string& vehicleName,
                                       Ref<Transform> vehicleCameraTransform) {
    driving = state;
    // Cleared on leaving, whatever the caller passes, so no reference to the old vehicle is kept.
    currentVehicle = state ? vehicle : nullptr;
    currentVehicleName = state ? vehicleName : std::string();
    currentVehicleCameraControllerTransform = vehicleCameraTransform;
    if (usingAnimator && animator && !customCharacterControllerActive) {
        animator->setFloat(forwardAnimatorID, 0);
        animator->setFloat(turnAnimatorID, 0);
    }
    playerCameraManager->setDrivingState(state);
}

void playerController::ejectPlayerFromVehicle(float force) {
    jumpInput = true;
    // Pushes along the ground normal rather than world up, so the character also leaves the seat
    // the right way on tilted gravity. As an impulse, the same force moves a heavier body less.
    mainRigidbody->addForce(currentNormal * force, ForceMode::Impulse);
}

// Death, colliders and velocity.

void playerController::setPlayerDeadState(bool state) {
    isDead = state;
    if (state) {
        stopRun();
        if (crouching) {
            crouching = false;
            setCrouchComponentsState(false);
        }
        lastTimeResurrect = 0;
    } else {
        lastTimeResurrect = Time::now();
    }
}

void playerController::setMainColliderState(bool state) {
    // Enabling is refused while canRagdollMove is false, but disabling goes through in any state.
    if (state && !canRagdollMove) return;
    mainCollider->setEnabled(state);
}

bool playerController::isMainColliderEnabled() const {
    return mainCollider && mainCollider->enabled();
}

// Without canRagdollMove the request is turned into zero, and a zero velocity also clears the
// active flag.
void playerController::setExtraCharacterVelocity(Vec3 velocity) {
    currentExtraCharacterVelocity = canRagdollMove ? velocity : Vec3::zero;
    addExtraCharacterVelocityActive = currentExtraCharacterVelocity != Vec3::zero;
}

// Clears the cached velocity along with the body's. Inside a physics step this matters, because
// the cached copy may be written back at the end and would restart the motion.
void playerController::setPlayerVelocityToZero() {
    mainRigidbody->setVelocity(Vec3::zero);
    currentVelocity = velocityChange = Vec3::zero;
}

// Leaves currentVelocity alone. Between physics steps that makes no difference where the next step
// reads the body first, but during a step the old copy can be written back.
void playerController::setRigidbodyVelocityToZero() {
    mainRigidbody->setVelocity(Vec3::zero);
}

// Measured along the character's own up axis, so it holds on tilted gravity. It is positive when
// rising and negative when falling.
float playerController::getVerticalSpeed() const {
    return dot(mainRigidbody->velocity(), playerTransform->up());
}

bool playerController::checkIfPlayerDeadFromHealthComponent() {
    return healthManager && healthManager->isDead();
}

// Movement values.

void playerController::setPlayerControllerMovementValues(float newMoveSpeedMultiplier, float newAnimSpeedMultiplier,
                                                         float newJumpPower, float newAirSpeed, float newAirControl) {
    moveSpeedMultiplier = newMoveSpeedMultiplier;
    animSpeedMultiplier = newAnimSpeedMultiplier;
    jumpPower = newJumpPower;
    airSpeed = noAnimatorAirSpeed = newAirSpeed;
    airControl = newAirControl;
}

void playerController::resetPlayerControllerMovementValues() {
    applySprintValues(false);
}

void playerController::setNoAnimatorWalkMovementSpeed(float factor, bool setOriginal) {
    // Scales the captured original, not the current value, so calls do not add up. With an
    // original of 4, a factor of 0.5 gives 2 however many times it is called.
    noAnimatorWalkMovementSpeed = originalNoAnimWalkMovementSpeed * (setOriginal ? 1 : factor);
}

void playerController::setNoAnimatorRunMovementSpeed(float factor, bool setOriginal) {
    noAnimatorRunMovementSpeed = originalNoAnimRunMovementSpeed * (setOriginal ? 1 : factor);
}

void playerController::setNoAnimatorGeneralMovementSpeed(float factor, bool setOriginal) {
    const float scale = setOriginal ? 1 : factor;
    noAnimatorWalkMovementSpeed = originalNoAnimWalkMovementSpeed * scale;
    noAnimatorRunMovementSpeed = originalNoAnimRunMovementSpeed * scale;
    noAnimatorCrouchMovementSpeed = originalNoAnimCrouchMovementSpeed * scale;
    noAnimatorStrafeMovementSpeed = originalNoAnimStrafeMovementSpeed * scale;
    noAnimatorWalkBackwardMovementSpeed = originalNoAnimWalkBackwardMovementSpeed * scale;
    noAnimatorRunBackwardMovementSpeed = originalNoAnimRunBackwardMovementSpeed * scale;
    noAnimatorCrouchBackwardMovementSpeed = originalNoAnimCrouchBackwardMovementSpeed * scale;
    noAnimatorStrafeBackwardMovementSpeed = originalNoAnimStrafeBackwardMovementSpeed * scale;
}

// The two friction flags exclude each other and record which material is on, so repeated calls
// return early. A material assigned to the capsule directly would bypass them.
void playerController::setHighFrictionMaterial() {
    if (highFrictionApplied || !capsule) return;
    capsule->material = highFrictionMaterial;
    highFrictionApplied = true;
    zeroFrictionApplied = false;
}

void playerController::setZeroFrictionMaterial() {
    if (zeroFrictionApplied || !capsule) return;
    capsule->material = zeroFrictionMaterial;
    zeroFrictionApplied = true;
    highFrictionApplied = false;
}

// Take-over behaviours.

void playerController::setExternalControllerBehavior(Ref<externalControllerBehavior> behavior) {
    // Taken before the fields change, because the manager needs the name of the behaviour being
    // released.
    const std::string previousName = currentExternalControllerBehaviorName;
    currentExternalControllerBehavior = behavior;
    externalControllBehaviorActive = bool(behavior);
    if (behavior) currentExternalControllerBehaviorName = behavior->behaviorName;
    if (mainExternalControllerBehaviorManager) {
        if (behavior)
            mainExternalControllerBehaviorManager->setExternalControllerActive(currentExternalControllerBehaviorName);
        else
            mainExternalControllerBehaviorManager->setExternalControllerDeactive(previousName);
    }
    if (!behavior) currentExternalControllerBehaviorName.clear();
}

// This and the four methods below do nothing unless wall running is enabled and its behaviour is
// assigned, so callers need not check.
void playerController::setWallRunningActiveState(bool state) {
    if (wallRunnigEnabled && wallRunningExternalControllerBehavior)
        wallRunningExternalControllerBehavior->setExternalForceActiveState(state);
}

void playerController::setWallRunningEnabledState(bool state) {
    if (wallRunnigEnabled && wallRunningExternalControllerBehavior)
        wallRunningExternalControllerBehavior->setExternalForceEnabledState(state);
}

void playerController::setWallRunningImpulseForce(Vec3 force, bool useCameraDirection) {
    if (wallRunnigEnabled && wallRunningExternalControllerBehavior)
        wallRunningExternalControllerBehavior->setExtraImpulseForce(force, useCameraDirection);
}

void playerController::checkIfActivateWallRunningState() {
    if (wallRunnigEnabled && wallRunningExternalControllerBehavior)
        wallRunningExternalControllerBehavior->checkIfActivateExternalForce();
}

void playerController::updateWallRunningState() {
    if (wallRunnigEnabled && wallRunningExternalControllerBehavior)
        wallRunningExternalControllerBehavior->updateControllerBehavior();
}

// Modes, meshes, bones and the character's other components.

void playerController::setCustomCharacterControllerActiveState(bool state, Ref<customCharacterControllerBase> body) {
    customCharacterControllerActive = state;
    currentCustomCharacterControllerBase = body;
}

void playerController::setMainColliderTriggerState(bool state) {
    mainCollider->setTrigger(state);
}

void playerController::reactivateColliderIfPossible() {
    // A collider that is already off stays off. One that is on is switched off and on again,
    // leaving it in the same state as before.
    if (!mainCollider || !mainCollider->enabled()) return;
    mainCollider->setEnabled(false);
    mainCollider->setEnabled(true);
}

namespace {

// Works from the captured original, so setting a factor of 0.5 twice on an original of 4 gives 2
// both times, and setOriginal ignores the factor.
float scaledSpeed(float original, float factor, bool setOriginal) {
    return setOriginal ? original : original * factor;
}

}  // namespace

void playerController::setNoAnimatorCrouchMovementSpeed(float factor, bool setOriginal) {
    noAnimatorCrouchMovementSpeed = scaledSpeed(originalNoAnimCrouchMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorStrafeMovementSpeed(float factor, bool setOriginal) {
    noAnimatorStrafeMovementSpeed = scaledSpeed(originalNoAnimStrafeMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorWalkBackwardMovementSpeed(float factor, bool setOriginal) {
    noAnimatorWalkBackwardMovementSpeed = scaledSpeed(originalNoAnimWalkBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorRunBackwardMovementSpeed(float factor, bool setOriginal) {
    noAnimatorRunBackwardMovementSpeed = scaledSpeed(originalNoAnimRunBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorCrouchBackwardMovementSpeed(float factor, bool setOriginal) {
    noAnimatorCrouchBackwardMovementSpeed = scaledSpeed(originalNoAnimCrouchBackwardMovementSpeed, factor, setOriginal);
}

void playerController::setNoAnimatorStrafeBackwardMovementSpeed(float factor, bool setOriginal) {
    noAnimatorStrafeBackwardMovementSpeed = scaledSpeed(originalNoAnimStrafeBackwardMovementSpeed, factor, setOriginal);
}

void playerController::checkAnimatorIsEnabled(bool firstPerson) {
    // If the animator is also used in first person, its state is left alone. usingAnimator is then
    // read back from the component, so it holds the real state in both cases, and the footstep
    // type follows it.
    if (!usingAnimatorInFirstMode) animator->setEnabled(!firstPerson);
    usingAnimator = animator->enabled();
    if (stepManager) stepManager->changeFootStespType(usingAnimator);
}

Ref<Transform> playerController::getRightHandTransform() {
    // The animator's bone is preferred. The weapons manager's transform serves models without such
    // a bone, and the result is null if neither exists.
    if (animator)
        if (const Ref<Transform> hand = animator->bone(HumanBone::RightHand)) return hand;
    return weaponsManagerLocated ? weaponsManager->rightHandTransform : nullptr;
}

Ref<Transform> playerController::getLeftHandTransform() {
    if (animator)
        if (const Ref<Transform> hand = animator->bone(HumanBone::LeftHand)) return hand;
    return weaponsManagerLocated ? weaponsManager->leftHandTransform : nullptr;
}

Ref<Transform> playerController::getCharacterHumanBone(int boneID) {
    // boneID must be a valid HumanBone number, as it is cast without a range check, and the
    // animator must exist.
    return animator->bone(static_cast<HumanBone>(boneID));
}

void playerController::changeHeadScale(bool state) {
    if (drivingRemotely) return;
    headScaleChanged = state;
    // A scale of zero hides the head without touching the mesh, so the first person camera need
    // not look through it. The call is ignored while driving remotely.
    if (head) head->setLocalScale(state ? Vec3::zero : Vec3::one);
}

void playerController::setCharacterMeshObjectState(bool state) {
    // Meshes generated at start are collected once, on the first call, and from direct children
    // only. Meshes added under that object later are not picked up.
    if (!characterMeshesChecked) {
        characterMeshesChecked = true;
        if (checkCharacterMeshIfGeneratedOnStart && objectToCheckCharacterIfGeneratedOnStart)
            for (const Ref<Transform>& child : objectToCheckCharacterIfGeneratedOnStart->transform().children())
                if (child->object().getComponent<SkinnedMeshRenderer>()) extraCharacterMeshObject.add(child->object());
    }
    const auto show = [state](const Ref<SceneObject>& mesh) {
        // Objects already in the wanted state are skipped, but the events below fire on each call,
        // even if nothing changed.
        if (mesh && mesh->active() != state) mesh->setActive(state);
    };
    // An external list replaces the character's own meshes rather than adding to them, so those
    // are left as they are while it is in use.
    if (usingExternalCharacterMeshList) {
        for (int index = 0; index < externalCharacterMeshList.count(); ++index) show(externalCharacterMeshList[index]);
    } else {
        show(characterMeshObject);
        for (int index = 0; index < extraCharacterMeshObject.count(); ++index) show(extraCharacterMeshObject[index]);
    }
    if (useEventsOnEnableDisableCharacterMeshes)
        (state ? eventOnEnableCharacterMeshes : eventOnDisableCharacterMeshes)();
}

// The managers' parent and the camera are separate objects and have to be destroyed on their own.
// The character's object goes last, after the references held by this component have been used.
void playerController::destroyCharacterAtOnce() {
    if (playerManagersParentGameObject) destroy(playerManagersParentGameObject);
    if (playerCameraGameObject) destroy(playerCameraGameObject);
    destroy(object());
}

void playerController::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void playerController::disableCharacterStateIcon() {
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

void playerController::setIKBodyPausedState(bool state) {
    IKSystemManager->setIKBodyPausedState(state);
}

void playerController::enableOrDisableIKSystemManagerState(bool state) {
    IKSystemManager->enableOrDisableIKSystemManagerState(state);
}

void playerController::setWalkBydefaultFromEditor() {
    sprintEnabled = false;
    // Half speed is the value inputToggleWalkAndRun uses for a walk. Written from the editor, it
    // becomes the base speed when onCreate copies it.
    walkSpeed = 0.5f;
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void playerController::setRunAndWalkToggleBydefaultFromEditor() {
    sprintEnabled = false;
    increaseWalkSpeedValue = 0.5f;
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void playerController::setStrafeModeFromEditor(bool state) {
    lookAlwaysInCameraDirection = state;
    // The two facing options are set as opposites, so the character faces the camera at all times
    // or turns only when it moves.
    lookOnlyIfMoving = !state;
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Others.

void playerController::setUsingDeviceState(bool state) {
    usingDevice = state;
    // Restarts the idle wait, so the dynamic idle does not start at once after a long time spent
    // at a device.
    lastTimeMoved = Time::now();
}

void playerController::setGamePausedState(bool state) {
    gamePaused = state;
    // Both pausing and resuming restart the idle wait, for the same reason as with devices.
    lastTimeMoved = Time::now();
}

void playerController::setFootStepManagerState(bool state) {
    if (!updateFootStepStateActive || !stepManager) return;
    // The sense is reversed: true switches the footsteps off at once, and false switches them on
    // again through the delayed call with a delay of 0.
    if (state)
        stepManager->enableOrDisableFootStepsComponents(false);
    else
        stepManager->enableOrDisableFootStepsWithDelay(true, 0);
}

void playerController::enableOrDisableFlyingMode(bool state) {
    flyModeActive = state;
    // Leaving the mode drops its external force switch, so the next flight does not start with it
    // on. Swimming below works the same way.
    if (!state) enableExternalForceOnFlyMode = false;
}

void playerController::enableOrDisableSwimMode(bool state) {
    swimModeActive = state;
    if (!state) enableExternalForceOnSwimMode = false;
}

}  // namespace Velmora
