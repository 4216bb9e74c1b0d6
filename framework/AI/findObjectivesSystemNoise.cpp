/*
 * Decides what an AI does about things it has not yet recognised as enemies: noises, suspects, and
 * the idle time between them. A noise that passes the filters becomes a point to inspect or to
 * flee from; after lingering there the AI goes back to its partner, its patrol or a set position.
 * A suspect is watched by checkCurrentThreat, which lets time in view add up until addEnemy takes
 * over or the watch is dropped. Noise and wander points share emptyTargetPositionTransform, so the
 * latest one set is where the AI heads.
 */
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/noiseReactionData.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float deafAfterSpotted = 2;  ///< Seconds after losing the spotted state in which noises are ignored.
constexpr float groundOffset = 0.3f;  ///< Metres above the ground along its normal for a point to walk to.
// Bounds the search within a single call, since there may be no reachable ground around.
constexpr int wanderPointAttempts = 100;
constexpr float wanderPointLift = 2;  ///< Metres above a candidate from which it looks for ground.
constexpr float returnTurnMinAngle = 6;  ///< Degrees, with the two rates below: the turn at the end of a return.
constexpr float returnTurnMinAmount = 0.05f;
constexpr float returnTurnMaxAmount = 1;
}  // namespace

// Hearing.

void findObjectivesSystem::checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection,
                                              int noiseID) {
    // A forced noise gets past hearing and loudness alone. Being spotted, watching a suspect,
    // having a partner and the deaf time after a fight still silence it.
    if (!canHearNoises && !forceNoiseDetection) return;
    if (checkNoiseDecibels && noiseDecibels < decibelsDetectionAmount && !forceNoiseDetection) return;
    if (onSpotted || possibleThreatDetected) return;
    if (partner && !checkNoisesEvenIfPartnerFound) return;
    // Zero means that nobody was ever spotted, so an AI is not deaf at the start of the game.
    // After losing its enemy at 30 s it ignores noises until 32 s.
    if (lastTimeSpotted > 0 && Time::now() < lastTimeSpotted + deafAfterSpotted) return;

    // The general hearing limit holds unless a matching reaction replaces it below.
    bool useMaxDistance = useMaxHearDistance;
    float maxDistance = maxHearDistance;

    if (useNoiseReactionInfo) {
        // A negative ID marks a noise without a reaction of its own. An ID that is not in the
        // list, or whose reaction is disabled, is treated as a regular noise with the general
        // limit.
        if (noiseID < 0) {
            if (!checkRegularNoiseStateIfReactionInfoNotFound) return;
        } else if (mainNoiseReactionData) {
            const auto& reactions = mainNoiseReactionData->noiseReactionInfoList;
            const auto found = std::find_if(
                reactions.begin(), reactions.end(),
                [&](const noiseReactionData::noiseReactionInfo& reaction) { return reaction.ID == noiseID; });
            if (found != reactions.end() && found->noiseReactionEnabled) {
                // A copy, so that the values read below stay the same while the remote event and
                // the flight run.
                const noiseReactionData::noiseReactionInfo reaction = *found;
                if (showDebugPrint) Log::debug("custom noise reaction activated {}", reaction.Name);
                useMaxDistance = reaction.useMaxNoiseDistance;
                maxDistance = reaction.maxNoiseDistance;
                if (reaction.useRemoteEventOnNoise)
                    VLM_Utils::activateRemoteEvent(reaction.remoteEventOnNoise, AIGameObject);
                if (reaction.runAwayFromNoiseOrigin) runAwayFromNoise(noisePosition, useMaxDistance, maxDistance);
                if (!reaction.checkNoiseOrigin) return;
            }
        }
    }

    checkNoisePlace(noisePosition, useMaxDistance, maxDistance);
}

