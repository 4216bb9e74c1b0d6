/*
 * Shows the selected inventory object as a preview in front of the inventory camera and runs the
 * larger examine view on top of it. Selecting an object builds the preview, turnAndZoomPreview
 * turns it and changes the camera's field of view, and examineCurrentObject swaps the panels and
 * starts the glide and spin that bring the object in. The code that leaves the view stops those
 * coroutines through their shared handles. A pickup can pass through the same view before it is
 * taken, and leaving then also closes the inventory.
 */
#include "framework/Inventory/inventoryManager.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Degrees to radians, applied by the turn of the preview to an angle that is already in degrees: content is tuned
/// to the slow turn that this gives.
constexpr float previewTurnFactor = 0.017453292f;
/// How long the use-device input stays blocked after a take, so that the same press does not also use a device.
constexpr float useDeviceBlockAfterTake = 0.5f;

}  // namespace

// The preview

void inventoryManager::showPreviewOfCurrentObject() {
    // The old preview goes first, even when the checks below refuse to build a new one, so an
    // empty slot shows none.
    destroyObjectInCamera();
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject || !lookObjectsPosition) return;

    const Vec3 positionOffset =
        currentInventoryObjectManager ? currentInventoryObjectManager->meshPositionOffset : Vec3::zero;
    const Vec3 rotationOffset =
        currentInventoryObjectManager ? currentInventoryObjectManager->meshRotationOffset : Vec3::zero;
    const Quat rotation = rotationOffset == Vec3::zero ? Quat::identity : Quat::euler(rotationOffset);
    objectInCamera = instantiate(currentInventoryObject->inventoryGameObject,
                                 lookObjectsPosition->position() + positionOffset, rotation, lookObjectsPosition);
}

void inventoryManager::destroyObjectInCamera() {
    if (objectInCamera) destroy(Ref<SceneNode>(*objectInCamera));
    objectInCamera = nullptr;
}

bool inventoryManager::hasZoomRangeOfSelectedObject() const {
    return currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
}

float inventoryManager::fieldOfViewOfSelectedObject() const {
    return hasZoomRangeOfSelectedObject() ? currentInventoryObjectManager->initialZoom : originalFov;
}

void inventoryManager::turnAndZoomPreview() {
    // Mouse rotation wins over the movement axis. With neither active, axisValues keeps its last
    // reading, which goes unused because the turn below tests the same two flags.
    if (enableRotation)
        axisValues = playerInput->getPlayerMouseAxis();
    else if (examiningObject)
        axisValues = playerInput->getPlayerMovementAxis();

    if ((enableRotation || examiningObject) && objectInCamera && inventoryCamera) {
        Transform& preview = objectInCamera->transform();
        const Transform& camera = inventoryCamera->transform();
        // The turn is about the camera's axes, so a sideways push turns the object sideways on
        // screen whichever way it already faces. It is applied per frame without delta time: an
        // axis of 1 and a rotationSpeed of 10 give about 0.17 degrees a frame.
        preview.rotate(camera.up(), -axisValues.x * rotationSpeed * previewTurnFactor, Space::World);
        preview.rotate(camera.right(), axisValues.y * rotationSpeed * previewTurnFactor, Space::World);
    }

    // The limits are fields of view, so the names run against the numbers: currentMaxZoomValue is
    // the lower bound and currentMinZoomValue the upper one. They are picked again on each call,
    // so a new selection takes effect at once.
    if (hasZoomRangeOfSelectedObject()) {
        currentMaxZoomValue = currentInventoryObjectManager->maxZoom;
        currentMinZoomValue = currentInventoryObjectManager->minZoom;
    } else {
        currentMaxZoomValue = maxZoomValue;
        currentMinZoomValue = minZoomValue;
    }
    if (!inventoryCamera) return;
    float& fieldOfView = inventoryCamera->fieldOfView;
    // The step may overshoot, and the next frame with the zoom still held puts the angle on the
    // limit: with a limit of 20 and a step of 1, 20.5 becomes 19.5 and then 20.
    if (zoomingIn)
        fieldOfView =
            fieldOfView > currentMaxZoomValue ? fieldOfView - getDeltaTime() * zoomSpeed : currentMaxZoomValue;
    if (zoomingOut)
        fieldOfView =
            fieldOfView < currentMinZoomValue ? fieldOfView + getDeltaTime() * zoomSpeed : currentMinZoomValue;
}

