/*
 * Carries a character through the steps of an actionSystem offered to it. An offer starts at once,
 * waits for a play request, or is held back while another action runs. Starting a step launches a
 * coroutine that turns and places the character, waits, and then drives the animator; a check made
 * on each pass times the step and either chains to the next or ends the action. The methods share
 * the current action and its step record, which events and resumes can replace, so both are
 * captured or looked up again around such calls. onCreate has to run first, as it resolves the
 * references and animator ids.
 */
#include "framework/ActionSystem/playerActionSystem.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/handsOnSurfaceIKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Within this much, the facing turn and the positioning before a step count as done.
constexpr float positionReachedDistance = 0.01f;
constexpr float rotationReachedDegrees = 0.2f;
constexpr int maxFacingFrames = 100000;
constexpr float maxTransitionWait = 5;  ///< Seconds.
constexpr float crossFadeSeconds = 0.1f;
constexpr float exitTimePulseSeconds = 0.1f;
constexpr float actionIDHoldSeconds = 0.1f;
constexpr float movingToStartThreshold = 0.4f;

}  // namespace

// Set-up.

void playerActionSystem::onCreate() {
    // Only empty references are filled, so whatever was assigned beforehand is kept. The hub is
    // asked first, and the controller then supplies what is still lacking, which is why it has to
    // be resolved before the animator, the body and the camera manager.
    if (!playerTransform) playerTransform = transform();
    const Ref<playerComponentsManager> hub = playerTransform->object().getComponent<playerComponentsManager>();
    if (hub) {
        if (!mainPlayerController) mainPlayerController = hub->getPlayerController();
        if (!playerInput) playerInput = hub->getPlayerInputManager();
        if (!usingDevicesManager) usingDevicesManager = hub->getUsingDevicesSystem();
        if (!mainRemoteEventSystem) mainRemoteEventSystem = hub->getRemoteEventSystem();
        if (!mainPlayerNavMeshSystem) mainPlayerNavMeshSystem = hub->getPlayerNavMeshSystem();
        if (!headTrackManager) headTrackManager = hub->getHeadTrack();
        // The camera's own head bob is preferred, and the one of the hub is taken only when the
        // camera gives none.
        if (!headBobManager)
            if (const Ref<playerCamera> camera = hub->getPlayerCamera()) headBobManager = camera->getHeadBobManager();
        if (!headBobManager) headBobManager = hub->getHeadBob();
    }
    if (!IKFootManager) IKFootManager = playerTransform->object().getComponent<IKFootSystem>();
    if (!handsOnSurfaceIKManager)
        handsOnSurfaceIKManager = playerTransform->object().getComponent<handsOnSurfaceIKSystem>();
    if (!mainPlayerController) mainPlayerController = playerTransform->object().getComponent<playerController>();
    if (mainPlayerController) {
        if (!animator) animator = mainPlayerController->getCharacterAnimator();
        if (!mainRigidbody) mainRigidbody = mainPlayerController->getRigidbody();
        if (!mainCameraControllerManager) mainCameraControllerManager = mainPlayerController->getPlayerCameraManager();
        if (!playerInput) playerInput = mainPlayerController->getPlayerInput();
    }

    // The ids are computed once from the names. Changing a name after this point does not change
    // the id that the methods below write to.
    actionActiveAnimatorID = nameId(actionActiveAnimatorName);
    actionIDAnimatorID = nameId(actionIDAnimatorName);
    actionActiveUpperBodyAnimatorID = nameId(actionActiveUpperBodyAnimatorName);
    horizontalAnimatorID = nameId(horizontalAnimatorName);
    verticalAnimatorID = nameId(verticalAnimatorName);
    rawHorizontalAnimatorID = nameId(rawHorizontalAnimatorName);
    rawVerticalAnimatorID = nameId(rawVerticalAnimatorName);
    lastHorizontalDirectionAnimatorID = nameId(lastHorizontalDirectionAnimatorName);
    lastVerticalDirectionAnimatorID = nameId(lastVerticalDirectionAnimatorName);
    disableHasExitTimeAnimatorID = nameId(disableHasExitTimeAnimatorName);
}

void playerActionSystem::onStart() {
    // The later pauseAI calls test this flag and not the reference, so the two have to agree.
    usingAINavmesh = bool(mainAINavMesh);
    if (customActionStateInfoDictionaryList.empty()) updateActionList(true);
}

bool playerActionSystem::usedByAI() const {
    // Relies on mainPlayerController, which onCreate takes from the hub or from the character's
    // own object. onGround and the start of a step rely on it in the same way.
    return mainPlayerController->isCharacterUsedByAI();
}

Ref<SceneObject> playerActionSystem::character() const {
    return Ref<SceneObject>(playerTransform->object());
}

bool playerActionSystem::onGround() const {
    return mainPlayerController->isPlayerOnGround();
}

void playerActionSystem::debug(const std::string& text) const {
    if (showDebugPrint) Log::debug("{}", text);
}

// Gives a pointer into the action's own list, or null when there is no action or the record is out
// of range. The pointer holds only as long as the list is not changed, so fetch it again after a
// wait or a call that can edit the list or switch the action.
actionInfo* playerActionSystem::currentActionInfo() {
    if (!currentActionSystem || currentActionInfoRecord < 0 ||
        currentActionInfoRecord >= currentActionSystem->actionInfoList.count())
        return nullptr;
    return &currentActionSystem->actionInfoList[currentActionInfoRecord];
}

// currentActionInfoIndex is the step asked for, while the record is the step in use; they differ
// while a chain waits for its next start. An index outside the list gives a record of -1: in a
// list of 3 steps, index 2 is taken and index 3 is not. currentActionName then keeps its previous
// value.
void playerActionSystem::takeCurrentRecord() {
    currentActionInfoRecord = currentActionSystem && currentActionInfoIndex >= 0 &&
                                      currentActionInfoIndex < currentActionSystem->actionInfoList.count()
                                  ? currentActionInfoIndex
                                  : -1;
    if (const actionInfo* step = currentActionInfo()) currentActionName = step->Name;
}

// Offers (receiving and withdrawing).

