// What an action switches off on the character while it plays and gives back at its end, and the routines that bring
// the character to where the action needs it.

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/health.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/handsOnSurfaceIKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// The margin keeps the override from running out before the step itself has ended.
constexpr float onGroundOverrideMargin = 0.5f;  ///< Seconds beyond the step that the on-ground value stays overridden.
// Measured from lastTimeWeaponsKept, which pauseOnFirstCall sets.
constexpr float weaponKeepInterval = 0.3f;  ///< Seconds within which a second keep of the weapons is skipped.
// The walk ends on the first frame in which the navigation is not following a target, so it needs
// time to start following before it is asked.
constexpr float walkFirstWait = 0.6f;  ///< Seconds before the walk first measures its distance.
constexpr float obstacleDetectionDistance = 2;  ///< Metres from the target within which obstacle detection goes off.
// Metres from the target at which the navigation of an AI may count the walk as done; the player's
// value below asks for a closer stop.
constexpr float AIWalkMinDistance = 0.22f;
constexpr float playerWalkMinDistance = 0.09f;
constexpr float pushWallMargin = 0.6f;  ///< Metres kept from what the push ray hits.
// Shared by the push, in world space, and by the object moved into a bone, in the local space of
// its new parent.
constexpr float reachedDistance = 0.01f;
// Looser than reachedDistance, so a slide after a moving target can still end by distance.
constexpr float slideReachedDistance = 0.07f;
constexpr float reachedDegrees = 0.2f;
constexpr float headBobPauseAfterAction = 0.5f;  ///< Seconds that the head bob stays still after an action.

// Null when the character has no components manager, as with cameraOf below, so the callers test
// the result before using it.
Ref<health> healthOf(const SceneObject& character) {
    const Ref<playerComponentsManager> hub = character.getComponent<playerComponentsManager>();
    return hub ? hub->getHealth() : nullptr;
}

Ref<playerCamera> cameraOf(const SceneObject& character) {
    const Ref<playerComponentsManager> hub = character.getComponent<playerComponentsManager>();
    return hub ? hub->getPlayerCamera() : nullptr;
}

}  // namespace

// Pause.

