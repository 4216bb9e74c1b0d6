/*
 * Applies a configured batch of changes to one player, through the component hub found on that
 * player. changePlayerState makes sure there is a player and a controller, then works through
 * mode, jumps, camera, weapons, gravity, input, movement, abilities and powers, partly in helpers.
 * Settings pair a switch with a value, and with the switch off the player's own state is kept.
 * Parts missing from the hub are passed over. Events fire at the end, when the changes have been
 * made, and the object may then deactivate itself.
 */
#include "framework/EventSystem/changePlayerStateOnTriggerSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Camera/setTransparentSurfaces.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Gravity/setGravity.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Map/mapSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void changePlayerStateOnTriggerSystem::onStart() {
    // If the manual player is empty, currentPlayer stays empty too, and changePlayerState falls
    // back on the scene search.
    if (setPlayerManually) setCurrentPlayer(playerToConfigure);
}

void changePlayerStateOnTriggerSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
}

void changePlayerStateOnTriggerSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(VLM_Utils::findMainPlayerOnScene());
}

void changePlayerStateOnTriggerSystem::changePlayerState() {
    // The search runs only when no player was given. It may be switched off or find nobody, which
    // is why the player is tested again below.
    if (!currentPlayer) findPlayerOnScene();
    if (!currentPlayer) {
        Log::warning(
            "WARNING: no player controller has been assigned to the change player state on trigger. Make "
            "sure to use a trigger to activate the element or assign the player manually");
        return;
    }
    // Tested after the lookup, so a disabled component still searches for a player and still warns
    // when there is none.
    if (!changePlayerStatesEnabled) return;
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    // Leaving here skips the closing events and the deactivation as well as the changes.
    if (!hub || !hub->mainPlayerController) return;

    // The mode is set first, so the separate settings below are applied on top of whatever it
    // brings.
    if (changePlayerMode && hub->mainPlayerStatesManager)
        hub->mainPlayerStatesManager->setPlayerModeByName(playerModeName);
    playerController& controller = *hub->mainPlayerController;
    if (setJumpEnabledState) controller.enabledRegularJump = jumpEnabledState;
    if (setDoubleJumpState) controller.enabledDoubleJump = doubleJumpState;
    if (hub->mainPlayerCamera) applyToCamera(*hub->mainPlayerCamera);
    applyToWeapons(*hub);
    applyToGravity(*hub);
    if (setPlayerInputActionState && hub->mainPlayerInputManager)
        hub->mainPlayerInputManager->setPlayerInputActionState(playerInputActionState, multiAxesInputName,
                                                               axesInputName);
    // The camera is handled in two passes: its view and state before the weapons and gravity, its
    // icon, look-at point and zoom after the input actions.
    if (const Ref<playerCamera> camera = hub->mainPlayerCamera) {
        if (setUseLookTargetIconState) camera->useLookTargetIcon = useLookTargetIconState;
        if (setLookAtPointState) applyLookAtPoint(*camera);
        if (setOriginalUseLookTargetIconState) camera->setOriginalUseLookTargetIconValue();
        if (setCameraZoomState) {
            camera->setZoom(cameraZoomState);
            // A duration counts only together with a zoom change; on its own it has no effect.
            if (useCameraZoomDuration)
                camera->setZoomStateDuration(false, cameraZoomDuration, enableCameraZoonInputAfterDuration);
        }
    }
    if (setTransparentSurfaceDetectionState && hub->mainSetTransparentSurfaces)
        hub->mainSetTransparentSurfaces->setCheckSurfaceActiveState(transparentSurfaceDetectionState);
    applyToController(controller);
    applyToAbilitiesAndPowers(*hub);

    // Each name in the list is fired as a remote event, whatever the list is called. The loop
    // walks a snapshot, so an event that edits the list doesn't disturb it.
    if (useRemoteEventOnObjectsFound && hub->mainRemoteEventSystem)
        for (const std::string& name : removeEventNameList.snapshot())
            hub->mainRemoteEventSystem->callRemoteEvent(name);
    // The player is passed to the first list only; the second fires without arguments.
    fireIf(sendPlayerOnEvent, playerSendEvent, currentPlayer);
    fireIf(useEventOnTrigger, eventOnTrigger);
    // Comes last because it switches off the whole object that this component sits on, not just
    // its trigger.
    if (disableTriggerAfterEnter) object().setActive(false);
}

void changePlayerStateOnTriggerSystem::applyToCamera(playerCamera& camera) {
    if (setCameraViewState) camera.changeCameraToThirdOrFirstView(setCameraToFirstPerson);
    if (setActionToChangeBetweenViewsState) camera.changeCameraViewEnabled = actionToChangeBetweenViewsState;
    // The named state is left out in first person. The test follows the view change above, so it
    // goes by the view which that call leaves behind.
    if (setCameraStateName && !camera.isFirstPersonActive()) camera.setCameraState(cameraStateName);
    // Only the stored default name changes here; the camera is not moved to that state.
    if (setNewDefaultThirdPersonCameraState) camera.defaultThirdPersonStateName = newDefaultThirdPersonCameraStateName;
    if (resetCameraRotationState) camera.resetCameraRotation();
}

