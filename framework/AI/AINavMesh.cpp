/*
 * Steers an AI character to, around or away from a target by turning navigation paths into move
 * input for its controller. Each frame onUpdate settles the target, measures the distance to it,
 * chooses a destination and speed, keeps the path up to date and sends the direction through
 * moveNavMesh. The steps share fields such as currentPosition, currentMinDistance and
 * currentNavMeshPathStatus, which earlier steps write and later ones read, so their order matters.
 * The public methods for targets, modes, distances and partners mostly change state that the next
 * frame picks up, while pauseAI stops the character at once.
 */
#include "framework/AI/AINavMesh.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Metres round the second-to-last corner in which the nearest reachable point is looked for.
constexpr float sampleRadius = 4;
// Metres. Serves twice: as the path left at which a sampled point is given up, and as the distance
// at which getMovementDirection drops a corner.
constexpr float sampleDropDistance = 0.1f;
// Metres to the partner's side; the next value is metres ahead of him.
constexpr float stepAsideSide = 3;
constexpr float stepAsideAhead = 1.5f;
constexpr float stepAsideArrival = 0.3f;
constexpr float shortestDirection = 0.00001f;
// Metres beyond the guiding limit at which the way back to the partner already ends.
constexpr float guideReturnMargin = 0.5f;
// Stands for "no path followed"; being negative, it can't be mistaken for a distance.
constexpr float noRemainingDistance = -100;
constexpr const char* stepAsideMarkerName = "Temporal Target Position Transform";

}  // namespace

AINavMesh::AINavMesh() = default;
AINavMesh::~AINavMesh() = default;

Ref<Transform> AINavMesh::walkerTransform() const {
    return characterObject ? Ref<Transform>(characterObject->transform()) : Ref<Transform>(transform());
}

void AINavMesh::onStart() {
    if (!characterObject) characterObject = Ref(object());
    startWalking();
    // The originals are what setExtraMinDistanceState later adds to, so they are taken before
    // anything changes the distances.
    originalMinDistanceToFriend = minDistanceToFriend;
    originalMinDistanceToEnemy = minDistanceToEnemy;
    originalAIWalkSpeed = walkSpeed;
    warpAgentToCharacter();
}

// Each frame

void AINavMesh::onUpdate() {
    if (navMeshPaused) {
        stopFollowingTarget();
        showPathLine(false);
        return;
    }
    // Waits for the first frame that isn't paused.
    if (!initialTargetChecked) takeInitialTarget();
    if (landOrWaitForGround()) {
        if (!checkingToResumeNavmesh) usingSamplePosition = false;
        return;
    }
    // May change currentTarget, so it has to run before the target is tested and read below.
    keepGuideOnPlace();
    if (!currentTarget || !agent->isActiveAndEnabled()) {
        // A zero move is sent even with nothing to follow, so that the last input doesn't stay in
        // AIMoveInput.
        moveNavMesh(Vec3::zero, false, false);
        stopFollowingTarget();
        showPathLine(false);
        return;
    }

    followingPartner = partnerLocated && currentTarget == partner;
    currentPosition = walkerPosition();
    targetCurrentPosition = currentTarget->position();
    targetTransformUp = currentTarget->up();
    currentDistanceToTarget = distance(currentPosition, targetCurrentPosition);
    // May replace targetCurrentPosition with the place to step aside to. currentDistanceToTarget
    // is measured before it and remains the distance to the partner.
    stepAsideForPartner();

    Vec3 destination;
    // False means that the character stands and the zero move has already been sent.
    if (!chooseDestinationAndSpeed(destination)) return;
    // Comes after the choice, so that an override has the last word on speed and destination.
    overrideSpeedAndDestination(destination, patrolling);
    currentTargetPosition = destination;
    keepPathToDestination(destination);
    moveByPathStatus();
    // The moves by path status pass no jump, so a jump over a link is sent as a second move in the
    // same frame.
    if (checkOffMeshLinkJump(false)) moveNavMesh(desiredVelocity * navSpeed, false, true);
    updatePathLine();
}

void AINavMesh::stopFollowingTarget() {
    usingSamplePosition = false;
    stopFollowing();
}