void playerActionSystem::pausePlayer() {
    // Runs for the steps of an action and may run again before resumePlayer. The switches here
    // follow the current step on each call. What has to be remembered about the character is saved
    // on the first call alone, since a later one would find the paused values and take them for
    // the original ones.
    actionInfo* step = currentActionInfo();
    if (!step) return;
    const actionSystem& action = *currentActionSystem;
    playerController& controller = *mainPlayerController;
    const Ref<SceneObject> self = character();
    const bool firstCall = !pausePlayerActivated;
    debug("Pause player " + controller.object().name());
    actionActive = true;

    if (step->keepMeleeWeaponGrabbed) VLM_Utils::keepMeleeWeaponGrabbed(self);
    if (step->dropGrabbedObjectsOnAction) {
        if (step->dropOnlyIfNotGrabbedPhysically)
            VLM_Utils::dropObjectIfNotGrabbedPhysically(self, step->dropIfGrabbedPhysicallyWithIK);
        else
            VLM_Utils::dropObject(self);
        VLM_Utils::checkIfKeepGrabbedObjectDuringAction(self, step->keepGrabbedObjectOnActionIfNotDropped, true);
        // Remembered beyond this step, because the step that ends the action may not have the drop
        // option and resumePlayer must still undo the keep state.
        if (firstCall) dropGrabbedObjectsOnActionActivatedPreviously = true;
    }

    eventOnStartAction();

    if (step->pauseHeadTrack) {
        if (headTrackManager) headTrackManager->setHeadTrackSmoothPauseState(true);
        controller.setHeadTrackCanBeUsedState(false);
    }

    if (step->actionUsesMovement) controller.setActionActiveWithMovementState(true);
    if (step->setNoFrictionOnCollider) {
        controller.setPhysicMaterialAssigmentPausedState(true);
        controller.setZeroFrictionMaterial();
    }
    if (step->forceRootMotionDuringAction) controller.setApplyRootMotionAlwaysActiveState(true);

    if (firstCall) {
        // Read once, before the camera may be switched below. Later steps would see the third
        // person view and lose the fact that the action began in first person.
        isFirstPersonActive = mainCameraControllerManager && mainCameraControllerManager->isFirstPersonActive();
        actionActivatedOnFirstPerson = firstPersonViewPreviouslyActive = false;
        if (action.actionsCanBeUsedOnFirstPerson && action.ignoreChangeToThirdPerson) {
            // An action that may play in first person leaves the view alone, and this flag then
            // selects actionDurationOnFirstPerson for the on-ground override.
            actionActivatedOnFirstPerson = isFirstPersonActive;
        } else if (isFirstPersonActive &&
                   (action.changeCameraViewToThirdPersonOnAction || changeCameraViewToThirdPersonOnActionOnAnyAction)) {
            if (const Ref<playerCamera> camera = cameraOf(*self)) {
                camera->changeCameraToThirdOrFirstView(false);
                // Set only if a camera was there to switch, so resumePlayer does not restore a
                // view that was never changed.
                firstPersonViewPreviouslyActive = true;
            }
        }
    }

    if (step->pausePlayerActionsInput) controller.setPlayerActionsInputEnabledState(false);
    if (const Ref<playerCamera> camera = cameraOf(*self)) {
        if (step->pausePlayerCameraActionsInput) camera->setCameraActionsInputEnabledState(false);
        if (step->pausePlayerCameraViewChange) camera->setPausePlayerCameraViewChangeState(true);
        if (step->pausePlayerCameraMouseWheel) camera->setMoveCameraPositionWithMouseWheelActiveState(false);
        if (step->pausePlayerCameraRotationInput) camera->changeCameraRotationState(false);
    }

    if (step->pausePlayerMovementInput) {
        // Movement is taken away in one of three ways: the whole script state goes off, it goes
        // off smoothly, or the character just cannot move, with its input values cleared on
        // request. resumePlayer uses the same resetPlayerMovementInput flag to choose the call
        // that gives it back.
        if (step->resetPlayerMovementInput) {
            controller.changeScriptState(false);
        } else {
            if (step->resetPlayerMovementInputSmoothly) {
                controller.smoothChangeScriptState(false);
            } else {
                controller.setCanMoveState(false);
                if (step->removePlayerMovementInputValues) controller.resetPlayerControllerInput();
            }
            controller.resetOtherInputFields();
        }
    }

    if (step->pauseInteractionButton && usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(false);

    if (step->actionCanHappenOnAir) controller.setActionCanHappenOnAirState(true);
    controller.setActionActiveState(true);

    if (step->disablePlayerGravity) {
        // The override has to last as long as the step really plays. A step of 1.8 seconds at
        // speed 1.5 plays for 1.2 seconds, and with the margin the value is held for 1.7.
        const float duration =
            actionActivatedOnFirstPerson ? step->actionDurationOnFirstPerson : step->animationDuration;
        controller.setPlayerOnGroundAnimatorStateOnOverrideOnGround(!step->disablePlayerOnGroundState);
        controller.overrideOnGroundAnimatorValue(duration / step->animationSpeed + onGroundOverrideMargin);
        controller.setGravityForcePuase(true);
        controller.setCheckOnGroungPausedState(true);
        // Gravity is off from here on, so a fall or jump already under way would otherwise carry
        // the character on through the step.
        controller.setPlayerVelocityToZero();
    }

    if (headBobManager && (step->pauseHeadBob || step->disableHeadBob)) {
        if (step->pauseHeadBob) headBobManager->stopAllHeadbobMovements();
        if (step->disableHeadBob) headBobManager->playOrPauseHeadBob(false);
        // Flags like this one, feetIKPaused and handsIKPaused outlast the step. The end of a chain
        // then gives back what any earlier step took, even if the last step does not have the
        // option.
        headBobWasPaused = true;
    }

    if (step->disablePlayerCollider) controller.setMainColliderTriggerState(true);
    if (step->disablePlayerColliderComponent) controller.setMainColliderState(false);

    if (step->ignoreCameraDirectionOnMovement) controller.setIgnoreCameraDirectionOnMovementState(true);
    if (step->ignoreCameraDirectionOnStrafeMovement) controller.setIgnoreCameraDirectionOnStrafeMovementState(true);

    if (step->disableIKOnFeet && IKFootManager) {
        IKFootManager->setIKFootPausedState(true);
        feetIKPaused = true;
    }
    if (step->disableIKOnHands && handsOnSurfaceIKManager) {
        handsOnSurfaceIKManager->setAdjustHandsPausedState(true);
        handsOnSurfaceIKManager->setSmoothBusyDisableActiveState(true);
        handsIKPaused = true;
    }

    // Comes after the view has been read, because it uses isFirstPersonActive, and it raises
    // pausePlayerActivated, which ends the first call.
    if (firstCall) pauseOnFirstCall(*step, action);

    // Assigned on each call and not just raised, so a later step can let other actions in again.
    // While it is true, activateCustomAction returns at its first test.
    activateCustomActionsPaused = step->pauseActivationOfOtherCustomActions;
}

// Saves what the character was doing and then switches it off. The rule throughout is to read
// before changing, since resumePlayer relies on these saved values.
void playerActionSystem::pauseOnFirstCall(actionInfo& step, const actionSystem& action) {
    playerController& controller = *mainPlayerController;
    const Ref<SceneObject> self = character();

    if (step.pauseStrafeState) {
        // An AI keeps this state in a different property from the player, and resumePlayer makes
        // the same distinction when it puts the value back.
        strafeModeActivePreviously =
            usedByAI() ? controller.isLookAlwaysInCameraDirectionActive() : controller.isStrafeModeActive();
        controller.activateOrDeactivateStrafeMode(false);
    }

    if (step.disableHUDOnAction && pauseManager) {
        pauseManager->ignoreChangeHUDElements = true;
        pauseManager->enableOrDisablePlayerHUD(false);
        pauseManager->enableOrDisableDynamicElementsOnScreen(false);
        hudDisabledDuringAction = true;
    }

    // Both states are read before anything below lowers the weapons, and they are read even when
    // the interval then skips the handling.
    if (weaponsManager) {
        carryingWeaponsPreviously = weaponsManager->isPlayerCarringWeapon();
        aimingWeaponsPrevously = weaponsManager->isAimingWeapons();
        // Zero stands for weapons not handled yet. After handling at 10.0 seconds, an action
        // starting at 10.2 skips this block and one starting at 10.4 runs it. The interval covers
        // the stopping of shots and aim as well as the keeping.
        if (carryingWeaponsPreviously &&
            (lastTimeWeaponsKept == 0 || Time::now() > lastTimeWeaponsKept + weaponKeepInterval)) {
            if (step.stopShootOnFireWeapons && weaponsManager->isCharacterShooting()) {
                weaponsManager->resetWeaponFiringAndAimingIfPlayerDisabled();
                weaponsManager->setHoldShootWeaponState(false);
            }
            if (step.stopAimOnFireWeapons && aimingWeaponsPrevously) weaponsManager->setAimWeaponState(false);
            if (step.keepWeaponsDuringAction) {
                debug("check to keep weapons");
                weaponsManager->checkIfDisableCurrentWeapon();
                weaponsManager->resetWeaponHandIKWeight();
            } else if (step.disableIKWeaponsDuringAction) {
                weaponsManager->enableOrDisableIKOnWeaponsDuringAction(false);
            }
            lastTimeWeaponsKept = Time::now();
        }
    }

    if (step.hideMeleWeaponMeshOnAction) {
        VLM_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, false);
        meleeWeaponMeshHidden = true;
    }

    // isFirstPersonActive still holds the view from before the action, so powers used in first
    // person are left alone even if the camera has just been switched to third person.
    if (powersManager && controller.aimingPowers && !isFirstPersonActive) {
        usingPowersPreviosly = true;
        powersManager->enableOrDisableIKOnPowersDuringAction(false);
        powerIKSwitchedOff = true;
    }

    // Saves the state of each input as it turns it off, so it belongs to the first call: a repeat
    // would save them all as off.
    checkIfPauseInputListDuringActionActive(true);

    if (step.useNewCameraStateOnActionStart && !step.newCameraStateNameOnActionStart.empty())
        if (const Ref<playerCamera> camera = cameraOf(*self)) {
            // The name must be read before the new state is set. An empty name tells resumePlayer
            // that there is no state to go back to.
            previousCameraStateName = step.setPreviousCameraStateOnActionEnd ? camera->getCurrentStateName() : "";
            camera->setCameraState(step.newCameraStateNameOnActionStart);
        }

    if (step.setInvincibilityStateActive || step.disableDamageReactionDuringAction) {
        if (const Ref<health> life = healthOf(*self)) {
            if (step.setInvincibilityStateActive) {
                life->setInvincibleStateDurationWithoutDisableDamageOverTime(step.invincibilityStateDuration);
                if (step.checkEventsOnTemporalInvincibilityActive)
                    life->setCheckEventsOnTemporalInvincibilityActiveState(true);
            }
            if (step.disableDamageReactionDuringAction) life->setDamageReactionPausedState(true);
        }
    }

    // From here on, further pausePlayer calls skip this routine until resumePlayer, or an action
    // that breaks in by force, clears the flag.
    pausePlayerActivated = true;
    controller.setAllowDownVelocityDuringActionState(step.allowDownVelocityDuringAction);
    if (action.setPlayerParentDuringActionActive) controller.setPlayerAndCameraParent(action.playerParentDuringAction);
    if (step.ignorePivotCameraCollision)
        if (const Ref<playerCamera> camera = cameraOf(*self)) {
            camera->setIgnorePivotCameraCollisionActiveState(true);
            pivotCameraCollisionIgnored = true;
        }
}

