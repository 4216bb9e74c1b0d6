/*
 * Throws the held melee weapon, steps its flight, settles its landing and brings it back to the
 * hand. One input serves both ways: throwObjectCoroutine prepares, flightCoroutine launches and
 * steps the body until flightEnded, landWeapon decides whether it sticks or falls, and
 * returnObjectCoroutine moves the transform home until finishReturn restores the grip. The weapon
 * link must be set first, since these steps dereference it. They share
 * surfaceDetecetedOnObjectThrown, which the flight fills and landing and return read, and hits,
 * which a capsule check refills. The thrown flag has copies on the attack system, the player and
 * the weapon.
 */
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/Slice/sliceSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// A weapon in flight may be called back after this many seconds when it may return without a surface.
constexpr float minTimeToReturnInFlight = 0.6f;
// Within this distance of a surface the pivot stops spinning and turns toward it, for weapons set
// to do so.
constexpr float surfaceRotationProbeLength = 5;
// Reach of the ray that looks ahead of the capsule. At 60 m/s and a physics step of 0.02 s a
// weapon covers 1.2 m per step, which this length still spans.
constexpr float shortProbeLength = 1.5f;
/// How far before a surface found by the short probe the pivot stops: the spinning head reaches into it.
constexpr float pivotDepthShortOfSurface = 0.1f;
// Widens the capsule on landing, so that objects just beside the struck one take damage too: a
// radius of 0.1 becomes 0.15.
constexpr float landingCapsuleExtraRadius = 0.05f;
// Upper limit that pushObject puts on the multipliers set on a weapon.
constexpr float maxPushMultiplier = 6;
// Vectors shorter than this count as zero, which avoids dividing by a vanishing length.
constexpr float minFollowDistance = 0.00001f;

// The settle of a weapon stuck in a body part.
constexpr float settleMaxAngle = 0.02f;
// Has to be met together with the angle limit for the settle to end early.
constexpr float settleMaxDistance = 0.01f;
// Ends a settle that never meets both limits, so that landWeapon cannot wait on it for ever.
constexpr float settleMaxTime = 3;

// The return to the hand.
constexpr float pivotResetDistance = 4;
// Progress advances only along a spline. On a straight return it stays 0, and the distance limits
// alone decide.
constexpr float pivotResetProgress = 0.6f;
constexpr float closeEnoughDistance = 2.5f;
constexpr float closeEnoughProgress = 0.7f;
// From here the hand plays its catch, a little before the weapon is seated.
constexpr float catchDistance = 0.1f;
constexpr float catchProgress = 0.95f;
constexpr float reachedAngle = 0.2f;
constexpr float reachedDistance = 0.01f;
// Grace added to the planned duration, after which the return finishes wherever the weapon is.
constexpr float returnExtraTime = 2;

// Gives a zero vector for a weapon already at its target, so that it stops there instead of
// getting a direction from a near-zero length.
Vec3 unitOrZero(Vec3 vector) {
    return vector.length() < minFollowDistance ? Vec3::zero : vector.normalized();
}

// The collider must be set. The result is the object that carries the collider, so parts of one
// character count as separate objects.
Ref<SceneObject> objectOf(const RayHit& hit) {
    return Ref(hit.collider->object());
}

/// Degrees between two rotations, 0 for rotations that count as equal: the settle and the return end on it.
float angleBetween(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The upper
    // bound keeps rounding from taking acos out of its domain.
    const float sameness = std::min(std::abs(dot(from, to)), 1.0f);
    // The smallest angle above 0 that can come out is about 0.16 degrees (2 * acos(0.999999)). A
    // limit of 0.02 is therefore met only by this 0, while a limit of 0.2 can also be met by a
    // computed angle.
    if (sameness > 0.999999f) return 0;
    return 2 * std::acos(sameness) * radiansToDegrees;
}

}  // namespace

// Setup and the weapon link.

void meleeCombatThrowReturnWeaponSystem::onCreate() {
    // The element keeps its own clip and source where nothing is assigned here.
    if (soundOnTargetLocatedOnHoldThrowWeapon)
        onTargetLocatedOnHoldThrowWeaponAudioElement.clip = soundOnTargetLocatedOnHoldThrowWeapon;
    if (mainAudioSource) onTargetLocatedOnHoldThrowWeaponAudioElement.audioSource = mainAudioSource;
}

// Caches the weapon's references for the throw, the flight and the return. The weapon must be set,
// and this has to run before the first throw, because those steps use the cached values without
// testing most of them.
void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem> weapon) {
    currentMeleeWeapon = weapon;
    currentGrabbedObjectTransform = Ref(weapon->transform());
    currentObjectRigidbody = weapon->getComponent<Rigidbody>();
    objectRotationPoint = weapon->objectRotationPoint;
    objectRotationPointParent = weapon->objectRotationPointParent;
    mainDualWieldMeleeWeaponObjectSystem = weapon->mainDualWieldMeleeWeaponObjectSystem;
    currentHitCombat = weapon->mainHitCombat;
    // Read through the hit trigger, so a weapon without a trigger leaves the box unset.
    currentHitCombatBoxCollider =
        currentHitCombat ? currentHitCombat->getMainCollider().as<BoxCollider>() : Ref<BoxCollider>{};
    raycastCheckTransfrom = weapon->raycastCheckTransfrom;
}

// Breaks the link but does not stop a running throw or return, nor reset the thrown flags.
// stopThrowStateOnRemoveMeleeWeapon does that.
void meleeCombatThrowReturnWeaponSystem::removeGrabPhysicalObjectMeleeAttackSystem() {
    currentMeleeWeapon = {};
    currentGrabPhysicalObjectSystem = {};
    currentHitCombat = {};
    objectRotationPoint = {};
    objectRotationPointParent = {};
    mainDualWieldMeleeWeaponObjectSystem = {};
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> grabObject) {
    currentGrabPhysicalObjectSystem = grabObject;
}

// The record may be null: the flight and the return test it before they read it.
void meleeCombatThrowReturnWeaponSystem::setCurrentGrabbedWeaponInfo(
    Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> record) {
    currentGrabbedWeaponInfo = record;
}

// Keeps the attack system's copy equal to this one. The copies on the player and the weapon are
// not touched, which setThrownEverywhere adds.
void meleeCombatThrowReturnWeaponSystem::setObjectThrownState(bool state) {
    objectThrown = state;
    mainGrabbedObjectMeleeAttackSystem->objectThrown = state;
}

// Only throwObject reads this, so switching it off neither stops a flight under way nor prevents a
// recall.
void meleeCombatThrowReturnWeaponSystem::setThrowObjectEnabledState(bool state) {
    throwObjectEnabled = state;
    if (showDebugPrint) Log::debug("throw object enabled {}", state);
}