void AINavMesh::takeInitialTarget() {
    if (setInitialTarget) {
        const Ref<Transform> initial =
            setMainPlayerAsTarget ? VLM_Utils::findMainPlayerTransformOnScene() : initialTargetTransform;
        if (initial) setTarget(initial);
    }
    // Set even if no target was found: the initial target is looked for once.
    initialTargetChecked = true;
}

void AINavMesh::keepGuideOnPlace() {
    // A return to the partner and an attack set other targets on purpose, so those aren't
    // replaced.
    if (!guidingPartnerActive || returningToTargetToGuideActive || attacking) return;
    if (!targetIsFriendly && !targetIsObject) return;
    if (currentPositionTransformToGuide && currentPositionTransformToGuide != currentTarget)
        setTarget(currentPositionTransformToGuide);
}

// Makes room when the partner comes too close. It tries a point on a random side of him, then the
// opposite one, and keeps to the chosen point until it arrives there or the partner is far enough
// away.
void AINavMesh::stepAsideForPartner() {
    if (!followingPartner || !checkToLeaveSpaceToPartner) return;

    if (currentDistanceToTarget < minDistanceWithPartner && !leavingSpaceToPartner) {
        const float side = Random::range(0, 2) == 1 ? stepAsideSide : -stepAsideSide;
        const Vec3 base = partner->position() + partner->forward() * stepAsideAhead;
        // For a partner at the origin with forward +z and right +x, a draw of 1 tries (3, 0, 1.5)
        // first and (-3, 0, 1.5) if no complete path leads there.
        if (!tryStepAsidePoint(base + partner->right() * side)) tryStepAsidePoint(base - partner->right() * side);
    }
    if (!leavingSpaceToPartner) return;

    const Ref<Transform> marker = stepAsideMarker();
    targetCurrentPosition = marker->position();
    targetTransformUp = marker->up();
    if (currentDistanceToTarget > maxDistanceToReturnWithPartner ||
        distance(marker->position(), currentPosition) < stepAsideArrival)
        leavingSpaceToPartner = false;
}

bool AINavMesh::tryStepAsidePoint(Vec3 candidate) {
    updateCurrentNavMeshPath(candidate);
    const Ref<Transform> marker = stepAsideMarker();
    // A refused point leaves the marker where it was; a partial path isn't enough.
    if (currentNavMeshPathStatus != PathStatus::Complete) return false;
    marker->setPosition(candidate);
    leavingSpaceToPartner = true;
    return true;
}

// The marker is an object of its own in the scene, made at the first need and reused after that.
Ref<Transform> AINavMesh::stepAsideMarker() {
    if (!temporalTargetPositionTransform)
        temporalTargetPositionTransform = Ref(SceneObject::create(stepAsideMarkerName).transform());
    return temporalTargetPositionTransform;
}