// Resume.

void playerActionSystem::resumePlayer() {
    // Gives back what pausePlayer took, raises the end events and then lets a waiting action
    // start. With no current step it does nothing. Two kinds of switch are treated differently:
    // some follow the options of the step that ended, others are reset whatever that step says,
    // because an earlier step may have set them.
    if (!currentActionInfo()) return;
    // A copy: the waiting offer below may replace the current step, and the end reads the one that ended.
    const actionInfo ended = *currentActionInfo();
    const actionInfo* step = &ended;
    // Held for the whole method, since the waiting action may replace currentActionSystem before
    // the last uses below.
    const Ref<actionSystem> action = currentActionSystem;
    playerController& controller = *mainPlayerController;
    const Ref<SceneObject> self = character();
    // Read once, so that all the branches below agree even if an end event changes the character's
    // health.
    const bool alive = !controller.isPlayerDead();
    debug("RESUMING");
    debug("resume player " + controller.object().name());
    // Lowered before the events, so a listener that asks finds no action active.
    actionActive = false;
    currentActionCategoryActive.clear();

    if (step->dropGrabbedObjectsOnAction) {
        VLM_Utils::checkIfKeepGrabbedObjectDuringAction(self, step->keepGrabbedObjectOnActionIfNotDropped, false);
    } else if (dropGrabbedObjectsOnActionActivatedPreviously) {
        debug("carrying weapon previously and it was set as kept, setting the state back to regular value");
        VLM_Utils::disableKeepGrabbedObjectStateAfterAction(self);
    }

    eventOnEndAction();

    // These four are reset without asking the step, as an earlier step of the chain may have been
    // the one to change them.
    if (headTrackManager) headTrackManager->setHeadTrackSmoothPauseState(false);
    controller.setActionActiveWithMovementState(false);
    controller.setHeadTrackCanBeUsedState(true);
    controller.setPhysicMaterialAssigmentPausedState(false);

    if (!step->ignoreSetLastTimeFallingOnActionEnd) controller.setLastTimeFalling();

    if (step->pausePlayerActionsInput) controller.setPlayerActionsInputEnabledState(true);
    const Ref<playerCamera> camera = cameraOf(*self);
    if (camera) {
        if (step->pausePlayerCameraActionsInput) camera->setCameraActionsInputEnabledState(true);
        if (step->pausePlayerCameraViewChange) camera->setPausePlayerCameraViewChangeState(false);
        if (step->pausePlayerCameraMouseWheel) camera->setOriginalMoveCameraPositionWithMouseWheelActiveState();
    }

    // A dead character gets neither movement nor camera rotation back, so the end of an action
    // cannot let the player steer a body.
    if (alive) {
        if (step->pausePlayerCameraRotationInput && camera) camera->changeCameraRotationState(true);
        if (step->pausePlayerMovementInput) {
            if (step->resetPlayerMovementInput)
                controller.changeScriptState(true);
            else
                controller.setCanMoveState(true);
        }
        if (step->enablePlayerCanMoveAfterAction) controller.setCanMoveState(true);
    }

    if (step->pauseInteractionButton && usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(true);

    // Reset in any case, so that no step of the chain can leave the character without gravity or
    // with a collider that is only a trigger.
    controller.setApplyRootMotionAlwaysActiveState(false);
    controller.setActionActiveState(false);
    controller.setActionCanHappenOnAirState(false);
    controller.setGravityForcePuase(false);
    controller.setCheckOnGroungPausedState(false);
    controller.setMainColliderTriggerState(false);
    if (step->disablePlayerColliderComponent && step->enablePlayerColliderComponentOnActionEnd)
        controller.setMainColliderState(true);
    if (step->reloadMainColliderOnCharacterOnActionEnd) controller.reactivateColliderIfPossible();

    // The animator has separate flags for the whole body and the upper body. An upper body action
    // lowers its own and touches the regular one only on request, since that flag may belong to
    // something else.
    animator->setInt(actionIDAnimatorID, 0);
    if (action->animationUsedOnUpperBody) {
        animator->setBool(actionActiveUpperBodyAnimatorID, false);
        if (action->disableRegularActionActiveStateOnEnd) animator->setBool(actionActiveAnimatorID, false);
    } else {
        animator->setBool(actionActiveAnimatorID, false);
    }

    if (headBobManager && headBobWasPaused) {
        // The delay keeps the head bob still for half a second more, so it does not start on the
        // very frame in which the action ends.
        headBobManager->pauseHeadBodWithDelay(headBobPauseAfterAction);
        headBobManager->playOrPauseHeadBob(true);
    }
    headBobWasPaused = false;

    controller.setIgnoreCameraDirectionOnMovementState(false);
    controller.setIgnoreCameraDirectionOnStrafeMovementState(false);
    currentAnimationChecked = waitingForNextPlayerInput = actionMovementInputActive = false;
    if (feetIKPaused && IKFootManager) IKFootManager->setIKFootPausedState(false);
    if (handsIKPaused && handsOnSurfaceIKManager) {
        handsOnSurfaceIKManager->setAdjustHandsPausedState(false);
        handsOnSurfaceIKManager->setSmoothBusyDisableActiveState(false);
    }
    feetIKPaused = handsIKPaused = false;
    if (pivotCameraCollisionIgnored && camera) camera->setIgnorePivotCameraCollisionActiveState(false);
    pivotCameraCollisionIgnored = false;

    // Lowered before the end event, so that its listeners already find the action finished.
    playingAnimation = startAction = false;
    action->checkEventOnEndAction();
    checkSetActionState();

    if (hudDisabledDuringAction) {
        if (pauseManager) {
            pauseManager->ignoreChangeHUDElements = false;
            pauseManager->enableOrDisablePlayerHUD(true);
            pauseManager->enableOrDisableDynamicElementsOnScreen(true);
        }
        hudDisabledDuringAction = false;
    }

    if (alive) {
        // When another custom action follows, the weapons, powers and melee mesh stay put away.
        // Their flags stay set too, so the resume that ends the follow-up can bring them back, and
        // the character does not draw in between.
        if (!action->activateCustomActionAfterActionComplete) {
            // A ragdoll has no control over its arms, so nothing is drawn; the flag is still
            // cleared below.
            if (carryingWeaponsPreviously && weaponsManager && !controller.isRagdollCurrentlyActive()) {
                if (step->drawWeaponsAfterAction)
                    weaponsManager->checkIfDrawWeaponWithAnimationAfterAction();
                else if (step->disableIKWeaponsDuringAction)
                    weaponsManager->enableOrDisableIKOnWeaponsDuringAction(true);
            }
            carryingWeaponsPreviously = false;
            if (powerIKSwitchedOff && powersManager) powersManager->enableOrDisableIKOnPowersDuringAction(true);
            powerIKSwitchedOff = usingPowersPreviosly = false;
            if (meleeWeaponMeshHidden) VLM_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, true);
            meleeWeaponMeshHidden = false;
        }
        // Has to come before strafeModeActivePreviously is cleared further down.
        if (step->pauseStrafeState) {
            if (usedByAI())
                controller.setLookAlwaysInCameraDirectionState(strafeModeActivePreviously);
            else
                controller.activateOrDeactivateStrafeMode(strafeModeActivePreviously);
        }
    } else {
        // The weapons and powers are told that the action is over, but nothing is drawn again, and
        // the saved states are dropped so that they cannot reach a later action.
        if (weaponsManager) weaponsManager->setActionActiveState(false);
        if (powersManager) powersManager->actionActive = false;
        carryingWeaponsPreviously = aimingWeaponsPrevously = usingPowersPreviosly = powerIKSwitchedOff = false;
    }

    pausePlayerActivated = false;
    // Must run before a waiting action is offered, because it reads the current step to find out
    // which inputs to give back.
    checkIfPauseInputListDuringActionActive(false);
    strafeModeActivePreviously = false;
    // Runs after the inputs are back, so the shared list records their regular state and not the
    // paused one.
    updateCurrentInputList();

    if (alive) {
        // Only an action that changed the camera's state at its start changes it at its end.
        if (step->useNewCameraStateOnActionStart && camera) {
            // The previous state comes first and the state for the end second, so the latter is
            // what remains if a step asks for both.
            if (step->setPreviousCameraStateOnActionEnd && !previousCameraStateName.empty()) {
                camera->setCameraState(previousCameraStateName);
                previousCameraStateName.clear();
                // Returning to the old state does not bring the aim back by itself, so it is
                // started again if the weapons are still aimed in a free third person camera.
                if (!camera->isFirstPersonActive() && camera->isCameraTypeFree() && weaponsManager &&
                    weaponsManager->isAimingWeapons())
                    camera->activateAiming();
            }
            if (step->useNewCameraStateOnActionEnd && !step->newCameraStateNameOnActionEnd.empty())
                camera->setCameraState(step->newCameraStateNameOnActionEnd);
        }
        // The view goes back to first person only if this action took it away, as the flag from
        // the first pausePlayer call shows.
        if (firstPersonViewPreviouslyActive && camera &&
            (action->changeCameraViewToThirdPersonOnAction || changeCameraViewToThirdPersonOnActionOnAnyAction))
            camera->changeCameraToThirdOrFirstView(true);
    } else {
        previousCameraStateName.clear();
    }

    // Cleared only now, because the view change above still needed them, and before a waiting
    // action is offered, so that it starts with clean flags.
    customActionActive = firstPersonViewPreviouslyActive = actionActivatedOnFirstPerson = isFirstPersonActive = false;

    if (!alive) {
        removeActionFoundWaitingToPlayerResume();
    } else if (actionFoundWaitingResume) {
        debug("action waiting for resume to being activated");
        // A local reference is taken first, since the next call clears the member. The offer comes
        // this late so that the new action finds inputs, camera and weapons given back already.
        const Ref<actionSystem> waiting = actionFoundWaitingToPlayerResume;
        removeActionFoundWaitingToPlayerResume();
        if (waiting) setPlayerActionActive(waiting);
    }

    controller.setOverrideTurnAmount(0, false);
    // Gets the copy, because the current step may by now belong to the waiting action.
    if (alive) resumeAliveCharacter(ended);

    controller.setExtraCharacterVelocity(Vec3::zero);
    // The navigation flags are cleared after resumeAliveCharacter has read them to decide what to
    // switch back.
    activateCustomActionsPaused = navmeshUsedOnAction = navmeshPreviouslyActive = false;

    if (action->useEventAfterResumePlayer) restart(afterResumeCoroutine, afterResumePlayer(action));

    controller.setAllowDownVelocityDuringActionState(false);
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    // Stops a push that is still under way, which would go on moving the character after control
    // is back.
    stopMovePlayerOnDirectionCoroutine();

    // Whatever the last step asks: the reactions may have been paused by the first step of a chain.
    if (const Ref<health> life = healthOf(*self); life && life->mainDamageHitReactionSystem)
        life->setDamageReactionPausedState(false);
    if (action->setPlayerParentDuringActionActive) controller.setPlayerAndCameraParent(nullptr);
}

