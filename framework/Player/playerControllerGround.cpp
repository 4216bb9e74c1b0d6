// Ground test, slopes and stairs, jumps, air movement, falls and landings.

#include "engine/Animation/Animator.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Gravity/gravityObjectManager.h"
#include "framework/Health/healthManagement.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/stairAdherenceSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The plain ground ray starts this far above the root.
constexpr float groundRayHeight = 1;
// Measured from 1 above the root, so the ray reaches 0.3 below it.
constexpr float groundRaycastLength = 1.3f;
/// The stair step ray never starts farther than this from the root.
constexpr float maxStairRayReach = 1.1f;
// Rays findGround tries after its sphere cast. They start 0.05, 0.08, 0.11, 0.14 and 0.17 ahead of
// the root.
constexpr float stepConfirmRays = 5;
constexpr float maxUpwardSpeed = 100;
/// Metres a second at which a character that has come to rest on another's head slides off it.
constexpr float slideOffCharacterSpeed = 2.5f;

}  // namespace

// Signed speed along the character's own up, positive while rising. Because it does not use world
// up, it stays right when the character stands on a wall or ceiling.
float playerController::localVerticalSpeed() const {
    return dot(mainRigidbody->velocity(), playerTransformUp);
}

// Answers from a fresh ray and leaves playerOnGround and the other results of checkOnGround
// untouched.
bool playerController::checkIfPlayerOnGroundWithRaycast() {
    const Vec3 origin = playerTransform->position() + playerTransform->up() * groundRayHeight;
    return bool(Physics::castRay(origin, -playerTransform->up(), groundRaycastLength, layer));
}

// A request for true is refused while checkOnGroundStatePaused is set, the same rule checkOnGround
// follows. A request for false goes through in either case.
void playerController::setOnGroundState(bool state) {
    playerOnGround = state && !checkOnGroundStatePaused;
}

// The flag makes searchSlopesAndStairs use these three values in place of stairsMinValue,
// stairsMaxValue and stairsGroundAdherence. It holds until checkStairAdherenceSystem meets another
// surface and clears it.
void playerController::setStairsValues(float stairsMin, float stairsMax, float stairsAdherence) {
    currentStairAdherenceSystemMinValue = stairsMin;
    currentStairAdherenceSystemMaxValue = stairsMax;
    currentStairAdherenceSystemAdherenceValue = stairsAdherence;
    stairAdherenceSystemDetected = true;
}

// Losing the ladder drops a waiting jump, so that onGroundVelocity does not carry it out
// afterwards. Finding one ends wall running.
void playerController::setLadderFoundState(bool state) {
    ladderFound = state;
    if (!state) jumpInput = false;
    if (state) setWallRunningActiveState(false);
}

// Writes both fields because inputStopSlowDownFall restores gravityMultiplier from
// currentGravityMultiplier. Setting just the first would be undone at the end of a slow fall.
// newValue is ignored when setOriginal is true.
void playerController::setGravityMultiplierValue(bool setOriginal, float newValue) {
    gravityMultiplier = currentGravityMultiplier = setOriginal ? originalGravityMultiplier : newValue;
}

// onAirVelocity applies this value along up(), so a negative value pulls the character down.
void playerController::setGravityForceValue(bool setOriginal, float newValue) {
    gravityForce = setOriginal ? originalGravityForce : newValue;
}

// The mass cancels out of the impulse, so the argument is really a change of velocity: with (0, 5,
// 0) a body of mass 70 gets an impulse of 350 and gains 5 m/s.
void playerController::addExternalForce(Vec3 force) {
    mainRigidbody->addForce(force * mainRigidbody->mass(), ForceMode::Impulse);
}

void playerController::externalForce(Vec3 force) {
    externalForceValue = force;
    externalForceActive = true;
}

// Lasts for one blend: onAirVelocity or floatingAirVelocity moves currentVelocity towards the
// force once and clears the flag, so a lasting push must be set again every step. The share taken
// is step times controlRate, at most 1: 0.02 * 10 gives 0.2 of the way.
void playerController::setExternalForceOnAir(Vec3 force, float controlRate) {
    externalForceOnAirValue = force;
    externalForceOnAirControlValue = controlRate;
    externalForceOnAirActive = true;
}

void playerController::inputStartSlowDownFall() {
    if (Time::now() < waitTimeToSlowDown) return;
    // currentGravityMultiplier is left alone here, since it holds the value to go back to. The
    // input flag becomes slowingFall in onAirVelocity.
    gravityMultiplier = slowDownGravityMultiplier;
    if (!slowingFall) slowingFallInput = true;
}

// slowingFall itself stays set until checkOnGround finds ground.
void playerController::inputStopSlowDownFall() {
    gravityMultiplier = currentGravityMultiplier;
    slowingFallInput = false;
}

void playerController::setGravityForcePuase(bool state) {
    gravityForcePaused = state;
    if (state) lastTimeGravityForcePaused = Time::now();
}

void playerController::useJumpPlatform(Vec3 direction, ForceMode forceMode) {
    jumpInput = true;
    // Clearing the velocity first makes the launch independent of the fall before it: landing at
    // 12 m/s on a platform that gives 15 still leaves at 15, not 3.
    if (forceMode == ForceMode::VelocityChange) mainRigidbody->setVelocity(Vec3::zero);
    mainRigidbody->addForce(direction, forceMode);
}

// Air dash.

void playerController::inputAirDash() {
    if (!playerActionsInputEnabled || !inputCanBeUsed || !enabled() || !airDashEnabled || gravityPowerActive ||
        playerOnGround || !canMove)
        return;
    if (gravityManager && gravityManager->isSearchingSurface()) return;
    doAirDash();
}

void playerController::doAirDash() {
    const float now = Time::now();
    // lastTimeFalling is stamped at take-off, so the first half second in the air allows no dash.
    // With a dashLimit of 2 the third dash is refused, until checkOnGround finds ground and sets
    // the count back to 0.
    if (characterRotatingToSurface || (useDashLimit && currentNumberOfDash >= dashLimit) ||
        now < lastTimeDash + airDashColdDown || now < lastTimeFalling + 0.5f)
        return;
    Vec3 direction = currentMoveInput;
    // With next to no input there is no direction to dash in, so the view direction serves in
    // first person and the body's forward otherwise.
    if (direction.length() < 0.1f)
        direction = firstPersonActive ? playerCameraTransform->forward() : playerTransformForward;
    if (resetGravityForceOnDash) mainRigidbody->setVelocity(Vec3::zero);
    // The direction is not normalised: an input of length 0.5 gives half the dash. Multiplying by
    // the mass makes airDashForce a speed gained, whatever the body weighs.
    mainRigidbody->addForce(direction * (airDashForce * mainRigidbody->mass()), ForceMode::Impulse);
    lastTimeDash = now;
    // The dash just starts the pause and raises the flag that asks for its end; it does not resume
    // gravity itself.
    if (pauseGravityForce) {
        setGravityForcePuase(true);
        unPauseGravityForceActive = true;
    }
    ++currentNumberOfDash;
    if (changeCameraFovOnDash)
        playerCameraManager->setMainCameraFovStartAndEnd(cameraFovOnDash, playerCameraManager->getOriginalCameraFov(),
                                                         cameraFovOnDashSpeed);
    if (useEventsOnAirDash) (firstPersonActive ? eventOnAirDashFirstPerson : eventOnAirDashThirdPerson)();
}