void meleeCombatThrowReturnWeaponSystem::setThrownEverywhere(bool state) {
    setObjectThrownState(state);
    mainPlayerController->playerMeleeWeaponThrown = state;
    // The link may already be cleared when a throw is cancelled.
    if (currentMeleeWeapon) currentMeleeWeapon->setObjectThrownState(state);
}

// True for the player's own object alone. Enemies and other characters give false, and so does an
// unset reference.
bool meleeCombatThrowReturnWeaponSystem::isCharacter(const Ref<SceneObject>& candidate) const {
    return candidate && candidate == playerControllerGameObject;
}

void meleeCombatThrowReturnWeaponSystem::playSound(Audio::AudioElement& element) {
    Audio::AudioPlayer::PlayOneShot(&element, Ref(object()), 1);
}

// Throw.

void meleeCombatThrowReturnWeaponSystem::inputThrowOrReturnObject() {
    // The same press throws or recalls, depending on objectThrown. landWeapon also comes through
    // here for its automatic recall, so these conditions can hold that back as well.
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (!melee.grabbedObjectMeleeAttackActive || throwWeaponActionPaused) return;
    if (!melee.canUseWeaponsInput() || melee.blockActive) return;
    // With a multiplier of 0 the throw costs nothing, so a pause for lack of stamina does not
    // count.
    if (throwObjectInputPausedForStamina && melee.generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::debug("not enough stamina");
        return;
    }
    if (melee.attackInProcess) return;

    if (objectThrown) {
        returnObject();
        return;
    }
    // The ground condition holds for throwing only. A recall, handled above, also works in
    // mid-air.
    if (mainPlayerController->playerOnGround || !playerOnGroundToActivateThrow) throwObject();
}

void meleeCombatThrowReturnWeaponSystem::throwObject() {
    // Also refuses while the weapon is on its way back, when a new throw would fight the return
    // over its transform.
    if (!throwObjectEnabled || objectThrown || returningThrownObject) return;
    if (mainGrabbedObjectMeleeAttackSystem->cuttingModeActive || !currentMeleeWeapon->canThrowObject) return;
    restart(throwCoroutine, throwObjectCoroutine());
}

// First half of a throw, up to the release. A chained throw is the next hop of a weapon that is
// visiting listed targets: it skips the stamina cost, the throw action and the choice of a target.
Routine meleeCombatThrowReturnWeaponSystem::throwObjectCoroutine() {
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    const bool chained = settingNextTargetFromListToTrack;

    // Set before the first wait, so that another press during the wind-up cannot start a second
    // throw.
    setThrownEverywhere(true);
    // The pause lasts through flight and landing until finishReturn lifts it.
    if (disableDropObjectWhenThrownOrReturning) mainGrabObjects->setGrabObjectsInputPausedState(true);
    if (!chained && useStaminaOnThrowObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            throwObjectStaminaState, melee.generalStaminaUseMultiplier * staminaToUseOnThrowObject,
            customRefillStaminaDelayAfterThrow);

    // returnObject takes either flag as leave to start a return, so the results of the last throw
    // must go first.
    surfaceDetected = false;
    surfaceNotFound = false;
    // The collider that stands in for the held weapon has no use while the hand is empty.
    // finishReturn switches it on again.
    melee.setGrabbedObjectClonnedColliderEnabledState(false);

    if (!chained) {
        if (currentMeleeWeapon->useThrowActionName)
            mainPlayerController->activateCustomAction(currentMeleeWeapon->throwActionName);
        // Not called while a target list is active, since it begins by clearing the target to
        // follow.
        if (!targetListToTrackActive) chooseObjectToFollow();
    }
    checkQuickThrowProbe();
    if (melee.shieldActive) melee.setShieldParentState(false);

    continueObjecThrowActivated = false;
    teleportPosition = Vec3::zero;
    teleportDistanceOffset = 0;

    // continueThrowObject stops this very routine and puts the flight in its place, so the call
    // below has to remain the last step.
    co_await nextFrame();
    // Without a delay the throw animation's event lets the weapon go.
    if (chained || currentMeleeWeapon->delayToThrowObject > 0) continueThrowObject();
}

// Picks what the weapon will home in on. The target the player is locked on to comes first, then a
// marked object in the middle of the camera's view. Both fields are cleared at the start, so that
// an earlier throw's target is not followed again.
void meleeCombatThrowReturnWeaponSystem::chooseObjectToFollow() {
    objectToFollowFound = false;
    objectToFollow = {};
    if (!checkIfObjectToFollowOnThrowMeleeWeapon) return;

    if (mainPlayerController->isPlayerLookingAtTarget()) {
        if (const Ref<Transform> target = mainPlayerController->getCurrentTargetToLook()) {
            objectToFollow = target;
            objectToFollowFound = true;
            return;
        }
    }
    // Runs from the camera and not from the weapon, so it finds what the player aims at.
    const std::optional<RayHit> hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(),
                                                       infinity, throwObjectsLayerToCheck);
    if (!hit) return;
    const Ref<objectToFollowOnThrowMeleeWeapon> marker =
        hit->transform()->getComponent<objectToFollowOnThrowMeleeWeapon>();
    // Without a marker the throw just flies straight to the point aimed at.
    if (!marker) return;
    objectToFollow = marker->getMainObjectToFollow();
    objectToFollowFound = bool(objectToFollow);
}

// Second half of a throw, called by the routine above or by the throw animation's event. It
// replaces the wind-up in throwCoroutine, so one stop ends whichever half is running.
void meleeCombatThrowReturnWeaponSystem::continueThrowObject() {
    throwCoroutine.stop();
    if (mainGrabbedObjectMeleeAttackSystem->grabbedObjectMeleeAttackActive) {
        restart(throwCoroutine, flightCoroutine());
        return;
    }
    // The weapon mode ended during the wind-up: no flight starts, and the flags set at its
    // beginning are taken back.
    setObjectThrownState(false);
    mainPlayerController->playerMeleeWeaponThrown = false;
}