void playerActionSystem::resumeAliveCharacter(const actionInfo& step) {
    playerController& controller = *mainPlayerController;
    // A forced crouch wins over the return to the earlier stance when a step asks for both.
    if (step.crouchOnActionEnd)
        controller.setCrouchState(true);
    else if (step.setPreviousCrouchStateOnActionEnd)
        controller.setCrouchState(playerCrouchingPreviously);

    if (usedByAI()) {
        // An AI that is a ragdoll, or whose step does not ask for it, stays paused here.
        if (usingAINavmesh && !controller.isRagdollCurrentlyActive() && step.resumeAIOnActionEnd) {
            mainAINavMesh->pauseAI(false);
            // The walk of an action replaces and then removes the AI's target, so a partner has to
            // be set as the target again for the AI to go on following it.
            if (step.assignPartnerOnActionEnd && mainAINavMesh->partnerLocated && mainAINavMesh->partner) {
                mainAINavMesh->setTarget(mainAINavMesh->partner);
                mainAINavMesh->setTargetType(true, false);
            }
        }
    } else if (mainPlayerNavMeshSystem) {
        // First the navigation that the walk switched on is turned off, then it is turned on again
        // if the player was using it before the action. The other order would leave it off.
        if (navmeshUsedOnAction) {
            Log::debug("navmesh used on action");
            if (mainPlayerNavMeshSystem->playerNavMeshEnabled ||
                mainPlayerNavMeshSystem->usingPlayerNavmeshExternally) {
                mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(false);
                mainPlayerNavMeshSystem->usingPlayerNavmeshExternally = false;
                mainPlayerNavMeshSystem->disableCustomNavMeshSpeed();
                mainPlayerNavMeshSystem->disableCustomMinDistance();
                mainPlayerNavMeshSystem->showCursorPaused = false;
            }
        }
        if (navmeshPreviouslyActive) {
            Log::debug("navmesh previously active");
            mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(true);
        }
    }

    if (step.activateDynamicObstacleDetection) {
        if (usedByAI() && usingAINavmesh)
            mainAINavMesh->setOriginalUseDynamicObstacleDetection();
        else if (mainPlayerNavMeshSystem)
            mainPlayerNavMeshSystem->setOriginalUseDynamicObstacleDetection();
    }

    if (step.drawMeleeWeaponGrabbedOnActionEnd) VLM_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(character());
}

