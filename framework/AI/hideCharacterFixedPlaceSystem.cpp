/*
 * Lets a character enter a fixed hiding place and look, shift and zoom from inside it.
 * checkIfDetected first opens or closes the device to the character; enableOrDisableHideState then
 * flips hidingCharacter and applies visibility, icon, delayed events and action screen to match.
 * While hidingCharacter is set and a free camera has arrived, physics steps turn the player's axes
 * into targets and ease the two transforms towards them, and a detection can send the character
 * out. The pose recorded in onStart is the centre for looking and shifting, so it must be read
 * before the first entry.
 */
#include "framework/AI/hideCharacterFixedPlaceSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/electronicDevice.h"
#include "framework/Devices/moveCameraToDevice.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// How long a step of the mouse wheel zooms, in seconds.
constexpr float wheelStepDuration = 0.1f;

}  // namespace

void hideCharacterFixedPlaceSystem::onStart() {
    // These readings must come before resetCameraInputValues, which zeroes both transforms and
    // with them the authored pose. Angles read back as 0 to 360, so a pitch authored as -10 is
    // stored as 350; with a look angle of 20 it gives 370, the same rotation as 10.
    originalCameraRotationX = cameraTransform->localEulerAngles().x;
    originalPivotRotationY = pivotTransform->localEulerAngles().y;
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    if (!moveCameraManager) moveCameraManager = getComponent<moveCameraToDevice>();
    originalCameraLocalPosition = pivotTransform->localPosition();
}

// The character

void hideCharacterFixedPlaceSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!currentPlayer) return;

    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    // The references below all come from this hub, so a character without one leaves them as they
    // were.
    if (!mainPlayerComponentsManager) return;
    const playerComponentsManager& hub = *mainPlayerComponentsManager;
    playerControllerManager = hub.getPlayerController();
    currentPlayerCollider = playerControllerManager ? playerControllerManager->getMainCollider() : nullptr;
    statesManager = hub.getPlayerStatesManager();
    currentfactionManager = hub.getCharacterFactionManager();
    devicesManager = hub.getUsingDevicesSystem();
    playerCameraManager = hub.getPlayerCamera();
    playerInput = hub.getPlayerInputManager();
    hideCharacterFixedPlaceSystemPlayerManager = hub.getHideCharacterFixedPlaceSystemPlayerManagement();

    mainCamera = playerCameraManager ? playerCameraManager->getMainCamera() : nullptr;
    // Zooming continues from the field of view the camera has now.
    if (mainCamera) currentFovValue = mainCamera->fieldOfView;
    if (hideCharacterFixedPlaceSystemPlayerManager)
        hideCharacterFixedPlaceSystemPlayerManager->setcurrentFixedHideSystem(Ref(*this));
}

bool hideCharacterFixedPlaceSystem::detectedByOtherFaction() const {
    return currentfactionManager && currentfactionManager->isCharacterDetectedAsEnemyByOtherFaction(currentPlayer);
}

void hideCharacterFixedPlaceSystem::checkIfDetected() {
    // This lookup also gives showUnableToHideMessage the character and devices manager it needs,
    // since a refused character never gets as far as entering.
    if (!currentPlayer) setCurrentPlayer(electronicDeviceManager->currentPlayer);
    // During hiding, characterIsDetected keeps the false it had on entry; enableOrDisableHideState
    // returns early when it is true, so updating it here could lock the character in.
    if (!currentPlayer || hidingCharacter) return;

    characterIsDetected = detectedByOtherFaction();
    electronicDeviceManager->deviceCanBeUsed = !characterIsDetected;
}

void hideCharacterFixedPlaceSystem::showUnableToHideMessage() {
    if (!useMessageWhenUnableToHide || !currentPlayer || !devicesManager) return;
    devicesManager->checkShowObjectMessage(unableToHideMessage, showMessageTime);
}

// Entering and leaving

void hideCharacterFixedPlaceSystem::enableOrDisableHideState() {
    if (characterIsDetected) return;

    hidingCharacter = !hidingCharacter;
    if (hidingCharacter) {
        // Only entering looks the character up. Leaving works on the references cached here, so
        // visibility, collider and icon are restored on the character they were changed on.
        setCurrentPlayer(electronicDeviceManager->currentPlayer);
        characterFoundInsideHidePlace = false;
    }
    if (!playerControllerManager) {
        Log::warning("{} has no character to hide: its device has no user with a controller", object().name());
        hidingCharacter = false;
        return;
    }

    // The camera type is sampled at each switch, and the physics steps rely on this value: without
    // a free camera the field of view, look, shift and zoom are left alone, while hiding itself
    // still works.
    currentPlayerCameraIsFree = playerCameraManager && playerCameraManager->isCameraTypeFree();
    if (currentPlayerCameraIsFree) {
        if (!hidingCharacter)
            playerCameraManager->setOriginalCameraFov();
        else if (setHiddenFov)
            playerCameraManager->setMainCameraFov(hiddenFov, zoomSpeed);
    }

    setGearAndVisibility();
    setCharacterState();
    checkEventOnChangeHideState();
    resetCameraInputValues();

    if (hideCharacterFixedPlaceSystemPlayerManager) {
        hideCharacterFixedPlaceSystemPlayerManager->playerHiding = hidingCharacter;
        hideCharacterFixedPlaceSystemPlayerManager->checkEventsOnStateChange(hidingCharacter);
    }
    if (activateActionScreen && playerInput)
        playerInput->enableOrDisableActionScreen(actionScreenName, hidingCharacter);
}

