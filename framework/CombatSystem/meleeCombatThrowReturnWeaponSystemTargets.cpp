// Holding the throw to mark targets, chained throws over the marks, the quick throw and the teleport to the weapon.

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/playerTeleportSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds that a press must be held before targets are marked, and before its release stops being a plain throw.
constexpr float holdTimeToMarkTargets = 0.5f;
// Metres past the first hit at which the second marking ray starts, so that it leaves behind the
// surface that stopped the first.
constexpr float secondMarkingRayOffset = 0.2f;
constexpr float arrivalProbeLength = 1.5f;
// Metres between the weapon and the place it steers to that count as reached even when the arrival
// ray does not hit the mark.
constexpr float arrivalDistance = 1;
// Cap on the length of the push vector sent to a visited mark.
constexpr float maxPushMultiplier = 6;
// Below this length an offset gives no usable heading, and the push direction becomes zero.
constexpr float minDirectionLength = 0.00001f;
constexpr float quickThrowStopDistance = 2;
/// The launch reaches the aimed point a little before a steady speed would.
constexpr float quickThrowTimeFactor = 0.93f;
// Compared with a squared length, so a teleport position within 0.00001 of the world origin counts
// as not set.
constexpr float unsetPosition = 1e-10f;
// Seconds near the arrival point after which the teleport counts as finished, although the exact
// distance was not reached.
constexpr float teleportStuckTime = 0.5f;

}  // namespace

// Press and release.

void meleeCombatThrowReturnWeaponSystem::inputPressDownThrowObject() {
    setPressDownOrUpOnThrowObject(true);
}

void meleeCombatThrowReturnWeaponSystem::inputPressUpThrowObject() {
    setPressDownOrUpOnThrowObject(false);
}

// Turns a press or a release into a plain throw, the start of a hold, a chained throw or the input
// for a weapon that is already away. The guards come before the weapon is dereferenced, so an
// active melee state must go with a set `currentMeleeWeapon`.
void meleeCombatThrowReturnWeaponSystem::setPressDownOrUpOnThrowObject(bool state) {
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (!melee.grabbedObjectMeleeAttackActive || throwWeaponActionPaused || melee.attackInProcess) return;
    if (!melee.canUseWeaponsInput() || melee.blockActive) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    if (!weapon.holdToThrowObjectEnabled && state) {
        inputThrowOrReturnObject();
        return;
    }

    // With the weapon away no new hold can start. The input is passed on, then the marks, the
    // chain flags and the steering target are dropped, so that a chain that was running does not
    // go on to its next mark.
    if (objectThrown) {
        inputThrowOrReturnObject();
        removeLocatedEnemiesIcons();
        melee.meleeAttackInputPaused = false;
        melee.blockInputPaused = false;
        locateObjectstToTrackOnHoldEnabled = false;
        targetListToTrackActive = false;
        settingNextTargetFromListToTrack = false;
        objectToFollow = {};
        objectToFollowFound = false;
        stopUpdateLocateTargetsCoroutine();
        return;
    }

    if (state) {
        // Stored before the check for marking, because the release measures the hold against it
        // for weapons that mark nothing too.
        lastTimeThrowObjectInputPressed = Time::now();
        locateObjectstToTrackOnHoldEnabled = false;
        if (!weapon.locateObjectstToTrackOnHoldEnabled) return;

        locateObjectstToTrackOnHoldEnabled = true;
        // The coroutine starts with the press but marks nothing in the first half second: for a
        // press at 10.0 the first mark can come at 10.5.
        restart(locateTargetsCoroutine, updateLocateTargetsCoroutine());
        const Ref<Animator> animator = mainPlayerController->getCharacterAnimator();
        if (holdThrowMeleeWeaponAnimatorID != 0 && animator) {
            animator->setInt(holdThrowMeleeWeaponAnimatorName, holdThrowMeleeWeaponAnimatorID);
            animator->setBool(actionActiveAnimatorName, true);
        }
        if (useStrafeOnHoldThrowWeapon) {
            // Taken before the switch, so that the end of the hold gives back what the character had.
            previousStrafeState = mainPlayerController->strafeModeActive;
            mainPlayerController->activateOrDeactivateStrafeMode(true);
            strafeStateOnHoldWeaponActive = true;
        }
        if (setNewCameraStateOnThirdPerson && !mainPlayerController->firstPersonActive && mainPlayerCamera) {
            // Remembered for `disableStatesFromHoldThrowWeapon`, which takes an empty name to mean
            // that there is no camera state to give back.
            previousCameraState = mainPlayerCamera->currentStateName;
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        }
        checkEventsOnHoldThrowWeapon(true);
        // Attack and block stay paused for the whole hold; `disableStatesFromHoldThrowWeapon`
        // lifts both pauses.
        melee.meleeAttackInputPaused = true;
        melee.blockInputPaused = true;
        return;
    }

    // With a press at 10.0, a release at 10.4 is quick, while one at 10.5 already takes the other
    // branch and may use marks.
    if (Time::now() < lastTimeThrowObjectInputPressed + holdTimeToMarkTargets) {
        // A quick release is a plain throw: nothing was marked, and the hold gives back what it changed.
        locateObjectstToTrackOnHoldEnabled = false;
        disableStatesFromHoldThrowWeapon();
        inputThrowOrReturnObject();
    } else {
        if (locateObjectstToTrackOnHoldEnabled && !locatedEnemies.empty()) {
            // The chain flag and the steering target are set before the throw input below, so that
            // the throw finds them in place. The first mark leaves `locatedEnemies`, which then
            // holds just the marks still to visit, but stays in `temporalLocatedEnemies` for its
            // icon.
            targetListToTrackActive = true;
            const Ref<Transform> firstMark = locatedEnemies.front();
            locatedEnemies.removeAt(0);
            setSteeringTarget(firstMark);
            objectToFollowFound = true;
            checkEventsOnHoldThrowWeapon(false);
        } else {
            // A long hold that marked nothing ends as a plain throw; with the flag down,
            // `checkObjectToFollowInFlight` leaves the flight alone.
            locateObjectstToTrackOnHoldEnabled = false;
        }
        disableStatesFromHoldThrowWeapon();
        inputThrowOrReturnObject();
    }
    // Needed after both kinds of release, since the marking loop has no end of its own.
    stopUpdateLocateTargetsCoroutine();
}