// The system is taken by value so that the routine holds its own reference during the wait; a C++
// reference parameter could dangle once the caller has returned.
Routine playerActionSystem::afterResumePlayer(Ref<actionSystem> resumed) {
    co_await seconds(0.1f);
    if (resumed) resumed->checkEventAfterResumePlayer();
}

// Walk to a target over the navigation mesh.

void playerActionSystem::setPlayerWalkState(bool playAnimationAtEnd) {
    // Ends any earlier walk before the new one, because two routines would both drive the
    // navigation and the movement state.
    stopSetPlayerWalkStateCoroutine();
    rotatingTowardFacingDirection = false;
    restart(walkCoroutine, setPlayerWalkStateRoutine(playAnimationAtEnd));
}

// Leads the character to the step's walk target. With false it then plays the animation, with true
// it finishes the action. Without a target it skips the walk but still does the one or the other,
// so the action cannot hang on a missing target.
Routine playerActionSystem::setPlayerWalkStateRoutine(bool playAnimationAtEnd) {
    actionInfo* step = currentActionInfo();
    if (!step) co_return;
    // The system and the record are kept so that the step can be looked up again after the waits;
    // a raw pointer to it might no longer be valid by then.
    const Ref<actionSystem> action = currentActionSystem;
    const int record = currentActionInfoRecord;
    playerController& controller = *mainPlayerController;
    const bool AI = usedByAI();
    const Ref<Transform> target = step->playerWalkTarget;

    if (step->useRaycastToAdjustTargetTransform && target) probeGround(target, 0.05f);
    if (playAnimationAtEnd) {
        playingAnimation = false;
        // A step played without gravity would leave the character floating, so gravity and the
        // ground check return before the walk.
        controller.setGravityForcePuase(false);
        controller.setCheckOnGroungPausedState(false);
    }
    // The navigation moves the character through its controller, so the movement that pausePlayer
    // took away is lent back for the walk. It is taken away again once the target is reached.
    if (step->resetPlayerMovementInput)
        controller.changeScriptState(true);
    else
        controller.setCanMoveState(true);
    // Read before the walk turns strafing off, and put back after it.
    strafeBeforeWalk = controller.isStrafeModeActive();

    const bool activateObstacles = step->activateDynamicObstacleDetection;
    if (target) {
        if (AI && usingAINavmesh) {
            // Speed, target and distance are custom values for this walk, and they are undone in
            // the matching branch after the loop.
            mainAINavMesh->useCustomNavMeshSpeed = true;
            mainAINavMesh->customNavMeshSpeed = step->maxWalkSpeed;
            mainAINavMesh->pauseAI(false);
            mainAINavMesh->setTarget(target);
            mainAINavMesh->setTargetType(false, true);
            mainAINavMesh->useCustomMinDistance = true;
            mainAINavMesh->customMinDistance = AIWalkMinDistance;
        } else if (mainPlayerNavMeshSystem) {
            // An action may walk twice. Only the first walk saves whether the navigation was on,
            // as the second would read the state that the first left behind. resumePlayer clears
            // the flag for the next action.
            if (!navmeshUsedOnAction) {
                navmeshPreviouslyActive = mainPlayerNavMeshSystem->playerNavMeshEnabled;
                navmeshUsedOnAction = true;
            }
            mainPlayerNavMeshSystem->showCursorPaused = true;
            mainPlayerNavMeshSystem->usingPlayerNavmeshExternally = true;
            mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(true);
            mainPlayerNavMeshSystem->enableCustomNavMeshSpeed(step->maxWalkSpeed);
            mainPlayerNavMeshSystem->checkRaycastPositionWithVector3(target->position());
            mainPlayerNavMeshSystem->enableCustomMinDistance(playerWalkMinDistance);
        }
        if (const Ref<playerCamera> camera = cameraOf(*character())) camera->setPlayerNavMeshEnabledState(false);
        controller.activateOrDeactivateStrafeMode(false);

        walkingToDirectionActive = true;
        co_await seconds(walkFirstWait);
        // Each flag lets its switch happen once. A walk from 5 metres turns detection on, then
        // turns it off at 2 metres, where the target itself could count as an obstacle. A walk
        // that starts at 1.5 metres only turns it off.
        bool obstaclesOn = false;
        bool obstaclesOff = false;
        while (true) {
            currentDistanceToTarget = distance(playerTransform->position(), target->position());
            const bool far = currentDistanceToTarget > obstacleDetectionDistance;
            bool following = false;
            if (AI && usingAINavmesh) {
                if (activateObstacles && far && !obstaclesOn)
                    mainAINavMesh->useDynamicObstacleDetection = obstaclesOn = true;
                if (activateObstacles && !far && !obstaclesOff) {
                    mainAINavMesh->useDynamicObstacleDetection = false;
                    obstaclesOff = true;
                }
                // Refreshed on each frame together with the distance, so both are up to date for
                // whatever reads them during the walk.
                currentWalkDirection = mainAINavMesh->currentMovementDirection;
                following = mainAINavMesh->followingTarget;
            } else if (mainPlayerNavMeshSystem) {
                if (activateObstacles && far && !obstaclesOn)
                    mainPlayerNavMeshSystem->useDynamicObstacleDetection = obstaclesOn = true;
                if (activateObstacles && !far && !obstaclesOff) {
                    mainPlayerNavMeshSystem->useDynamicObstacleDetection = false;
                    obstaclesOff = true;
                }
                currentWalkDirection = mainPlayerNavMeshSystem->currentMovementDirection;
                following = mainPlayerNavMeshSystem->followingTarget;
            }
            // The navigation decides when the walk is over. If neither kind is available,
            // following stays false and the loop ends on its first pass.
            if (!following) break;
            co_await nextFrame();
        }
    }

    // The list may have changed during the walk, so the record is tested against its size again.
    // If the step is gone, the routine ends without playing or finishing anything.
    step = action && record >= 0 && record < action->actionInfoList.count() ? &action->actionInfoList[record] : nullptr;
    if (!step) co_return;
    // A step that pauses strafing wants it off for its animation as well, and resumePlayer
    // restores it in that case.
    if (!step->pauseStrafeState) controller.activateOrDeactivateStrafeMode(strafeBeforeWalk);
    if (target) {
        if (AI && usingAINavmesh) {
            mainAINavMesh->removeTarget();
            mainAINavMesh->useCustomNavMeshSpeed = false;
            mainAINavMesh->useCustomMinDistance = false;
            mainAINavMesh->pauseAI(true);
        } else if (mainPlayerNavMeshSystem) {
            // Turned off even if the player was using it before, as the animation must not be
            // dragged along a path. resumePlayer turns it on again from navmeshPreviouslyActive.
            mainPlayerNavMeshSystem->setPlayerNavMeshEnabledState(false);
            mainPlayerNavMeshSystem->usingPlayerNavmeshExternally = false;
            mainPlayerNavMeshSystem->disableCustomNavMeshSpeed();
            mainPlayerNavMeshSystem->disableCustomMinDistance();
            mainPlayerNavMeshSystem->showCursorPaused = false;
        }
    }
    walkingToDirectionActive = false;
    // Takes back the movement lent for the walk, by the same choice of script state or plain
    // movement.
    if (step->resetPlayerMovementInput) {
        controller.changeScriptState(false);
    } else {
        controller.setCanMoveState(false);
        controller.resetPlayerControllerInput();
    }

    if (!playAnimationAtEnd) {
        activateAnimation();
        co_return;
    }
    finishAction(step->resetActionIndexAfterComplete);
}