// Releases the weapon, then advances the flight once per physics step until something sets
// flightEnded, and lands it.
Routine meleeCombatThrowReturnWeaponSystem::flightCoroutine() {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    objectThrownTravellingToTarget = true;
    continueObjecThrowActivated = true;

    // Copied from the weapon because attachToSurfaceFound may override the attach setting for this
    // throw. The weapon's own setting stays as it was.
    ignoreRigidbodiesOnThrowWeapon = weapon.ignoreRigidbodiesOnThrowWeapon;
    // Starts each flight with an empty list, so that an object flown through is struck once per
    // throw and not once per step.
    if (ignoreRigidbodiesOnThrowWeapon) detectedObjectsOnThrow.clear();
    ignoreAttachToLocatedObjectOnThrow = weapon.ignoreAttachToLocatedObjectOnThrow;
    if (mainGrabbedObjectMeleeAttackSystem->isDualWieldWeapon && mainDualWieldMeleeWeaponObjectSystem)
        mainDualWieldMeleeWeaponObjectSystem->enableOrDisableDualWieldMeleeWeaponObject(false);

    // The aim is taken after this delay, in launchWeapon, so the weapon goes where the camera
    // looks at the release. The object to follow was chosen before it.
    if (weapon.delayToThrowObject > 0) co_await seconds(weapon.delayToThrowObject);

    weapon.checkEventOnThrow(true);
    // For the player's strafe modes and the record's drop event a throw counts as a drop, although
    // mainGrabObjects still holds the weapon.
    if (currentGrabbedWeaponInfo) {
        const grabbedObjectMeleeAttackSystem::grabbedWeaponInfo& record = *currentGrabbedWeaponInfo;
        if (record.setPreviousStrafeModeOnDropObject)
            mainPlayerController->activateOrDeactivateStrafeMode(weapon.previousStrafeMode);
        if (record.toggleStrafeModeIfRunningActive)
            mainPlayerController->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
        mainPlayerController->setCurrentStrafeIDValue(0);
        if (record.useEventsOnGrabDropObject) record.eventOnDropObject();
    } else {
        mainPlayerController->setCurrentStrafeIDValue(0);
    }
    if (useEventsOnThrowReturnObject) eventOnThrowObject();

    launchWeapon();
    while (!flightEnded) {
        // Waiting for the step to finish lets the checks see the position that the body has just
        // reached.
        co_await afterPhysicsStep();
        flightStep(Time::physicsStep());
    }
    co_await landWeapon();
}

// Frees the weapon from the hand and pushes it toward the aimed point, then sets the state that
// flightStep reads. It must run before the loop, as it clears flightEnded.
void meleeCombatThrowReturnWeaponSystem::launchWeapon() {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Rigidbody& body = *currentObjectRigidbody;

    // Detached first, or the hand would go on carrying the weapon along.
    currentGrabbedObjectTransform->setParent({});
    body.setUseGravity(false);
    // A kinematic body ignores forces, so this has to come before addForce.
    body.setKinematic(false);

    // The hand is not where the camera is, so flying parallel to the view would miss. With the
    // aimed point 10 m ahead and the weapon 0.5 m to the right, the direction becomes (-0.5, 0,
    // 10), normalized. If the ray hits nothing, the camera's forward is used.
    launchDirection = mainCameraTransform->forward();
    if (const std::optional<RayHit> hit =
            Physics::castRay(mainCameraTransform->position(), launchDirection, infinity, throwObjectsLayerToCheck))
        launchDirection = (hit->point - body.position()).normalized();

    // Multiplying by the mass cancels it out under an impulse mode: 2 kg at a speed of 30 gives
    // 60, and 60 / 2 is 30 again, so heavy and light weapons fly alike.
    float force = body.mass() * weapon.throwSpeed;
    if (throwWeaponQuicklyAndTeleportIfSurfaceFound && surfaceToQuicklyTeleportLocated)
        force *= weapon.extraSpeedOnThrowWeaponQuicklyAndTeleport;
    body.addForce(launchDirection * force, throwObjectsForceMode);

    flightEnded = false;
    // Start of both the flight's time limit and the shortest time before a recall in flight.
    lastTimeObjectThrown = Time::now();
    surfaceDetecetedOnObjectThrown = {};
    // These copies outlive the flight: the return reads the capsule, rotation and spline settings
    // too.
    capsuleCastRadius = weapon.capsuleCastRadius;
    capsuleCastDistance = weapon.capsuleCastDistance;
    throwObjectWithRotation = weapon.throwObjectWithRotation;
    returnObjectWithRotation = weapon.returnObjectWithRotation;
    useSplineForReturn = weapon.useSplineForReturn;
    // Keeping the pivot's own up vector leaves the weapon's roll as near as possible to what it
    // was.
    launchTargetRotation = Quat::lookRotation(launchDirection, objectRotationPoint->up());

    // A homing flight may take longer: a limit of 3 s with 2 s extra ends after 5 s.
    flightTimeLimit = weapon.maxTimeOnAirIfNoSurfaceFound;
    if (checkIfObjectToFollowOnThrowMeleeWeapon && objectToFollowFound && objectToFollow)
        flightTimeLimit += extraWeaponOnAirTimeIfObjectToFollowDetected;
}

// One physics step of the flight: turn the pivot, look for surfaces, steer, test the time, then
// cut. The cut comes last because it can revoke an ending that the checks before it decided.
bool meleeCombatThrowReturnWeaponSystem::flightStep(float deltaTime) {
    if (throwObjectWithRotation)
        rotatePivotInFlight(deltaTime);
    else
        objectRotationPoint->setRotation(lerp(objectRotationPoint->rotation(), launchTargetRotation, deltaTime * 10));

    checkSurfacesDetectedRaycast(capsuleCastRadius, true);
    if (!hits.empty()) checkHitsInFlight();

    // Skipped once the capsule has ended the flight, so that the probes do not replace the surface
    // it found or move the weapon further.
    if (!flightEnded) {
        checkQuickThrowStop();
        checkShortProbeInFlight();
    }

    // Sets the velocity outright in each step, replacing the launch force, so the weapon homes in
    // on a moving target and stands still once it is there.
    if (objectToFollowFound && objectToFollow) {
        const Vec3 toTarget = objectToFollow->position() - currentGrabbedObjectTransform->position();
        currentObjectRigidbody->setVelocity(unitOrZero(toTarget) *
                                            currentMeleeWeapon->followObjectOnThrowMeleeWeaponSpeed);
    }
    checkObjectToFollowInFlight();

    // A weapon visiting listed targets has no time limit. For others, running out of time counts
    // as having found no surface, which lets returnObject call the weapon back.
    if (!targetListToTrackActive && Time::now() > lastTimeObjectThrown + flightTimeLimit) {
        flightEnded = true;
        surfaceNotFound = true;
    }

    if (flightEnded && surfaceDetecetedOnObjectThrown && currentMeleeWeapon->useCutOnThrowObject) {
        if (showDebugPrint) Log::debug("activating cut on throw weapon on surface reached ");
        cutOnWeaponPath();
        // Something was cut, so the surface found no longer ends the flight. surfaceNotFound still
        // allows a recall if nothing else is met.
        if (mainSliceSystem && mainSliceSystem->objectsDetectedOnLastSlice) {
            // It flies on through what it cut.
            surfaceDetecetedOnObjectThrown = {};
            flightEnded = false;
            surfaceNotFound = true;
        }
    }
    return flightEnded;
}