// Keeps two references: the mark itself, whose object the arrival checks compare with, and the
// point to steer to, which is the target's place to shoot if it has one and otherwise the mark.
// The target is dereferenced at once and must exist.
void meleeCombatThrowReturnWeaponSystem::setSteeringTarget(Ref<Transform> target) {
    currentObjectToFollowFromHoldThrowWeapon = target;
    const Ref<Transform> placeToShoot = applyDamage::getPlaceToShoot(Ref(target->object()));
    objectToFollow = placeToShoot ? placeToShoot : target;
}

void meleeCombatThrowReturnWeaponSystem::checkEventsOnHoldThrowWeapon(bool state) {
    if (!useEventsOnHoldThrowWeapon) return;
    if (state)
        eventOnStartHoldThrowWeapon();
    else
        eventOnEndHoldThrowWeapon();
}

// Marking.

Routine meleeCombatThrowReturnWeaponSystem::updateLocateTargetsCoroutine() {
    // Runs after the physics step, so the rays meet the colliders where that step left them. Only
    // stopping the routine ends the loop.
    while (true) {
        co_await afterPhysicsStep();
        locateTargetsStep();
    }
}

// Marks at most one new object under the crosshair per physics step. The ray's hit is resolved to
// a target, filtered and, if new, added to both lists with its icon, sound and event.
void meleeCombatThrowReturnWeaponSystem::locateTargetsStep() {
    if (Time::now() < lastTimeThrowObjectInputPressed + holdTimeToMarkTargets) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    const Vec3 forward = mainCameraTransform->forward();

    locateTargetHit =
        Physics::castRay(mainCameraTransform->position(), forward, weapon.maxRaycastDistanceToLocateObjectToTrack,
                         weapon.layerToLocateObjectsToTrack);
    // Looks past a first hit that belongs to the character. For a hit 3 metres away the second ray
    // starts at 3.2 metres and has the full weapon range again. If it finds nothing, the step ends
    // as a miss below.
    if (locateTargetHit && isCharacter(Ref(locateTargetHit->collider->object())))
        locateTargetHit =
            Physics::castRay(locateTargetHit->point + forward * secondMarkingRayOffset, forward,
                             weapon.maxRaycastDistanceToLocateObjectToTrack, weapon.layerToLocateObjectsToTrack);
    if (!locateTargetHit) {
        // Forgetting the last object on a miss lets the same object be examined again when the
        // crosshair comes back to it.
        currentObjectOnUpdateTargets = {};
        previousObjectOnUpdateTargets = {};
        return;
    }

    currentObjectOnUpdateTargets = Ref(locateTargetHit->collider->object());
    // Resting the crosshair on one object costs just the ray; the lookups below run when the
    // object under it changes.
    if (currentObjectOnUpdateTargets == previousObjectOnUpdateTargets) return;
    previousObjectOnUpdateTargets = currentObjectOnUpdateTargets;

    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(currentObjectOnUpdateTargets);
    // An object that is no character or vehicle can still be marked if it carries a
    // `meleeAttackSurfaceInfo`.
    if (!target) {
        if (const Ref<meleeAttackSurfaceInfo> info =
                currentObjectOnUpdateTargets->getComponent<meleeAttackSurfaceInfo>())
            target = Ref(info->object());
    }
    if (!target || isCharacter(target)) return;
    const Ref<Transform> mark = Ref(target->transform());
    // Another collider of an already marked target passes the comparison above, because it is a
    // different object, and is stopped here, so a target gets one mark and one icon.
    if (temporalLocatedEnemies.contains(mark)) return;

    // The lists start out equal and then part: throws take marks out of `locatedEnemies`, while
    // `temporalLocatedEnemies` keeps them until the icons are removed.
    locatedEnemies.add(mark);
    temporalLocatedEnemies.add(mark);
    VLM_Utils::addElementToPlayerScreenObjectivesManager(playerControllerGameObject, target, locatedEnemyIconName);
    if (useSoundOnTargetLocatedOnHoldThrowWeapon) playSound(onTargetLocatedOnHoldThrowWeaponAudioElement);
    if (useEventOnTargetLocatedOnHoldThrowWeapon) eventOnTargetLocatedOnHoldThrowWeapon();
    if (showDebugPrint) Log::debug("new object detected {}", target->name());
}

