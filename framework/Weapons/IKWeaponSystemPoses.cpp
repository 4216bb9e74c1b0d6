// The carry poses that the update loop chooses each physics step (walk or run, wall, jump, crouch), the move-to-pose
// motion they share and the cursor bookkeeping that goes with them.

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAnimatorSystem.h"

namespace Velmora {

using namespace engine;

// Pose choice needs a current weapon, but the end of a dual weapon's removal does not: that flag
// is cleared as soon as the movement is over, even for a weapon that is no longer current.
void IKWeaponSystem::updateWeaponState() {
    if (currentWeapon) updateCurrentWeaponPose();
    if (disablingDualWeapon && !moving) disablingDualWeapon = false;
}

// Compares the wanted state with the current one, section by section, and calls a pose setter just
// when they differ. Without that test the motion would restart at each step and not get to its
// end. The two third person sections come first; all after them is first person.
void IKWeaponSystem::updateCurrentWeaponPose() {
    playerWeaponSystem& firing = *weaponSystemManager;
    playerWeaponsManager& manager = *weaponsManager;
    // Comes before the early returns, so the firing part's update is switched on even while
    // weapons are moving.
    if (!firing.weaponUpdateActive) firing.activateWeaponUpdate();
    if (manager.weaponsAreMoving()) return;

    // Third person: a wall in front of the aimed weapon.
    if (firing.aimingInThirdPerson && thirdPersonWeaponInfo->checkSurfaceCollision &&
        !manager.ignoreCheckSurfaceCollisionThirdPerson && !meleeAtacking && !aimingWeaponInProcess && !actionActive &&
        !manager.reloadingWithAnimationActive) {
        bool detected = false;
        if (castSurfaceRay(*thirdPersonWeaponInfo, detected) && detected != surfaceDetected)
            walkOrSurfaceCollision(detected);
    }

    // Third person: the run pose while carried.
    if (firing.carryingWeaponInThirdPerson && !moving && !aiming && !actionActive &&
        !manager.reloadingWithAnimationActive && !checkIfDeactivateIKIfNotAimingActive() && useRunPositionThirdPerson &&
        moreThanSinceLastShot(timeToCheckRunPosition) && !meleeAtacking) {
        // In third person plain movement is enough for the run pose, unless an obstacle is being
        // avoided. The first person section further down also asks for running and for ground
        // contact.
        const bool run = manager.isPlayerMoving() && !manager.isObstacleToAvoidMovementFound();
        if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
    }

    if (!firing.carryingWeaponInFirstPerson || moving || meleeAtacking || aiming) return;
    IKWeaponInfo& record = *firstPersonWeaponInfo;

    // The run pose has priority: while it is held, no wall is looked for.
    if (!weaponInRunPosition && record.checkSurfaceCollision && !manager.ignoreCheckSurfaceCollisionFirstPerson &&
        moreThanSinceLastShot(timeToCheckSurfaceCollision)) {
        // Starts as true for the lowered carry. When that is active the || skips the ray, and the
        // weapon is handled as if a surface had been found; walkOrSurfaceCollision then picks the
        // lowered pose.
        bool detected = true;
        const bool decided = manager.carryWeaponInLowerPositionActive || castSurfaceRay(record, detected);
        if (decided && detected != surfaceDetected) walkOrSurfaceCollision(detected);
    }
    // Tested again because the surface step above may just have started a motion.
    if (manager.weaponsAreMoving()) return;

    if (useRunPositionFirstPerson && moreThanSinceLastShot(timeToCheckRunPosition) && !jumpingOnProcess &&
        !meleeAtacking) {
        const bool run = manager.isPlayerMoving() && manager.running && manager.isPlayerOnGroundForWeapons();
        if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
    }

    // The run field of view follows movement and running alone, without the ground contact that
    // the run pose asks for. playerRunning limits the requests to changes.
    if (useNewFovOnRunFirstPerson && moreThanSinceLastShot(timeToCheckRunPosition)) {
        if (manager.isPlayerMoving() && manager.running) {
            if (!playerRunning) manager.setPlayerRunningState(true, Ref(*this));
        } else if (playerRunning) {
            manager.setPlayerRunningState(false, Ref(*this));
        }
    }

    // The jump flags are requests that wait for the matching ground state: the start pose for the
    // player to leave the ground, the end pose for the landing. Each is cleared once used, so one
    // jump triggers each pose once.
    if (record.useJumpPositions) {
        if (playerOnJumpStart && !manager.isPlayerOnGroundForWeapons() && !weaponInJumpStart) {
            setJumpStatetWeaponPosition(true, false);
            playerOnJumpStart = false;
        }
        if (playerOnJumpEnd && manager.isPlayerOnGroundForWeapons() && !weaponInJumpEnd) {
            setJumpStatetWeaponPosition(false, true);
            playerOnJumpEnd = false;
        }
    }

    if (record.useCrouchPosition) {
        const bool crouching = manager.isPlayerCrouching();
        if (crouchingActive && !crouching)
            setCrouchStatetWeaponPosition(false);
        else if (!crouchingActive && crouching)
            setCrouchStatetWeaponPosition(true);
    }
}

// The return value says whether the ray decided anything, `detected` what it found. A solid hit
// gives true and true, no hit gives true and false, and a trigger gives false with `detected` left
// as it was. Callers must test the return value first.
bool IKWeaponSystem::castSurfaceRay(IKWeaponInfo& record, bool& detected) {
    if (isUsingDualWeapon()) {
        const dualWeaponInfo& dual = dualRecordOf(record);
        currentCollisionRayPositionTransform = dual.surfaceCollisionRayPosition;
        currentCollisionRayDistance = dual.collisionRayDistance;
    } else {
        currentCollisionRayPositionTransform = record.surfaceCollisionRayPosition;
        currentCollisionRayDistance = record.collisionRayDistance;
    }
    const Transform& origin = *currentCollisionRayPositionTransform;
    const std::optional<RayHit> found =
        Physics::castRay(origin.position(), origin.forward(), currentCollisionRayDistance, layer, Triggers::Hit);
    // With no hit the member is reset, so that it does not keep an older surface.
    hit = found ? *found : RayHit{};
    // A trigger decides nothing: the surface state keeps its value.
    if (found && found->collider->isTrigger()) return false;
    detected = found.has_value();
    return true;
}

// Moves the weapon to its blocked pose, or back when the surface is gone. surfaceDetected is
// written first because setWeaponRegularCursorState reads it.
void IKWeaponSystem::walkOrSurfaceCollision(bool state) {
    if (!currentWeapon) return;
    surfaceDetected = state;
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = viewRecord();
    const float speed = record.collisionMovementSpeed;

    Ref<Transform> target;
    if (firstPerson) {
        // A clear path leads back to the carry pose here, but to the aim pose in third person,
        // where the update loop checks for walls during aiming.
        if (!state)
            target = carryPose(record);
        else if (firstPersonWeaponInfo->lowerWeaponPosition && weaponsManager->carryWeaponInLowerPositionActive)
            target = poseOf(record, &IKWeaponInfo::lowerWeaponPosition, &dualWeaponInfo::lowerWeaponPosition);
        else
            target = poseOf(record, &IKWeaponInfo::surfaceCollisionPosition, &dualWeaponInfo::surfaceCollisionPosition);
    } else {
        target =
            state ? poseOf(record, &IKWeaponInfo::surfaceCollisionPosition, &dualWeaponInfo::surfaceCollisionPosition)
                  : poseOf(record, &IKWeaponInfo::aimPosition, &dualWeaponInfo::aimPosition);
    }
    currentCollisionPositionTransform = target;
    targetPoseOf(*target);

    setWeaponRegularCursorState(firstPerson);
    // Third person with a single weapon: the extra rotation is requested for a clear path and
    // dropped at a wall. A pair, or a pair being taken apart, leaves it alone.
    if (!firstPerson && !usingDualWeapon && !disablingDualWeapon)
        weaponsManager->checkSetExtraRotationCoroutine(!state);
    // The old motion ends before the new one starts, so the blend begins at the pose the weapon
    // has right now.
    stopWeaponMovement();
    activateMoveWeaponToPositionCoroutine(speed);
}

void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive) {
    playerWeaponsManager& manager = *weaponsManager;
    // A side without a weapon counts as blocked. With the left side empty and the right one
    // blocked the cursor changes; with the left weapon free it stays.
    if (firstPersonActive && isUsingDualWeapon() && surfaceDetected) {
        // The cursor changes only when both weapons of the pair are blocked.
        const bool rightBlocked = !manager.currentRightIKWeapon || manager.currentRightIKWeapon->surfaceDetected;
        const bool leftBlocked = !manager.currentLeftIkWeapon || manager.currentLeftIkWeapon->surfaceDetected;
        if (!rightBlocked || !leftBlocked) return;
    }
    const IKWeaponInfo& record = firstPersonActive ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    // cursorHidden is written just where hiding is enabled. A record without it gets the cursor
    // switched on, even at a wall, and the unable-to-shoot cursor marks the block instead.
    if (record.hideCursorOnCollision) {
        manager.enableOrDisableGeneralWeaponCursor(!surfaceDetected);
        cursorHidden = surfaceDetected;
    } else {
        manager.enableOrDisableGeneralWeaponCursor(true);
    }
    manager.enableOrDisableWeaponCursorUnableToShoot(surfaceDetected);
    manager.checkIfAnyReticleActive();
}