// The ground test, once a physics step.

void playerController::checkOnGround() {
    // While paused, playerOnGround keeps its last value; just the surface underfoot is forgotten.
    if (checkOnGroungPaused) {
        currentSurfaceBelowPlayer = nullptr;
        return;
    }
    if (pauseAllPlayerDownForces) return;
    // These modes move the character by their own rules, so it counts as airborne however near the
    // ground is, and no adherence is worked out.
    if (gravityPowerActive || usingJetpack || flyModeActive || swimModeActive ||
        externalControlBehaviorForAirTypeActive) {
        playerOnGround = false;
        return;
    }

    currentPlayerPosition = playerTransform->position();
    // With a jumpPower of 12 the ground search is skipped while the character rises at 6 m/s or
    // more, and resumes as the rise slows below that.
    if (localVerticalSpeed() >= jumpPower * 0.5f) {
        // Rising from a jump: the ground under the feet at take-off must not end it.
        if (!playerOnGround) lastTimeAir = Time::now();
        return;
    }

    // Must be saved before the next line clears playerOnGround: the floating test below and the
    // last ray in findGround both ask whether the previous step was grounded.
    previouslyOnGround = playerOnGround;
    playerOnGround = false;
    const bool ownGravity = !(gravityForcePaused || zeroGravityModeOn || freeFloatingModeOn || wallRunningActive ||
                              pauseAllPlayerDownForces || externalControlBehaviorForAirTypeActive);
    // A second share of gravityForce on top of the one from onAirVelocity. Since a fast rise has
    // already returned above, a jump feels it near its top and on the way down.
    if ((jump || slowingFall) && ownGravity)
        mainRigidbody->addForce(currentNormal * (gravityForce * mainRigidbody->mass()));

    hitPoint = Vec3::zero;
    hitAngle = 0;
    // Shared origin of the rays in findGround, searchSlopesAndStairs and
    // checkStairAdherenceSystem, so it has to be set before any of them runs.
    rayPos = currentPlayerPosition + up() * groundRayHeight;
    mainHitPoint = currentPlayerPosition;
    RayHit hit;
    if (findGround(hit)) {
        hitAngle = angle(currentNormal, hit.normal);
        const bool floating = zeroGravityModeOn || freeFloatingModeOn;
        // A floating character that was not grounded does not land on a surface that is too steep:
        // with a limit of 45 degrees, a wall met at 60 is refused. One already grounded keeps its
        // footing.
        canSetGroundState = !(floating && !checkOnGroundStatePaused && !previouslyOnGround &&
                              useMaxAngleToCheckOnGroundStateZGFF && hitAngle >= maxAngleToChekOnGroundStateZGFF);
        if (zeroGravityModeOn && ignoreSetCheckOnGrundStatePausedFFOrZGStateActive) canSetGroundState = true;
        if (canSetGroundState) playerOnGround = !checkOnGroundStatePaused;
        // Reaching ground ends the jump and gives the dashes back even where the surface was
        // refused as footing just above.
        jump = slowingFall = slowFallExternallyActive = false;
        currentNumberOfDash = 0;
        hitPoint = hit.point;
        currentSurfaceBelowPlayer = hit.transform();
        distanceToGround = hit.distance;
        // The plain ray starts 1 above the root, so 1 comes off to leave the gap under the feet: a
        // hit at 1.03 means 0.03.
        if (!useSphereRaycastForGroundDetection && !useCaspsuleCastForGroundDetection) distanceToGround -= 1;
        // Kept apart from hitPoint and hitAngle because searchSlopesAndStairs overwrites hitAngle
        // with the slope of the surface ahead, while later steps still need what lies directly
        // underfoot.
        mainHitPoint = hitPoint;
        mainHitAngle = hitAngle;
    } else {
        currentSurfaceBelowPlayer = nullptr;
    }

    adhereToGround = false;
    if (useMaxWalkSurfaceAngle && !stairStepDetected && !playerOnGround) {
        // Off the ground it does not adhere.
    } else if (useMaxWalkSurfaceAngle && playerOnGround && hitAngle > maxWalkSurfaceAngle &&
               (!useMaxDistanceToCheckSurfaceAngle || distanceToGround > maxDistanceToCheckSurfaceAngle)) {
        // Too steep to stand on, so the character is treated as airborne. With the distance option
        // on, this applies only beyond maxDistanceToCheckSurfaceAngle; closer than that, the
        // surface still counts as ground and is searched like any other.
        playerOnGround = false;
    } else if (playerOnGround) {
        searchSlopesAndStairs();
    }

    // The searches above only choose a target; this is the one place that moves the body. The step
    // is capped at time times adherence, for example 0.02 * 8 = 0.16, so a stair is climbed over
    // several steps instead of in one jump.
    if (adhereToGround) {
        const Vec3 position = mainRigidbody->position();
        mainRigidbody->setPosition(
            moveTowards(position, adherenceTarget, currentFixedUpdateDeltaTime * currentGroundAdherence));
    }
    // Crouches when the first ray ahead is free and the one shifted by secondRaycastOffset is
    // blocked, that is, when there is a gap to go through. If the first is blocked too, there is
    // no way on and nothing happens.
    if (playerOnGround && useAutoCrouch && !crouching && autoCrouchRayPosition) {
        const Vec3 origin = autoCrouchRayPosition->position();
        const Vec3 ahead = playerTransformForward;
        if (!Physics::castRay(origin, ahead, raycastDistanceToAutoCrouch, layerToCrouch) &&
            Physics::castRay(origin + secondRaycastOffset, ahead, raycastDistanceToAutoCrouch, layerToCrouch))
            crouch();
    }
    // Keeps the last moment off the ground; onGroundVelocity counts readyToJumpTime from it before
    // allowing the next jump.
    if (!playerOnGround) lastTimeAir = Time::now();
}