void meleeCombatThrowReturnWeaponSystem::stopUpdateLocateTargetsCoroutine() {
    locateTargetsCoroutine.stop();
}

// Gives back what the hold changed. It can run when the hold changed nothing: the strafe flag and
// the saved camera name show whether there is something to restore, and both are cleared so that a
// second call does not restore again.
void meleeCombatThrowReturnWeaponSystem::disableStatesFromHoldThrowWeapon() {
    const Ref<Animator> animator = mainPlayerController->getCharacterAnimator();
    if (holdThrowMeleeWeaponAnimatorID != 0 && animator) {
        animator->setInt(holdThrowMeleeWeaponAnimatorName, 0);
        animator->setBool(actionActiveAnimatorName, false);
    }
    if (useStrafeOnHoldThrowWeapon && strafeStateOnHoldWeaponActive) {
        mainPlayerController->activateOrDeactivateStrafeMode(previousStrafeState);
        strafeStateOnHoldWeaponActive = false;
    }
    if (setNewCameraStateOnThirdPerson && !mainPlayerController->firstPersonActive && mainPlayerCamera &&
        !previousCameraState.empty()) {
        // No switch is made if the camera was already in the hold's state before the press.
        if (returnToPreviuosViewOnEnd && previousCameraState != newCameraStateOnThirdPerson)
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(previousCameraState);
        previousCameraState.clear();
    }
    mainGrabbedObjectMeleeAttackSystem->meleeAttackInputPaused = false;
    mainGrabbedObjectMeleeAttackSystem->blockInputPaused = false;
}

// Drops the marks as well as their icons, including those still to visit, so calling it during a
// chain leaves no next target.
void meleeCombatThrowReturnWeaponSystem::removeLocatedEnemiesIcons() {
    if (showDebugPrint) Log::debug("remove located enemies icons");
    if (!temporalLocatedEnemies.empty()) {
        VLM_Utils::removeElementListToPlayerScreenObjectivesManager(playerControllerGameObject, temporalLocatedEnemies);
        temporalLocatedEnemies.clear();
    }
    locatedEnemies.clear();
}