void inventoryManager::enableObjectRotation() {
    if (objectInCamera) enableRotation = true;
}

void inventoryManager::disableObjectRotation() {
    enableRotation = false;
}

void inventoryManager::inputSetZoomInState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingIn = state;
}

void inventoryManager::inputSetZoomOutState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingOut = state;
}

void inventoryManager::zoomInEnabled() {
    zoomingIn = true;
}

void inventoryManager::zoomInDisabled() {
    zoomingIn = false;
}

void inventoryManager::zoomOutEnabled() {
    zoomingOut = true;
}

void inventoryManager::zoomOutDisabled() {
    zoomingOut = false;
}

void inventoryManager::adjustCameraFovToSeeInventoryObject() {
    if (!inventoryCamera) return;
    const float target = fieldOfViewOfSelectedObject();
    if (inventoryCamera->fieldOfView != target) checkResetCameraFov(target);
}

// One handle carries the glide, so a new target replaces the one under way and
// resetCameraFov.stop() can end it from other methods.
void inventoryManager::checkResetCameraFov(float targetValue) {
    restart(resetCameraFov, resetCameraFovRoutine(targetValue));
}

Routine inventoryManager::resetCameraFovRoutine(float targetValue) {
    while (inventoryCamera && inventoryCamera->fieldOfView != targetValue) {
        inventoryCamera->fieldOfView =
            moveTowards(inventoryCamera->fieldOfView, targetValue, getDeltaTime() * zoomSpeed);
        co_await nextFrame();
    }
}

// The examine view

void inventoryManager::examineCurrentObject(bool state) {
    // Opening needs a selected object with an inventoryGameObject. Closing is let through without
    // one while the view is open, so the view can still be left after the selection is cleared.
    // With an object selected, a call that changes nothing is ignored.
    const bool objectSelected = currentInventoryObject && currentInventoryObject->inventoryGameObject;
    if (!objectSelected && (state || !examiningObject)) return;
    if (objectSelected && state == examiningObject) return;

    VLM_Utils::setSelectedGameObjectOnUI(true, false, nullptr, showDebugPrint);
    examiningObject = state;
    if (examineObjectPanel) examineObjectPanel->setActive(state);

    if (state) {
        if (examineObjectName) examineObjectName->setText(localizedInventoryText(currentInventoryObject->Name));
        if (examineObjectDescription)
            examineObjectDescription->setText(localizedInventoryText(currentInventoryObject->objectInfo));
        placeObjectInCameraPosition();
        placeObjectInCameraRotation();
        // At once: a glide still under way from the selection would take the view back.
        resetCameraFov.stop();
        if (inventoryCamera)
            inventoryCamera->fieldOfView = fieldOfViewOfSelectedObject() + extraCameraFovOnExamineObjects;
        pauseManager->openOrClosePlayerMenu(
            inventoryOpened, examineObjectPanel ? Ref(examineObjectPanel->transform()) : nullptr, useBlurUIPanel);
    } else {
        objectInCameraPositionCoroutine.stop();
        objectInCameraRotationCoroutine.stop();
        pauseManager->openOrClosePlayerMenu(
            inventoryOpened, inventoryPanel ? Ref(inventoryPanel->transform()) : nullptr, useBlurUIPanel);
        // A pickup was only being looked at, so the inventory closes with the view.
        // examiningObject is already false here, so the closing does not shut the view down a
        // second time. The references are cleared here as well because openOrCloseInventory can
        // return early.
        if (currentPickupObject) {
            openOrCloseInventory(false);
            currentPickupObject = nullptr;
            currentInventoryObject = nullptr;
        }
    }

    if (takeObjectInExaminePanelButton) takeObjectInExaminePanelButton->setActive(false);
    checkInventoryOptionsOnSlot(false);
}

void inventoryManager::placeObjectInCameraPosition() {
    restart(objectInCameraPositionCoroutine, placeObjectInCameraPositionRoutine());
}