void changePlayerStateOnTriggerSystem::applyToWeapons(playerComponentsManager& hub) {
    if (const Ref<playerWeaponsManager> weapons = hub.mainPlayerWeaponsManager) {
        if (drawWeapon) {
            // The two draws don't exclude each other: with both switched on, the current weapon is
            // handled first and the named one after it. A keep request comes after either.
            if (drawCurrentWeapon) weapons->checkIfDrawSingleOrDualWeapon();
            if (drawCertainWeapon) weapons->selectWeaponByName(weaponNameToDraw, true);
        }
        if (keepWeapon) weapons->checkIfKeepSingleOrDualWeapon();
        if (setCarryWeaponOnLowerPositionState)
            weapons->carryWeaponInLowerPositionActive = carryWeaponOnLowerPositionState;
    }
    // The cursor gets the opposite of the carry state: carrying low passes false, carrying
    // normally passes true. This stands outside the weapons block, so it also reaches a player
    // without a weapons manager.
    if (setCarryWeaponOnLowerPositionState && hub.mainGrabObjects)
        hub.mainGrabObjects->enableOrDisableGeneralCursorFromExternalComponent(!carryWeaponOnLowerPositionState);
    if (setCanFireWeaponsState && hub.mainPlayerWeaponsManager)
        hub.mainPlayerWeaponsManager->fireWeaponsInputActive = canFireWeaponsState;
}

void changePlayerStateOnTriggerSystem::applyToGravity(playerComponentsManager& hub) {
    if (const Ref<gravitySystem> gravity = hub.mainGravitySystem) {
        if (setGravityPowerState) gravity->gravityPowerEnabled = gravityPowerState;
        if (setZeroGravityModeState) gravity->setZeroGravityModeOnState(zeroGravityModeState);
        if (setFreeFloatingModeState) gravity->setfreeFloatingModeOnState(freeFloatingModeState);
    }
    // Needs both the switch and an assigned manager. The controller is used without a test because
    // changePlayerState has already returned if the hub has none.
    if (setGravityDirection && setGravityManager)
        setGravityManager->checkTriggerType(hub.mainPlayerController->mainCollider, true);
}

void changePlayerStateOnTriggerSystem::applyLookAtPoint(playerCamera& camera) {
    // Raised just around the manual call and lowered again after it. When the look-at is being
    // turned off, the flag is left as it was.
    if (lookAtPointState) camera.lookAtTargetEnabled = true;
    // Set before the look-at call so that the call can work with this distance; the last line of
    // the method then goes back to the camera's original value.
    if (setMaxDistanceToFindTarget) camera.maxDistanceToFindTarget = maxDistanceToFindTarget;
    camera.setLookAtTargetStateManual(lookAtPointState, pointToLook);
    if (lookAtPointState) camera.lookAtTargetEnabled = false;
    if (setLookAtPointSpeed) camera.lookAtTargetSpeed = lookAtPointSpeed;
    if (useDurationToLookAtPoint)
        camera.setLookAtTargetEnabledStateDuration(false, durationToLookAtPoint, enableLookAtPointStateAfterDuration);
    if (setMaxDistanceToFindTarget) camera.setOriginalmaxDistanceToFindTargetValue();
}

void changePlayerStateOnTriggerSystem::applyToController(playerController& controller) {
    if (setSprintEnabledState) {
        // Going back to the original wins over the value configured beside it, here and for walk
        // speed, its increase switch and the status ID. It still needs the outer switch: with that
        // off, neither is applied.
        if (setOriginalSprintEnabledState) {
            controller.setOriginalSprintEnabledValue();
        } else {
            // A sprint under way is stopped before the flag that permits it is cleared; when
            // sprinting is being allowed, nothing is stopped.
            if (!sprintEnabledState) controller.stopSprint();
            controller.sprintEnabled = sprintEnabledState;
        }
    }
    if (setWalkSpeedValue) {
        if (setOriginalWalkSpeedValue)
            controller.setOriginalWalkSpeed();
        else
            controller.setWalkSpeedValue(walkSpeedValue);
    }
    if (setIncreaseWalkSpeedEnabled) {
        if (setOriginalIncreaseWalkSpeedEnabledValue)
            controller.setOriginalIncreaseWalkSpeedEnabledValue();
        else
            controller.setIncreaseWalkSpeedEnabled(increaseWalkSpeedEnabled);
    }
    if (setIncreaseWalkSpeedValue) controller.setIncreaseWalkSpeedValue(increaseWalkSpeedValue);
    if (setPlayerStatusID) {
        if (setOriginalPlayerStatusID)
            controller.resetPlayerStatusID();
        else
            controller.playerStatusID = playerStatusID;
    }
    if (setStairsAdherenceValue) controller.setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
    if (changeRootMotionActive) controller.useRootMotionActive = useRootMotionActive;
}

void changePlayerStateOnTriggerSystem::applyToAbilitiesAndPowers(playerComponentsManager& hub) {
    if (activateRagdollState && hub.mainRagdollActivator) {
        // Without a direction of its own, the push goes along this object's forward axis. The
        // amount scales that axis, so 10 pushes twice as hard as 5.
        const Transform& direction = ragdollPushDirection ? *ragdollPushDirection : transform();
        hub.mainRagdollActivator->pushCharacter(direction.forward() * ragdollPushForceAmount);
    }
    if (const Ref<playerAbilitiesSystem> abilities = hub.mainPlayerAbilitiesSystem) {
        if (setAbility) abilities->setCurrentAbilityByName(abilityNameToSet);
        if (useAbilitiesListToEnable) abilities->enableOrDisableAbilityGroupByName(abilitiesListToEnable, true);
        // Disabling comes after enabling, so an ability named in both lists ends up disabled.
        if (useAbilitiesListToDisable) abilities->enableOrDisableAbilityGroupByName(abilitiesListToDisable, false);
    }
    if (setCurrentPower && hub.mainOtherPowers) hub.mainOtherPowers->setCurrentPowerByName(currentPowerName);
    if (setCompassEnableValue && hub.mainMapSystem)
        hub.mainMapSystem->setCompassEnabledStateAndUpdateState(compassEnabledValue);
}

}  // namespace Velmora