// Does nothing unless a hold with marking runs or its marks are in use. It takes away the marks
// and the steering target but does not stop a throw that is already under way.
void meleeCombatThrowReturnWeaponSystem::cancelHoldToThrowMeleeWeapon() {
    if (!locateObjectstToTrackOnHoldEnabled) return;
    locateObjectstToTrackOnHoldEnabled = false;
    targetListToTrackActive = false;
    settingNextTargetFromListToTrack = false;
    objectToFollow = {};
    objectToFollowFound = false;
    removeLocatedEnemiesIcons();
    disableStatesFromHoldThrowWeapon();
    stopUpdateLocateTargetsCoroutine();
}

// Visiting the marks.

void meleeCombatThrowReturnWeaponSystem::checkObjectToFollowInFlight() {
    // Ends a chained flight when its mark is reached. It just raises `flightEnded`; a plain throw,
    // or a flight that has already ended, passes through untouched.
    if (!locateObjectstToTrackOnHoldEnabled || flightEnded || !targetListToTrackActive) return;

    // A mark destroyed on the way is given up: the landing goes on to the next one, or home.
    if (!currentObjectToFollowFromHoldThrowWeapon || !objectToFollow) {
        surfaceDetecetedOnObjectThrown = {};
        flightEnded = true;
        return;
    }

    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    hitCombat& trigger = *currentHitCombat;
    const Ref<SceneObject> visited = Ref(currentObjectToFollowFromHoldThrowWeapon->object());
    const Vec3 toTarget = objectToFollow->position() - currentObjectRigidbody->position();
    const float distanceToTarget = distance(currentGrabbedObjectTransform->position(), objectToFollow->position());

    const std::optional<RayHit> hit = Physics::castRay(objectRotationPoint->position(), toTarget.normalized(),
                                                       arrivalProbeLength, weapon.layerToLocateObjectsToTrack);
    // The ray counts only if it hits the mark's own object. A mark whose collider sits on a child
    // object is reached by distance instead: at 1.2 metres the ray may touch the child without a
    // match, and the flight goes on until the distance falls below 1.
    if ((hit && Ref(hit->collider->object()) == visited) || distanceToTarget < arrivalDistance) {
        // Arrival can be decided before the weapon touches the mark, so the mark is handed to the
        // damage trigger directly.
        trigger.checkObjectDetected(visited, false);
        if (weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) {
            const Vec3 direction = toTarget.length() < minDirectionLength ? Vec3::zero : toTarget.normalized();
            const float multiplier = weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier;
            trigger.setCustomForceDirection(direction);
            trigger.setCustomForceAmount(multiplier);
            // The message carries the limited push, the trigger the raw value: a multiplier of 10
            // gives the trigger 10 and a push of length 6, and a negative one gives no push.
            const Vec3 push = direction * std::clamp(multiplier, 0.0f, maxPushMultiplier);
            visited->sendMessage(weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend, push);
        }
        flightEnded = true;
        return;
    }
    // The trigger or the flight probes may have registered the mark first. The flight then just
    // ends, without handing over the hit or pushing a second time.
    if ((trigger.lastSurfaceDetected == visited && !isCharacter(visited)) ||
        (!detectedObjectsOnThrow.empty() && detectedObjectsOnThrow.contains(visited)))
        flightEnded = true;
}