// Tries the cheapest test first and returns at the first success. hit is written only when the
// result is true. Without the sphere option the single plain ray decides.
bool playerController::findGround(RayHit& hit) {
    const Vec3 down = -up();
    if (const auto ray = Physics::castRay(rayPos, down, rayDistance, layer)) {
        hit = *ray;
        return true;
    }
    if (!useSphereRaycastForGroundDetection) return false;

    // Casts well past the usual length but accepts just 0.2 more: with a rayDistance of 1.2,
    // ground at 1.35 counts and ground at 1.5 does not.
    if (const auto longRay = Physics::castRay(rayPos, down, rayDistance + 1.5f, layer);
        longRay && longRay->distance < rayDistance + 0.2f) {
        hit = *longRay;
        return true;
    }
    // The sphere says only that something is near; its own hit is not used, since its contact may
    // lie off to the side. A ray has to confirm a real surface and supplies the point and normal.
    const Vec3 sphereOrigin = currentPlayerPosition - up() * sphereCastOffset;
    if (Physics::castSphere(sphereOrigin, sphereCastRadius, down, maxDistanceSphereCast, layer)) {
        // Confirm the step in the direction of motion, a little farther with every ray.
        const Vec3 ahead = mainRigidbody->velocity().normalized();
        // Starting 0.1 above the root with a length of 0.17, each ray reaches 0.07 below the feet,
        // enough for the edge of a step but not for a real drop.
        Vec3 origin = currentPlayerPosition + up() * 0.1f + ahead * 0.05f;
        for (int attempt = 0; attempt < stepConfirmRays; ++attempt) {
            if (const auto step = Physics::castRay(origin, down, 0.17f, layer)) {
                hit = *step;
                return true;
            }
            origin += ahead * 0.03f;
        }
    }
    // Helps only a character that was grounded a step ago, so walking over a dip or down a step
    // does not become a fall. One already falling is not caught early by the longer reach.
    if (const auto last = Physics::castRay(rayPos, down, rayDistance + 1.5f, layer);
        last && previouslyOnGround && last->distance < rayDistance + maxExtraRaycastDistanceToGroundDetection) {
        hit = *last;
        return true;
    }
    return false;
}

// Records the wish without moving anything. A later call in the same step replaces an earlier one,
// which is how stairs take precedence over slopes.
void playerController::adhereTowards(Vec3 target, float adherence) {
    adhereToGround = true;
    adherenceTarget = target;
    currentGroundAdherence = adherence;
}

// Relies on checkOnGround having filled rayPos, hitPoint, hitAngle, mainHitPoint and mainHitAngle
// in this step. It always leaves an adherence target behind, for holdStillOnSlopes to keep or
// replace.
void playerController::searchSlopesAndStairs() {
    slopeFound = movingOnSlopeUp = movingOnSlopeDown = stairsFound = false;
    const bool physicsMode = isPlayerInPhysicsMode();
    currentAdherenceInput =
        lockedCameraActive && useRelativeMovementToLockedCamera ? lockedCameraMoveInput : currentMoveInput;
    if (usedByAI) {
        for (const int axis : {0, 1})
            if (std::abs(currentAdherenceInput[axis]) > 0.1f)
                currentAdherenceInput[axis] = currentAdherenceInput[axis] > 0 ? 1.0f : -1.0f;
    }
    const Vec3 down = -up();
    // Height above the root along the character's own up; negative means below the feet.
    const auto localHeight = [&](Vec3 point) { return dot(point - currentPlayerPosition, up()); };

    // The forward ray, ahead by the movement.
    raycastDistance = walkSpeed <= 0.5f ? rayDistance : rayDistance - 0.2f;
    const auto forward =
        Physics::castRay(rayPos + currentAdherenceInput * maxRayDistanceRange, down, raycastDistance, layer);
    // A miss gives 0 as well, the same as level ground, which is why the stair test further down
    // asks for the hit itself too.
    const float forwardAngle = forward ? angle(currentNormal, forward->normal) : 0;

    // Slopes.
    const auto tooSteep = [&](float slope) {
        // Angles below the minimum count as too steep as well. minSlopeInclination therefore has
        // to be 0 or less, or level ground would fail the test and shut off both slopes and
        // stairs.
        return useMaxSlopeInclination && (slope > maxSlopeInclination || slope < minSlopeInclination);
    };
    const bool steep = tooSteep(forwardAngle) || tooSteep(hitAngle);
    if ((forwardAngle != 0 || hitAngle != 0) && !steep) {
        // The slope is probed where the character is going. When it can move sideways to its
        // facing, that is the input; otherwise it is the body's forward. Tank controls without
        // forward or backward input probe straight down, and the 2.5D mode overrides both choices.
        const bool alongInput =
            firstPersonActive || lookInCameraDirectionActive || (useTankControls && lockedCameraActive);
        Vec3 direction = alongInput ? currentAdherenceInput : playerTransformForward;
        if (useTankControls && lockedCameraActive && rawAxisValues.y == 0) direction = Vec3::zero;
        if (lockedCameraActive && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d)
            direction = playerIsAiming ? currentAdherenceInput : playerTransformForward;
        if (const auto slope =
                Physics::castRay(rayPos + direction * maxSlopeRayDistance, down, rayDistance + 0.5f, layer)) {
            // Compares the ground ahead with the ground underfoot: 0.06 ahead against 0.01 below
            // means uphill. Equal heights count as uphill.
            const bool upward = localHeight(slope->point) >= localHeight(mainHitPoint);
            movingOnSlopeUp = upward;
            movingOnSlopeDown = !upward;
            const float adherence =
                upward ? (physicsMode ? noAnimatorSlopesGroundAdherenceUp : slopesGroundAdherenceUp)
                       : (physicsMode ? noAnimatorSlopesGroundAdherenceDown : slopesGroundAdherenceDown);
            adhereTowards(slope->point, adherence);
            slopeFound = true;
        }
    }

    // Stairs. A walk speed of 0 moves nothing, so it looks for no step ahead.
    stairsMoveInput = walkSpeed > 0 ? currentAdherenceInput / walkSpeed : Vec3::zero;
    // Overwrites hitAngle with the surface ahead, and holdStillOnSlopes later works from that
    // value. Without a hit, the angle underfoot stays.
    if (const auto stair = Physics::castRay(rayPos + stairsMoveInput, down, raycastDistance, layer)) {
        hitAngle = angle(currentNormal, stair->normal);
        if (checkStairsWithInclination) {
            // Once a step is being climbed the inclination stays accepted, so a flat tread in the
            // middle of a flight does not break off the climb.
            if (!stairStepDetected) stairInclinationDetected = false;
            if (hitAngle != 0 && hitAngle >= minStairInclination && hitAngle <= maxStairInclination)
                stairInclinationDetected = true;
        }
    }
    // Has to come before the limits are read below, since it decides whether the stairs' own
    // values or the character's apply.
    if (checkForStairAdherenceSystem) checkStairAdherenceSystem(down);
    const bool inclinationOk = forwardAngle == 0 || !checkStairsWithInclination || stairInclinationDetected;
    // Where a slope was found, stairs are considered only if the surface underfoot is level or
    // within the stair inclinations. This keeps an ordinary ramp from being climbed as a step.
    const bool stairConsidered = forward && !steep && inclinationOk &&
                                 (!slopeFound || mainHitAngle == 0 ||
                                  (mainHitAngle >= minStairInclination && mainHitAngle <= maxStairInclination));
    if (stairConsidered) {
        currentStairMinValue = stairAdherenceSystemDetected ? currentStairAdherenceSystemMinValue : stairsMinValue;
        currentStairMaxValue = stairAdherenceSystemDetected ? currentStairAdherenceSystemMaxValue : stairsMaxValue;
        currentStairAdherenceValue =
            stairAdherenceSystemDetected ? currentStairAdherenceSystemAdherenceValue : stairsGroundAdherence;

        // Example: an input of length 1 and a ray distance of 2 would look 2 ahead and is
        // shortened to 1.1.
        Vec3 reach = stairsMoveInput * maxStairsRayDistance;
        reach = reach.clampedLength(maxStairRayReach);
        const auto step = Physics::castRay(rayPos + reach, down, raycastDistance, layer);
        if (!step) {
            stairStepDetected = false;
        } else {
            const float stepHeight = localHeight(step->point);
            // The height limits are checked only when a climb begins. As the body rises, the
            // height left shrinks below the minimum, and testing again would stop it halfway. With
            // limits of 0.05 and 0.3, a step of 0.18 starts a climb, while a ledge of 0.5 does
            // not.
            if (!stairStepDetected) {
                upDistance = std::abs(stepHeight);
                if (stepHeight > 0 && upDistance >= currentStairMinValue && upDistance <= currentStairMaxValue)
                    stairStepDetected = true;
            }
            if (stairStepDetected) {
                float adherence = physicsMode ? noAnimatorStairsGroundAdherence : currentStairAdherenceValue;
                // Slow walking climbs more gently: a walk speed of 0.5 gives 0.8 of the adherence,
                // and from 0.7 up it is the full value.
                if (!physicsMode && walkSpeed < 1) adherence *= std::clamp(walkSpeed + 0.3f, 0.0f, 1.0f);
                adhereTowards(step->point, adherence);
                stairsFound = true;
                // The feet are level with the tread, so the climb is over and the next step must
                // pass the height limits afresh.
                if (std::abs(stepHeight) < 0.02f) stairStepDetected = false;
            }
        }
    }

    // Plain ground: hold to the point the ground test found. Without this, the target of an
    // earlier step would still be in place.
    if (!slopeFound && !stairsFound) adhereTowards(hitPoint, regularGroundAdherence);
    holdStillOnSlopes();
}