void findObjectivesSystem::checkNoisePlace(Vec3 noisePosition, bool useMaxDistance, float maxDistance) {
    const Vec3 point = getPositionFromRaycastAll(useMaxDistance, noisePosition, maxDistance);
    // Zero is the answer for "no usable ground". Nothing has been changed up to here, so the AI
    // simply carries on with what it was doing.
    if (point == Vec3::zero) return;

    if (useEventOnStartCheckNoise) eventOnStartCheckNoise();
    emptyTargetPositionTransform->setPosition(point);
    AINavMesh& navigation = *AINavMeshManager;
    navigation.setTarget(emptyTargetPositionTransform);
    navigation.setTargetType(false, true);
    // The patrol is halted, or its next waypoint could replace the noise point.
    // checkIfResumeAfterCheckingNoise sets both flags back.
    navigation.patrolling = false;
    navigation.patrollingPaused = true;
    // The time from an earlier noise must not count, or the AI would turn away from this one too
    // early.
    currentTimeCheckingNoise = 0;
    checkingNoiseActive = true;
    playerControllerManager->setCharacterStateIcon(wonderingCharacterStateName);
}

void findObjectivesSystem::runAwayFromNoise(Vec3 noisePosition, bool useMaxDistance, float maxDistance) {
    Vec3 point = getPositionFromRaycastAll(useMaxDistance, noisePosition, maxDistance);
    // Flight needs a point to get away from, not ground to stand on, so the raw position will do
    // when no ground is found.
    if (point == Vec3::zero) point = noisePosition;

    AINavMesh& navigation = *AINavMeshManager;
    emptyTargetPositionTransform->setPosition(point);
    navigation.avoidTarget(emptyTargetPositionTransform);
    navigation.setAvoidTargetState(true);
    navigation.patrolling = false;
    runningAwayFromPosition = true;
    lastPositionBeforeRunningAwayFromPosition = AIGameObject->transform().position();
    // Starts from the present distance to the noise and adds both margins. Standing 6 m away, with
    // 5 extra and 10 to run, gives 21.
    distanceFromRunningAwayPosition = distance(point, lastPositionBeforeRunningAwayFromPosition) +
                                      extraFieldOfViewRadiusOnSpot + navigation.minDistanceToRunFromTarget;
    // A wander wait still running could end during the flight and set a target of its own.
    checkIfInterruptWanderState();
}

Vec3 findObjectivesSystem::getPositionFromRaycastAll(bool useMaxDistance, Vec3 originPosition,
                                                     float maxDistanceToCheck) {
    // castRayAll answers nearest first already.
    const List<RayHit> hits =
        Physics::castRayAll(originPosition + Vec3::up, Vec3::down, raycastDistanceToCheckNoises, layerToCheckNoises);
    const Vec3 AIPosition = AIGameObject->transform().position();
    for (const RayHit& hit : hits) {
        // The distance is measured from the AI to the ground hit, not to the noise. A hit too far
        // away does not end the search, since another may lie nearer.
        if (useMaxDistance && distance(hit.point, AIPosition) > maxDistanceToCheck) continue;
        // An object for which applyForce gives a result is passed over, and the next hit further
        // down is tried as ground.
        if (applyDamage::applyForce(Ref(hit.collider->object()))) continue;
        // Raised along the normal: on level ground at height 0 the point lies at 0.3.
        return hit.point + hit.normal * groundOffset;
    }
    return Vec3::zero;
}

void findObjectivesSystem::checkIfResumeAfterCheckingNoise() {
    AINavMesh& navigation = *AINavMeshManager;
    // The partner comes first, then the patrol. With neither, no new target is set here, and the
    // return at the end may still give one.
    if (partner) {
        navigation.setTarget(Ref(partner->transform()));
        navigation.patrolling = false;
        // A partner has the two type flags the other way round from a noise, wander or return
        // point.
        navigation.setTargetType(true, false);
    } else if (AIPatrolManager && !AIPatrolManager->paused && !wanderEnabled) {
        navigation.patrollingPaused = false;
        // Picks the waypoint nearest to where the noise has led the AI, so it need not walk back
        // to the one it left.
        AIPatrolManager->setClosestWayPoint();
        navigation.patrolling = true;
        AIPatrolManager->setReturningToPatrolState(true);
    }
    playerControllerManager->disableCharacterStateIcon();
    checkingNoiseActive = false;
    // Comes last, so that its target is not replaced by the steps above. With a partner there is
    // no return, as it would lead the AI away from him.
    if (returnToPositionWhenNoiseChecked && !partner)
        returnToPosition(positionToReturnAfterNoiseChecked, adjustPlayerRotationAfterNoiseChecked);
}