// Push along a direction.

Routine playerActionSystem::movePlayerOnDirectionRoutine() {
    // Pushes the character in a direction given in its own space and turned into world space once,
    // so turning during the push does not bend the path. The settings are copied before the first
    // wait, after which the step pointer is not used.
    const actionInfo* step = currentActionInfo();
    if (!step) co_return;
    movePlayerOnDirectionActive = true;
    const Vec3 direction = playerTransform->directionToWorld(step->movePlayerDirection);
    // The ray starts one unit above the character's position, clear of the ground under its feet.
    const Vec3 origin = playerTransform->position() + playerTransform->up();
    float length = step->movePlayerOnDirectionRaycastDistance;
    // Shortens the push if something is in the way. With a ray of 5 metres and a hit at 3, the
    // character goes 2.4 metres and stops short of the surface.
    if (const auto hit = Physics::castRay(origin, direction, length, step->movePlayerOnDirectionLayermask))
        length = hit->distance - pushWallMargin;
    const Vec3 target = playerTransform->position() + direction * length;
    const float speed = step->movePlayerOnDirectionSpeed;
    // A way of 2.4 metres at speed 2 takes 1.2 seconds. A speed of zero gives a duration of 0,
    // which makes t jump to 1, so the character is set on the target in the first frame.
    const float duration = speed > 0 ? distance(playerTransform->position(), target) / speed : 0;
    const bool physics = step->usePhysicsForceOnMovePlayer;
    const float force = step->physicsForceOnMovePlayer;
    const float forceDuration = step->physicsForceOnMovePlayerDuration;
    const bool checkReached = step->checkIfPositionReachedOnPhysicsForceOnMovePlayer;
    const float started = Time::now();
    float t = 0;
    while (true) {
        t += duration > 0 ? Time::delta() / duration : 1;
        if (physics && mainRigidbody) {
            // Here the force acts as a speed: a value of 6 in a frame of 0.02 seconds moves the
            // body by at most 0.12 metres, and moveTowards does not overshoot the target.
            mainRigidbody->setPosition(moveTowards(mainRigidbody->position(), target, force * Time::delta()));
            mainPlayerController->setCurrentVelocityValue(mainRigidbody->velocity());
            if (t >= forceDuration || (checkReached && distance(mainRigidbody->position(), target) < reachedDistance))
                break;
        } else {
            // Starts from the current position and not from the first one, so the motion gathers
            // pace. Frames with t at 0.25 and 0.5 cover a quarter of the way and then half of the
            // rest, 62.5 percent together.
            const Vec3 next = lerp(playerTransform->position(), target, clamp01(t));
            playerTransform->setPosition(next);
            // The body is moved along with the transform, so the two do not disagree about where
            // the character is.
            if (mainRigidbody) mainRigidbody->setPosition(next);
            // The time limit ends the push even if something keeps the character from getting
            // within reachedDistance.
            if (distance(next, target) < reachedDistance || Time::now() - started > duration + 0.3f) break;
        }
        co_await nextFrame();
    }
    movePlayerOnDirectionActive = false;
}