void IKWeaponSystem::walkOrRunWeaponPosition(bool state) {
    // Repeating the current state is a no-op, which keeps a running motion from starting over.
    if (!currentWeapon || state == weaponInRunPosition) return;
    weaponInRunPosition = state;
    // Entering or leaving the run pose replaces a wall pose, so the next surface check starts from
    // "clear" and reports a wall as a change.
    surfaceDetected = false;
    meleeAtacking = false;
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = viewRecord();
    const float speed = record.runMovementSpeed;

    Ref<Transform> target;
    if (state)
        target = poseOf(record, &IKWeaponInfo::runPosition, &dualWeaponInfo::runPosition);
    else
        target = carryPose(record);
    currentWalkOrRunPositionTransform = target;
    targetPoseOf(*target);
    // Must come after weaponInRunPosition is set, since cursor and sway are derived from it.
    checkCursorState(firstPerson);
    stopWeaponMovement();

    // The animator plays the walk or run itself; the weapon transform is moved as well just when
    // useWalkRunExtraMovement asks for it.
    if (firstPerson && useWeaponAnimatorFirstPerson) {
        if (state)
            mainWeaponAnimatorSystem->setRunState(true);
        else
            mainWeaponAnimatorSystem->setWalkState(true);
        if (!mainWeaponAnimatorSystem->useWalkRunExtraMovement) return;
    }
    // While the player crouches the motion is skipped unless crouching is ignored. The targets and
    // the run flag have been updated by then all the same.
    if (ignoreCrouchWhileWeaponActive || !weaponsManager->isPlayerCrouching())
        activateMoveWeaponToPositionCoroutine(speed);
}