// Stairs may carry limits of their own: looked for once each time the surface ahead changes.
void playerController::checkStairAdherenceSystem(Vec3 down) {
    const auto hit = Physics::castRay(rayPos + stairsMoveInput, down, raycastDistance, layer);
    // Over a gap the last known surface and its limits stay in force.
    if (!hit) return;
    const Ref<Transform> surface = hit->transform();
    if (surface == currentTargetDetected) return;
    currentTargetDetected = surface;
    Ref<stairAdherenceSystem> stairs = surface->object().getComponent<stairAdherenceSystem>();
    // The surface ahead may be a separate piece without the component, so the one underfoot is
    // asked as well.
    if (!stairs && currentSurfaceBelowPlayer)
        stairs = currentSurfaceBelowPlayer->object().getComponent<stairAdherenceSystem>();
    // Cleared before the stairs are asked, so a surface without limits falls back to the
    // character's own. Clearing it afterwards would drop the flag that setStairsValues raises.
    stairAdherenceSystemDetected = false;
    if (stairs && stairs->modifyStairsValuesOnPlayer) {
        currentDetectedSurface = stairs->transform();
        stairs->setStairsValuesOnPlayer(*this);
    }
}

// Runs last in the search and can replace the chosen target, so that a character without input
// does not creep along a slope. Apart from the level case it leaves currentGroundAdherence as the
// search set it.
void playerController::holdStillOnSlopes() {
    const bool idle =
        useTankControls && lockedCameraActive ? rawAxisValues.y == 0 : rawAxisValues.x == 0 && rawAxisValues.y == 0;
    if (idle && hitAngle == 0) {
        // On level ground an idle character halfway up a step stays where it is instead of being
        // drawn on to the tread.
        adhereTowards(stairStepDetected ? currentPlayerPosition : adherenceTarget, regularGroundAdherence);
        return;
    }
    const bool partialInput = std::abs(horizontalInput) <= 0.99f && std::abs(verticalInput) <= 0.99f;
    // Full input, or partial input off a slope, keeps the target from the search. Only partial
    // input on a slope goes on.
    if (!idle && !(hitAngle != 0 && partialInput && (movingOnSlopeUp || movingOnSlopeDown))) return;

    adhereToGround = true;
    // The cast starts 1 above the root and travels 0.75, so a sphere of radius 0.3 reaches 0.05
    // below the feet.
    const auto below = Physics::castSphere(currentPlayerPosition + up(), originalRadius, -up(), 0.75f, layer);
    const bool close = below || distanceToGround < 0.05f;
    const bool anyAxis = std::abs(horizontalInput) > 0.25f || std::abs(verticalInput) > 0.25f;
    // Aiming at the current position means no movement, which holds the character in place. When
    // it hangs above the slope, the point underfoot is the target instead, so it settles first.
    if (movingOnSlopeUp) {
        adherenceTarget = close ? currentPlayerPosition : mainHitPoint;
    } else if (movingOnSlopeDown && !idle) {
        // Going downhill, input above 0.25 on either axis keeps the slope target ahead; weaker
        // input close to the ground holds the position.
        if (!anyAxis && close) adherenceTarget = currentPlayerPosition;
    } else if (movingOnSlopeDown) {
        const bool nudged = std::abs(horizontalInput) > 0.05f || std::abs(verticalInput) > 0.05f;
        if (!close)
            adherenceTarget = mainHitPoint;
        else if (!nudged)
            adherenceTarget = currentPlayerPosition;
    }
}

// Velocity on the ground and in the air.