// Tries the modes by rank: patrolling, running away, the crosshair's line, approaching, backing
// off, standing. It returns false only through standStill, and destination is then left unwritten.
bool AINavMesh::chooseDestinationAndSpeed(Vec3& destination) {
    const Vec3 onTarget = targetCurrentPosition + targetTransformUp * positionOffset;
    if (patrolling) {
        destination = onTarget;
        followingTarget = true;
        // A paused patrol keeps its target and path and just gets speed 0.
        navSpeed = patrollingPaused ? 0 : patrolSpeed;
        return true;
    }
    if (runFromTarget) {
        destination = currentPosition + awayFromTarget() * minDistanceToRunFromTarget;
        // Full speed up to 20 m, 0.5 at 40 m, and never below 0.1, which is reached at 200 m.
        navSpeed = smoothSpeedWhenCloseToTarget ? std::clamp(20 / currentDistanceToTarget, 0.1f, 1.0f) : 1;
        followingTarget = true;
        return true;
    }

    // Call stopDistance once a frame: it clears useHalfMinDistance, so a second call could give
    // another value.
    currentMinDistance = stopDistance();
    // After arrival the target has to move off by the extra offset before the walk starts again.
    // With a stop distance of 2 and an offset of 1, it halts at 2 and sets off above 3, which
    // avoids stopping and starting at the edge.
    const float threshold = currentMinDistance + (rangeToTargetReached ? currentDistanceToTargetOffset : 0);
    moveToTargetActive = currentDistanceToTarget > threshold;
    const float approach = approachFactor(currentDistanceToTarget);
    if (const std::optional<Vec3> place = crosshairLinePlace()) {
        if (!walkToCrosshairLine(*place)) {
            // Standing on the line counts as arrived, however far the place lies beyond the stop distance.
            moveToTargetActive = false;
            return standStill();
        }
        destination = *place;
        navSpeed = smoothSpeedWhenCloseToTarget ? approach : 1;
        followingTarget = true;
        rangeToTargetReached = false;
        return true;
    }
    // Lets the character face its target again and brings back the wider tolerance for the next
    // time a line applies.
    goingToCrosshairLine = false;
    if (moveToTargetActive || leavingSpaceToPartner) {
        destination = onTarget;
        navSpeed = smoothSpeedWhenCloseToTarget && !leavingSpaceToPartner ? approach : 1;
        followingTarget = true;
        rangeToTargetReached = false;
        return true;
    }
    // Reached only within the stop distance. With minDistanceToMoveBack at 2 it heads for a point
    // 3 m from the target, so that it gets past the limit and not just onto it.
    if (currentDistanceToTarget < minDistanceToMoveBack) {
        targetOffset = awayFromTarget();
        destination = onTarget + targetOffset * (minDistanceToMoveBack + 1);
        navSpeed = approach;
        followingTarget = true;
        return true;
    }

    return standStill();
}

// The common end of the cases in which it stays put. The result is always false, so
// chooseDestinationAndSpeed can return it directly.
bool AINavMesh::standStill() {
    moveNavMesh(Vec3::zero, false, false);
    followingTarget = usingSamplePosition = false;
    if (targetIsObject) removeTarget();
    // Has to follow removeTarget, which clears this flag.
    if (useMinDistanceOffsetItTargetReached) rangeToTargetReached = true;
    showPathLine(false);
    return false;
}

std::optional<Vec3> AINavMesh::crosshairLinePlace() const {
    // The line concerns just targets that are neither friendly nor objects, and stepping aside for
    // a partner goes first.
    if (leavingSpaceToPartner || targetIsFriendly || targetIsObject) return std::nullopt;
    if (currentDistanceToTarget >= standOnCrosshairLineWithin) return std::nullopt;
    // Short of the stop distance by as much as it may stand beyond the place: a sword that reaches him from the stop
    // distance misses from a little further off.
    return placeOnCrosshairLine(currentMinDistance - crosshairLineArrival());
}

bool AINavMesh::walkToCrosshairLine(Vec3 place) {
    // Once there it stays until the line has moved well away, so that it does not shuffle with every turn of the
    // view; on its way it walks on until it stands on the place.
    const Vec3 off = place - currentPosition;
    // Measured on the ground plane, so a difference in height doesn't count as being off the
    // place.
    const float offSideways = Vec3(off.x, 0, off.z).length();
    const float arrival = crosshairLineArrival();
    // Nor does it stay farther from him than the place is: a fist that reaches him from there would miss.
    const Vec3 placeFromTarget = place - targetCurrentPosition;
    const bool fartherOff = currentDistanceToTarget > Vec3(placeFromTarget.x, 0, placeFromTarget.z).length() + arrival;
    // With a tolerance of 1 and an arrival distance of 0.2, it stays put at 0.8 off, sets off at
    // 1.1 and then walks until it is no more than 0.2 off.
    goingToCrosshairLine = fartherOff || offSideways > (goingToCrosshairLine ? arrival : crosshairLineTolerance);
    return goingToCrosshairLine;
}