// Turns only the pivot, while the body keeps its course. Far from a surface the weapon spins or
// lines up with the launch direction. Close to one it turns its front to the hit point.
void meleeCombatThrowReturnWeaponSystem::rotatePivotInFlight(float deltaTime) {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Transform& pivot = *objectRotationPoint;
    bool spin = true;

    if (weapon.rotateWeaponToSurfaceLocatedWhenCloseEnough) {
        // A homing weapon no longer flies along its launch direction, so the ray looks toward its
        // target instead.
        const Vec3 direction = objectToFollowFound && objectToFollow
                                   ? (objectToFollow->position() - pivot.position()).normalized()
                                   : launchDirection;
        const std::optional<RayHit> hit =
            Physics::castRay(pivot.position(), direction, surfaceRotationProbeLength, throwObjectsLayerToCheck);
        if (!hit) {
            if (weapon.rotateObjectToThrowDirection)
                pivot.setRotation(lerp(pivot.rotation(), launchTargetRotation, deltaTime * 10));
        } else if (!hit->body() || !ignoreRigidbodiesOnThrowWeapon) {
            // Turns faster than the alignment above, since the surface is near: with a step of
            // 0.02 s the factor is 0.5 against 0.2. A body that the weapon will fly through does
            // not get here, and the spin goes on.
            const Quat towardSurface = Quat::lookRotation((hit->point - pivot.position()).normalized(), pivot.up());
            pivot.setRotation(lerp(pivot.rotation(), towardSurface, deltaTime * 25));
            spin = false;
        }
    }
    if (spin && !weapon.rotateObjectToThrowDirection)
        pivot.rotate(Vec3::right, weapon.throwObjectRotationSpeed * deltaTime, Space::Local);
}

// Needs at least one hit. Decides whether what the capsule touches ends the flight, gets struck in
// passing or is passed over.
void meleeCombatThrowReturnWeaponSystem::checkHitsInFlight() {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    surfaceDetecetedOnObjectThrown = objectOf(hits.front());

    if (isCharacter(surfaceDetecetedOnObjectThrown)) {
        if (showDebugPrint)
            Log::debug("player found, selecting another collider -------------------------------------------------");
        // The player's own collider is not a target. If it is the only hit, the flight goes on as
        // if nothing was touched; otherwise the next hit becomes the surface.
        if (hits.size() >= 2) {
            surfaceDetecetedOnObjectThrown = objectOf(hits[1]);
            flightEnded = true;
        } else {
            surfaceDetecetedOnObjectThrown = {};
        }
        return;
    }

    // Without the pass-through setting the first hit ends the flight, unless the weapon is
    // visiting listed targets. Then the object is only recorded.
    if (!ignoreRigidbodiesOnThrowWeapon) {
        if (!targetListToTrackActive) flightEnded = true;
        return;
    }

    bool solidSurfaceFound = false;
    // Colliders with a rigidbody are struck and flown through, those without one are solid. With a
    // crate and a wall in the capsule, the crate takes damage and the wall becomes the surface
    // that ends the flight. Of several solid ones, the last is kept.
    for (const RayHit& hit : hits) {
        const Ref<SceneObject> touched = objectOf(hit);
        if (isCharacter(touched)) continue;
        if (!hit.collider->body()) {
            surfaceDetecetedOnObjectThrown = touched;
            solidSurfaceFound = true;
            continue;
        }
        // The capsule overlaps the same object over several steps, so this keeps the damage and
        // the push to one each.
        if (detectedObjectsOnThrow.contains(touched)) continue;
        detectedObjectsOnThrow.add(touched);
        currentHitCombat->checkObjectDetected(touched, false);
        if (weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon)
            pushObject(touched, weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend,
                       launchDirection, weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier);
    }
    if (solidSurfaceFound && !targetListToTrackActive) flightEnded = true;
}

// Looks ahead along the launch direction for a surface that a fast weapon could cross between two
// steps, before the capsule ever overlaps it.
void meleeCombatThrowReturnWeaponSystem::checkShortProbeInFlight() {
    const std::optional<RayHit> hit =
        Physics::castRay(objectRotationPoint->position(), launchDirection, shortProbeLength, throwObjectsLayerToCheck);
    if (!hit) return;
    const Ref<SceneObject> touched = objectOf(*hit);
    if (isCharacter(touched)) return;
    // A body is left to the capsule, which strikes it and lets the weapon pass.
    if (ignoreRigidbodiesOnThrowWeapon && hit->collider->body()) return;
    surfaceDetecetedOnObjectThrown = touched;
    if (targetListToTrackActive) return;
    flightEnded = true;
    // The probe sees the surface from up to its length away: the weapon goes the rest of the way, so that it sticks in
    // the surface and does not hang in the air before it.
    const float rest = hit->distance - pivotDepthShortOfSurface;
    // A hit at 1.1 m moves the weapon 1 m on. One at 0.05 m gives -0.05, and the weapon stays
    // where it is and is not pulled back.
    if (rest > 0)
        currentGrabbedObjectTransform->setPosition(currentGrabbedObjectTransform->position() + launchDirection * rest);
}

// Passes the weapon's cut box and planes to the slice system and cuts at once. The caller learns
// whether anything was cut from objectsDetectedOnLastSlice. Does nothing without a slice system.
void meleeCombatThrowReturnWeaponSystem::cutOnWeaponPath() {
    if (!mainSliceSystem) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                 weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                 weapon.planeDefiner2, weapon.planeDefiner3);
    mainSliceSystem->activateCutExternally();
}

// Sends the push as a vector along with the named message; the receiver decides what to do with
// it. The direction should have length 1, so the clamped multiplier is its strength: 10 becomes 6
// and -1 becomes 0.
void meleeCombatThrowReturnWeaponSystem::pushObject(Ref<SceneObject> target, const std::string& messageName,
                                                    Vec3 direction, float multiplier) {
    const Vec3 push = direction * std::clamp(multiplier, 0.0f, maxPushMultiplier);
    target->sendMessage(messageName, push);
}

// Refills hits with whatever the capsule ahead of the weapon overlaps now. Earlier entries are
// lost, so a caller has to finish with them before it checks again.
void meleeCombatThrowReturnWeaponSystem::checkSurfacesDetectedRaycast(float capsuleRadius, bool enableMainHitCombat) {
    const Ref<Transform> origin = enableMainHitCombat || !mainDualWieldMeleeWeaponObjectSystem
                                      ? raycastCheckTransfrom
                                      : mainDualWieldMeleeWeaponObjectSystem->raycastCheckTransfrom;
    currentRayOriginPosition = origin->position();
    currentRayTargetPosition = currentRayOriginPosition + raycastCheckTransfrom->forward() * capsuleCastDistance;
    distanceToTarget = distance(currentRayTargetPosition, currentRayOriginPosition);
    // Points backward, from the far end to the origin, which explains the signs below.
    rayDirection = (currentRayOriginPosition - currentRayTargetPosition).normalized();
    // The sphere centres lie one radius inside both ends, so the caps end at the origin and the
    // target. With a length of 1 and a radius of 0.1 they sit at 0.1 and 0.9. A larger
    // capsuleRadius reaches past both ends by the difference.
    point1 = currentRayOriginPosition - rayDirection * capsuleCastRadius;
    point2 = currentRayTargetPosition + rayDirection * capsuleCastRadius;

    // A cast over no distance: every collider that the capsule overlaps where it stands.
    hits.clear();
    // Uses the hit trigger's layers, not throwObjectsLayerToCheck as the flight's rays do. Only
    // the collider of each entry is a real finding: point and normal are filled from the capsule's
    // origin and direction.
    for (const Ref<Collider>& collider :
         Physics::overlapCapsule(point1, point2, capsuleRadius, currentHitCombat->layerMask)) {
        RayHit hit;
        hit.collider = collider;
        hit.point = currentRayOriginPosition;
        hit.normal = -rayDirection;
        hits.add(hit);
    }
}