void playerController::onGroundVelocity() {
    const bool stillWanted = currentMoveInput == Vec3::zero && !actionActiveWithMovement && !movingInsideVehicle;
    if (stillWanted && (!applyAnimatorVelocityWithoutMoving || actionActive)) currentVelocity = Vec3::zero;

    bool grounded = playerOnGround;
    // When animation drives the character, a jump waits for the animator's grounded state so that
    // it does not cut into a landing. Half a second after the landing it is allowed anyway, so an
    // animator stuck in another state cannot block jumping for good.
    if (!isPlayerInPhysicsMode() && !customCharacterControllerActive)
        grounded =
            (animator && animator->currentState(baseLayerIndex).is("Grounded")) || Time::now() - lastTimeGround > 0.5f;

    if (grounded && jumpInput && Time::now() - lastTimeAir > readyToJumpTime) {
        currentFootStepState = footStepState::Jumping;
        if (stepManager && updateFootStepStateActive) stepManager->setFootStepState("Jumping");
        if (customCharacterControllerActive)
            currentCustomCharacterControllerBase->activateJumpAnimatorState();
        else if (animator)
            animator->setFloat(jumpAnimatorID, 0);
        // Set at once instead of waiting for the next ground test, which then leaves it alone
        // while the character rises fast.
        playerOnGround = false;
        const float speed = isPlayerInPhysicsMode() ? noAnimatorAirSpeed : airSpeed;
        // Replaces the velocity rather than adding to it, so each ground jump starts alike: input
        // (0, 0, 1), speed 6 and jumpPower 12 give (0, 12, 6) with up along y.
        currentVelocity = currentMoveInput * speed + up() * jumpPower;
        jump = true;
        lastJumpTime = Time::now();
        sendHeadBobState(headbobState::Jump_Start);
        if (weaponsManagerLocated) weaponsManager->setWeaponsJumpStartPositionState(true);
        const bool firstPerson = playerCameraManager->isFirstPersonActive();
        if (crouching && (firstPerson ? getUpIfJumpOnCrouchInFirstPerson : getUpIfJumpOnCrouchInThirdPerson)) {
            // The capsule is stood up for the jump. First person leaves the crouch here; third
            // person keeps the crouching flag, and onLanding settles it through
            // crouchToEndOnLanding.
            scaleCapsule(false);
            if (firstPerson) crouching = false;
            crouchToEndOnLanding = true;
        }
        if (useEventOnJump) eventOnJump();
        // Needs room overhead, as the capsule grows at once. The crouch state itself is ended by
        // onLanding.
        if (stopCrouchOnJumpEnabled && crouching && playerCanGetUpFromCrouch()) {
            standUpOnLanding = true;
            if (weaponsManagerLocated && !firstPerson && isPlayerUsingWeapons())
                weaponsManager->enableOrDisableIKOnHands(true);
            scaleCapsule(false);
            if (firstPerson && running) stopCrouchSliding();
        }
    }
    // Cleared even if no jump happened: a press made too early is lost, not saved for later.
    jumpInput = false;
}

void playerController::onAirVelocity() {
    // Another mode owns the velocity here, so neither air control nor gravity nor a double jump is
    // applied. Flying and swimming give way when they are set to accept external forces.
    const bool taken = gravityPowerActive || usingJetpack || (flyModeActive && !enableExternalForceOnFlyMode) ||
                       (swimModeActive && !enableExternalForceOnSwimMode) || characterRotatingToSurface ||
                       externalControlBehaviorForAirTypeActive;
    if (taken) {
        if (characterRotatingToSurface) {
            // Held still while turning to a new surface, so the character does not drift away from
            // it during the turn.
            mainRigidbody->setVelocity(Vec3::zero);
            currentVelocity = Vec3::zero;
        }
    } else {
        const float step = currentFixedUpdateDeltaTime;
        if (!zeroGravityModeOn && !freeFloatingModeOn) {
            if (!isPlayerInPhysicsMode() && !wallRunningActive && externalForceOnAirActive) {
                currentVelocity = lerp(currentVelocity, externalForceOnAirValue,
                                       std::clamp(step * externalForceOnAirControlValue, 0.0f, 1.0f));
                externalForceOnAirActive = false;
            } else if (!ignoreInputOnAirControlActive) {
                // The target starts from the body's present vertical speed, so air control steers
                // sideways without slowing or speeding the fall.
                airMove = up() * localVerticalSpeed();
                // Half a second into a fall, with ground within 0.6 below the root, input no
                // longer steers and the sideways speed fades before the landing.
                const bool nearGroundLate = Time::now() > lastTimeFalling + 0.5f &&
                                            Physics::castRay(currentPlayerPosition, -up(), 0.6f, layer).has_value();
                if (!nearGroundLate) airMove += currentMoveInput * airSpeed;
                // With a step of 0.02 and an airControl of 2, the velocity moves 4 percent of the
                // way to the target each step. The clamp keeps a large setting from overshooting.
                currentVelocity = lerp(currentVelocity, airMove, std::clamp(step * airControl, 0.0f, 1.0f));
                // Only the sideways part is replaced; the fall goes on as it was.
                if (const Vec3 slide = slideOffCharacterBelow(); slide != Vec3::zero)
                    currentVelocity = project(currentVelocity, up()) + slide;
            }
            checkIfActivateWallRunningState();
        }
        if (zeroGravityModeOn || freeFloatingModeOn) floatingAirVelocity();
        if (slowingFallInput) slowingFall = true;
        const bool ownGravity = !(gravityForcePaused || zeroGravityModeOn || freeFloatingModeOn || wallRunningActive ||
                                  pauseAllPlayerDownForces || externalControlBehaviorForAirTypeActive);
        if (ownGravity) {
            // Scaled by the mass, so this part accelerates every body by gravityForce, heavy or
            // light.
            mainRigidbody->addForce(up() * (gravityForce * mainRigidbody->mass()));
            extraGravityForce = up() * (gravityForce * gravityMultiplier - gravityForce);
            mainRigidbody->addForce(extraGravityForce);
        }
        if (doubleJump) {
            const float speed = isPlayerInPhysicsMode() ? noAnimatorAirSpeed : airSpeed;
            currentVelocity += currentMoveInput * speed;
            // Falling at 5 m/s with a jump of 10, the character rises at 5 without this line and
            // at 10 with it. It must come before the upward speed is added, or it would remove
            // that too.
            if (removeVerticalSpeedOnDoubleJump) currentVelocity -= project(currentVelocity, up());
            currentVelocity += up() * (useNewDoubleJumpPower ? doubleJumpPower : jumpPower);
            // A leap from a ladder does not use up one of the air jumps.
            if (!ladderFound) ++jumpsAmount;
            lastDoubleJumpTime = Time::now();
            if (useEventOnJump) eventOnJump();
            doubleJump = false;
        }
    }
    // By the time a landing is noticed, contact may already have stopped the body, so
    // checkFallDamage also looks at this last speed in the air.
    if (fallDamageEnabled) lastFrameAirVelocity = mainRigidbody->velocity().length();
}

Vec3 playerController::slideOffCharacterBelow() const {
    // Another character's head is no floor: the ground test does not take it for one, so that a character pushed or
    // dropped onto it stands there in the air, held up by the capsule. It slides off, away from the other's middle.
    // One that has a way of its own, as a leap over the other's head has, keeps it.
    const Vec3 sideways = currentVelocity - project(currentVelocity, up());
    if (sideways.length() >= slideOffCharacterSpeed) return Vec3::zero;
    // The sphere's lowest point goes from 0.05 above the root to 0.35 below it, enough to touch
    // whatever the character rests on.
    const std::optional<RayHit> below = Physics::castSphere(currentPlayerPosition + up() * 0.3f, 0.25f, -up(), 0.4f,
                                                            Physics::defaultLayers, Triggers::Ignore);
    // Scenery without a body is left out, and so is the character's own body, which the cast can
    // meet.
    if (!below || !below->body() || &below->body()->object() == &object()) return Vec3::zero;
    if (!below->body()->getComponent<playerController>()) return Vec3::zero;
    Vec3 away = currentPlayerPosition - below->body()->transform().position();
    away -= project(away, up());
    // Exactly above the other's middle there is no direction to normalise, so the character slides
    // forward. Otherwise an offset of (0.03, 0, 0.04) gives a slide of (1.5, 0, 2).
    if (away.length() < 0.01f) away = playerTransform->forward();
    return away.normalized() * slideOffCharacterSpeed;
}