std::optional<Vec3> AINavMesh::placeOnCrosshairLine(float reach) const {
    const Ref<playerController> player = currentTarget->getComponent<playerController>();
    if (!player || player->isCharacterUsedByAI() || !player->isPlayerAiming() || !player->getPlayerCameraObject())
        return std::nullopt;
    const Ref<playerCamera> rig = player->getPlayerCameraObject()->getComponent<playerCamera>();
    if (!rig || !rig->getCameraTransform()) return std::nullopt;

    // On the ground, the line of the crosshair runs from the camera along its forward; the body stands beside it.
    const Transform& camera = *rig->getCameraTransform();
    const Vec3 along = Vec3(camera.forward().x, 0, camera.forward().z).normalized();
    // A view straight up or down has no direction on the ground, and so no line.
    if (along == Vec3::zero) return std::nullopt;
    const Vec3 body = targetCurrentPosition;
    const Vec3 fromBody = Vec3(camera.position().x - body.x, 0, camera.position().z - body.z);

    // The point of the line at `reach` from the body, in front of him; where the line passes farther off than
    // that, or hardly ahead of him, the point of the line a little ahead of him.
    const float abeam = -dot(fromBody, along);  // From the camera along the line to beside the body.
    // Where the line crosses a circle of radius reach round the body; a negative value means that
    // it passes outside. With the camera 3 m behind and 0.5 m beside the body and a reach of 2,
    // abeam is 3 and square is 9 - 9.25 + 4 = 3.75. The place is then about 4.94 m along the line,
    // 1.94 m ahead of the body and 2 m from it.
    const float square = abeam * abeam - fromBody.lengthSquared() + reach * reach;
    float distanceAlong = abeam + crosshairLinePlaceAhead;
    // The plus root is the crossing in front of the body; the minimum ahead still holds when that
    // crossing is too near.
    if (square > 0) distanceAlong = std::max(distanceAlong, abeam + std::sqrt(square));
    return Vec3(camera.position().x, body.y, camera.position().z) + along * distanceAlong;
}

Vec3 AINavMesh::awayFromTarget() const {
    const Vec3 away = (currentPosition - targetCurrentPosition).normalized();
    // Standing right on the target it backs away from where it faces.
    return away != Vec3::zero ? away : -walkerTransform()->forward();
}

// A custom distance replaces the one for the kind of target. The reduction for a hidden target is
// applied on top and lasts for one call, so it has to be asked for again each frame.
float AINavMesh::stopDistance() {
    float stop = targetIsObject ? minDistanceToObjects : targetIsFriendly ? minDistanceToFriend : minDistanceToEnemy;
    if (useCustomMinDistance) stop = customMinDistance;
    if (useHalfMinDistance) {
        // With a multiplier of 0.5 and a clamp of 1, a stop of 4 becomes 2, and a stop of 1 stays
        // 1.
        stop = std::max(stop * minDistanceToTargetNotVisibleMultiplier, minDistanceToTargetNotVisibleClamp);
        useHalfMinDistance = false;
    }
    return stop;
}

// Heads for the destination itself or, when no complete path leads there, for a reachable point
// near it. That point is kept until it is nearly reached or the destination has moved too far from
// it, so a new one isn't looked for every frame.
void AINavMesh::keepPathToDestination(Vec3 destination) {
    if (usingSamplePosition) {
        setAgentDestination(lastPathTargetPosition);
        updateCurrentNavMeshPath(lastPathTargetPosition);
        if (agent->remainingDistance() < sampleDropDistance ||
            distance(lastPathTargetPosition, destination) > maxDistanceToRecalculatePath)
            usingSamplePosition = false;
        return;
    }

    setAgentDestination(destination);
    currentDestinationPosition = destination;
    const bool found = updateCurrentNavMeshPath(currentDestinationPosition);
    // canReachCurrentTarget still holds the result of the last moveByPathStatus, since this
    // frame's comes later.
    if (found && canReachCurrentTarget) return;
    if (currentNavMeshPathStatus == PathStatus::Complete || !getClosestPositionIfTargetCantBeReached) {
        usingSamplePosition = false;
        return;
    }

    usingSamplePosition = true;
    // The probe is raised by one unit, and the agent's area mask keeps the result on ground it may
    // walk on.
    const std::optional<Vec3> nearest =
        Navigation::nearestPoint(sampleProbe() + Vec3::up, sampleRadius, agent->areaMask);
    if (nearest && *nearest != samplePosition) {
        samplePosition = currentDestinationPosition = *nearest;
        updateCurrentNavMeshPath(samplePosition);
    }
    lastPathTargetPosition = samplePosition;
}