void playerActionSystem::setPlayerActionActive(Ref<actionSystem> newActionSystem) {
    // While an action runs, an offer has three outcomes: the same action is ignored, one that may
    // interrupt goes on to replace the running one, and one that may not is remembered for later.
    if (!newActionSystem) return;
    if (actionActive) {
        if (newActionSystem == currentActionSystem) {
            debug(newActionSystem->object().name() +
                  " is already the current action system, avoiding to activate it again");
            return;
        }
        // canStopPreviousAction takes over without looking at the running action; the category and
        // step name lists are consulted only when it is off.
        bool takesOver = newActionSystem->canStopPreviousAction;
        // By the running action's category, or else by the name of its step: one test or the other, never both.
        if (!takesOver && newActionSystem->canInterruptOtherActionActive && currentActionSystem) {
            if (newActionSystem->useCategoryToCheckInterrupt) {
                if (newActionSystem->actionCategoryListToInterrupt.contains(currentActionSystem->categoryName)) {
                    takesOver = true;
                    newActionSystem->eventOnInterrupOtherActionActive();
                    fireIf(currentActionSystem->useEventOnInterruptedAction,
                           currentActionSystem->eventOnInterruptedAction);
                }
            } else if (const actionInfo* running = currentActionInfo();
                       running && newActionSystem->actionListToInterrupt.contains(running->Name)) {
                takesOver = true;
                newActionSystem->eventOnInterrupOtherActionActive();
            }
        }
        if (!takesOver) {
            // Only one offer can wait, so a newer refused one replaces the one remembered before
            // it.
            actionFoundWaitingToPlayerResume = newActionSystem;
            actionFoundWaitingResume = true;
            debug("current Action Can't be Stopped " + newActionSystem->object().name());
            return;
        }
        // The event coroutine holds on to its own action and record, so it would go on firing the
        // replaced step's timed events during the new action.
        stopCheckEventInfoListCoroutine();
    }

    // The zeroes have to be in the fields before writeMovementParameters sends them, or the new
    // action would begin with the input values of the one before.
    horizontalInput = verticalInput = 0;
    rawHorizontalInput = rawVerticalInput = 0;
    axisValues = rawAxisValues = Vec2();
    writeMovementParameters();

    currentActionSystem = newActionSystem;
    // Clearing comes before adding, so an offer with both flags set ends up as the only stored
    // one.
    if (newActionSystem->clearAddActionToListStoredToPlay) actionSystemListStoredToPlay.clear();
    if (newActionSystem->addActionToListStoredToPlay && !actionSystemListStoredToPlay.contains(newActionSystem))
        actionSystemListStoredToPlay.add(newActionSystem);

    currentActionSystemObject = newActionSystem->object();
    currentActionInfoIndex = newActionSystem->currentActionInfoIndex;
    // Reads the action and the index assigned just above, and canPlayAnimation below reads the
    // record set here, so this order has to stay.
    takeCurrentRecord();
    currentActionSystemTransform = newActionSystem->actionTransform;
    actionFound = true;
    checkConditionsActive = false;

    const bool canPlay = canPlayAnimation();
    if (const actionInfo* step = currentActionInfo();
        canPlay && step && !step->useInteractionButtonToActivateAnimation && !step->animationTriggeredByExternalEvent) {
        // A start that waits for its condition is not reported as detected.
        if (step->checkConditionsToStartActionOnUpdate) {
            // The start is left to onPhysicsStep, which clears the flag and plays the step once
            // its condition holds.
            checkConditionsActive = true;
            return;
        }
        playAnimation();
    }
    fireIf(useEventOnActionDetected, eventOnActionDetected);
    debug(canPlay ? "Animation can be played " + currentActionName : "Animation can't be played " + currentActionName);
}

void playerActionSystem::setPlayerActionDeactivate(Ref<actionSystem> actionToRemove) {
    // Leaving a zone does not cut a running action short. In that case the stored list and the
    // waiting offer stay as they are too.
    if (actionActive) return;
    purgeStoredList();
    actionSystemListStoredToPlay.remove(actionToRemove);
    if (actionFoundWaitingToPlayerResume == actionToRemove) removeActionFoundWaitingToPlayerResume();
    // Only the flag is cleared. The current action and its record remain, but playCurrentAnimation
    // refuses to start them without the flag.
    actionFound = false;
}

void playerActionSystem::setPlayerActionDeactivate() {
    if (!actionActive) actionFound = false;
}

void playerActionSystem::removeActionFoundWaitingToPlayerResume() {
    actionFoundWaitingToPlayerResume = nullptr;
    actionFoundWaitingResume = false;
}

void playerActionSystem::purgeStoredList() {
    // applyEndRules uses the first stored entry without testing it, and therefore calls this
    // beforehand.
    actionSystemListStoredToPlay.removeWhere([](const Ref<actionSystem>& stored) { return !stored; });
}

// Whether the offered step may start now.

bool playerActionSystem::faces(Ref<Transform> place, float maxAngle, bool opposite) const {
    // The sign is dropped, so a turn to either side counts the same. With a maxAngle of 25 and
    // opposite set, 160 passes because it is 20 away from 180, while 150 is 30 away and fails.
    const float angle = std::abs(signedAngle(playerTransform->forward(), place->forward(), playerTransform->up()));
    return angle <= maxAngle || (opposite && std::abs(angle - 180) <= maxAngle);
}