// Slide onto a point.

void playerActionSystem::movePlayerToPositionTarget(Ref<Transform> target) {
    // A slide under way is stopped even for a null target, so passing null works as a plain stop.
    stopMovePlayerToPositionTargetCoroutine();
    if (target) restart(slideCoroutine, movePlayerToPositionTargetRoutine(target));
}

Routine playerActionSystem::movePlayerToPositionTargetRoutine(Ref<Transform> target) {
    const actionInfo* step = currentActionInfo();
    if (!step) co_return;
    // Raised before the delay, so the character counts as sliding while it still waits.
    movingPlayerToPositionTargetActive = true;
    const float speed = step->movingPlayerToPositionTargetSpeed;
    const float delay = step->movingPlayerToPositionTargetDelay;
    // Measured before the delay. It sets the pace and the time limit, while the point itself is
    // read anew on each frame.
    const float duration = speed > 0 ? distance(playerTransform->position(), target->position()) / speed : 0;
    if (delay > 0) co_await seconds(delay);
    const float started = Time::now();
    float t = 0;
    // The target may be destroyed during the delay or the slide, so it is tested before each use.
    // One that moves is followed.
    while (target) {
        t += duration > 0 ? Time::delta() / duration : 1;
        const Vec3 next = lerp(playerTransform->position(), target->position(), clamp01(t));
        playerTransform->setPosition(next);
        if (mainRigidbody) mainRigidbody->setPosition(next);
        // One second beyond the planned duration the slide gives up, so a target that keeps moving
        // away cannot hold the character for ever.
        if (distance(next, target->position()) < slideReachedDistance || Time::now() - started > duration + 1) break;
        co_await nextFrame();
    }
    movingPlayerToPositionTargetActive = false;
}