// Uses playerControllerManager without a check, so it may run only after the test in
// enableOrDisableHideState.
void hideCharacterFixedPlaceSystem::setGearAndVisibility() {
    playerControllerManager->setVisibleToAIState(!hidingCharacter);
    if (hidingCharacter && statesManager) statesManager->checkPlayerStates();
    // Off, the collider wakes no trigger of an AI; on, it lets a detecting AI find the character inside.
    if (!checkIfDetectedWhileHidden && currentPlayerCollider) currentPlayerCollider->setEnabled(!hidingCharacter);
}

void hideCharacterFixedPlaceSystem::setCharacterState() {
    if (!useCharacterStateIcon || !playerControllerManager) return;
    playerControllerManager->setCharacterStateIcon(hidingCharacter ? notVisibleCharacterStateName
                                                                   : visibleCharacterStateName);
}

void hideCharacterFixedPlaceSystem::checkEventOnChangeHideState() {
    restart(eventRoutine, fireEventAfterDelay(hidingCharacter));
}

// The state is passed in as a value and not read from hidingCharacter after the wait, so the event
// fired belongs to the switch that started the delay.
Routine hideCharacterFixedPlaceSystem::fireEventAfterDelay(bool hidden) {
    co_await seconds(hidden ? hideEventDelay : visibleEventDelay);
    fireIfAuthored(true, hidden ? hidenEvent : visbleEvent);
}

// Runs on entering and on leaving, so no look angle or shift carries over to the next visit. The
// identity and zero targets are placeholders: with cameraCanRotate and cameraCanMove on, the next
// updateLook and updateShift replace them with targets built on the recorded pose.
void hideCharacterFixedPlaceSystem::resetCameraInputValues() {
    axisValues = Vec2::zero;
    horizontalMouse = verticalMouse = horizontalInput = verticalInput = 0;
    currentLookAngle = Vec2::zero;
    currentCameraRotation = Quat::identity;
    currentPivotRotation = Quat::identity;
    cameraTransform->setLocalRotation(Quat::identity);
    pivotTransform->setLocalRotation(Quat::identity);
    currentMoveCameraPosition = Vec3::zero;
    currentCameraMovementPosition = Vec3::zero;
    pivotTransform->setLocalPosition(Vec3::zero);
}

// The view while hiding

void hideCharacterFixedPlaceSystem::onPhysicsStep() {
    if (!hidingCharacter) return;

    // Tested before the camera conditions, so a character is also found while the camera is still
    // moving or is not free. The exit goes through the device, whose use event leads back to
    // enableOrDisableHideState. The found flag stays set until the next entry.
    if (checkIfDetectedWhileHidden && detectedByOtherFaction()) {
        characterFoundInsideHidePlace = true;
        if (devicesManager) devicesManager->inputActivateDevice();
        return;
    }
    if (!currentPlayerCameraIsFree || moveCameraManager->movingCamera) return;

    const float step = Time::delta();
    updateLook(step);
    updateShift(step);
    if (zoomEnabled) updateZoom(step);
}

void hideCharacterFixedPlaceSystem::updateLook(float step) {
    axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vec2::zero;
    horizontalMouse = axisValues.x;
    verticalMouse = axisValues.y;
    if (cameraCanRotate) {
        // The ranges are named after the axis of rotation, the look angle after the mouse axis: x
        // is yaw and is held in rangeAngleY, y is pitch and is held in rangeAngleX. Limits apply
        // to the offset from the recorded pose. At speed 10 an axis of 0.5 adds 5 degrees, so a
        // yaw of 88 stops at 90.
        currentLookAngle.x = clamp(currentLookAngle.x + horizontalMouse * rotationSpeed, rangeAngleY.x, rangeAngleY.y);
        currentLookAngle.y = clamp(currentLookAngle.y - verticalMouse * rotationSpeed, rangeAngleX.x, rangeAngleX.y);
        currentCameraRotation = Quat::euler(originalCameraRotationX + currentLookAngle.y, 0, 0);
        currentPivotRotation = Quat::euler(0, originalPivotRotationY + currentLookAngle.x, 0);
    }

    if (useSpringRotation && canResetCameraRotation) {
        // Any look input restarts the wait: with a delay of 1, input last seen at 12.0 springs
        // back on the first step after 13.0. Zeroing currentLookAngle matters, since otherwise the
        // next step would rebuild the old target from it.
        if (axisValues != Vec2::zero) lastTimeSpringRotation = Time::now();
        if (Time::now() > lastTimeSpringRotation + springRotationDelay) {
            currentCameraRotation = Quat::euler(originalCameraRotationX, 0, 0);
            currentPivotRotation = Quat::euler(0, originalPivotRotationY, 0);
            currentLookAngle = Vec2::zero;
        }
    }

    // The factor is the share of the remaining turn made in this step: 0.02 s at speed 5 covers a
    // tenth, so the view slows as it nears the target.
    const float factor = step * smoothCameraRotationSpeed;
    cameraTransform->setLocalRotation(lerp(cameraTransform->localRotation(), currentCameraRotation, factor));
    pivotTransform->setLocalRotation(lerp(pivotTransform->localRotation(), currentPivotRotation, factor));
}