void findObjectivesSystem::lingerAtNoise() {
    // Counts in frames without a target to reach. With 3 s to check and frames of 0.02 s, the AI
    // moves on after about 150 of them.
    currentTimeCheckingNoise += Time::delta();
    if (currentTimeCheckingNoise > timeToCheckNoise) checkIfResumeAfterCheckingNoise();
}

void findObjectivesSystem::checkIfResumeAfterNoEnemiesFound() {
    returnToPosition(positionToReturnAfterNoEnemiesFound, adjustPlayerRotationAfterNoEnemiesFound);
    // checkTargetToAttack tests this flag before calling, so the return is ordered once and not
    // again in each step.
    checkIfReturnCompleteActive = false;
}

void findObjectivesSystem::resetCheckingNoiseState() {
    checkingNoiseActive = false;
    // A turn at the end of a return is started if one of these options asked for it; without them
    // there is none to stop.
    if (adjustPlayerRotationAfterNoiseChecked || adjustPlayerRotationAfterNoEnemiesFound ||
        adjustPlayerRotationAfterPlayerRemoved)
        playerControllerManager->stopRotateCharacterTowardDirectionCoroutine();
}

// Returning to a position.

void findObjectivesSystem::returnToPosition(Ref<Transform> position, bool adjustRotation) {
    // Without a position the current target and the return flags stay as they are.
    if (!position) return;
    AINavMesh& navigation = *AINavMeshManager;
    navigation.setTarget(position);
    navigation.setTargetType(false, true);
    currentPositionToReturn = position;
    returningToPositionActive = true;
    // Kept until the arrival, when checkIfReturnToPositionComplete decides on the turn.
    adjustRotationOnReturnToPositionActive = adjustRotation;
}

void findObjectivesSystem::checkIfReturnToPositionComplete() {
    if (!returningToPositionActive || !adjustRotationOnReturnToPositionActive) return;
    const AINavMesh& navigation = *AINavMeshManager;
    // Both must hold, so that the character does not start to turn while it is still walking.
    if (navigation.followingTarget || navigation.anyTargetToReach()) return;
    if (currentPositionToReturn)
        playerControllerManager->rotateCharacterTowardDirection(currentPositionToReturn, returnTurnMinAngle,
                                                                returnTurnMinAmount, returnTurnMaxAmount);
    // Cleared even if the position is gone, so the turn is started at most once per return.
    returningToPositionActive = false;
}

// Suspects.

void findObjectivesSystem::checkSuspect(Ref<SceneObject> suspect) {
    if (checkThreatsEnabled) checkPossibleThreatValues(suspect);
}

void findObjectivesSystem::cancelCheckSuspect(Ref<SceneObject> suspect) {
    if (checkThreatsEnabled) cancelCheckPossibleThreatValues(suspect);
}

bool findObjectivesSystem::canCheckSuspect(int suspectLayer) const {
    return layerToCheckTargets.contains(suspectLayer);
}