bool playerActionSystem::canPlayAnimation() {
    // The tests stop at the first one that fails, so the debug text names a single reason. Whether
    // another action is running is not tested here; the callers decide that themselves.
    const actionInfo* step = currentActionInfo();
    if (!currentActionSystem || !step) return false;
    const actionSystem& action = *currentActionSystem;
    const bool AI = usedByAI();
    if (!mainPlayerController->canPlayerRagdollMove()) {
        debug("can't play animation for ragdoll");
        return false;
    }
    if (step->checkIfPlayerOnGround && !onGround()) {
        debug("can't play animation for ground");
        return false;
    }
    if (step->checkPlayerToNotCrouch && mainPlayerController->isCrouching()) {
        debug("can't play animation for crouch");
        return false;
    }
    if (step->checkIfPlayerCanGetUpFromCrouch && !mainPlayerController->playerCanGetUpFromCrouch()) {
        debug("can't play animation for not getting up");
        return false;
    }
    const Ref<Transform> place = currentActionSystemTransform ? currentActionSystemTransform : action.transform();
    // Distance restricts only characters that the AI does not control. For the angle, such a
    // character follows the action's flag and an AI one follows the step's flag, but the limit
    // itself comes from the action in both cases.
    if (action.useMinDistanceToActivateAction && !AI) {
        currentDistanceToTarget = distance(place->position(), playerTransform->position());
        if (currentDistanceToTarget > action.minDistanceToActivateAction) {
            debug("can't play animation for distance");
            return false;
        }
    }
    if ((!AI && action.useMinAngleToActivateAction) || (AI && step->checkUseMinAngleToActivateAction)) {
        currentAngleWithTarget = signedAngle(playerTransform->forward(), place->forward(), playerTransform->up());
        if (!faces(place, action.minAngleToActivateAction, action.checkOppositeAngle)) {
            debug("can't play animation for angle");
            return false;
        }
    }
    debug(playerTransform->object().name() + " can play animation " + step->Name);
    return true;
}

// Play requests.

void playerActionSystem::playCurrentAnimation() {
    if (!actionFound || !currentActionSystem) return;
    const actionInfo* step = currentActionInfo();
    if (!step) return;
    // A step with neither flag starts from the offer itself, so a play request for it is refused
    // unless the AI controls the character.
    const bool started =
        step->useInteractionButtonToActivateAnimation || step->animationTriggeredByExternalEvent || usedByAI();
    // A running action takes a request only between two steps, while it waits for the next input.
    if (!canPlayAnimation() || !(!actionActive || waitingForNextPlayerInput) || !started) return;
    if (waitingForNextPlayerInput) {
        if (actionActive) {
            if (!pauseInputListChecked) checkIfPauseInputListDuringActionActive(false);
            pausePlayerActivated = false;
        }
        pauseInputListChecked = false;
        // Up to here the record was still that of the finished step, and the tests above were made
        // against it. This moves it to the index that checkEndOfStep has advanced or
        // forcePlayCurrentAnimation has set.
        takeCurrentRecord();
    }
    // Looked up again because the record may have just changed. If the index was out of range the
    // step is null, and playAnimation returns without starting anything.
    if (currentActionInfo() && currentActionInfo()->checkConditionsToStartActionOnUpdate)
        checkConditionsActive = true;
    else
        playAnimation();
}

void playerActionSystem::inputPlayCurrentAnimation() {
    debug("pressing button to play current animation");
    // The button counts only when the offered object is both in the device list and the one
    // currently selected, so a press meant for another object nearby does not start this action.
    if (!currentActionSystemObject || !usingDevicesManager ||
        !usingDevicesManager->existInDeviceList(currentActionSystemObject) ||
        !usingDevicesManager->isCurrentDeviceToUseFound(currentActionSystemObject)) {
        debug("object not found or is not the current one to use in the using devices system");
        return;
    }
    playCurrentAnimation();
}

void playerActionSystem::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() {
    if (currentActionSystemObject) playCurrentAnimation();
}

void playerActionSystem::forcePlayCurrentAnimation(int index) {
    currentActionInfoIndex = index;
    // Setting the flag lets the request through during a running action and makes
    // playCurrentAnimation take the record from the index. The other conditions still hold:
    // without an offer, or when canPlayAnimation fails, nothing starts.
    waitingForNextPlayerInput = true;
    playCurrentAnimation();
}

// Both the first step of an action and the steps chained by checkEndOfStep start through here.
void playerActionSystem::playAnimation() {
    const actionInfo* step = currentActionInfo();
    if (!step) return;
    actionSystem& action = *currentActionSystem;
    const bool firstPerson = mainCameraControllerManager && mainCameraControllerManager->isFirstPersonActive();
    // The refusal comes before any state is changed, so the offer stands and can be started once
    // the view has changed.
    if (firstPerson && !action.actionsCanBeUsedOnFirstPerson && !action.changeCameraViewToThirdPersonOnAction &&
        !changeCameraViewToThirdPersonOnActionOnAnyAction) {
        debug(
            "The action system is only used on third person for now. In the next update, the actions will be done "
            "in first person as well");
        return;
    }
    // Has to be read before the next lines make the character stand up, or a crouching character
    // would be remembered as standing.
    if (step->setPreviousCrouchStateOnActionEnd) playerCrouchingPreviously = mainPlayerController->isCrouching();
    if (step->getUpIfPlayerCrouching && mainPlayerController->isCrouching())
        mainPlayerController->setCrouchState(false);
    action.checkSendCurrentPlayerOnEvent(character());

    navmeshUsedOnAction = false;
    // A walk target that belongs to the beginning starts the walk in place of the animation. One
    // marked for the end is left to checkEndOfStep, which starts that walk when the step's time is
    // up.
    if (step->usePlayerWalkTarget && !step->useWalkAtTheEndOfAction)
        setPlayerWalkState(false);
    else
        activateAnimation();

    if (usedByAI() && usingAINavmesh && step->pauseAIOnActionStart) mainAINavMesh->pauseAI(true);
    action.checkEventOnStartAction();
}

void playerActionSystem::activateAnimation() {
    playingAnimation = false;
    restart(animationCoroutine, activateAnimationCoroutine());
    pausePlayer();
    // checkEndOfStep returns early while this is set. Left over from the previous step, it would
    // keep the next step of a chain from ever timing out.
    currentAnimationChecked = false;
    waitingForNextPlayerInput = false;
    if (const actionInfo* step = currentActionInfo(); step && step->useMovingPlayerToPositionTarget)
        movePlayerToPositionTarget(step->matchTargetTransform);
}

// The start of a step: face, take the place, wait, drive the animator.