void hideCharacterFixedPlaceSystem::updateShift(float step) {
    axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vec2::zero;
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    if (cameraCanMove) {
        // The limits bound the target, not the pivot. With the defaults, a full axis adds 10 and
        // is clamped to 2 in a single step, and the pivot then follows at 5 units per second,
        // taking about 0.4 s from the centre.
        currentMoveCameraPosition.x = clamp(currentMoveCameraPosition.x + horizontalInput * moveCameraSpeed,
                                            moveCameraLimitsX.x, moveCameraLimitsX.y);
        currentMoveCameraPosition.y = clamp(currentMoveCameraPosition.y + verticalInput * moveCameraSpeed,
                                            moveCameraLimitsY.x, moveCameraLimitsY.y);
        currentCameraMovementPosition =
            originalCameraLocalPosition + Vec3(currentMoveCameraPosition.x, currentMoveCameraPosition.y, 0);
    }

    if (useSpringMovement && canResetCameraPosition) {
        if (axisValues != Vec2::zero) lastTimeSpringMovement = Time::now();
        if (Time::now() > lastTimeSpringMovement + springMovementDelay) {
            currentCameraMovementPosition = originalCameraLocalPosition;
            currentMoveCameraPosition = Vec3::zero;
        }
    }

    pivotTransform->setLocalPosition(
        moveTowards(pivotTransform->localPosition(), currentCameraMovementPosition, step * smoothMoveCameraSpeed));
}

void hideCharacterFixedPlaceSystem::updateZoom(float step) {
    // A wheel step has no release, so it is ended here by time. At the default 10 degrees per
    // second, 0.1 s changes the view by about 1 degree.
    if (mouseWheelUsedPreviously && Time::now() > lastTimeMouseWheelUsed + wheelStepDuration) {
        increaseZoom = false;
        decreaseZoom = false;
        mouseWheelUsedPreviously = false;
    }
    // Zooming in narrows the field of view, which is why maxZoom is the lower bound of the clamp
    // and minZoom the upper. With both flags set the changes cancel out.
    if (increaseZoom) currentFovValue -= step * zoomSpeed;
    if (decreaseZoom) currentFovValue += step * zoomSpeed;
    currentFovValue = clamp(currentFovValue, maxZoom, minZoom);

    if (!mainCamera) return;
    // While the player camera runs its own transition, such as the one to hiddenFov, its value is
    // adopted instead of overwritten, so zooming resumes where that ends.
    if (!playerCameraManager->fieldOfViewChanging)
        mainCamera->fieldOfView = currentFovValue;
    else
        currentFovValue = mainCamera->fieldOfView;
}

// Input

bool hideCharacterFixedPlaceSystem::takesViewInput() const {
    return hidingCharacter && !moveCameraManager->movingCamera;
}

void hideCharacterFixedPlaceSystem::inputResetCameraTransform() {
    if (!takesViewInput()) return;
    changeResetCameraTransfrom();
    // A last input time of zero makes the spring delays count as elapsed once game time exceeds
    // them, so re-enabled springs need no fresh wait.
    lastTimeSpringRotation = 0;
    lastTimeSpringMovement = 0;
}

void hideCharacterFixedPlaceSystem::changeResetCameraTransfrom() {
    // Each flag is inverted on its own, so two springs that start out different stay different.
    canResetCameraRotation = !canResetCameraRotation;
    canResetCameraPosition = !canResetCameraPosition;
}

void hideCharacterFixedPlaceSystem::inputSetIncreaseZoomStateByButton(bool state) {
    if (takesViewInput() && zoomEnabled) increaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetDecreaseZoomStateByButton(bool state) {
    if (takesViewInput() && zoomEnabled) decreaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetZoomValueByMouseWheel(bool state) {
    if (!takesViewInput() || !zoomEnabled) return;
    lastTimeMouseWheelUsed = Time::now();
    if (state)
        increaseZoom = true;
    else
        decreaseZoom = true;
    mouseWheelUsedPreviously = true;
}

}  // namespace Velmora