void findObjectivesSystem::checkPossibleThreatValues(Ref<SceneObject> currentSuspect) {
    // Layer and faction are both asked: the layer sorts out objects of no interest, the faction
    // those that are not to be suspected.
    if (!currentSuspect || !canCheckSuspect(currentSuspect->layer())) return;
    // One suspect at a time. Another one reported meanwhile is dropped here, and the running check
    // keeps its timers.
    if (onSpotted || posibleThreat) return;
    if (!checkCharacterFaction(currentSuspect, false)) return;

    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        // The driving state is used up here and turned into targetIsVehicle, which exempts the
        // target from the angle test.
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    temporalPlaceToShoot = nullptr;
    temporalHealthManagementToCheck = nullptr;
    // The controller of the last target is not the suspect's: the check reads the suspect's own once it sees it,
    // and until then judges no one's stealth.
    currentPlayerController = nullptr;
    // Exactly one of the two flags is set at the start, and either makes the AI run
    // checkCurrentThreat. A suspect behind a wall starts as not visible, and no time in view
    // counts for it yet.
    if (!checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(currentSuspect, true))
        checkingThreatVisible = true;
    else
        checkingThreatNotVisible = true;
    posibleThreat = currentSuspect;
    possibleThreatDetected = true;
    // Should the AI come back to lingering at a noise, the time starts again.
    currentTimeCheckingNoise = 0;
    // The check turns the eyes to the suspect; levelling them after a lost target would turn them back each frame,
    // and the threat ray would never reach the suspect.
    resetVerticalCameraRotationActive = false;
    if (showDebugPrint) {
        Log::debug("checking possible threat {}", currentSuspect->name());
        Log::debug("{} {}", checkingThreatVisible, checkingThreatNotVisible);
    }
}

void findObjectivesSystem::cancelCheckPossibleThreatValues(Ref<SceneObject> objectToCheck) {
    // While spotted there is no suspect to cancel; the fight has its own way of ending.
    if (onSpotted || !posibleThreat || !objectToCheck) return;
    if (canCheckSuspect(objectToCheck->layer()) && checkCharacterFaction(objectToCheck, false))
        resetCheckThreatValues();
}