// Serves both floating modes; if both are on, the zero gravity settings win.
void playerController::floatingAirVelocity() {
    const bool zeroGravity = zeroGravityModeOn;
    secondaryMoveInput = currentMoveInput;
    const bool vertical = zeroGravity ? canMoveVerticallyOnZeroGravity : canMoveVerticallyOnFreeFloating;
    const bool combined = zeroGravity ? canMoveVerticallyAndHorizontalZG : canMoveVerticallyAndHorizontalFF;
    if (movingVertically && (vertical || combined)) {
        const float speed = zeroGravity ? zeroGravityModeVerticalSpeed : freeFloatingModeVerticalSpeed;
        const Vec3 rigUp = playerCameraTransform->up();
        const Vec3 cameraRight = mainCameraTransform ? mainCameraTransform->right() : playerCameraTransform->right();
        // Combined movement adds the vertical part to the normal input, while the other setting
        // replaces the input altogether. Either way the result is multiplied by the movement speed
        // below, so the vertical speed is a factor: 2 here and 5 there make 10.
        if (combined)
            secondaryMoveInput += rigUp * (speed * verticalInput);
        else
            secondaryMoveInput = (rigUp * verticalInput + cameraRight * horizontalInput) * speed;
    }
    const float step = currentFixedUpdateDeltaTime;
    // The external force takes the place of steering for this one step.
    if (externalForceOnAirActive) {
        currentVelocity = lerp(currentVelocity, externalForceOnAirValue,
                               std::clamp(step * externalForceOnAirControlValue, 0.0f, 1.0f));
        externalForceOnAirActive = false;
        return;
    }
    const float speed = zeroGravity ? zeroGravityMovementSpeed * currentZeroGravitySpeedMultiplier
                                    : freeFloatingMovementSpeed * currentFreeFloatingSpeedMultiplier;
    const float control = zeroGravity ? zeroGravityControlSpeed : freeFloatingControlSpeed;
    // Without input the target is zero, so the character glides to a stop instead of halting at
    // once.
    currentVelocity = lerp(currentVelocity, secondaryMoveInput * speed, std::clamp(step * control, 0.0f, 1.0f));
}

// Changes just the part of currentVelocity along up(), leaving sideways speed alone. With a limit
// of 30, a fall of 42 gets 12 added back. A custom limit other than 0 takes precedence, and limits
// are given as positive numbers.
void playerController::clampFallSpeed() {
    if (!(useMaxFallSpeed || useMaxFallSpeedExternallyActive) || playerOnGround) return;
    const float vertical = dot(currentVelocity, up());
    if (vertical >= 0) return;
    const float limit = customMaxFallSpeedExternally != 0 ? customMaxFallSpeedExternally : maxFallSpeed;
    currentVelocity += up() * (std::clamp(vertical, -limit, maxUpwardSpeed) - vertical);
}

// Jumps.

void playerController::inputJump() {
    if (!playerActionsInputEnabled || !inputCanBeUsed || !enabled() || !canJumpActive || jumpInputPaused) return;
    setJumpActive(false);
}

// Passes the press to the first taker: wall running, then an active external behavior, then the
// regular jump. It only raises flags; onGroundVelocity and onAirVelocity carry the jump out. With
// activateJumpOnAir an air jump is forced, past the waiting time and the count.
void playerController::setJumpActive(bool activateJumpOnAir) {
    if (wallRunningActive && wallRunnigEnabled && wallRunningExternalControllerBehavior) {
        wallRunningExternalControllerBehavior->setJumpActiveForExternalForce();
        return;
    }
    // externalControllBehaviorActive may be true only while currentExternalControllerBehavior is
    // set, since the pointer is used straight away.
    if (externalControllBehaviorActive && currentExternalControllerBehavior->externalControllerJumpEnabled &&
        currentExternalControllerBehavior->behaviorCurrentlyActive) {
        currentExternalControllerBehavior->setJumpActiveForExternalForce();
        return;
    }
    if (!enabledRegularJump) return;
    jumpInput = true;
    jumpActivatedByInput = true;
    // A forced air jump or a leap from a ladder goes through doubleJump below, so the ground jump
    // is withdrawn to avoid jumping twice.
    if (activateJumpOnAir || ladderFound) jumpInput = false;

    const bool inAir = !playerOnGround && !gravityPowerActive && !zeroGravityModeOn && !freeFloatingModeOn;
    if (inAir && (ladderFound || enabledDoubleJump || activateJumpOnAir)) {
        // The wait runs from the last ground jump. With maxNumberJumpsInAir at 1, the first air
        // jump passes (0 < 1) and the second does not, until a landing resets the count. A ladder
        // lifts the limit but not the wait.
        const bool ready =
            Time::now() > lastJumpTime + readyToDoubleJumpTime && (jumpsAmount < maxNumberJumpsInAir || ladderFound);
        if (ready || activateJumpOnAir) doubleJump = true;
    }
    if (addJumpForceWhileButtonPressed && (playerOnGround || useJumpForceOnAirJumpEnabled)) {
        jumpButtonHoldActive = true;
        lastTimeJumpButtonHoldActive = Time::now();
    }
}

// Adds force in a window after the press: with a minimum wait of 0.1 and a duration of 0.4, it
// pushes from 0.1 to 0.4 seconds. A quick tap's window can also be cut short by onLanding, which
// clears the flag.
void playerController::updateHeldJumpForce() {
    if (!jumpButtonHoldActive) return;
    const float held = Time::now() - lastTimeJumpButtonHoldActive;
    if (held > addJumpForceDuration) {
        jumpButtonHoldActive = false;
        return;
    }
    if (held >= minWaitToAddJumpForceAfterButtonPressed)
        mainRigidbody->addForce(currentNormal * (jumpForceAmontWhileButtonPressed * mainRigidbody->mass()));
}

// Landing and take-off, each run once at a change between ground and air.