Vec3 AINavMesh::sampleProbe() const {
    const int count = static_cast<int>(pathCorners.size());
    if (count < 2) return currentDestinationPosition;
    // The first corner is where the character stands: the point nearest to it would hold the AI where it is, so a
    // path of two corners is probed at its end.
    return count == 2 ? pathCorners[1] : pathCorners[count - 2];
}

void AINavMesh::moveByPathStatus() {
    if (!currentNavMeshPath) return;
    if (const std::optional<Vec3> move = moveForPathStatus()) moveNavMesh(*move, false, false);
    // Recorded after the move, for keepPathToDestination to read in the next frame.
    canReachCurrentTarget = currentNavMeshPathStatus == PathStatus::Complete;
}

// The move

void AINavMesh::moveNavMesh(Vec3 moveInput, bool crouch, bool jump) {
    // Obstacle avoidance comes first, then the limits of guiding, then the cut of very short
    // moves. Only the result is scaled by walkSpeed and handed on.
    Vec3 move;
    // A zero input bypasses the smoothing below, so a stop takes effect at once.
    if (!useDynamicObstacleDetection || moveInput == Vec3::zero) {
        move = moveNavMeshPaused ? Vec3::zero : moveInput;
    } else {
        scanForObstacles(moveNavMeshPaused ? Vec3::zero : moveInput,
                         {30, minObstacleRotation, mediumObstacleRotation, maximumObstacleRotation}, false,
                         showDynamicObstacleDebugPrint);
        // More than 3 m outside the stop distance the avoidance direction is held to length 1;
        // nearer than that it keeps its length.
        if (currentDistanceToTarget > currentMinDistance + 3 && newMoveDirection.length() > 1)
            newMoveDirection = newMoveDirection.normalized();
        // Closes part of the gap on each call: a step of 0.02 s and a speed of 5 give a tenth of
        // it. The clamp keeps it from overshooting.
        currentMoveDirection =
            lerp(currentMoveDirection, newMoveDirection, clamp01(Time::physicsStep() * dynamicAvoidSpeed));
        move = currentMoveDirection;
    }
    move = guidedMove(move);
    // Comes after guidedMove, whose fading only approaches zero; this turns the tiny remainder
    // into a real stop.
    if (move.length() < shortestMove || pauseMovementToTarget) move = Vec3::zero;
    currentMovementDirection = move;
    if (showMoveInputDebugPrint) Log::info("{} {} {}", move.x, move.y, move.z);

    AIMoveInput.moveInput = move * walkSpeed;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    AIMoveInput.AIEnableInputMovementOnStrafe = calculateMoveValueWithDirectionToTargetActive;
    updateAIControllerInputValues();
    updateAICameraInputValues();
}

// Holds the AI back while it leads a partner. In range the move passes unchanged; out of range it
// fades to a standstill, and beyond a larger distance the partner becomes the target until he is
// near again.
Vec3 AINavMesh::guidedMove(Vec3 move) {
    if (!guidingPartnerActive || !partnerLocated || attacking || (!targetIsFriendly && !targetIsObject)) return move;

    currentDistanceToPartnerToGuide = distance(partner->position(), currentPosition);
    if (currentTarget == partner) {
        // With a limit of 5 m, the way back ends once the partner is nearer than 5.5 m, and the
        // place to guide to is the target again.
        if (currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim + guideReturnMargin) {
            returningToTargetToGuideActive = false;
            setTarget(currentPositionTransformToGuide);
        }
        return move;
    }

    // While he is out of range this block is skipped, so the remembered direction can fade instead
    // of being refreshed each frame.
    if (!checkForPartnerToGuidDistance) {
        partnerToGuideOnRange = currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim;
        lastMoveDirection = move.length() < shortestDirection ? Vec3::zero : move.normalized();
    }
    if (partnerToGuideOnRange) return move;

    lastMoveDirection = lerp(lastMoveDirection, Vec3::zero, clamp01(Time::delta() * targetToGuideOutOfRangeLerpSpeed));
    move = lastMoveDirection;
    // Leading resumes only once he is clearly back. With a limit of 5 and an offset of 1, it halts
    // at 5 m and clears the flag below 4 m; the next call then lets the move through.
    checkForPartnerToGuidDistance =
        !(currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim - distanceOffsetToSetGuideBackToRange);
    if (returnToTargetToGuideWhenOutOfRange && currentDistanceToPartnerToGuide > maxDistanceToReturnToTargetToGuide) {
        returningToTargetToGuideActive = true;
        setTarget(partner);
        lastMoveDirection = Vec3::zero;
    }
    return move;
}