// Landing.

Routine meleeCombatThrowReturnWeaponSystem::landWeapon() {
    // Ends a flight with or without a surface: strike it, stick or fall, put the pivot back, then
    // follow up with a recall, a teleport or the next listed target.
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Rigidbody& body = *currentObjectRigidbody;
    // Reset here because attachToSurfaceFound only changes those that apply to this landing.
    isAttachedToSurface = false;
    surfaceDetectedIsDead = false;
    isAttachedToCharacter = false;
    if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->setLastParentAssigned({});

    if (const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown) {
        // The blow comes before the attaching, so that a target killed by it is already dead when
        // attachToSurfaceFound asks, and the weapon falls instead of sticking.
        applyForceOnObjectDetectedOnThrowWeapon(surface);
        // From now on returnObject may call the weapon back.
        surfaceDetected = true;
        if (!targetListToTrackActive) attachToSurfaceFound();

        // A stuck weapon is held still by being kinematic. A loose one drops under gravity and may
        // roll.
        body.setUseGravity(!isAttachedToSurface);
        body.setKinematic(isAttachedToSurface);
        body.setFreezeRotation(isAttachedToSurface);
        if (showDebugPrint) Log::debug(" kinematic {}", isAttachedToSurface);

        // A weapon visiting marked targets passes on without sticking to them.
        const bool parentToSurface = !targetListToTrackActive && !ignoreAttachToLocatedObjectOnThrow &&
                                     !surfaceDetectedIsDead && !isAttachedToCharacter;
        // Parenting makes the weapon move along with its surface. Fixed scenery needs none, and a
        // weapon attached to a character already has its body part.
        if (parentToSurface && (surface->tag() == movingObjectsTag || surface->getComponent<Rigidbody>()))
            applyDamage::checkParentToAssign(Ref(weapon.object()), Ref(surface->transform()));

        checkSurfaceOnThrowWeapon(surface);
        // Recorded after the parenting, so that it is the parent the weapon ends up with, whether
        // that is a surface, a body part or none.
        if (currentGrabPhysicalObjectSystem)
            currentGrabPhysicalObjectSystem->setLastParentAssigned(currentGrabbedObjectTransform->parent());
        checkRemoteEvents(true, surface);
    } else {
        // Nothing was struck, so the weapon falls from where its flight ended.
        body.setUseGravity(true);
        body.setFreezeRotation(false);
    }

    // A loose weapon needs its collider to come to rest on the ground. For a stuck one it stays as
    // it was, and the return switches it off again.
    if (!targetListToTrackActive && !isAttachedToSurface) weapon.setMainObjectColliderEnabledState(true);
    reseatPivot();

    // A weapon that cannot be recalled is given up here and leaves the player's grab system for
    // good.
    if (!weapon.canReturnObject) {
        if (showDebugPrint) Log::debug("object can't return, setting next state");
        // Remembered because dropping may change the parent. The lines after the drop fix a stuck
        // weapon to its surface again.
        const Ref<Transform> parent = currentGrabbedObjectTransform->parent();
        mainGrabObjects->dropObject();
        if (isAttachedToSurface) {
            currentGrabbedObjectTransform->setParent(parent);
            body.setUseGravity(false);
            body.setKinematic(true);
            if (showDebugPrint) Log::debug("is fixed on surface");
        }
        // A weapon for single use can no longer be picked up: its trigger goes off and it is taken
        // from the objects within reach.
        if (!weapon.canReUseObjectIfNotReturnActive) {
            if (showDebugPrint) Log::debug("disabling grabbing properties");
            if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->setGrabObjectTriggerState(false);
            mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(Ref(weapon.object()));
        }
    }

    weapon.checkEventOnThrow(false);
    // Runs after reseatPivot, since it moves the weapon's root, which must hold the final pose
    // first.
    if (isAttachedToCharacter) co_await settleOnBodyPartCoroutine();

    objectThrownTravellingToTarget = false;
    // objectThrown is still true, so this input recalls the weapon and does not throw it.
    if (surfaceDetected && weapon.returnWeaponIfObjectDetected)
        inputThrowOrReturnObject();
    else if (throwWeaponQuicklyAndTeleportIfSurfaceFound && surfaceToQuicklyTeleportLocated)
        inputActivateTeleport();

    settingNextTargetFromListToTrack = false;
    if (targetListToTrackActive) takeNextTargetFromList();
}

// Chooses between sticking and falling. An object that cannot be damaged holds the weapon, a dead
// target lets it fall, and a living one takes it on a body part. With attaching ignored, none of
// this applies and only the surface info below can make it stick.
void meleeCombatThrowReturnWeaponSystem::attachToSurfaceFound() {
    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (!ignoreAttachToLocatedObjectOnThrow) {
        if (!applyDamage::objectCanBeDamaged(surface)) {
            isAttachedToSurface = true;
        } else if (applyDamage::checkIfDead(surface)) {
            surfaceDetectedIsDead = true;
            if (showDebugPrint) Log::debug("target dead");
        } else {
            isAttachedToCharacter = applyDamage::attachObjectToSurfaceFound(
                Ref(surface->transform()), Ref(currentMeleeWeapon->object()),
                currentMeleeWeapon->mainDamagePositionTransform->position(), false);
            isAttachedToSurface = true;
            if (showDebugPrint)
                Log::debug("{}", applyDamage::checkIfDead(surface) ? "target killed" : "target not dead");
        }
    }
    // The info's setting has the last word over the choice above: a wall can refuse the weapon,
    // and a surface can hold one that ignores attaching. Only an info on the struck object itself
    // counts, not one on its root.
    if (!surfaceDetectedIsDead) {
        const Ref<meleeAttackSurfaceInfo> info = surface->getComponent<meleeAttackSurfaceInfo>();
        if (info && info->setAttachMeleeWeaponOnSurfaceValue) {
            isAttachedToSurface = info->attachMeleeWeaponOnSurfaceValue;
            // Cleared for this throw, so that landWeapon may also parent the weapon to a moving
            // surface.
            if (isAttachedToSurface) ignoreAttachToLocatedObjectOnThrow = false;
        }
    }
    if (showDebugPrint) {
        Log::debug("isAttachedToSurface {} surface detected is dead {}", isAttachedToSurface, surfaceDetectedIsDead);
        Log::debug("isAttachedToCharacter {}", isAttachedToCharacter);
    }
}

