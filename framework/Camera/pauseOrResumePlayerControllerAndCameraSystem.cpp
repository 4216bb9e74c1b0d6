/*
 * Freezes a character, with its camera, HUD and input, while something else such as a mission or
 * cutscene holds the screen, and gives everything back afterwards. getCurrentPlayer caches the
 * character's components from its hub; pauseOrPlayPlayerComponents then applies a pause (true) or
 * a resume (false) to them, ignoring a request for the state already held. What a pause records,
 * such as device use, head scale and the camera's parent, is read again on the way back, so the
 * two calls work as a pair. A resume comes directly, after a delay, or at the end of the glide
 * that resetCameraPosition starts to bring a moved camera home.
 */
#include "framework/Camera/pauseOrResumePlayerControllerAndCameraSystem.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The camera is back this close to its place in the rig...
constexpr float arrivalDistance = 0.01f;
constexpr float arrivalDegrees = 0.2f;
/// ...or this long after the time the glide was given.
constexpr float extraSeconds = 1;

/// Degrees folded into (-180, 180].
float signedDegrees(float degrees) {
    // 350 folds to 350 and comes out as -10; 180 stays 180.
    const float folded = repeat(degrees, 360);
    return folded > 180 ? folded - 360 : folded;
}

}  // namespace

// Without assignPlayerManually nothing is cached here, and the character is looked up by the first
// pause or resume that needs it.
void pauseOrResumePlayerControllerAndCameraSystem::onStart() {
    if (assignPlayerManually) getCurrentPlayer(currentPlayer);
}

// A null player clears currentPlayer but leaves the cached components as they were. The assigned
// flag is set only once the hub has been found and read.
void pauseOrResumePlayerControllerAndCameraSystem::getCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!player) return;
    const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>();
    if (!hub) return;
    mainPlayerComponentsManager = hub;
    playerControllerManager = hub->mainPlayerController;
    playerCameraManager = hub->mainPlayerCamera;
    if (playerCameraManager) {
        playerCameraGameObject = Ref<SceneObject>(&playerCameraManager->object());
        if (const Ref<Camera> camera = playerCameraManager->getMainCamera())
            mainCamera = Ref<Transform>(&camera->transform());
    }
    headBobManager = hub->mainHeadBob;
    statesManager = hub->mainPlayerStatesManager;
    pauseManager = hub->mainPauseManager;
    playerInput = hub->mainPlayerInputManager;
    mainHeadTrack = hub->mainHeadTrack;
    playerAssignedProperly = true;
}

// Does nothing unless searching is enabled, so the caller has to test again whether a player was
// found.
void pauseOrResumePlayerControllerAndCameraSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) getCurrentPlayer(VLM_Utils::findMainPlayerOnScene());
}