// Continues the chain with the next living mark, or clears it and starts the return when none is
// left.
void meleeCombatThrowReturnWeaponSystem::takeNextTargetFromList() {
    // Goes from the back because a removal shifts the later entries: with marks 1 and 2 of four
    // destroyed, index 2 goes first and index 1 still names the right entry.
    for (int index = static_cast<int>(locatedEnemies.size()) - 1; index >= 0; --index)
        if (!locatedEnemies[index]) locatedEnemies.removeAt(index);
    // Removes just the icon of the mark visited last. Icons left over from destroyed marks go with
    // the whole list at the end of the chain.
    if (objectToFollow && currentObjectToFollowFromHoldThrowWeapon)
        VLM_Utils::removeElementToPlayerScreenObjectivesManager(
            playerControllerGameObject, Ref(currentObjectToFollowFromHoldThrowWeapon->object()));

    if (locatedEnemies.empty()) {
        targetListToTrackActive = false;
        removeLocatedEnemiesIcons();
        startReturn();
        return;
    }
    settingNextTargetFromListToTrack = true;
    objectToFollowFound = true;
    const Ref<Transform> nextMark = locatedEnemies.front();
    locatedEnemies.removeAt(0);
    setSteeringTarget(nextMark);
    // Comes after the flags and the steering target, which the new throw has to find in place.
    restart(throwCoroutine, throwObjectCoroutine());
}

// Quick throw.

void meleeCombatThrowReturnWeaponSystem::checkQuickThrowProbe() {
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // Copied for this throw, because a surface can switch the quick throw off below without
    // changing the weapon's own setting.
    throwWeaponQuicklyAndTeleportIfSurfaceFound = weapon.throwWeaponQuicklyAndTeleportIfSurfaceFound;
    if (!throwWeaponQuicklyAndTeleportIfSurfaceFound) return;

    surfaceToQuicklyTeleportLocated = false;
    const Vec3 forward = mainCameraTransform->forward();
    hitToQuicklyTeleport =
        Physics::castRay(mainCameraTransform->position(), forward, infinity, throwObjectsLayerToCheck);
    if (hitToQuicklyTeleport && isCharacter(Ref(hitToQuicklyTeleport->collider->object())))
        hitToQuicklyTeleport =
            Physics::castRay(hitToQuicklyTeleport->point, forward, infinity, throwObjectsLayerToCheck);
    if (!hitToQuicklyTeleport) return;

    surfaceToQuicklyTeleportLocated = true;
    // The time to the surface is distance over this speed, shortened by the factor. With mass 2,
    // throw speed 10 and extra speed 3 the speed is 60; a surface 30 metres from the character
    // gives 0.5 seconds, shortened to 0.465.
    const float launchSpeed =
        currentObjectRigidbody->mass() * weapon.throwSpeed * weapon.extraSpeedOnThrowWeaponQuicklyAndTeleport;
    timeToReachSurfaceOnQuickTeleport =
        distance(hitToQuicklyTeleport->point, playerControllerGameObject->transform().position()) / launchSpeed *
        quickThrowTimeFactor;
    const Ref<meleeAttackSurfaceInfo> info =
        hitToQuicklyTeleport->collider->object().getComponent<meleeAttackSurfaceInfo>();
    // A surface can refuse the quick teleport. Clearing both flags makes `checkQuickThrowStop`
    // leave this flight alone.
    if (info && info->disableInstaTeleportOnThisSurface) {
        throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
        surfaceToQuicklyTeleportLocated = false;
    }
}

void meleeCombatThrowReturnWeaponSystem::checkQuickThrowStop() {
    if (!throwWeaponQuicklyAndTeleportIfSurfaceFound || !surfaceToQuicklyTeleportLocated) return;
    if (!hitToQuicklyTeleport || !hitToQuicklyTeleport->collider) return;
    const bool nearSurface =
        distance(currentGrabbedObjectTransform->position(), hitToQuicklyTeleport->point) < quickThrowStopDistance;
    // The time limit backs up the distance check, as a fast weapon can jump over the zone between
    // two checks: at 300 metres per second and 0.02 seconds it moves 6 metres, while the zone is 4
    // across.
    if (!nearSurface && Time::now() <= lastTimeObjectThrown + timeToReachSurfaceOnQuickTeleport) return;
    currentObjectRigidbody->setVelocity(Vec3::zero);
    currentObjectRigidbody->setKinematic(true);
    // The probed object is recorded as what the flight ended at, although the weapon may not have
    // touched it; `activateTeleport` reads its surface settings from there.
    surfaceDetecetedOnObjectThrown = Ref(hitToQuicklyTeleport->collider->object());
    flightEnded = true;
}

// Teleport.