void meleeCombatThrowReturnWeaponSystem::reseatPivot() {
    // The weapon's root takes the pose that the spinning pivot reached, and the pivot goes back to rest under it.
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    Transform& pivot = *objectRotationPoint;
    const Ref<Transform> pivotParent = objectRotationPointParent;
    const Ref<Transform> parent = weaponTransform.parent();
    // Read before any reparenting, as the values below undo exactly this offset.
    const Vec3 pivotParentLocalPosition = pivotParent->localPosition();
    const Vec3 pivotParentLocalEuler = pivotParent->localEulerAngles();

    // The usual order is turned round for a moment: the pivot leaves the weapon, and the weapon
    // becomes its child and can be placed relative to it.
    pivot.setParent({});
    weaponTransform.setParent(Ref(pivot));
    weaponTransform.setLocalEulerAngles(-pivotParentLocalEuler);
    // The pivot's parent offset is taken back. With the parent at (0, 0.4, 0) and no rotation, the
    // root goes to (0, -0.4, 0). With a rotation the height is applied along z instead, giving (0,
    // 0, -0.4).
    weaponTransform.setLocalPosition(pivotParentLocalEuler == Vec3::zero ? -pivotParentLocalPosition
                                                                         : Vec3(0, 0, -pivotParentLocalPosition.y));
    // The weapon has to leave the pivot before the pivot goes back under it, or each would be the
    // other's ancestor.
    weaponTransform.setParent(parent);
    pivot.setParent(pivotParent);
}

// Slides the weapon from where it struck to its resting pose, measured in the space of the body
// part that carries it. The target is the weapon's reference transform, or the default local pose
// without one.
Routine meleeCombatThrowReturnWeaponSystem::settleOnBodyPartCoroutine() {
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    Vec3 targetPosition;
    Quat targetRotation = Quat::identity;
    if (weapon.attachToCharactersReferenceTransform) {
        targetPosition = weapon.attachToCharactersReferenceTransform->localPosition();
        targetRotation = weapon.attachToCharactersReferenceTransform->localRotation();
    }
    const float speed = weapon.attachToSurfaceAdjustSpeed;
    float t = 0;
    float timer = 0;
    while (true) {
        const float deltaTime = Time::delta();
        // The value divides, so a larger one makes the settle slower. With 0.5 and frames of 0.02
        // s, t grows by 0.04 each time. Since every blend starts from the current pose, the gap
        // closes faster and faster.
        t += deltaTime / speed;
        timer += deltaTime;
        weaponTransform.setLocalPosition(lerp(weaponTransform.localPosition(), targetPosition, t));
        weaponTransform.setLocalRotation(lerp(weaponTransform.localRotation(), targetRotation, t));
        const bool settled = angleBetween(weaponTransform.localRotation(), targetRotation) < settleMaxAngle &&
                             distance(weaponTransform.localPosition(), targetPosition) < settleMaxDistance;
        if (settled || timer > settleMaxTime) co_return;
        co_await nextFrame();
    }
}

// Strikes the surface and its neighbours with the throw's own force. The trigger is shared with
// ordinary swings, so the custom force is set before the blows and cleared after them.
void meleeCombatThrowReturnWeaponSystem::applyForceOnObjectDetectedOnThrowWeapon(Ref<SceneObject> surface) {
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    hitCombat& trigger = *currentHitCombat;
    // With 0 the trigger keeps the damage it has. Otherwise 20 with a general factor of 1.5
    // strikes for 30.
    if (weapon.damageOnSurfaceDetectedOnThrow > 0)
        trigger.hitDamage = weapon.damageOnSurfaceDetectedOnThrow * generalDamageOnSurfaceDetectedOnThrow;
    // Pushes from the weapon toward the object's centre, so away from the side it was struck on.
    trigger.setCustomForceDirection(
        (surface->transform().position() - currentGrabbedObjectTransform->position()).normalized());
    trigger.setCustomForceAmount(weapon.forceToApplyToSurfaceFound);
    trigger.setCustomForceToVehiclesMultiplier(weapon.forceExtraToApplyOnVehiclesFound);

    checkSurfacesDetectedRaycast(capsuleCastRadius + landingCapsuleExtraRadius, true);
    for (const RayHit& hit : hits) {
        const Ref<SceneObject> touched = objectOf(hit);
        // Neighbours take damage directly. The surface itself is left out here because it gets its
        // blow from checkObjectDetected below, and would otherwise be struck twice.
        if (touched != surface) trigger.activateDamage(touched);
    }
    trigger.setCurrentState(false);
    trigger.checkObjectDetected(surface, false);

    trigger.setCustomForceDirection(Vec3::zero);
    trigger.setCustomForceAmount(0);
    trigger.setCustomForceToVehiclesMultiplier(0);
}

// Finds out which kind of surface was struck and where, raises the surface's events, and hands the
// result to the attack system for its reaction.
void meleeCombatThrowReturnWeaponSystem::checkSurfaceOnThrowWeapon(Ref<SceneObject> surface) {
    // Stays in force if no info is found, so the landing is then treated like a swing that met
    // nothing.
    std::string surfaceName = mainGrabbedObjectMeleeAttackSystem->surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 position;
    Vec3 normal;

    const Vec3 origin = objectRotationPoint->position();
    const Vec3 toSurface = surface->transform().position() - origin;
    // The flight's hits carry no real contact point, so a ray toward the object's centre supplies
    // position and normal. The extra metre lets it reach a surface that begins only at the centre
    // or behind it.
    if (const std::optional<RayHit> hit =
            Physics::castRay(origin, toSurface, toSurface.length() + 1, currentHitCombat->layerMask)) {
        position = hit->point;
        normal = hit->normal;
        const Ref<SceneObject> hitObject = objectOf(*hit);
        if (const Ref<meleeAttackSurfaceInfo> info = hitObject->getComponent<meleeAttackSurfaceInfo>()) {
            surfaceName = info->surfaceName;
            info->checkEventOnSurfaceDetected();
            info->checkEventOnThrowWeapon();
        } else {
            const Ref<SceneObject> root = applyDamage::getCharacterOrVehicle(hitObject);
            // An object with neither an info nor a character or vehicle root ends the check here,
            // and nothing is reported.
            if (!root) return;
            if (const Ref<meleeAttackSurfaceInfo> rootInfo = root->getComponent<meleeAttackSurfaceInfo>()) {
                surfaceName = rootInfo->surfaceName;
                rootInfo->checkEventOnSurfaceDetected();
                rootInfo->checkEventOnThrowWeapon();
                if (!rootInfo->isSurfaceEnabled()) return;
            }
        }
    }
    mainGrabbedObjectMeleeAttackSystem->checkSurfaceFoundOnAttackToProcess(surfaceName, true, position, normal, true,
                                                                           false);
}