Routine playerActionSystem::activateAnimationCoroutine() {
    // The order is turn, placement, push, delay, transition wait and only then the animator. After
    // its waits the coroutine fetches the step again and ends if there is none, because the action
    // can be reset while it sleeps.
    actionInfo* step = currentActionInfo();
    if (!step) co_return;
    const Ref<actionSystem> action = currentActionSystem;

    if (step->setPlayerFacingDirection) {
        if (step->adjustRotationAtOnce && step->playerFacingDirectionTransform) {
            playerTransform->setRotation(step->playerFacingDirectionTransform->rotation());
        } else if (!step->adjustRotationAtOnce) {
            // Besides marking the turn, this lets stopAllActions do its work during it even when
            // no action counts as active.
            rotatingTowardFacingDirection = true;
            // Remembered before the mode is switched off, and given back after the turn unless
            // pauseStrafeState keeps it off.
            strafeBeforeFacing = mainPlayerController->isStrafeModeActive();
            mainPlayerController->activateOrDeactivateStrafeMode(false);
            const Ref<Transform> target = step->playerFacingDirectionTransform;
            if (target) {
                // Moves the facing transform itself onto the character and aims it at the given
                // point, so that its forward becomes the direction from the character to that
                // point.
                if (step->adjustFacingDirectionBasedOnPlayerPosition && step->facingDirectionPositionTransform) {
                    target->setPosition(playerTransform->position());
                    target->lookAt(step->facingDirectionPositionTransform->position(), playerTransform->up());
                }
                for (int frame = 0;; ++frame) {
                    // One pass takes one frame. The cap ends a turn that never brings the
                    // character within minRotationAngle, for instance because something keeps it
                    // from turning.
                    if (frame >= maxFacingFrames) {
                        debug("too much loops, ending rotation");
                        break;
                    }
                    const float angle =
                        signedAngle(playerTransform->forward(), target->forward(), playerTransform->up());
                    float turn = 0;
                    // Within minRotationAngle the turn stays 0, which ends the loop. Beyond it the
                    // angle in radians is clamped: with limits of 0.3 and 1, 90 degrees gives 1.57
                    // and is cut to 1, while -10 degrees gives -0.17 and is raised to -0.3, so the
                    // last stretch does not slow to a crawl.
                    if (std::abs(angle) > step->minRotationAngle) {
                        turn = std::clamp(angle * degreesToRadians, -step->maxRotationAmount, step->maxRotationAmount);
                        if (std::abs(turn) < step->minRotationAmount)
                            turn = std::copysign(step->minRotationAmount, turn);
                    }
                    if (turn == 0) break;
                    mainPlayerController->setOverrideTurnAmount(turn, true);
                    co_await nextFrame();
                    step = currentActionInfo();
                    if (!step) co_return;
                }
                // The override is switched off however the loop ended, by reaching the angle or by
                // the frame cap; otherwise the last turn amount would stay in force.
                mainPlayerController->setOverrideTurnAmount(0, false);
                if (!step->pauseStrafeState) mainPlayerController->activateOrDeactivateStrafeMode(strafeBeforeFacing);
            }
            rotatingTowardFacingDirection = false;
        }
    }

    if (step->usePositionToAdjustPlayer && step->positionToAdjustPlayer) {
        const Ref<Transform> target = step->positionToAdjustPlayer;
        if (step->useRaycastToAdjustPositionToAdjustPlayer) probeGround(target, positionReachedDistance);
        const Vec3 from = playerTransform->position();
        // The time follows from distance and speed: 3 metres at a speed of 2 take 1.5 seconds. A
        // speed of 0 gives a duration of 0, and t then becomes 1 on the first pass, which places
        // the character at once.
        const float duration = step->adjustPlayerPositionSpeed > 0
                                   ? distance(from, target->position()) / step->adjustPlayerPositionSpeed
                                   : 0;
        const float started = Time::now();
        float t = 0;
        while (true) {
            t += duration > 0 ? Time::delta() / duration : 1;
            playerTransform->setPosition(slerp(playerTransform->position(), target->position(), t));
            playerTransform->setRotation(slerp(playerTransform->rotation(), target->rotation(), t));
            // The body gets the same position as the transform, so that physics does not go on
            // from the old place.
            if (mainRigidbody) mainRigidbody->setPosition(playerTransform->position());
            const bool reached = angle(playerTransform->rotation(), target->rotation()) < rotationReachedDegrees &&
                                 distance(playerTransform->position(), target->position()) < positionReachedDistance;
            // The time limit ends the loop when the target is not reached, for instance because it
            // moves: a move meant to take 1.5 seconds is given up after 1.8, and the step goes on
            // from wherever the character stands.
            if (reached || Time::now() - started > duration + 0.3f) break;
            co_await nextFrame();
            step = currentActionInfo();
            if (!step) co_return;
        }
    }

    // Started ahead of the delay, so the push already runs while the delay is waited out.
    if (step->movePlayerOnDirection) restart(pushCoroutine, movePlayerOnDirectionRoutine());

    // Keeps checkEndOfStep from timing the step during the waits below. lastTimeAnimationPlayed
    // still belongs to the previous step there, and measuring against it could end this one before
    // it has begun.
    startAction = false;
    if (step->delayToPlayAnimation > 0) {
        co_await seconds(step->delayToPlayAnimation);
        step = currentActionInfo();
        if (!step) co_return;
    }

    if (!step->ignoreAnimationTransitionCheck) {
        // Waits at least one frame, then for as long as the layer is in transition.
        // maxTransitionWait bounds the wait, so a transition that never settles delays the step by
        // about 5 seconds and does not block it.
        const float waitStarted = Time::now();
        do {
            co_await nextFrame();
        } while (animator && animator->isInTransition(actionsLayerIndex) &&
                 Time::now() - waitStarted < maxTransitionWait);
        step = currentActionInfo();
        if (!step) co_return;
    }

    // Started after the waits, so the delays of the events count from the animation and not from
    // the request.
    restart(eventInfoListCoroutine, checkEventInfoList());
    checkSetObjectParent();
    // The clock and startAction belong together: checkEndOfStep begins to measure as soon as
    // startAction is set and takes this time as its origin.
    lastTimeAnimationPlayed = Time::now();
    startAction = true;
    checkSetActionState();
    if (step->useRaycastToAdjustMatchTransform && step->matchTargetTransform)
        probeGround(step->matchTargetTransform, 0.05f);
    if (step->disableAnyStateConfiguredWithExitTime) restart(exitTimeCoroutine, disableHasExitTimePulse());
    // A step without an id writes 0, which removes an id that the step before it may have left.
    animator->setInt(actionIDAnimatorID, step->useActionID ? step->actionID : 0);
    // An upper body action leaves the regular active flag as it was, unless
    // disableRegularActionActiveState asks for it to be cleared.
    if (action->animationUsedOnUpperBody) {
        animator->setBool(actionActiveUpperBodyAnimatorID, true);
        if (action->disableRegularActionActiveState) animator->setBool(actionActiveAnimatorID, false);
    } else {
        animator->setBool(actionActiveAnimatorID, true);
    }
    if (step->useActionName) {
        if (showDebugPrintCustomActionActivated) Log::debug("{}", step->actionName);
        if (step->useCrossFadeAnimation)
            animator->crossFade(step->actionName, crossFadeSeconds, actionsLayerIndex);
        else
            animator->play(step->actionName, actionsLayerIndex);
    }
    playingAnimation = true;
    if (step->useMovementInput) actionMovementInputActive = true;
}

