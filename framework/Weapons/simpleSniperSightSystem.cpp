/*
 * Switches a scope view on and off by way of the player camera. Each change goes through
 * setSniperSightState, which remembers the camera state from before, starts the delayed switch
 * into the scope or undoes it, and holds back other field of view changes meanwhile. A suspension
 * from outside is kept in a separate flag until it is resumed or dropped.
 */
#include "framework/Weapons/simpleSniperSightSystem.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void simpleSniperSightSystem::enableOrDisableSniperSight(bool state) {
    const bool isFirstPerson = mainPlayerCamera->isFirstPersonActive();
    const bool allowed = isFirstPerson ? sniperSightFirstPersonEnabled : sniperSightThirdPersonEnabled;
    if (!allowed || !mainPlayerCamera->isCameraTypeFree()) return;
    setSniperSightState(state, isFirstPerson);
}

// Skips the checks for an allowed view and a free camera, so the sight can be taken off even when
// it could not be put on.
void simpleSniperSightSystem::disableSniperSight() {
    setSniperSightState(false, mainPlayerCamera->isFirstPersonActive());
}

void simpleSniperSightSystem::disableSniperSightIfActive() {
    if (!sniperSightActive) return;
    disableSniperSight();
    // Must follow disableSniperSight, because setSniperSightState clears this flag. A second
    // suspension in a row returns early above and keeps it.
    sniperSightActivePreviously = true;
}

void simpleSniperSightSystem::enableSniperSightIfActivePreviously() {
    if (sniperSightActivePreviously && mainPlayerController->isPlayerAiming()) enableOrDisableSniperSight(true);
    sniperSightActivePreviously = false;
}

void simpleSniperSightSystem::setSniperSightState(bool state, bool isFirstPerson) {
    sniperSightActive = state;
    if (sniperSightPanelGameObject) sniperSightPanelGameObject->setActive(state);

    if (state) {
        // Only the state from before the sight is worth going back to; a second "on" keeps it.
        if (previuousCameraState.empty()) previuousCameraState = mainPlayerCamera->getCurrentStateName();
        restart(sniperSightCoroutine, switchCameraToSight(isFirstPerson));
    } else {
        // A switch still pending would put the camera into the scope after the sight went off.
        sniperSightCoroutine.stop();
        // Empty means there is no state to go back to, so switching off an inactive sight leaves
        // the camera alone and only resets panel and flags.
        if (!previuousCameraState.empty()) {
            mainPlayerCamera->setCameraState(previuousCameraState);
            mainPlayerCamera->resetCurrentCameraStateAtOnce();
            mainPlayerCamera->configureCameraAndPivotPositionAtOnce();
            mainPlayerCamera->quickChangeFovValue(mainPlayerCamera->getOriginalCameraFov());
            if (isFirstPerson && weaponsCamera) weaponsCamera->setEnabled(true);
        }
        // Emptied so that the next time the sight goes on, the camera state of that moment is
        // stored.
        previuousCameraState.clear();
    }

    sniperSightActivePreviously = false;
    mainPlayerCamera->setPauseChangeCameraFovActiveState(sniperSightActive);
    mainPlayerCamera->setIgnoreMainCameraFovOnSetCameraState(sniperSightActive);
}

Routine simpleSniperSightSystem::switchCameraToSight(bool isFirstPerson) {
    // The short wait leaves a gap in which switching off can still stop this routine before it
    // touches the camera.
    co_await seconds(0.001f);
    if (isFirstPerson) {
        mainPlayerCamera->setCameraState(sniperCameraFirstPersonStateName);
        if (weaponsCamera) weaponsCamera->setEnabled(false);
    } else {
        mainPlayerCamera->setCameraState(sniperCameraThirdPersonStateName);
    }
    mainPlayerCamera->resetCurrentCameraStateAtOnce();
    mainPlayerCamera->configureCameraAndPivotPositionAtOnce();
    mainPlayerCamera->quickChangeFovValue(mainPlayerCamera->getOriginalCameraFov());

    // Field of view routines still running would work against the scope's value, so they are
    // stopped before it is set.
    mainPlayerCamera->stopFovChangeCoroutine();
    mainPlayerCamera->stopCameraFovStartAndEndCoroutine();
    if (changeFovSmoothly)
        mainPlayerCamera->setMainCameraFov(newCameraFovValue, changeFovSpeed);
    else
        mainPlayerCamera->quickChangeFovValue(newCameraFovValue);
}

}  // namespace Velmora