void pauseOrResumePlayerControllerAndCameraSystem::pauseOrPlayPlayerComponents(bool state) {
    if (!currentPlayer || !playerAssignedProperly) findPlayerOnScene();
    if (!currentPlayer || !playerAssignedProperly) {
        Log::warning(
            "WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to "
            "activate the mission or assign the player manually");
        return;
    }
    // Repeating a pause would do harm: the camera already sits under its temporary parent, and
    // that parent would be recorded as the one to return to.
    if (state == playerComponentsPaused) {
        if (state)
            Log::debug(
                "Trying to pause the player when it is already paused, avoiding function call to keep the "
                "player in same state");
        else
            Log::debug(
                "Trying to resume the player when it is already resumed, avoiding function call to keep the "
                "player in same state");
        return;
    }

    playerComponentsPaused = state;
    playerIsDriving = playerControllerManager && playerControllerManager->driving;
    if (playerInput) playerInput->setAvoidInputActiveState(state);
    // Read on pausing only, so that the resume takes the same branch even if the controller's own
    // flag has changed in the meantime.
    if (state) usingDevicePreviously = playerControllerManager && playerControllerManager->usingDevice;

    if (playerIsDriving) {
        // A driver keeps driving; only a hidden first-person head is shown for the pause.
        if (state) {
            headScaleChanged = playerControllerManager->isHeadScaleChanged();
            if (headScaleChanged) playerControllerManager->changeHeadScale(false);
        } else if (headScaleChanged) {
            playerControllerManager->changeHeadScale(true);
        }
    } else if (usingDevicePreviously) {
        checkCharacterMesh(state);
    } else {
        pauseOrResumeCharacter(state);
    }

    if (unlockCursor && pauseManager) {
        pauseManager->showOrHideCursor(state);
        pauseManager->usingDevice = state;
        pauseManager->usingSubMenuState(state);
    }
    hideOrShowHud(state);
    if (playerInput) playerInput->setInputPausedForExternalComponentsState(state);

    if (state) {
        if (useEventOnPause) {
            eventToSendCamera(mainCamera ? Ref<SceneObject>(&mainCamera->object()) : nullptr);
            eventOnPause();
        }
        if (cameraIsMoved && mainCamera) {
            // Parent and local position belong together and are read before setParent replaces the
            // parent. The rotation is not kept, because returnCamera ends at the identity
            // rotation.
            previousCameraParent = mainCamera->parent();
            previousCameraPosition = mainCamera->localPosition();
            mainCamera->setParent(setNewCameraParent ? newCameraParent : nullptr);
        }
    } else {
        fireIf(useEventOnResume, eventOnResume);
    }

    // Drops a timer left from an earlier pause. With a 5 s delay, a manual resume at 2 s and a new
    // pause at 4 s, the old timer would otherwise end the new pause after 1 s.
    resumeCoroutine.stop();
    if (state && resumePlayerAfterDelay) resumeCoroutine = start(resumeAfterDelay());
    if (pauseEscapeMenu && pauseManager) pauseManager->pauseGameInputPaused = state;
}

// Here state is true for a pause, so the "can be used" switches receive its opposite.
void pauseOrResumePlayerControllerAndCameraSystem::pauseOrResumeCharacter(bool state) {
    if (playerControllerManager) {
        playerControllerManager->smoothChangeScriptState(!state);
        if (mainHeadTrack) mainHeadTrack->useSmoothHeadTrackDisable = state;
        playerControllerManager->headTrackCanBeUsed = !state;
        playerControllerManager->setUsingDeviceState(state);
    }
    if (headBobManager) {
        if (state) headBobManager->stopAllHeadbobMovements();
        headBobManager->headBobCanBeUsed = !state;
    }
    // Aim, scanner, powers and player modes are dropped; weapons, carried objects and gravity stay.
    if (statesManager) statesManager->checkPlayerStates(false, true, false, true, false, false, true, true);
    if (playerCameraManager) playerCameraManager->pauseOrPlayCamera(!state);
    checkCharacterMesh(state);
}

// A driver loses only the vehicle HUD and a device user keeps the player HUD. On foot, hiding the
// whole HUD takes precedence over hiding its secondary part.
void pauseOrResumePlayerControllerAndCameraSystem::hideOrShowHud(bool state) {
    if (!pauseManager) return;
    const bool shown = !state;
    if (playerIsDriving) {
        if (disableAllPlayerHUD) pauseManager->enableOrDisableVehicleHUD(shown);
    } else if (!usingDevicePreviously) {
        if (disableAllPlayerHUD)
            pauseManager->enableOrDisablePlayerHUD(shown);
        else if (disableSecondaryPlayerHUD)
            pauseManager->enableOrDisableSecondaryPlayerHUD(shown);
    }
    if (disableDynamiUIElements) pauseManager->enableOrDisableDynamicElementsOnScreen(shown);
    if (disableTouchControls && !usingDevicePreviously && pauseManager->useTouchControls)
        pauseManager->enableOrDisableTouchControlsExternally(shown);
    if (!usingDevicePreviously) pauseManager->enableOrDisableDynamicElementsOnScreen(shown);
}