Routine playerActionSystem::disableHasExitTimePulse() {
    animator->setBool(disableHasExitTimeAnimatorID, true);
    co_await seconds(exitTimePulseSeconds);
    animator->setBool(disableHasExitTimeAnimatorID, false);
}

void playerActionSystem::probeGround(Ref<Transform> target, float heightAbove) {
    const actionInfo* step = currentActionInfo();
    if (!step || !target) return;
    // The ray starts 1 above the target and is 2 long, so it finds ground from 1 above to 1 below
    // it, measured along the character's own up axis. A hit moves the target itself: ground at a
    // height of 0.4 with a heightAbove of 0.05 puts it at 0.45. Without a hit the target stays
    // where it is.
    const Vec3 up = playerTransform->up();
    if (const auto hit = Physics::castRay(target->position() + up, -up, 2, step->layerForRaycast))
        target->setPosition(hit->point + up * heightAbove);
}

// Timed events and named action states.

Routine playerActionSystem::checkEventInfoList() {
    actionInfo* step = currentActionInfo();
    if (!step || !step->useEventInfoList) co_return;
    // The view is fixed when the step begins, so a change of camera halfway does not switch to the
    // other list. checkIfEventOnStopAction reads the same flag to pick its list.
    eventInfoListActivatedOnFirstPerson = actionActivatedOnFirstPerson;
    // Action and record are captured, so this routine keeps serving its own step even after the
    // current action changes. It therefore has to be stopped explicitly when that is not wanted.
    const Ref<actionSystem> action = currentActionSystem;
    const int record = currentActionInfoRecord;
    auto events = [&]() -> List<eventInfo>* {
        if (!action || record >= action->actionInfoList.count()) return nullptr;
        actionInfo& owner = action->actionInfoList[record];
        return eventInfoListActivatedOnFirstPerson ? &owner.firstPersonEventInfoList : &owner.eventInfoList;
    };
    // The marks live in the action's list and survive from an earlier run. Without this reset, a
    // second run of the step would find its events already fired in the parallel mode at the end.
    for (eventInfo& entry : *events()) entry.eventTriggered = false;

    // A call may add to the list and so move its entries: the entry is looked up again by its index after each.
    auto entryAt = [&](int index) -> eventInfo* {
        List<eventInfo>* list = events();
        return list && list->hasIndex(index) ? &(*list)[index] : nullptr;
    };
    auto fire = [&, this](int index) {
        eventInfo* entry = entryAt(index);
        // Marked before the call, since the entry may have moved or be gone once the call returns.
        entry->eventTriggered = true;
        entry->eventToUse();
        entry = entryAt(index);
        if (entry && entry->useRemoteEvent && mainRemoteEventSystem)
            mainRemoteEventSystem->callRemoteEvent(entry->remoteEventName);
        entry = entryAt(index);
        if (entry) fireIf(entry->sendCurrentPlayerOnEvent, entry->eventToSendCurrentPlayer, character());
    };

    // Here each delay counts from the entry before it: delays of 1, 2 and 0.5 fire at 1, 3 and 3.5
    // seconds, in list order.
    if (step->useAccumulativeDelay) {
        for (int index = 0;; ++index) {
            List<eventInfo>* list = events();
            if (!list || index >= list->count()) co_return;
            co_await seconds((*list)[index].delayToActivate);
            // Events and other code may have changed the list during the wait, so both the list
            // and the index are tested again before firing.
            list = events();
            if (!list || index >= list->count()) co_return;
            fire(index);
        }
    }
    // Here the delays share one starting point: 1, 2 and 0.5 fire at about 1, 2 and 0.5 seconds,
    // whatever their order in the list.
    const float started = Time::now();
    while (true) {
        List<eventInfo>* list = events();
        if (!list) co_return;
        bool allFired = true;
        for (int index = 0; index < list->count(); ++index) {
            eventInfo& entry = (*list)[index];
            if (entry.eventTriggered) continue;
            if (Time::now() - started >= entry.delayToActivate) {
                fire(index);
                list = events();
                if (!list) co_return;
            } else {
                allFired = false;
            }
        }
        if (allFired) co_return;
        co_await nextFrame();
    }
}

void playerActionSystem::checkSetActionState() {
    const actionInfo* step = currentActionInfo();
    if (!step || !step->setActionState) return;
    // The search does not stop at the first match, so states that share the name all get their
    // event.
    for (actionStateInfo& state : actionStateInfoList) {
        if (state.Name != step->actionStateName) continue;
        if (step->actionStateToConfigure)
            state.eventToActivateState();
        else
            state.eventToDeactivateState();
    }
}

// Movement input of an action.

void playerActionSystem::readMovementInput() {
    if (!playerInput) return;
    axisValues = playerInput->getPlayerMovementAxis();
    rawAxisValues = playerInput->getPlayerRawMovementAxis();
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    // The cast cuts off the fraction, so a raw value of 0.7 counts as 0 and only a full deflection
    // gives 1 or -1.
    rawHorizontalInput = static_cast<int>(rawAxisValues.x);
    rawVerticalInput = static_cast<int>(rawAxisValues.y);
    // The last direction changes only while there is raw input, so it survives the release of the
    // stick: an input of -0.5 stores -1, and the return to 0 leaves it there.
    if (rawHorizontalInput != 0) lastHorizontalDirection = horizontalInput < -0.01f ? -1 : 1;
    if (rawVerticalInput != 0) lastVerticalDirection = verticalInput < -0.01f ? -1 : 1;
    writeMovementParameters();
}