void IKWeaponSystem::checkCursorState(bool firstPersonActive) {
    const IKWeaponInfo& record = firstPersonActive ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
    if (record.hideCursorOnRun) {
        weaponsManager->enableOrDisableGeneralWeaponCursor(!weaponInRunPosition);
        cursorHidden = weaponInRunPosition;
    }
    // Sway in either view's record is enough to update it, whichever view is active.
    if (firstPersonWeaponInfo->useSwayInfo || thirdPersonWeaponInfo->useSwayInfo)
        setCurrentSwayInfo(!weaponInRunPosition);
    weaponsManager->checkIfAnyReticleActive();
}

// Callers pass opposite values. isJumpStart alone selects pose, speed and motion; isJumpEnd is
// just recorded.
void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd) {
    if (!currentWeapon) return;
    meleeAtacking = false;
    weaponInRunPosition = false;
    IKWeaponInfo& record = viewRecord();
    const float speed = isJumpStart ? record.jumpStartMovementSpeed : record.jumpEndtMovementSpeed;
    const float delay = record.delayAtJumpEnd;

    // These flags stop the update loop from repeating the same jump pose. jumpingOnProcess also
    // holds back the first person run pose until jumpEndMotion clears it.
    weaponInJumpStart = isJumpStart;
    weaponInJumpEnd = isJumpEnd;
    jumpingOnProcess = true;

    currentJumpPositionTransform =
        isJumpStart ? poseOf(record, &IKWeaponInfo::jumpStartPosition, &dualWeaponInfo::jumpStartPosition)
                    : poseOf(record, &IKWeaponInfo::jumpEndPosition, &dualWeaponInfo::jumpEndPosition);
    targetPoseOf(*currentJumpPositionTransform);
    stopWeaponMovement();
    // The start pose is held until another pose replaces it, whereas the landing pose is followed
    // by its own return.
    if (isJumpStart)
        activateMoveWeaponToPositionCoroutine(speed);
    else
        restart(weaponMovement, jumpEndMotion(speed, delay));
}