void findObjectivesSystem::checkCurrentThreat() {
    if (!possibleThreatDetected) return;
    // The flag says a check is running but the suspect is gone, so the check is wound up and the
    // patrol released.
    if (!posibleThreat) {
        resetCheckThreatValues();
        return;
    }
    AINavMesh& navigation = *AINavMeshManager;
    // The reference must outlast posibleThreat, which is emptied while the suspect is being handed
    // over below.
    const Ref<SceneObject> suspect = posibleThreat;
    if (!placeToShoot) {
        // Asked as long as there is no place to aim at, so in general in the first step of a
        // check. A dead suspect ends it.
        if (applyDamage::checkIfDead(suspect)) {
            resetCheckThreatValues();
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(suspect);
    }

    // Reads through currentPlayerController, so each use has to make sure first that there is one.
    const auto suspectCanBeSeen = [&] {
        return currentPlayerController->isCharacterVisibleToAI() || canSeeHiddenTargets || canSeeTargetsOnStealthMode;
    };

    // The preparations run once for each time the suspect comes into view. threatInfoStored marks
    // them as done, and clearing it lets them run again.
    if (checkingThreatVisible && !threatInfoStored) {
        currentPlayerController = applyDamage::getPlayerControllerComponent(suspect);
        bool hiddenCharacter = false;
        if (currentPlayerController) {
            AICanSeeCurrentTarget = suspectCanBeSeen();
            if (AICanSeeCurrentTarget) {
                playerControllerManager->setCharacterStateIcon(wonderingCharacterStateName);
            } else if (currentPlayerController->stealthModeActive) {
                AICanDetectCurrentTarget = canSeeTargetsOnStealthMode;
                if (!AICanDetectCurrentTarget) {
                    // A suspect in stealth goes over to the unseen state. The step ends before the
                    // info is marked as stored, so the preparations are repeated when it shows
                    // itself.
                    checkingThreatVisible = false;
                    checkingThreatNotVisible = true;
                    threatInfoStored = false;
                    return;
                }
            } else {
                AICanDetectCurrentTarget = true;
            }
            hiddenCharacter = !AICanSeeCurrentTarget;
        } else {
            playerControllerManager->setCharacterStateIcon(wonderingCharacterStateName);
        }

        // A wandering AI, or one without a patrol, stops by pausing its movement; a patrolling one
        // by pausing its round. A hidden suspect causes neither, so it does not give itself away
        // by making the AI halt.
        if (!AIPatrolManager || wanderStateActive) {
            if (pauseMovementWhenCheckingThreats && !hiddenCharacter) {
                navigation.moveNavMeshPaused = true;
                checkIfInterruptWanderState();
            }
        } else if (!AIPatrolManager->paused && !navigation.patrollingPaused && !hiddenCharacter) {
            navigation.patrollingPaused = true;
        }
        threatInfoStored = true;
    }

    if (checkingThreatVisible || checkingThreatNotVisible) lootAtTarget(placeToShoot);

    seeingCurrentThreath = false;
    const Transform& eyes = *rayCastPosition;
    // Cast along the eyes and not straight at the suspect. The eyes turn gradually, so the suspect
    // counts as seen only when they have come round to it.
    if (const std::optional<RayHit> hit = Physics::castRay(eyes.position(), eyes.forward(), longDistance, layerMask)) {
        const float step = Time::delta() * speedMultiplier;
        if (hit->collider->transform().isWithin(Ref(suspect->transform()))) {
            // Time counts just for a suspect that was already visible. One seen for the first time
            // in this step is marked in the next line and begins to count in the following one.
            if (checkingThreatVisible && (!currentPlayerController || suspectCanBeSeen())) timeToCheckThreat += step;
            if (checkingThreatNotVisible) checkingThreatVisible = true;
            seeingCurrentThreath = true;
        } else if (checkingThreatVisible) {
            // Both timers are running totals that do not cancel each other. With a limit of 2 s,
            // 1.5 s in view, 1 s out of view and another 0.6 s in view still make an enemy.
            timeWithoutThreatFound += step;
        }

        if (timeToCheckThreat > timeToCheckSuspect) {
            timeToCheckThreat = 0;
            checkingThreatNotVisible = false;
            threatInfoStored = false;
            addEnemy(suspect);
            posibleThreat = nullptr;
            possibleThreatDetected = false;
            // From here on the fight leads the AI, so the patrol must not send it to a waypoint.
            navigation.patrollingPaused = true;
            playerControllerManager->disableCharacterStateIcon();
            resetCheckingNoiseState();
            if (pauseMovementWhenCheckingThreats) navigation.moveNavMeshPaused = false;
            return;
        }
        // Out of view for longer than the limit, the suspect is forgotten. This happens while the
        // eyes hit something else; a ray that hits nothing adds no time.
        if (checkingThreatVisible && timeWithoutThreatFound > timeToCheckSuspect) {
            resetCheckThreatValues();
            return;
        }
    }

    // The rest is about stealth, which cannot be judged without a controller.
    if (!currentPlayerController) return;
    const bool inStealth = currentPlayerController->stealthModeActive;
    if (checkingThreatNotVisible) {
        if (!inStealth || canSeeTargetsOnStealthMode) {
            // Found again: it is watched as a suspect in view, and becomes an enemy once seen long enough. Dropping
            // it here would leave it unnoticed in front of the AI, since nothing reports it anew.
            checkingThreatNotVisible = false;
            checkingThreatVisible = true;
            threatInfoStored = false;
            timeToCheckThreat = 0;
            timeWithoutThreatFound = 0;
            if (showDebugPrint) Log::debug("target found again after being on stealth mode");
        }
    } else if (inStealth && !canSeeTargetsOnStealthMode) {
        // The suspect is kept, so the AI goes on looking towards it and can pick it up again when
        // it leaves stealth.
        checkingThreatVisible = false;
        checkingThreatNotVisible = true;
        threatInfoStored = false;
        playerControllerManager->disableCharacterStateIcon();
        if (showDebugPrint) Log::debug("target lost after enter on stealth mode");
    }
}

void findObjectivesSystem::resetCheckThreatValues() {
    // An aim point left here would be used for the next suspect, because checkCurrentThreat
    // fetches one only when there is none.
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    possibleThreatDetected = false;
    checkingThreatVisible = false;
    checkingThreatNotVisible = false;
    threatInfoStored = false;
    timeToCheckThreat = 0;
    timeWithoutThreatFound = 0;
    AINavMesh& navigation = *AINavMeshManager;
    // Gives back what the preparations halted, so the AI resumes its round where it was
    // interrupted.
    navigation.patrollingPaused = false;
    if (pauseMovementWhenCheckingThreats) navigation.moveNavMeshPaused = false;
    playerControllerManager->disableCharacterStateIcon();
}

// Wander.

void findObjectivesSystem::checkWanderState() {
    if (!wanderEnabled) return;
    if (onSpotted) {
        if (wanderStateActive) {
            disableWanderValues();
            wanderStateActive = false;
        }
        return;
    }
    if (partner) {
        if (wanderStateActive) {
            disableWanderValues();
            wanderStateActive = false;
        }
        // A partner ends wandering for good, not just for now: losing him does not bring it back
        // here.
        wanderEnabled = false;
        return;
    }

    AINavMesh& navigation = *AINavMeshManager;
    // Wandering alternates between two phases: a random wait, after which a point is chosen, and
    // the walk to that point. One call handles one phase.
    if (waitingToCalculateNextWanderPosition) {
        if (Time::now() <= lastTimeWanderPositionCalculated + currentWaitTimeToCalculateNextWanderPosition) return;
        const Vec3 start = AIParent ? AIParent->position() : AIGameObject->transform().position();
        const Vec3 AIPosition = AIGameObject->transform().position();
        for (int attempt = 0; attempt < wanderPointAttempts; ++attempt) {
            const float radius = Random::range(wanderPositionRange.x, wanderPositionRange.y);
            // The radius is drawn first and the point then falls anywhere inside it. With a drawn
            // radius of 8 and a disc value of 0.5, the point lies 4 m away, so the lower end of
            // the range is no minimum distance.
            const Vec2 disc = Random::insideUnitCircle() * radius;
            Vec3 offset{disc.x, 0, disc.y};
            Vec3 candidate;
            // Measured from the start, the offset is cut to the limit: 8 m with a limit of 6
            // becomes 6 m in the same direction. Otherwise the AI drifts from where it stands,
            // with no limit.
            if (useMaxDistanceToWanderFromInitialPosition)
                candidate = start + offset.clampedLength(maxDistanceToWanderFromInitialPosition);
            else
                candidate = AIPosition + offset;
            if (wanderAlwaysFartherFromInitialPosition && distance(AIPosition, start) < lastWanderPositionDistance)
                continue;

            std::optional<RayHit> hit = Physics::castRay(candidate + Vec3::up * wanderPointLift, Vec3::down,
                                                         longDistance, layerMaskToRaycastToWander);
            if (!hit) continue;
            // Something with a body may move away, so the ground beneath it is preferred. If
            // nothing lies below, the first hit is used after all.
            if (hit->body()) {
                if (std::optional<RayHit> below =
                        Physics::castRay(hit->point, Vec3::down, longDistance, layerMaskToRaycastToWander))
                    hit = below;
            }
            // A point that cannot be walked to is dropped, and the next attempt draws a new one.
            if (!navigation.updateCurrentNavMeshPath(hit->point)) continue;

            waitingToCalculateNextWanderPosition = false;
            lastWanderPositionDistance = distance(hit->point, start);
            emptyTargetPositionTransform->setPosition(hit->point + hit->normal * groundOffset);
            navigation.setTarget(emptyTargetPositionTransform);
            navigation.setTargetType(false, true);
            navigation.patrolling = false;
            if (useCustomMovementSpeedOnWonder)
                navigation.enableCustomNavMeshSpeed(
                    useRandomMovementSpeedOnWander
                        ? Random::range(randomRangeMovementSpeedOnWander.x, randomRangeMovementSpeedOnWander.y)
                        : movementSpeedOnWander);
            else
                navigation.disableCustomNavMeshSpeed();
            // Tells the next arrival apart from the first wait, before which no point had been
            // reached.
            checkingIfWanderPositionReached = true;
            return;
        }
        // No point was found. Ending the wait makes the next call start a new one, so the search
        // is not repeated in each frame.
        waitingToCalculateNextWanderPosition = false;
        return;
    }

    // Still on the way; the next wait starts when the navigation no longer follows a target.
    if (navigation.followingTarget) return;
    lastTimeWanderPositionCalculated = Time::now();
    currentWaitTimeToCalculateNextWanderPosition =
        Random::range(delaySecondsToWanderToRandomPositionRange.x, delaySecondsToWanderToRandomPositionRange.y);
    waitingToCalculateNextWanderPosition = true;
    wanderStateActive = true;
    if (!checkingIfWanderPositionReached) return;
    checkingIfWanderPositionReached = false;
    if (useEventOnWanderPositionReached) eventOnWanderPositionReached();
    if (!useEventsOnWanderingInfoListOnPositionReached) return;
    if (!wanderingInfoAssigned) {
        // The search runs until an entry has been chosen once. If several are marked as current,
        // the last of them counts.
        for (int i = 0; i < wanderingInfoList.count(); ++i)
            if (wanderingInfoList[i].isCurrentState) currentWanderingInfo = i;
        wanderingInfoAssigned = currentWanderingInfo >= 0;
    }
    // The list may have become shorter since the index was stored, so it is compared with the
    // count.
    if (wanderingInfoAssigned && currentWanderingInfo < wanderingInfoList.count())
        wanderingInfoList[currentWanderingInfo].eventOnWanderPositionReached();
}

void findObjectivesSystem::disableWanderValues() {
    waitingToCalculateNextWanderPosition = false;
    checkingIfWanderPositionReached = false;
    wanderStateActive = false;
    // The time is renewed along with the flags, so a later wait is not measured from before the
    // interruption.
    lastTimeWanderPositionCalculated = Time::now();
    // Otherwise the wander speed would carry over into whatever the AI does next.
    if (useCustomMovementSpeedOnWonder) AINavMeshManager->disableCustomNavMeshSpeed();
}

void findObjectivesSystem::checkIfInterruptWanderState() {
    if (!wanderEnabled) return;
    if (wanderStateActive) disableWanderValues();
    // The events depend on wandering being enabled, not on its being active, so they also come
    // when the AI had not yet begun.
    checkIfUseEventsOnInterruptWanderState();
}

void findObjectivesSystem::checkIfUseEventsOnInterruptWanderState() {
    if (useEventsOnInterruptWanderState) eventsOnInterruptWanderState();
}

void findObjectivesSystem::disableWanderState() {
    if (!wanderEnabled) return;
    // Has to come before wanderEnabled is cleared, because the interruption does nothing for an AI
    // that may not wander.
    checkIfInterruptWanderState();
    wanderEnabled = false;
}

void findObjectivesSystem::setWanderStatePaused(bool state) {
    wanderStatePaused = state;
    Log::info("wanderStatePaused {}", state);
}

void findObjectivesSystem::setWanderingInfoState(const std::string& nameToSearch) {
    for (int i = 0; i < wanderingInfoList.count(); ++i) {
        wanderingInfo& info = wanderingInfoList[i];
        // Each entry is rewritten, so the earlier choice is unmarked in the same pass. With two
        // entries of the same name the later one counts; an unknown name leaves the stored index
        // as it was.
        info.isCurrentState = info.Name == nameToSearch;
        if (info.isCurrentState) {
            currentWanderingInfo = i;
            wanderingInfoAssigned = true;
        }
    }
}

// Flight.

void findObjectivesSystem::checkTargetToRunAway() {
    if (!onSpotted) {
        // An AI that flees judges suspects in the same way as one that attacks, but it does not
        // linger at noises here.
        if (checkingThreatVisible || checkingThreatNotVisible) checkCurrentThreat();
        return;
    }
    if (!lookingAtTargetPosition) lootAtDirection(AINavMeshManager->currentMovementDirection);
    if (!targetToAttack) return;
    targetIsVisible = checkIfTargetVisible(currentFovRadius);
    // Stealth is judged while the target is in sight. Out of sight, the AI keeps running from it.
    if (!targetIsVisible || !currentPlayerController) return;
    if (!currentPlayerController->stealthModeActive) {
        AICanDetectCurrentTarget = true;
        return;
    }
    AICanDetectCurrentTarget = canSeeTargetsOnStealthMode;
    // Shared with the attack step: the AI stops fleeing from this target, and if it was the last
    // enemy, it is watched as a suspect.
    if (!AICanDetectCurrentTarget) loseTargetInStealth();
}

}  // namespace Velmora