void playerActionSystem::writeMovementParameters() {
    // While a custom action category is set, the input is still read into the fields but does not
    // reach the animator.
    if (currentCustomActionCategoryID != 0 || !animator) return;
    // The damping uses the length of a physics step because the regular reading of input happens
    // in onPhysicsStep.
    const float step = Time::physicsStep();
    animator->setFloat(horizontalAnimatorID, horizontalInput, inputLerpSpeed, step);
    animator->setFloat(verticalAnimatorID, verticalInput, inputLerpSpeed, step);
    animator->setInt(lastHorizontalDirectionAnimatorID, lastHorizontalDirection);
    animator->setInt(lastVerticalDirectionAnimatorID, lastVerticalDirection);
    animator->setInt(rawHorizontalAnimatorID, rawHorizontalInput);
    animator->setInt(rawVerticalAnimatorID, rawVerticalInput);
}

void playerActionSystem::updateLastDirectionValues() {
    animator->setInt(lastHorizontalDirectionAnimatorID, lastHorizontalDirection);
    animator->setInt(lastVerticalDirectionAnimatorID, lastVerticalDirection);
}

void playerActionSystem::setNewActionIDExternally(int newID) {
    // The value is not protected: the next step to start writes its own id over it, and
    // checkEndOfStep sets it to 0 when a step that uses an id meets its reset conditions.
    animator->setInt(actionIDAnimatorID, newID);
}

void playerActionSystem::inputCheckIfResumePlayerOnJump() {
    const actionInfo* step = currentActionInfo();
    if (!actionFound || !actionActive || !step || !step->jumpCanResumePlayer) return;
    // The action is stopped before the jump, so that the character has been resumed by the time
    // the controller is asked to jump.
    stopAllActions();
    mainPlayerController->activateJump();
}

void playerActionSystem::checkChangeOfView(bool isFirstPerson) {
    if (!isFirstPerson) mainPlayerController->resetAnimator();
}

// Each physics step: the first offer, deferred starts, falls, first-person timing and the movement input.

void playerActionSystem::onPhysicsStep() {
    // The initial action is offered once, on the first physics step. A custom action name takes
    // precedence, and the actionSystem reference is then not looked at.
    if (!initialStateChecked) {
        initialStateChecked = true;
        if (setInitialActionSystem) {
            if (useInitialCustomActionName) {
                activateCustomAction(initialCustomActionName);
            } else if (initialActionSystemToSet) {
                if (!initialActionSystemToSet->disableIgnorePlayerListChange)
                    initialActionSystemToSet->setIgnorePlayerListValue(true);
                initialActionSystemToSet->setPlayerActionActive(character());
            }
        }
    }

    if (actionFound) {
        if (actionMovementInputActive) readMovementInput();
        const actionInfo* step = currentActionInfo();
        if (!actionActive && checkConditionsActive && step) {
            // A deferred start that does not need movement happens on the first physics step that
            // gets here. One that does waits until the controller reports movement for the
            // threshold of 0.4.
            if (!step->playerMovingToStartAction || mainPlayerController->isPlayerMoving(movingToStartThreshold)) {
                checkConditionsActive = false;
                playAnimation();
            }
        }
        // Fetched again because playAnimation above calls events, which can change the action or
        // its list.
        step = currentActionInfo();
        if (actionActive && step && step->stopActionIfPlayerIsOnAir) {
            playerOnGround = onGround();
            // The time is renewed on each grounded step, so the delay counts from the last
            // contact. With a delay of 0.5, a hop of 0.3 seconds leaves the action running and a
            // longer fall stops it once 0.5 seconds have passed.
            if (playerOnGround) lastTimePlayerOnGround = Time::now();
            if (!playerOnGround && Time::now() > lastTimePlayerOnGround + step->delayToStopActionIfPlayerIsOnAir)
                stopAllActions();
        }
        // First-person actions are timed here and the others in updateAnimationMove. The two
        // conditions have to stay opposite, or a step would be timed twice or not at all.
        if (actionActive && actionActivatedOnFirstPerson) checkEndOfStep();
    }
    if (readInputValuesForActionSystemActiveState) readMovementInput();
}

// Timing and chaining, from the controller's animation-move pass.

void playerActionSystem::updateAnimationMove() {
    if (!actionActive || actionActivatedOnFirstPerson) return;
    checkEndOfStep();
}