void playerController::checkLandingAndTakeOff() {
    // onGroundChecked holds the state of the last call, so onLanding and onTakeOff run just once
    // per change however long the character stays on the ground or in the air.
    if (playerOnGround) {
        if (!onGroundChecked) onLanding();
        onGroundChecked = true;
        updateRootMotionPauseAfterLanding();
        if (!physicMaterialAssigmentPaused) {
            // Without friction the capsule glides over the ground as it is driven; with high
            // friction a standing character does not slide down a slope.
            if (currentMoveInput != Vec3::zero)
                setZeroFrictionMaterial();
            else
                setHighFrictionMaterial();
        }
        setCurrentFootStepsState();
    } else {
        if (onGroundChecked) onTakeOff();
        onGroundChecked = false;
        // Friction in the air would let the capsule cling to a wall it is pushed against.
        setZeroFrictionMaterial();
        if (!wallRunningActive && !externalControlBehaviorForAirTypeActive) sendHeadBobState(headbobState::Air);
        // Keeps time in the air from counting as time spent standing idle.
        if (headBobManagerLocated && headBobManager->useDynamicIdle) lastTimeMoved = Time::now();
    }
}

// Third person: some time after a landing root motion goes off for a while, then back to its own setting.
void playerController::updateRootMotionPauseAfterLanding() {
    // With a wait of 0.2 and a duration of 0.5, root motion is off from 0.2 to 0.7 seconds after
    // the landing. This advances on the ground only, and another third person landing restarts the
    // time.
    if (!checkingDisableRootMotionTemporaly) return;
    const auto finish = [this] {
        useRootMotionActive = originalSetUseRootMotionActiveState;
        checkingDisableRootMotionTemporaly = rootMotionDisabledTemporaly = false;
    };
    // Changing to first person in between restores the setting at once, so it cannot stay switched
    // off.
    if (firstPersonActive) {
        finish();
        return;
    }
    const float since = Time::now() - lastTimeRootMotionDisabledTemporaly;
    if (!rootMotionDisabledTemporaly && since > waitToDisableRootMotionTemporalyOnLandThirdPerson) {
        useRootMotionActive = false;
        rootMotionDisabledTemporaly = true;
    }
    if (rootMotionDisabledTemporaly &&
        since > waitToDisableRootMotionTemporalyOnLandThirdPerson + durationDisableRootMotionTemporalyOnLandThirdPerson)
        finish();
}

// Zero gravity and free floating.

void playerController::setZeroGravityModeOnState(bool state) {
    // The mode flag is set before enterFloatingMode runs, because checkOtherStatesOnAirID reads it
    // when the mode ends.
    zeroGravityModeOn = state;
    if (state && pushPlayerWhenZeroGravityModeIsEnabled)
        mainRigidbody->addForce(up() * pushZeroGravityEnabledAmount, ForceMode::Impulse);
    enterFloatingMode(state, pauseCheckOnGroundStateZG);
    if (IKSystemManager) IKSystemManager->setIKBodyState(state, "Zero Gravity Mode");
}

void playerController::setfreeFloatingModeOnState(bool state) {
    freeFloatingModeOn = state;
    if (state) mainRigidbody->addForce(up() * pushFreeFloatingModeEnabledAmount);
    enterFloatingMode(state, pauseCheckOnGroundStateFF);
    if (IKSystemManager) IKSystemManager->setIKBodyState(state, "Free Floating Mode");
    playerCameraManager->changeCameraFov(false);
}

void playerController::enterFloatingMode(bool state, bool pauseGroundCheck) {
    // Entering in the air pauses the ground state at once. Entering on the ground leaves it
    // running, and onTakeOff sets the pause when the character lifts off.
    if (state && !playerOnGround && pauseGroundCheck) checkOnGroundStatePaused = true;
    if (!state) checkOnGroundStatePaused = false;
    movingVertically = false;
    // Restarts the air time, so floating does not count towards fall damage: 20 seconds afloat
    // followed by a 1 second fall count as 1 second.
    lastTimeFalling = Time::now();
    if (stepManager) stepManager->enableOrDisableFootStepsComponents(!state || playerOnGround);
    checkOtherStatesOnAirID(state);
}

// Clearing always works; setting needs an active floating mode whose own option asks for the
// pause.
void playerController::setCheckOnGrundStatePausedFFOrZGState(bool state) {
    if (!state) {
        checkOnGroundStatePaused = false;
        return;
    }
    if ((zeroGravityModeOn && pauseCheckOnGroundStateZG) || (freeFloatingModeOn && pauseCheckOnGroundStateFF))
        checkOnGroundStatePaused = true;
}

void playerController::inputSetMoveVerticallyState(bool state) {
    if (!playerActionsInputEnabled || !(zeroGravityModeOn || freeFloatingModeOn)) return;
    movingVertically = state;
}

void playerController::inputSetChangeZeroGravityMovementSpeeState(bool state) {
    if (playerActionsInputEnabled && zeroGravityModeOn) changeZeroGravityMovementVelocity(state);
}

void playerController::inputSetChangeFreeFloatingMovementSpeeState(bool state) {
    if (playerActionsInputEnabled && freeFloatingModeOn) changeFreeFloatingMovementVelocity(state);
}

void playerController::changeZeroGravityMovementVelocity(bool state) {
    currentZeroGravitySpeedMultiplier = state ? zeroGravitySpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(state);
    movementSpeedIncreased = state;
}

void playerController::changeFreeFloatingMovementVelocity(bool state) {
    currentFreeFloatingSpeedMultiplier = state ? freeFloatingSpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(state);
    movementSpeedIncreased = state;
}

void playerController::checkOtherStatesOnAirID(bool state) {
    if (state) {
        // The pending flag records that the ID was changed here, so an ID chosen elsewhere is not
        // overwritten when the mode ends.
        if (currentAirID == regularAirboneID && !airIDSwitchPending) {
            currentAirID = regularAirID;
            airIDSwitchPending = true;
        }
    } else if (airIDSwitchPending) {
        airIDSwitchPending = false;
        if (!zeroGravityModeOn && !freeFloatingModeOn) currentAirID = regularAirboneID;
    }
}

// The mark on the ground where a falling character will land.

void playerController::setUseLandMarkState(bool state) {
    useLandMark = state;
    // Hidden right here, so it does not depend on a further updateLandMark call.
    if (!state && landMark) landMark->setActive(false);
}