// Calls the weapon's named events on the target, from one list for a throw and another for a
// return. A target without a remoteEventSystem is passed over, which is normal for plain scenery.
void meleeCombatThrowReturnWeaponSystem::checkRemoteEvents(bool isThrow, Ref<SceneObject> target) {
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!(isThrow ? weapon.useRemoteEventOnThrow : weapon.useRemoteEventOnReturn)) return;
    const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : isThrow ? weapon.remoteEventOnThrowNameList : weapon.remoteEventOnReturnNameList)
        events->callRemoteEvent(name);
}

// Return.

void meleeCombatThrowReturnWeaponSystem::returnObject() {
    // Covers a second press while the weapon is already on its way back.
    if (!returnObjectEnabled || !objectThrown || returningThrownObject) return;
    if (mainGrabbedObjectMeleeAttackSystem->cuttingModeActive || !currentMeleeWeapon->canReturnObject) return;

    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // Allows a recall before the weapon has landed: one thrown at 10.0 s can come back after 10.6
    // s. A surface already found rules this out unless the weapon is set to ignore that.
    const bool mayReturnInFlight = weapon.canReturnWeaponIfNoSurfaceFound &&
                                   (weapon.ignoreIfSurfaceFoundToReturnWeapon || !surfaceDetecetedOnObjectThrown) &&
                                   Time::now() > lastTimeObjectThrown + minTimeToReturnInFlight;
    if (mayReturnInFlight) {
        // The flight must stop first, or its steps and its landing would go on handling a weapon
        // that the return is moving.
        throwCoroutine.stop();
        startReturn();
        return;
    }
    // The ordinary case: the weapon has landed, or its flight ended without a surface.
    if (surfaceDetected || surfaceNotFound) {
        startReturn();
        return;
    }
    if (showDebugPrint)
        Log::debug("can't activate return {} {} {}", surfaceDetected, surfaceNotFound,
                   bool(surfaceDetecetedOnObjectThrown));
}

void meleeCombatThrowReturnWeaponSystem::startReturn() {
    restart(returnCoroutine, returnObjectCoroutine());
}

// Frees the weapon, deals the damage of pulling it out, then moves its transform to the hand frame
// by frame, straight or along a spline. finishReturn does the final seating.
Routine meleeCombatThrowReturnWeaponSystem::returnObjectCoroutine() {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    hitCombat& trigger = *currentHitCombat;
    Transform& weaponTransform = *currentGrabbedObjectTransform;

    // Used up by this return. returningThrownObject is raised only after the delay below.
    surfaceDetected = false;
    surfaceNotFound = false;
    if (useStaminaOnReturnObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            returnObjectStaminaState, staminaToUseOnReturnObject * melee.generalStaminaUseMultiplier,
            customRefillStaminaDelayAfterReturn);
    if (weapon.useStartReturnActionName) mainPlayerController->activateCustomAction(weapon.startReturnActionName);

    co_await seconds(weapon.delayToReturnObject);

    // The routine moves the transform itself from here on, so collisions, gravity and forces must
    // no longer act on the weapon.
    weapon.setMainObjectColliderEnabledState(false);
    currentObjectRigidbody->setUseGravity(false);
    currentObjectRigidbody->setKinematic(true);
    trigger.setCurrentExtraDamageValue(0);

    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (surface) {
        // Looks at the root as well, so a weapon stuck in an arm reaches the info on its
        // character.
        if (const Ref<meleeAttackSurfaceInfo> info = meleeAttackSurfaceInfo::findFor(surface))
            info->checkEventOnReturnWeapon();
        checkRemoteEvents(false, surface);
    }
    // Damage for tearing the weapon out applies only if it was stuck.
    if (applyDamageOnSurfaceDetectedOnReturnEnabled && isAttachedToSurface &&
        weapon.applyDamageOnSurfaceDetectedOnReturn && surface && trigger.checkObjectDetection(surface, false)) {
        trigger.hitDamage = generalDamageMultiplierOnObjectReturn * weapon.damageOnSurfaceDetectedOnReturn;
        trigger.activateDamage(surface);
    }
    // Comes after the blow above, because both write hitDamage. In the other order the torn
    // surface would take the path's damage.
    if (weapon.applyDamageOnObjectReturnPath) {
        trigger.hitDamage = generalDamageMultiplierOnReturnPath * weapon.damageOnObjectReturnPath;
        detectedObjectsOnReturn.clear();
    }

    returningThrownObject = true;
    weapon.checkEventOnReturn(true);

    const Ref<Transform> hand = currentGrabPhysicalObjectSystem->currentObjectParent;
    // The place in the hand where the weapon will sit. A record with its own reference replaces
    // the general one.
    Ref<Transform> reference = currentGrabPhysicalObjectSystem->referencePositionThirdPerson;
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition)
        reference = currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
    // Gives the loop a point that moves with the player. It is read again in each frame of a
    // direct approach.
    handPositionReference->setLocalPose(reference->localPosition(), reference->localRotation());

    // Planned time from distance and speed: 12 m at 20 m/s gives 0.6 s.
    float duration = distance(handPositionReference->position(), weaponTransform.position()) /
                     (useSplineForReturn ? weapon.returnSplineSpeed : weapon.returnSpeed);
    float t = 0;
    float progress = 0;
    float timer = 0;
    bool reached = false;
    bool closeEnough = false;
    bool catchDone = false;
    bool pivotReset = false;

    const bool followSpline = useSplineToReturnObject && splineToReturnObject;
    if (followSpline) {
        Transform& splineTransform = splineToReturnObject->transform();
        // Turned toward the weapon, then levelled so that only the turn about the vertical axis
        // remains and the curve does not tilt.
        splineTransform.lookAt(weaponTransform.position());
        splineTransform.setLocalEulerAngles(Vec3(0, splineTransform.localEulerAngles().y, 0));
        // Set after the turning, which would have carried the first point away from the weapon.
        splineToReturnObject->setInitialSplinePoint(weaponTransform.position());
    }

    Vec3 targetPosition = handPositionReference->position();
    Quat targetRotation = handPositionReference->rotation();
    while (true) {
        // Tested at the top, so the last pose is shown for a frame before the weapon is seated.
        if (reached) {
            finishReturn(hand, reference);
            co_return;
        }
        const float deltaTime = Time::delta();
        // Each blend below starts from the current pose, not from the starting one, so the weapon
        // speeds up and arrives before t reaches 1.
        t += deltaTime / duration;

        Transform& pivot = *objectRotationPoint;
        // Near the hand the spin gives way to the rest rotation, so the weapon does not arrive at
        // a random angle.
        if (pivotReset) {
            pivot.setLocalRotation(lerp(pivot.localRotation(), Quat::identity, t));
        } else if (returnObjectWithRotation) {
            pivot.rotate(Vec3::right, weapon.returnObjectRotationSpeed * deltaTime, Space::Local);
        } else {
            // Without a spin the weapon's front points away from the player while it comes in.
            const Vec3 away = (pivot.position() - playerControllerGameObject->transform().position()).normalized();
            pivot.setRotation(lerp(pivot.rotation(), Quat::lookRotation(away, pivot.up()), t));
        }

        if (followSpline && useSplineForReturn && !closeEnough) {
            // Here the value acts as the seconds for the whole curve: with 0.8 the weapon leaves
            // the spline at a progress of 0.7, after about 0.56 s, and goes straight for the hand.
            progress += deltaTime / weapon.returnSplineSpeed;
            weaponTransform.setPosition(splineToReturnObject->GetPoint(progress));
        } else {
            // The player may be moving, so the target is read again in each frame.
            targetPosition = handPositionReference->position();
            targetRotation = handPositionReference->rotation();
            weaponTransform.setPosition(lerp(weaponTransform.position(), targetPosition, t));
            weaponTransform.setRotation(lerp(weaponTransform.rotation(), targetRotation, t));
        }

        const float angleToHand = angleBetween(weaponTransform.rotation(), targetRotation);
        const float distanceToHand = distance(weaponTransform.position(), targetPosition);
        if (distanceToHand < pivotResetDistance || progress > pivotResetProgress) pivotReset = true;
        // Happens once. The last stretch gets a new duration from the distance that is left: 2.4 m
        // at 8 gives 0.3 s. The time limit shrinks with it, to 2.3 s counted from the start of the
        // movement.
        if ((distanceToHand < closeEnoughDistance || progress > closeEnoughProgress) && !closeEnough) {
            closeEnough = true;
            duration = distance(handPositionReference->position(), weaponTransform.position()) /
                       weapon.resetObjectRotationSpeed;
        }
        // Happens once as well: restores the weapon's fighting state and changes from the recall
        // action to the catch action.
        if ((distanceToHand < catchDistance || progress > catchProgress) && !catchDone) {
            melee.checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, false);
            if (weapon.useStartReturnActionName) mainPlayerController->stopCustomAction(weapon.startReturnActionName);
            if (weapon.useEndReturnActionName) mainPlayerController->activateCustomAction(weapon.endReturnActionName);
            catchDone = true;
        }
        timer += deltaTime;
        // The time limit ends a return that keeps missing the hand, for instance behind a running
        // player. finishReturn then closes whatever gap is left.
        reached =
            (angleToHand < reachedAngle && distanceToHand < reachedDistance) || timer > duration + returnExtraTime;

        if (applyDamageOnObjectReturnPathEnabled && weapon.applyDamageOnObjectReturnPath)
            damageOnReturnPath(targetPosition);
        if (weapon.useCutOnReturnObject) cutOnWeaponPath();

        co_await nextFrame();
    }
}