void playerActionSystem::checkEndOfStep() {
    // Works in two parts: the id and the placement of the character are handled on each pass,
    // while the clock further down counts only once the coroutine has set startAction.
    actionInfo* step = currentActionInfo();
    if (!actionActive || !step) return;

    // The id is set back to 0 either shortly after the start, when the step asks for that, or as
    // soon as the animator has reached the named state. Left in place, it could send the animator
    // into that state again.
    if (step->useActionID) {
        if (step->removeActionIDValueImmediately && startAction &&
            Time::now() > lastTimeAnimationPlayed + actionIDHoldSeconds)
            animator->setInt(actionIDAnimatorID, 0);
        if (!step->actionName.empty() && animator->currentState(actionsLayerIndex).is(step->actionName))
            animator->setInt(actionIDAnimatorID, 0);
    }

    const float fixedStep = Time::physicsStep();
    // A step that uses movement has only its rotation guided here, so its position remains with
    // the movement itself. Otherwise the character follows the animator's root, except while a
    // slide to a target is moving it.
    if (step->actionUsesMovement) {
        if (step->adjustRotationDuringMovement && step->playerTargetTransform)
            playerTransform->setRotation(lerp(playerTransform->rotation(), step->playerTargetTransform->rotation(),
                                              step->matchPlayerRotationSpeed * fixedStep));
    } else if (playingAnimation && !movingPlayerToPositionTargetActive && step->adjustPlayerPositionRotationDuring) {
        if (step->matchTargetTransform) matchTarget();
        // With a rotation weight of 0 the target match leaves the rotation alone, so it is set
        // here, either easing toward the target or from the root. The easing covers a share of
        // what remains: a speed of 5 with a physics step of 0.02 turns a tenth of the remaining
        // angle per pass.
        if (step->matchTargetRotationWeightMask == 0) {
            if (step->matchPlayerRotation && step->playerTargetTransform)
                playerTransform->setRotation(lerp(playerTransform->rotation(), step->playerTargetTransform->rotation(),
                                                  step->matchPlayerRotationSpeed * fixedStep));
            else
                playerTransform->setRotation(animator->rootRotation());
        }
        if (!actionActivatedOnFirstPerson) {
            playerTransform->setPosition(animator->rootPosition());
            if (mainRigidbody) mainRigidbody->setPosition(animator->rootPosition());
        }
    }

    if (!startAction || currentAnimationChecked) return;
    float duration = actionActivatedOnFirstPerson ? step->actionDurationOnFirstPerson : step->animationDuration;
    // animationSpeed has to be above 0. A duration of 3 at a speed of 1.5 lasts 2 seconds, and an
    // animator slowed to 0.5 stretches that to 4. An animator faster than 1 does not shorten it.
    duration /= step->animationSpeed;
    const float animatorSpeed = animator->speed;
    if (animatorSpeed > 0 && animatorSpeed < 1) duration /= animatorSpeed;
    // A stopped animator stops the step's clock too.
    if (animatorSpeed <= 0) lastTimeAnimationPlayed += Time::delta();
    // The delay was waited before the step began and is counted once more here, as the content's timings expect.
    const float end = lastTimeAnimationPlayed + duration + step->delayToPlayAnimation;
    if (Time::now() <= end) return;
    debug(fmt::format("Animation duration {}", Time::now() - end));

    // Set before the branches below, so that a step that stays in its state or waits for a button
    // is not ended again on the next pass.
    currentAnimationChecked = true;
    startAction = false;
    // Resuming takes precedence over chaining: once this is set, the flags that advance the index
    // or wait for a button are not looked at.
    if (step->resumePlayerAfterAction) {
        if (step->usePlayerWalkTarget && step->useWalkAtTheEndOfAction) {
            setPlayerWalkState(true);
            return;
        }
        finishAction(step->resetActionIndexAfterComplete);
        return;
    }
    if (step->increaseActionIndexAfterComplete) {
        // Past the last step there is nothing to chain to: the action ends as if its step resumed the character.
        if (currentActionInfoIndex + 1 >= currentActionSystem->actionInfoList.count()) {
            finishAction(step->resetActionIndexAfterComplete);
            return;
        }
        ++currentActionInfoIndex;
    }
    // The index may have moved on but the record has not; playCurrentAnimation takes the new
    // record when the next request arrives.
    if (step->waitForNextPlayerInteractionButtonPress) {
        waitingForNextPlayerInput = true;
        return;
    }
    if (step->stayInState) return;
    // If the index was not advanced, this takes the same record again and the step repeats.
    takeCurrentRecord();
    playAnimation();
}

void playerActionSystem::finishAction(bool resetIndex) {
    // Both are kept before resumePlayer, which can start a waiting action and overwrite them. The
    // end rules come last because they may destroy the action, whose index still has to be reset.
    const Ref<actionSystem> ended = currentActionSystem;
    const int endedRecord = currentActionInfoRecord;
    resumePlayer();
    if (resetIndex && ended) {
        ended->resetCurrentActionInfoIndex();
        if (currentActionSystem == ended) {
            currentActionInfoIndex = 0;
            takeCurrentRecord();
        }
    }
    applyEndRules(ended, endedRecord);
}

void playerActionSystem::forgetCurrentAction(const Ref<actionSystem>& ended) {
    if (!actionActive) actionFound = false;
    // The resume may already have started an action that waited for it; that one stays.
    if (currentActionSystem != ended) return;
    currentActionSystem = nullptr;
    currentActionInfoRecord = -1;
}

void playerActionSystem::applyEndRules(const Ref<actionSystem>& action, int record) {
    if (!action || record < 0 || record >= action->actionInfoList.count()) return;
    // Both flags are copied first, since destroyAction can take the list they live in with it.
    const bool destroyOnEnd = action->actionInfoList[record].destroyActionOnEnd;
    const bool removeOnEnd = action->actionInfoList[record].removeActionOnEnd;
    // Has to be read before forgetCurrentAction clears the current action.
    const bool stillCurrent = currentActionSystem == action;
    if (destroyOnEnd) {
        action->destroyAction();
        forgetCurrentAction(action);
    }
    // What follows an action, be it the custom action or a stored one, is started only for steps
    // with removeActionOnEnd.
    if (!removeOnEnd) return;
    action->removePlayerFromList(character());
    forgetCurrentAction(action);
    // If another action has taken over by now, the running start coroutine belongs to that one and
    // has to go on.
    if (stillCurrent) stopActivateAnimationCoroutine();
    // A configured follow-up goes first, and the stored list is then not consulted.
    if (action->activateCustomActionAfterActionComplete) {
        activateCustomAction(action->customActionToActiveAfterActionComplete);
        return;
    }
    purgeStoredList();
    if (actionSystemListStoredToPlay.empty()) return;
    const Ref<actionSystem> stored = actionSystemListStoredToPlay[0];
    if (!stored->addActionToListStoredToPlay) return;
    // The automatic case starts the stored action by the name of its first step. Otherwise it is
    // offered like any new one, so it can still wait for a button or fail its conditions.
    if (stored->playActionAutomaticallyIfStoredAtEnd && !stored->actionInfoList.empty())
        activateCustomAction(stored->actionInfoList[0].Name);
    else
        setPlayerActionActive(stored);
}