void playerController::updateLandMark() {
    if (!landMark) return;
    if (playerOnGround || !canMove || flyModeActive || swimModeActive) {
        if (landMark->active()) landMark->setActive(false);
        return;
    }
    Vec3 origin = currentPlayerPosition;
    Vec3 direction = -up();
    float length = maxLandDistance;
    // While a gravity surface is being sought, the character will go where the camera looks, so
    // the mark follows the view instead of the fall.
    if (gravityManager && gravityManager->isPlayerSearchingGravitySurface()) {
        origin = mainCameraTransform->position();
        direction = mainCameraTransform->forward();
    } else if (zeroGravityModeOn && useGravityDirectionLandMark) {
        const Transform& from =
            firstPersonActive || !forwardSurfaceRayPosition ? *mainCameraTransform : *forwardSurfaceRayPosition;
        origin = from.position();
        direction = from.forward();
        length = maxDistanceToAdjust;
    }
    const auto hit = Physics::castRay(origin, direction, length, layer);
    // Close to the ground the mark is hidden, so a small hop does not make it flash up.
    if (!hit || hit->distance < minDistanceShowLandMark) {
        if (landMark->active()) landMark->setActive(false);
        return;
    }
    if (!landMark->active()) landMark->setActive(true);
    // Gives a forward direction lying in the surface. It is zero when the normal runs along the
    // character's right; no look rotation can be built from that, so the mark is then just tilted
    // from world up to the normal.
    const Vec3 facing = cross(playerTransformRight, hit->normal);
    // Raised 0.08 off the surface so that the two do not flicker through each other.
    landMark->transform().setPose(hit->point + hit->normal * 0.08f, facing == Vec3::zero
                                                                        ? Quat::fromTo(Vec3::up, hit->normal)
                                                                        : Quat::lookRotation(facing, hit->normal));
    const float spin = Time::delta() * 100;
    if (landMark1) landMark1->rotate(landMark1->up(), spin, Space::World);
    if (landMark2) landMark2->rotate(landMark2->up(), -spin, Space::World);
}

void playerController::onLanding() {
    if (gravityManager) gravityManager->onGroundOrOnAir(true);
    sendHeadBobState(headbobState::Jump_End);
    currentFootStepState = footStepState::Air_Landing;
    if (stepManager && updateFootStepStateActive) stepManager->setFootStepState("Air Landing");
    jumpsAmount = 0;
    if (weaponsManagerLocated) weaponsManager->setWeaponsJumpEndPositionState(true);
    // Needs lastTimeFalling from the take-off to know how long the fall lasted.
    checkFallDamage();
    if ((zeroGravityModeOn || freeFloatingModeOn) && stepManager) stepManager->enableOrDisableFootStepsComponents(true);
    lastTimeGround = Time::now();
    setWallRunningActiveState(false);
    // A crouch begun in the air becomes a real one only now that there is ground to crouch on.
    if (crouchingOnAir) {
        crouchingOnAir = crouchSlidingOnAirActive = false;
        crouching = true;
        setCrouchComponentsState(true);
    } else if (crouchToEndOnLanding && !playerCameraManager->isFirstPersonActive() && crouching) {
        crouch();
    }
    crouchToEndOnLanding = false;
    if (disableRootMotionTemporalyOnLandThirdPerson && !firstPersonActive) {
        checkingDisableRootMotionTemporaly = true;
        lastTimeRootMotionDisabledTemporaly = Time::now();
    }
    jumpButtonHoldActive = false;
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateOnGroundValue(true);
    if (standUpOnLanding) {
        standUpOnLanding = false;
        // Asked again because the branch above may already have called crouch().
        if (crouching) crouch();
    }
    // Cleared after use, so walking off a ledge later does not fire the jump landing event.
    if (jumpActivatedByInput && useEventOnLandFromJumpInput) eventOnLandFromJumpInput();
    jumpActivatedByInput = false;
    if (useEventOnLand) eventOnLand();
}

void playerController::checkFallDamage() {
    if (isDead || !canRagdollMove || !fallDamageEnabled || gravityPowerActive || fallDamageCheckPaused) return;
    // The full speed, sideways motion included, not just the vertical part.
    currentFallSpeed = mainRigidbody->velocity().length();
    const float threshold =
        firstPersonActive ? minPlayerVelocityToApplyDamageFirstPerson : minPlayerVelocityToApplyDamageThirdPerson;
    checkFallState = currentFallSpeed > threshold || lastFrameAirVelocity > threshold;
    if (checkFallStatePaused) {
        checkFallState = false;
        return;
    }
    if (!checkFallState) return;

    currentLastTimeFalling = lastTimeFalling;
    const float airTime = Time::now() - lastTimeFalling;
    const float fallSpeed = currentFallSpeed;
    if (applyFallDamageEnabled && !fallDamageCheckOnHealthPaused && healthManager &&
        airTime > maxTimeInAirBeforeGettingDamage) {
        // Grows with both speed and air time: 15 m/s after 1.5 seconds gives 22.5, and a
        // multiplier of 2 makes it 45.
        float damage = fallSpeed * airTime;
        if (fallingDamageMultiplier != 1) damage *= fallingDamageMultiplier;
        // Damage is capped at what the character has left: health 30 and shield 10 turn 45 into
        // 40. The shield is left out of the cap when it is in use but ignored for falls.
        float ceiling = healthManager->getCurrentHealthAmount();
        if (!(ignoreShieldOnFallDamage && healthManager->isUseShieldActive()))
            ceiling += healthManager->getCurrentShieldAmount();
        damage = std::min(damage, ceiling);
        if (damage > 0)
            healthManager->setDamageWithHealthManagement(
                damage, -mainRigidbody->velocity().normalized(), currentPlayerPosition + up(), object(), object(),
                false, false, ignoreShieldOnFallDamage, false, false, false, -2, damageTypeIDOnFallDamage);
    }
    // isDead is read again because the damage just dealt may have killed the character.
    if (callEventOnFallDamage && (!isDead || !callEventOnlyIfPlayerAlive) && airTime > minTimeOnAirToUseEvent)
        eventOnFallDamage();
}

void playerController::onTakeOff() {
    if (gravityManager) gravityManager->onGroundOrOnAir(false);
    // Starting point for the air time used by fall damage, the ragdoll, the air dash and late air
    // control.
    lastTimeFalling = Time::now();
    if (weaponsManagerLocated) weaponsManager->setWeaponsJumpStartPositionState(true);
    currentJumpLeg = 0;
    if (zeroGravityModeOn || freeFloatingModeOn) {
        // The flag to skip the pause is good for one take-off and is cleared at the end of this
        // method.
        if (!ignoreSetCheckOnGrundStatePausedFFOrZGStateActive) setCheckOnGrundStatePausedFFOrZGState(true);
        if (stepManager) stepManager->enableOrDisableFootStepsComponents(false);
    }
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateOnGroundValue(false);
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
}

void playerController::checkRagdollOnFall() {
    if (isDead || !canRagdollMove || !activateRagdollOnFallState) return;
    // Here the field holds the signed vertical speed, negative in a fall, unlike in
    // checkFallDamage. Hence the minus sign below: -25 exceeds a minimum of 20, while a fast rise
    // never does.
    currentFallSpeed = localVerticalSpeed();
    if (-currentFallSpeed > minSpeedToActivateRagdollOnFall &&
        Time::now() > lastTimeFalling + minWaitTimeToActivateRagdollOnFall)
        eventToActivateRagdollOnFall(mainRigidbody->velocity() * pushRagdollMultiplierOnFall);
}

}  // namespace Velmora