// Dips into the landing pose, waits, then heads for the carry pose. A speed of 5 and a delay of
// 0.1 start the return about 0.3 s after the landing.
Routine IKWeaponSystem::jumpEndMotion(float speed, float delay) {
    co_await moveWeaponToPosition(speed);
    co_await seconds(delay);
    // The record is fetched again because the view may have changed during the waits.
    IKWeaponInfo& record = viewRecord();
    currentJumpPositionTransform = carryPose(record);
    targetPoseOf(*currentJumpPositionTransform);
    // The return runs in its own motion, so that `weaponMovement` names it from here on.
    stopWeaponMovement();
    activateMoveWeaponToPositionCoroutine(record.resetJumpMovementSped);
    weaponInJumpEnd = false;
    jumpingOnProcess = false;
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool state) {
    if (!currentWeapon) return;
    lastTimeMoved = Time::now();
    // Recorded before the surface test below, so that the update loop sees the crouch as handled
    // even when no motion starts.
    crouchingActive = state;
    meleeAtacking = false;
    weaponInRunPosition = false;
    IKWeaponInfo& record = viewRecord();
    const float speed = record.crouchMovementSpeed;
    const Ref<Transform> target = state ? poseOf(record, &IKWeaponInfo::crouchPosition, &dualWeaponInfo::crouchPosition)
                                        : poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
    // At a wall the blocked pose stays; walkOrSurfaceCollision picks the carry pose once the path
    // is clear.
    if (surfaceDetected) return;
    targetPoseOf(*target);
    stopWeaponMovement();
    activateMoveWeaponToPositionCoroutine(speed);
}

// The motion is held in weaponMovement, which is how stopWeaponMovement can end it from elsewhere.
void IKWeaponSystem::activateMoveWeaponToPositionCoroutine(float movementSpeed) {
    restart(weaponMovement, moveWeaponToPosition(movementSpeed));
}

// Blends from the pose at the start to the target in 1 / speed seconds. With speed 4 and frames of
// 0.02 s, t grows by 0.08 and reaches 1.04 in the 13th step; the clamp makes that step land
// exactly on the target. The speed must be above zero, or t never gets to 1.
Routine IKWeaponSystem::moveWeaponToPosition(float speed) {
    Transform& weapon = *weaponTransform;
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        t += Time::delta() * speed;
        // The targets are read every frame, so a later write redirects the motion from the same start.
        weapon.setLocalPose(startPosition + (weaponPositionTarget - startPosition) * clamp01(t),
                            slerp(startRotation, weaponRotationTarget, clamp01(t)));
        co_await nextFrame();
    }
}

// Ends whatever moves the weapon, so a new motion has the transform to itself. The sway and recoil
// flags are cleared here because a stopped coroutine no longer gets to clear them.
void IKWeaponSystem::stopWeaponMovement() {
    weaponMovement.stop();
    if (resetingWeaponSwayValue) {
        swayValueCoroutine.stop();
        resetingWeaponSwayValue = false;
    }
    weaponOnRecoil = false;
}

}  // namespace Velmora
