/*
 * Switches a character's scanner visor on and off and keeps the scanner camera, its HUD and the
 * scan distance in step with it. An input release goes through activateScanner to enableScanner,
 * which flips scannerModeIsActivated, fires the matching event and lets checkScannerCameraFov pick
 * a target field of view. One routine then moves the camera to that target over several frames.
 * The physics step does the scan itself: it reads scannerModeIsActivated, distanceToScan and
 * holdScannerInputActive, and sets lookingObject, the flag that makes enableScanner refuse.
 */
#include "framework/Others/ScannerSystem/scannerSystem.h"

#include <limits>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/ScannerSystem/scanElementInfo.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void scannerSystem::onStart() {
    originalScannerCameraFov = scannerCameraFov();
    originalScanDistance = infiniteScanDistance ? std::numeric_limits<float>::infinity() : scanDistance;
    distanceToScan = originalScanDistance;
    enableOrDisableScannerCameraComponents(false);
    if (mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
}

// --- Input ---

bool scannerSystem::playerIsBusy() {
    return playerControllerManager->usingDevice || playerControllerManager->usingSubMenu ||
           playerControllerManager->playerMenuActive;
}

void scannerSystem::inputHoldScanner() {
    if (!scannerSystemEnabled || playerIsBusy()) return;
    holdScannerInputActive = true;
}

void scannerSystem::inputReleaseScanner() {
    if (!scannerSystemEnabled || playerIsBusy()) return;
    if (!mainPlayerCamera->isFirstPersonActive() && !mainPlayerCamera->isChangeCameraViewEnabled() &&
        !ignoreChangeToFirstPersonEnabled)
        return;
    holdScannerInputActive = false;
    activateScanner();
}

// --- The visor ---

void scannerSystem::activateScanner() {
    enableScanner();
    // enableScanner resets by itself when it switches the visor. This reset matters when it
    // refused, as it does while the ray rests on an object: the visor stays as it is and just the
    // scan is cleared.
    if (scannedObject) reset();
}

void scannerSystem::enableScanner() {
    if (playerControllerManager->aimingInThirdPerson || playerControllerManager->usingDevice) return;
    if (lookingObject || !scannerSystemEnabled || !mainPlayerCamera->isCameraTypeFree()) return;

    scannerModeIsActivated = !scannerModeIsActivated;
    fireStateEvent();

    // Remembered only on switching on, so that switching off knows where the player came from:
    // third person gets changeCameraView both times, first person neither time.
    if (scannerModeIsActivated) isFirstPersonView = mainPlayerCamera->isFirstPersonActive();
    if (!isFirstPersonView && !ignoreChangeToFirstPersonEnabled) mainPlayerCamera->changeCameraView();

    reset();
    hideScanIcon();
    checkScannerCameraFov();
}

void scannerSystem::disableScanner() {
    scannerModeIsActivated = false;
    // The ray is cast only with the visor on, so what it rested on last would otherwise refuse the visor for good.
    lookingObject = false;
    reset();
    hideScanIcon();
    checkScannerCameraFov();
    fireStateEvent();
    holdScannerInputActive = false;
}

void scannerSystem::fireStateEvent() {
    if (scannerModeIsActivated)
        eventOnScannerEnabled();
    else
        eventOnScannerDisabled();
}

void scannerSystem::checkScanDistance(bool state) {
    if (!scanDistanceAffectedByZoom) return;
    // Adds to the current distance, not to the original: with 20 metres and 10 extra, two calls
    // give 40. One call with false goes back to 20.
    if (state)
        distanceToScan += scanDistanceExtraWithZoom;
    else
        distanceToScan = originalScanDistance;
}

// --- The field of view ---

float scannerSystem::scannerCameraFov() const {
    return scannerMainCamera ? scannerMainCamera->fieldOfView : 0;
}

void scannerSystem::checkScannerCameraFov() {
    if (zoomActive) {
        // Switching the visor off also ends the zoom here, unless the player camera is still
        // zooming; switching it on applies the zoom again.
        enableOrDisableScannerZoom(scannerModeIsActivated);
        return;
    }
    targetScannerCameraFov = scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov;
    startFovChange();
}

void scannerSystem::enableOrDisableScannerZoom(bool state) {
    zoomActive = state;
    if (zoomActive) {
        targetScannerCameraFov = zoomCameraFov;
        checkScanDistance(true);
    } else {
        targetScannerCameraFov = scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov;
        // The player camera's own zoom keeps the scanner zoomed, at the main camera's view.
        if (mainPlayerCamera && mainPlayerCamera->isUsingZoom()) {
            zoomActive = true;
            targetScannerCameraFov = mainPlayerCamera->getMainCameraCurrentFov();
        }
        checkScanDistance(false);
    }
    startFovChange();
}

void scannerSystem::startFovChange() {
    restart(fovRoutine, changeFovRoutine());
}

Routine scannerSystem::changeFovRoutine() {
    if (scannerModeIsActivated) enableOrDisableScannerCameraComponents(true);
    while (true) {
        // The target is read again in each pass, so a change made meanwhile is followed. The loop
        // ends on an exact match and needs fovChangeSpeed above 0: from 60 to 30 degrees at 60 a
        // second takes half a second.
        if (!scannerMainCamera || scannerMainCamera->fieldOfView == targetScannerCameraFov) break;
        scannerMainCamera->fieldOfView =
            moveTowards(scannerMainCamera->fieldOfView, targetScannerCameraFov, Time::delta() * fovChangeSpeed);
        co_await nextFrame();
    }
    // Off only once the field of view has arrived, so the change back is still seen through the
    // scanner camera.
    if (!scannerModeIsActivated) enableOrDisableScannerCameraComponents(false);
}

// --- The scanner camera ---

void scannerSystem::enableOrDisableScannerCameraComponents(bool state) {
    enableOrDisableScannerCamera(state);
    if (scannerCameraUI) scannerCameraUI->setActive(state);
    if (scannerHUD) scannerHUD->setActive(state);
}

void scannerSystem::enableOrDisableScannerCamera(bool state) {
    if (pauseEnableOrDisableScannerCameraElement || !scannerMainCamera) return;
    scannerMainCamera->setEnabled(state);
}

void scannerSystem::toggleScannerCameraElement() {
    if (scannerMainCamera) enableOrDisableScannerCamera(!scannerMainCamera->enabled());
}

// --- The icon ---

void scannerSystem::hideScanIcon() {
    if (scanIcon) scanIcon->setActive(false);
}

void scannerSystem::showScanIcon() {
    // followLocatedObject calls this on each step with the target on screen, so an icon already
    // shown returns early and its clip is not restarted.
    if (!scanIcon || scanIcon->active()) return;
    scanIcon->setActive(true);
    if (!iconAnimation) return;
    iconAnimation->setSpeed(scannerAnimationName, -1);
    // At speed -1 the clip has to start from its end; from time 0 there would be nothing left to
    // play.
    iconAnimation->setTime(scannerAnimationName, iconAnimation->length(scannerAnimationName));
    iconAnimation->play(scannerAnimationName);
}

}  // namespace Velmora