void AINavMesh::updateAIControllerInputValues() {
    if (!goingToCrosshairLine) {
        playerControllerManager->Move(AIMoveInput);
        return;
    }
    // It walks round to the crosshair's line rather than on at him, where facing him would take it.
    AINavMeshMoveInfo walkRound = AIMoveInput;
    // Changed on a copy, so AIMoveInput keeps its own look and strafe settings for later frames.
    walkRound.lookAtTarget = walkRound.strafeModeActive = false;
    playerControllerManager->Move(walkRound);
}

void AINavMesh::updateAICameraInputValues() {
    playerCameraManager->navMeshCurrentLookPos = rayCastPosition->forward();
}

// Targets and modes

void AINavMesh::setTargetType(bool isFriendly, bool isObject) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    // Clears all four modes, so a target that turns friendly is no longer attacked.
    if (isFriendly) setCharacterStates(false, false, false, false);
}

void AINavMesh::removeTarget() {
    currentTarget = {};
    // The next target starts with the plain stop distance, without the extra offset.
    rangeToTargetReached = false;
}

// The four flags stand for attack, follow, wait and hide, in that order. Each of these methods
// sets one and clears the rest, so the modes exclude one another.
void AINavMesh::attack(Ref<Transform> newTarget) {
    setTarget(newTarget);
    setCharacterStates(true, false, false, false);
}

void AINavMesh::follow(Ref<Transform> newTarget) {
    followingTarget = true;
    setTarget(newTarget);
    setCharacterStates(false, true, false, false);
}

void AINavMesh::wait(Ref<Transform>) {
    removeTarget();
    setCharacterStates(false, false, true, false);
}

void AINavMesh::hide(Ref<Transform> newTarget) {
    setTarget(newTarget);
    setCharacterStates(false, false, false, true);
}

void AINavMesh::setPatrolTarget(Ref<Transform> newTarget) {
    // A target given during a paused patrol is dropped, not stored for later.
    if (!patrollingPaused) setTarget(newTarget);
}

// Distances and speeds

void AINavMesh::setExtraMinDistanceState(bool state, float extraDistance) {
    // Added to the originals and not to the current values, so calls don't pile up: an original of
    // 2 with 1 extra gives 3 however often it is set, and false brings back 2.
    const float extra = state ? extraDistance : 0;
    minDistanceToFriend = originalMinDistanceToFriend + extra;
    minDistanceToEnemy = originalMinDistanceToEnemy + extra;
}

// Replaces the original as well, so a later reset of the extra distance returns to this value.
// setMinDistanceToEnemyFromEditor changes just the current one.
void AINavMesh::setDistanceToEnemy(float value) {
    minDistanceToEnemy = originalMinDistanceToEnemy = value;
}

void AINavMesh::resetCustomSpeedAndDistanceValues() {
    useCustomNavMeshSpeed = useCustomMinDistance = false;
}

void AINavMesh::setOriginalAIWalkSpeed(float) {
    walkSpeed = originalAIWalkSpeed;
}

void AINavMesh::setMinDistanceToEnemyFromEditor(float value) {
    minDistanceToEnemy = value;
}

// Partner and guiding

void AINavMesh::partnerFound(Ref<Transform> currentPartner) {
    partner = currentPartner;
    setTarget(currentPartner);
    setPartnerFoundInfo(currentPartner);
}

// Leaves the current target as it is; partnerFound is the one that also makes the partner the
// target.
void AINavMesh::setPartnerFoundInfo(Ref<Transform> currentPartner) {
    partner = currentPartner;
    patrolling = false;
    eventOnPartnerFound();
    if (addAIAsPlayerPartner && partner) {
        partnerRemoteEventSystem = partner->object().getComponent<remoteEventSystem>();
        if (partnerRemoteEventSystem)
            partnerRemoteEventSystem->callRemoteEventWithGameObject(addAIToFriendListManagerEventName,
                                                                    walkerTransform()->object());
    }
    // An empty partner clears the flag, and guidedMove relies on it before it reads the partner's
    // position.
    partnerLocated = static_cast<bool>(partner);
}