// Shows the body during a pause when first person is active, and hides it again on resume.
void pauseOrResumePlayerControllerAndCameraSystem::checkCharacterMesh(bool state) {
    if (!activatePlayerMeshModel || !playerControllerManager) return;
    if (playerCameraManager && playerCameraManager->isFirstPersonActive())
        playerControllerManager->setCharacterMeshObjectState(state);
    if (usingDevicePreviously)
        if (const Ref<Transform> centre = playerControllerManager->getGravityCenter())
            centre->object().setActive(state);
}

// Works without resumePlayerAfterDelay. Calling it again starts the wait from zero.
void pauseOrResumePlayerControllerAndCameraSystem::resumePlayerAfterTimeDelay() {
    restart(resumeCoroutine, resumeAfterDelay());
}

// The player then stays paused until something else resumes it.
void pauseOrResumePlayerControllerAndCameraSystem::stopResumePlayerAfterTimeDelay() {
    resumeCoroutine.stop();
}

Routine pauseOrResumePlayerControllerAndCameraSystem::resumeAfterDelay() {
    co_await seconds(delayToResumePlayer);
    pauseOrPlayPlayerComponents(false);
}

void pauseOrResumePlayerControllerAndCameraSystem::resetCameraPosition() {
    if (!cameraIsMoved) return;
    restart(resetCameraCoroutine, returnCamera());
}

// The rig is turned first, so the camera glides in local space towards the final view. With no
// camera the glide is skipped, but the player is still resumed.
Routine pauseOrResumePlayerControllerAndCameraSystem::returnCamera() {
    setCameraDirection();
    if (mainCamera) {
        Transform& camera = *mainCamera;
        camera.setParent(previousCameraParent);
        const Vec3 target = previousCameraPosition;
        const Vec3 parentPosition = previousCameraParent ? previousCameraParent->position() : Vec3::zero;
        // Measured to the old parent, or to the world origin if there was none: 6 units at speed 3
        // give 2 s.
        const float duration = distance(parentPosition, camera.position()) / resetCameraPositionSpeed;
        float t = 0;
        float timer = 0;
        bool back = false;
        while (!back) {
            t += glideStep(Time::delta(), duration);
            // Each step starts from the current pose while t grows, so the remaining gap shrinks
            // ever faster and closes fully once t reaches 1.
            camera.setLocalPose(lerp(camera.localPosition(), target, clamp01(t)),
                                lerp(camera.localRotation(), Quat::identity, clamp01(t)));
            timer += Time::delta();
            // Angle and distance must both be within their limits. Otherwise the timer ends the
            // loop, after 3 s for a 2 s glide, so the player can't stay paused for good.
            back = (angle(camera.localRotation(), Quat::identity) < arrivalDegrees &&
                    distance(camera.localPosition(), target) < arrivalDistance) ||
                   timer > duration + extraSeconds;
            co_await nextFrame();
        }
    }
    // Comes last, so the rig's camera control is not switched back on in the middle of the glide.
    pauseOrPlayPlayerComponents(false);
}

// cameraDirection turns the whole rig in world space, while pivotDirection sets the local tilt;
// either may be null and is then left out.
void pauseOrResumePlayerControllerAndCameraSystem::setCameraDirection() {
    if (!setCameraDirectionAtEnd || !playerCameraManager) return;
    playerCamera& rig = *playerCameraManager;
    if (cameraDirection) rig.transform().setRotation(cameraDirection->rotation());
    if (!pivotDirection) return;
    if (rig.pivotCameraTransform) rig.pivotCameraTransform->setLocalRotation(pivotDirection->localRotation());
    // Euler angles may report a slight upward tilt as 350, so it is passed as -10 to keep the look
    // angle in step with the pivot.
    rig.setLookAngleValue({0, signedDegrees(pivotDirection->localEulerAngles().x)});
}

}  // namespace Velmora