Routine inventoryManager::placeObjectInCameraPositionRoutine() {
    if (!objectInCamera) co_return;
    // The routine keeps its own reference, so it does not start moving a preview built later. The
    // object slides to its parent's origin at a steady speed: a distance of 2 at speed 4 takes
    // about half a second.
    const Ref<SceneObject> preview = objectInCamera;
    preview->transform().setLocalPosition(lookObjectsPosition->forward() * distanceToPlaceObjectInCamera);
    while (preview && preview->transform().localPosition() != Vec3::zero) {
        preview->transform().setLocalPosition(
            moveTowards(preview->transform().localPosition(), Vec3::zero, getDeltaTime() * placeObjectInCameraSpeed));
        co_await nextFrame();
    }
}

void inventoryManager::placeObjectInCameraRotation() {
    restart(objectInCameraRotationCoroutine, placeObjectInCameraRotationRoutine());
}

Routine inventoryManager::placeObjectInCameraRotationRoutine() {
    if (!objectInCamera || numberOfRotationsObjectInCamera < 1) co_return;
    const Ref<SceneObject> preview = objectInCamera;
    preview->transform().setLocalRotation(Quat::identity);
    Vec3 target{0, static_cast<float>(numberOfRotationsObjectInCamera) * 360, 0};
    float elapsed = 0;
    const float duration = placeObjectInCameraRotationSpeed;
    while (preview && target != Vec3::zero) {
        elapsed = std::min(elapsed + getDeltaTime(), duration);
        // Each frame removes elapsed / duration of the angle that is left. With a duration of 1
        // and frames of 0.1 seconds, 360 goes to 324, then 259.2, then 181.44. At the full
        // duration the fraction is 1 and the target becomes zero, which ends the loop; a duration
        // of zero gets there in the first frame. placeObjectInCameraRotationSpeed is thus a time,
        // and a larger value spins slower.
        target = target + (Vec3::zero - target) * (duration > 0 ? clamp01(elapsed / duration) : 1);
        preview->transform().setLocalEulerAngles(target);
        co_await nextFrame();
    }
}

void inventoryManager::stopObjectInCameraPositionMovevement() {
    objectInCameraPositionCoroutine.stop();
}

void inventoryManager::stopObjectInCameraRotationMovevement() {
    objectInCameraRotationCoroutine.stop();
}

bool inventoryManager::playerIsExaminingInventoryObject() {
    return examiningObject;
}

// A pickup looked at before it is taken

void inventoryManager::examineCurrentPickupObject(const inventoryInfo& info) {
    // Opening comes first because it clears the selection, which setObjectInfo then fills with the
    // copy.
    openOrCloseInventory(true);
    const Shared<inventoryInfo> copy = makeShared<inventoryInfo>(info);
    setObjectInfo(copy);
    examineCurrentObject(true);

    // These steps must follow examineCurrentObject, which hides the take button, adds the extra
    // angle and writes the plain name. The camera then glides from the widened angle to the
    // object's normal one, and the name gains its amount, as in "Name x 3".
    if (takeObjectInExaminePanelButton) takeObjectInExaminePanelButton->setActive(true);
    adjustCameraFovToSeeInventoryObject();
    if (examineObjectName)
        examineObjectName->setText(localizedInventoryText(info.Name) + " x " + std::to_string(info.amount));
}

void inventoryManager::setCurrentPickupObject(Ref<pickUpObject> newPickupObject) {
    currentPickupObject = newPickupObject;
}

void inventoryManager::confirmToPickCurrentObjectInExaminingPanel() {
    // Read before the view is left, since examineCurrentObject(false) closes the inventory for a
    // pickup. The pickup is likewise taken first, because that call clears currentPickupObject.
    const bool menuWasOpen = inventoryOpened;
    if (currentPickupObject) currentPickupObject->pickObjectByButton();
    examineCurrentObject(false);
    if (menuWasOpen) pauseManager->enableOrDisablePlayerMenu(false, true, true);
}

void inventoryManager::inputConfirmToPickCurrentObjectInExaminingPanel() {
    if (!examiningObject || !currentPickupObject) return;
    confirmToPickCurrentObjectInExaminingPanel();
    if (usingDevicesManager) usingDevicesManager->setPauseUseDeviceButtonForDurationState(useDeviceBlockAfterTake);
}

}  // namespace Velmora