void playerActionSystem::matchTarget() {
    const actionInfo* step = currentActionInfo();
    // A match already under way is not requested again on each pass. During a transition the
    // current state may still be the one being left, whose time would say nothing about this step.
    if (animator->isMatchingTarget() || animator->isInTransition(actionsLayerIndex)) return;
    const float normalized = animator->currentState(actionsLayerIndex).normalizedTime;
    // The normalized time counts whole loops too, so only the fraction is kept: 2.25 becomes 0.25.
    const float t = std::clamp(normalized - std::floor(normalized), 0.0f, 1.0f);
    // Past the end of the window there is nothing left to match: with a matchEndValue of 0.6, a
    // request at 0.7 is dropped.
    if (step->matchEndValue < t) return;
    TargetMatch match;
    match.position = step->matchTargetTransform->position();
    match.rotation = step->matchTargetTransform->rotation();
    match.part = step->mainAvatarTarget;
    match.positionWeights = step->matchTargetPositionWeightMask;
    match.rotationWeight = step->matchTargetRotationWeightMask;
    match.start = step->matchStartValue;
    match.end = step->matchEndValue;
    match.layer = actionsLayerIndex;
    animator->matchTarget(match);
}

// Stopping.

void playerActionSystem::stopAllActions() {
    // A walk or a facing turn can also be stopped while no action counts as active. With none of
    // the three there is nothing to undo.
    if (!actionActive && !walkingToDirectionActive && !rotatingTowardFacingDirection) return;
    actionSystemListStoredToPlay.clear();
    stopCheckEventInfoListCoroutine();
    // Kept before the resume, which can put a waiting action in their place; the stop events and
    // end rules below have to reach the stopped one.
    const Ref<actionSystem> stopped = currentActionSystem;
    const int stoppedRecord = currentActionInfoRecord;
    const bool custom = customActionActive;
    if (custom) stopCustomAction(currentCustomActionName);
    // A custom action that its name no longer stops (disabled since, or its camera or aim condition no longer holds)
    // is stopped as any other, so that the character is never left paused.
    if (!custom || (actionActive && currentActionSystem == stopped)) {
        resumePlayer();
        // The stop events come before the end rules, since those may destroy the action whose
        // events are to be called.
        checkIfEventOnStopAction(stopped, stoppedRecord);
        applyEndRules(stopped, stoppedRecord);
    }
    stopSetObjectParentCoroutine();
    // An action that waited for this one may have started at the resume: its start goes on.
    if (!actionActive || currentActionSystem == stopped) stopActivateAnimationCoroutine();
    stopSetPlayerWalkStateCoroutine();
    walkingToDirectionActive = false;
    rotatingTowardFacingDirection = false;
    stopMovePlayerOnDirectionCoroutine();
}

void playerActionSystem::checkIfEventOnStopAction(const Ref<actionSystem>& stopped, int record) {
    // The stopped step's events, also when the resume before has already offered the action that waited for it.
    if (!stopped || record < 0 || record >= stopped->actionInfoList.count()) return;
    const actionInfo& step = stopped->actionInfoList[record];
    const bool resumeAI = step.resumeAIOnActionEnd;  // before the event, which may change the list
    fireIf(step.useEventIfActionStopped, step.eventIfActionStopped);
    if (resumeAI && usingAINavmesh) mainAINavMesh->pauseAI(false);
    // The lists are called where they live, since a copy of a list has none of the listeners added in code, and
    // looked up again after each call, which may change them or destroy the action.
    const bool firstPerson = eventInfoListActivatedOnFirstPerson;
    const auto entryAt = [&](int index) -> const eventInfo* {
        if (!stopped || record >= stopped->actionInfoList.count()) return nullptr;
        const actionInfo& owner = stopped->actionInfoList[record];
        const List<eventInfo>& events = firstPerson ? owner.firstPersonEventInfoList : owner.eventInfoList;
        return events.hasIndex(index) ? &events[index] : nullptr;
    };
    for (int index = 0; entryAt(index); ++index) {
        // eventTriggered is not consulted, so an entry with this flag is called on a stop even if
        // it has already fired during the step.
        if (!entryAt(index)->callThisEventIfActionStopped) continue;
        entryAt(index)->eventToUse();
        if (const eventInfo* entry = entryAt(index); entry && entry->useRemoteEvent && mainRemoteEventSystem)
            mainRemoteEventSystem->callRemoteEvent(entry->remoteEventName);
        if (const eventInfo* entry = entryAt(index))
            fireIf(entry->sendCurrentPlayerOnEvent, entry->eventToSendCurrentPlayer, character());
    }
    eventInfoListActivatedOnFirstPerson = false;
}

void playerActionSystem::resetAllActionStates() {
    // Clears fields only: nothing is resumed, no event is called and no coroutine is stopped,
    // which is the work of stopAllActions. A start coroutine still waiting ends by itself when it
    // finds no current step, but checkEventInfoList holds its own action and goes on.
    actionFound = actionActive = false;
    currentActionCategoryActive.clear();
    waitingForNextPlayerInput = actionMovementInputActive = playingAnimation = false;
    pausePlayerActivated = currentAnimationChecked = startAction = false;
    carryingWeaponsPreviously = aimingWeaponsPrevously = usingPowersPreviosly = false;
    previousCameraStateName.clear();
    customActionActive = false;
    removeActionFoundWaitingToPlayerResume();
    currentActionSystem = nullptr;
    currentActionInfoRecord = -1;
    currentActionName.clear();
    currentActionSystemTransform = nullptr;
    currentActionSystemObject = nullptr;
    dropGrabbedObjectsOnActionActivatedPreviously = false;
}

void playerActionSystem::stopActivateAnimationCoroutine() {
    animationCoroutine.stop();
    // The coroutine clears this only after finishing its turn. Stopped midway it never gets there,
    // so the flag has to be cleared here.
    rotatingTowardFacingDirection = false;
}

void playerActionSystem::stopCheckEventInfoListCoroutine() {
    eventInfoListCoroutine.stop();
}

void playerActionSystem::stopSetObjectParentCoroutine() {
    parentCoroutine.stop();
}

void playerActionSystem::stopSetPlayerWalkStateCoroutine() {
    walkCoroutine.stop();
    walkingToDirectionActive = false;
}

void playerActionSystem::stopMovePlayerOnDirectionCoroutine() {
    pushCoroutine.stop();
    movePlayerOnDirectionActive = false;
}

void playerActionSystem::stopMovePlayerToPositionTargetCoroutine() {
    slideCoroutine.stop();
    // checkEndOfStep does not place the character while this is set, so leaving it on after the
    // slide has stopped would keep the animation from moving the character.
    movingPlayerToPositionTargetActive = false;
}

}  // namespace Velmora