// An object moved into a bone of the character.

void playerActionSystem::checkSetObjectParent() {
    const actionInfo* step = currentActionInfo();
    if (step && step->setObjectParent) restart(parentCoroutine, setObjectParentRoutine());
}

// Hangs an object on a bone or mount point and eases it into its place there. Everything needed is
// copied from the step first, because the wait may outlast the step.
Routine playerActionSystem::setObjectParentRoutine() {
    const actionInfo* step = currentActionInfo();
    if (!step || !step->objectToSetParent) co_return;
    const Ref<SceneObject> carried = step->objectToSetParent;
    const Ref<Transform> reference = step->bonePositionReference;
    const float speed = step->setObjectParentSpeed;
    const bool useMountPoint = step->useMountPoint;
    const std::string mountPointName = step->mountPointName;
    const HumanBone bone = step->boneParent;
    if (step->waitTimeToParentObject > 0) co_await seconds(step->waitTimeToParentObject);
    // The object may have been destroyed during the wait.
    if (!carried) co_return;

    Ref<Transform> parent = animator ? animator->bone(bone) : nullptr;
    // A mount point that is found takes the place of the bone. If its name is unknown, the bone
    // stays as the parent, and with neither the object is left where it was.
    if (useMountPoint)
        if (const Ref<Transform> mount = VLM_Utils::getMountPointTransformByName(mountPointName, playerTransform))
            parent = mount;
    if (!parent) co_return;
    // The parent is set before the motion, so the object already travels with the character while
    // it eases into place.
    carried->transform().setParent(parent);
    // The reference's local values are used unchanged under the new parent, so the reference has
    // to be placed relative to that same bone or mount point. Without one the object goes to the
    // parent's origin with no rotation.
    const Vec3 goalPosition = reference ? reference->localPosition() : Vec3::zero;
    const Quat goalRotation = reference ? reference->localRotation() : Quat();
    Transform& moved = carried->transform();
    const float duration = speed > 0 ? distance(moved.localPosition(), goalPosition) / speed : 0;
    const float started = Time::now();
    float t = 0;
    // Tested on each frame, because moved refers to the transform inside this object and must not
    // be used once it is gone.
    while (carried) {
        t += duration > 0 ? Time::delta() / duration : 1;
        moved.setLocalPosition(slerp(moved.localPosition(), goalPosition, t));
        moved.setLocalRotation(slerp(moved.localRotation(), goalRotation, t));
        // Both the angle and the distance must be small enough, as an object can arrive while it
        // is still turning. The time limit covers the case where one of them never gets there.
        const bool reached = angle(moved.localRotation(), goalRotation) < reachedDegrees &&
                             distance(moved.localPosition(), goalPosition) < reachedDistance;
        if (reached || Time::now() - started > duration + 1) break;
        co_await nextFrame();
    }
}

// Named input groups paused during an action.

void playerActionSystem::checkIfPauseInputListDuringActionActive(bool state) {
    // With true it turns the inputs off and notes how each was set, with false it gives them back.
    // Calls should come in pairs on the same step, since the current step decides which list is
    // used.
    actionInfo* step = currentActionInfo();
    if (!step || !playerInput) return;
    if (!(pauseInputListDuringActionActiveAlways || step->pauseInputListDuringActionActive)) return;
    if (step->ignorePauseInputListDuringAction) return;
    // A reference and not a copy, because the saved states are written into the entries and read
    // from them again at the end.
    List<inputToPauseOnActionIfo>& entries = step->pauseCustomInputListDuringActionActive
                                                 ? step->customInputToPauseOnActionInfoList
                                                 : inputToPauseOnActionIfoList;
    for (inputToPauseOnActionIfo& entry : entries) {
        if (state)
            entry.previousActiveState =
                playerInput->setPlayerInputMultiAxesStateAndGetPreviousState(false, entry.inputName);
        else if (entry.previousActiveState)
            playerInput->setPlayerInputMultiAxesState(true, entry.inputName);
    }
}

void playerActionSystem::updateCurrentInputList() {
    if (!playerInput) return;
    // Touches the shared list alone; a step's own list gets its states when it is paused.
    for (inputToPauseOnActionIfo& entry : inputToPauseOnActionIfoList)
        entry.previousActiveState = playerInput->getPlayerInputMultiAxesState(entry.inputName);
}

}  // namespace Velmora