// Strikes what the weapon passes on its way home, once per return for each object, and pushes it
// toward the hand if the weapon is set to. The player is left out.
void meleeCombatThrowReturnWeaponSystem::damageOnReturnPath(Vec3 targetPosition) {
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    hitCombat& trigger = *currentHitCombat;
    checkSurfacesDetectedRaycast(capsuleCastRadius, true);
    for (const RayHit& hit : hits) {
        const Ref<SceneObject> touched = objectOf(hit);
        if (isCharacter(touched) || detectedObjectsOnReturn.contains(touched)) continue;
        detectedObjectsOnReturn.add(touched);
        trigger.checkObjectDetected(touched, false);
        if (!weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) continue;
        const Vec3 direction = (targetPosition - currentObjectRigidbody->position()).normalized();
        const float multiplier = weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier;
        trigger.setCustomForceDirection(direction);
        trigger.setCustomForceAmount(multiplier);
        pushObject(touched, weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend, direction,
                   multiplier);
    }
}

// Takes back what the throw changed: parent, flags, hand collider, grab input, shield and second
// weapon. A state that throwObjectCoroutine or flightCoroutine switches off for the throw needs
// its counterpart here.
void meleeCombatThrowReturnWeaponSystem::finishReturn(Ref<Transform> hand, Ref<Transform> reference) {
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;

    // The parent comes first, because the pose that follows is relative to the hand.
    currentGrabbedObjectTransform->setParent(hand);
    currentGrabbedObjectTransform->setLocalPose(reference->localPosition(), reference->localRotation());
    objectRotationPoint->setLocalRotation(Quat::identity);
    returningThrownObject = false;
    weapon.checkEventOnReturn(false);

    setThrownEverywhere(false);
    // A weapon set to go without this collider keeps it off.
    if (!weapon.disableMeleeObjectCollider) melee.setGrabbedObjectClonnedColliderEnabledState(true);
    if (disableDropObjectWhenThrownOrReturning) mainGrabObjects->setGrabObjectsInputPausedState(false);
    if (useEventsOnThrowReturnObject) eventOnReturnObject();
    objectThrownTravellingToTarget = false;
    lastTimeObjectReturn = Time::now();
    if (melee.shieldActive) melee.setShieldParentState(true);
    if (melee.isDualWieldWeapon && mainDualWieldMeleeWeaponObjectSystem)
        mainDualWieldMeleeWeaponObjectSystem->enableOrDisableDualWieldMeleeWeaponObject(true);

    // damageOnReturnPath leaves its force on the trigger, and the next ordinary swing must not use
    // it.
    currentHitCombat->setCustomForceDirection(Vec3::zero);
    currentHitCombat->setCustomForceAmount(0);
    currentHitCombat->setCustomForceToVehiclesMultiplier(0);
}

// Cancel and removal.

void meleeCombatThrowReturnWeaponSystem::cancelThrowObject() {
    // Stopped before the flags are cleared, so that no later step of the throw runs with them
    // already reset.
    throwCoroutine.stop();
    setThrownEverywhere(false);
    if (mainGrabbedObjectMeleeAttackSystem->shieldActive)
        mainGrabbedObjectMeleeAttackSystem->setShieldParentState(true);
    if (showDebugPrint) Log::debug("cancel throw object");
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::stopThrowStateOnRemoveMeleeWeapon() {
    // objectThrown has to be read before it is reset below. The routines and the event matter only
    // for a weapon that is away from the hand.
    if (objectThrown) {
        throwCoroutine.stop();
        returnCoroutine.stop();
        eventOnDropObjectWhenIsThrown();
    }
    setObjectThrownState(false);
    // Set directly and not through setThrownEverywhere, so the weapon's own flag is left alone.
    mainPlayerController->playerMeleeWeaponThrown = false;
    returningThrownObject = false;
    objectThrownTravellingToTarget = false;
}

Ref<Transform> objectToFollowOnThrowMeleeWeapon::getMainObjectToFollow() {
    // An unassigned marker offers its own transform, so a marked object can always be followed.
    if (!mainObjectToFollow) mainObjectToFollow = Ref(transform());
    return mainObjectToFollow;
}

}  // namespace Velmora