void AINavMesh::removeFromPartnerList() {
    if (!addAIAsPlayerPartner || !partner) return;
    if (!partnerRemoteEventSystem) partnerRemoteEventSystem = partner->object().getComponent<remoteEventSystem>();
    if (partnerRemoteEventSystem)
        partnerRemoteEventSystem->callRemoteEventWithTransform(removeAIToFriendListManagerEventName, walkerTransform());
}

void AINavMesh::removePartner() {
    if (!partner) return;
    // Goes first, because the event is sent through the partner, whose reference is cleared below.
    removeFromPartnerList();
    // If it is after something else, that target stays.
    if (currentTarget == partner) {
        currentTarget = {};
        rangeToTargetReached = false;
    }
    partner = {};
    followingPartner = partnerLocated = false;
}

void AINavMesh::setGuidingPartnerActiveState(bool state) {
    guidingPartnerActive = state;
    // The current target becomes the place to lead the partner to; without one, the earlier place
    // stays.
    if (state && currentTarget) currentPositionTransformToGuide = currentTarget;
    // Makes the next guided move measure the range afresh.
    checkForPartnerToGuidDistance = false;
}

// Pause, death and overrides

void AINavMesh::pauseAI(bool state) {
    // A dead AI can still be paused, but it has to be set alive before it can be resumed.
    if (AIDead && !state) {
        Log::warning("WARNING: trying to resume a dead AI");
        return;
    }
    navMeshPaused = state;
    if (state) {
        stopAgent(true);
        if (!ignoreLookAtTargetDirection) AIMoveInput.lookAtTarget = false;
        // onUpdate returns early while paused, so the stop has to be sent to the controller here.
        moveNavMesh(Vec3::zero, false, false);
    } else {
        resumeAgent();
    }
    if (state)
        eventToPauseAI();
    else
        eventToResumeAI();
    if (showPathRenderer) {
        if (!lineRenderer)
            makePathLine();
        else if (!state)
            lineRenderer->setEnabled(true);
    }
    rangeToTargetReached = false;
}

void AINavMesh::setAIStateToDead() {
    AIDead = true;
    eventOnDeath();
}

void AINavMesh::setAIStateToAlive() {
    AIDead = false;
    eventOnAlive();
    warpAgentToCharacter();
}

// Output and look

void AINavMesh::lookAtTaget(bool state) {
    if (!ignoreLookAtTargetDirection) AIMoveInput.lookAtTarget = state;
}

void AINavMesh::setCalculateMoveValueWithDirectionToTargetActiveState(bool state) {
    calculateMoveValueWithDirectionToTargetActive = state;
}

void AINavMesh::setResetVerticalCameraRotationActiveState(bool state) {
    playerCameraManager->setResetVerticalCameraRotationActiveState(state);
}

// Queries

float AINavMesh::getRemainingDistanceToTarget() const {
    const int count = static_cast<int>(pathCorners.size());
    if (!followingTarget || count < 2) return noRemainingDistance;
    // The walker is somewhere before corner 1, so its own distance to that corner replaces the
    // first leg. With 2 m to corner 1 and a last leg of 3 m, the result is 5.
    float remaining = distance(walkerPosition(), pathCorners[1]);
    for (int index = 1; index + 1 < count; ++index) remaining += distance(pathCorners[index], pathCorners[index + 1]);
    return remaining;
}

Vec3 AINavMesh::getMovementDirection() {
    if (pathCorners.empty()) return Vec3::zero;
    const Vec3 position = walkerPosition();
    // Takes the corner out of pathCorners itself, at most one per call, so asking for the
    // direction also shortens the stored path.
    if (distance(pathCorners[0], position) < sampleDropDistance) pathCorners.removeAt(0);
    if (pathCorners.empty()) return Vec3::zero;
    const Vec3 direction = pathCorners[0] - position;
    // Too short a vector gives no dependable direction, so it counts as none.
    return direction.length() < shortestDirection ? Vec3::zero : direction.normalized();
}

}  // namespace Velmora