void meleeCombatThrowReturnWeaponSystem::inputActivateTeleport() {
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (!melee.grabbedObjectMeleeAttackActive || !melee.canUseWeaponsInput() || !objectThrown) return;
    if (melee.blockActive || melee.attackInProcess || !teleportPlayerOnThrowEnabled) return;
    // A character without a teleport has nowhere to go.
    if (!mainPlayerTeleportSystem) return;
    activateTeleport();
}

// Picks the destination, starts the teleport system and then the routine that waits for the
// arrival. The caller must have checked that `mainPlayerTeleportSystem` is set, as
// `inputActivateTeleport` does.
void meleeCombatThrowReturnWeaponSystem::activateTeleport() {
    stopActivateTeleportCoroutine();
    if (surfaceDetecetedOnObjectThrown) {
        if (const Ref<meleeAttackSurfaceInfo> info =
                surfaceDetecetedOnObjectThrown->getComponent<meleeAttackSurfaceInfo>()) {
            if (info->useOffsetTransformOnWeaponThrow)
                teleportPosition = info->offsetTransformOnWeaponThrow->position();
            if (info->useOffsetDistanceOnWeaponThrow) teleportDistanceOffset = info->offsetDistanceOnWeaponThrow;
        }
    }
    // Without an offset point from the surface, the destination is where the weapon is now.
    if (teleportPosition.lengthSquared() < unsetPosition) teleportPosition = currentGrabbedObjectTransform->position();

    mainPlayerTeleportSystem->teleportPlayer(Ref(playerControllerGameObject->transform()), teleportPosition, false,
                                             true, cameraFovOnTeleport, cameraFovOnTeleportSpeed, teleportSpeed, true,
                                             teleportInstantlyToPosition, true, useSmoothCameraFollowStateOnTeleport,
                                             smoothCameraFollowDuration, teleportDistanceOffset);
    // Started after `teleportPlayer`, because the routine's first pass reads the teleport system's
    // progress flag and would take an idle system for an arrival.
    restart(teleportRoutine, teleportCoroutine());
    // The offset holds for one teleport; left in place, it would carry over to a surface that sets
    // none.
    teleportDistanceOffset = 0;
}

// Ends just the waiting for the arrival; the teleport system itself is not told to stop.
void meleeCombatThrowReturnWeaponSystem::stopActivateTeleportCoroutine() {
    teleportRoutine.stop();
    teleportInProcess = false;
}

// Moves nothing itself: it checks once per frame whether the teleport system has brought the
// character to the point, then recalls the weapon if that is enabled and fires the end event.
Routine meleeCombatThrowReturnWeaponSystem::teleportCoroutine() {
    eventOnStartTeleport();
    teleportInProcess = true;
    // A local copy, because the member is zeroed right after so that the next teleport starts with
    // no position set.
    const Vec3 arrivalPoint =
        teleportPosition.lengthSquared() < unsetPosition ? currentGrabbedObjectTransform->position() : teleportPosition;
    teleportPosition = Vec3::zero;

    bool nearTimerStarted = false;
    float nearSince = 0;
    while (true) {
        bool arrived = !mainPlayerTeleportSystem->teleportInProcess;
        const float distanceToPoint = distance(playerControllerGameObject->transform().position(), arrivalPoint);
        // Covers a character held up just short of the point. With a stop distance of 1, coming
        // within 2 metres at 5.0 starts the timer, and a check after 5.5 that still finds it
        // within 2 metres counts as arrival.
        if (!arrived && distanceToPoint < minDistanceToStopTeleport + 1) {
            if (!nearTimerStarted) {
                nearTimerStarted = true;
                nearSince = Time::now();
            } else if (Time::now() > nearSince + teleportStuckTime) {
                arrived = true;
                if (showDebugPrint) Log::debug("too much time without moving");
            }
        }
        if (distanceToPoint < minDistanceToStopTeleport) arrived = true;

        if (arrived) {
            mainPlayerTeleportSystem->resumeIfTeleportActive();
            teleportInProcess = false;
            // The recall goes through the normal throw input, so that input's own conditions
            // apply, and it comes before the listeners of the end event.
            if (grabMeleeWeaponOnTeleportPositionReached) inputThrowOrReturnObject();
            eventOnEndTeleport();
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace Velmora
