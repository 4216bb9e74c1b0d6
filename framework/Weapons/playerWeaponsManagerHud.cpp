#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::enableOrDisableWeaponsHUD(bool) {
    if (!weaponsHUD || !currentWeaponSystem || !currentWeaponSystem->weaponSettings.useCanvasHUD) return;
    notBuilt();
}

void playerWeaponsManager::updateWeaponHUDInfo() {
    if (!currentWeaponNameText) return;
    notBuilt();
}

void playerWeaponsManager::updateAmmo() {
    if (!currentWeaponAmmoText) return;
    notBuilt();
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText() {
    if (!currentWeaponSystem || !storePickedWeaponsOnInventory) return;
    notBuilt();
}

void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state) {
    if (!weaponCursor) return;
    // Without the weapon cursor in use it is only ever hidden.
    const bool shown = state && weaponCursorActive;
    if (weaponCursor->active() != shown) weaponCursor->setActive(shown);
}

void playerWeaponsManager::enableOrDisableWeaponCursor(bool) {
    if (!weaponCursorActive) {
        playerCameraManager->checkUpdateReticleActiveState(false);
        return;
    }
    if (!weaponCursorRegular) return;
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsCamera(bool state) {
    if (!weaponsCamera) return;
    if (weaponsCamera->enabled() != state) weaponsCamera->setEnabled(state);
}

void playerWeaponsManager::activateOrDeactivateAimMode(bool state) {
    if (state) {
        // A free-fire aim leaves the camera alone unless asked to aim it too.
        const bool freeFireAim = canFireWeaponsWithoutAiming && aimingWeaponFromShooting;
        if (!freeFireAim || useAimCameraOnFreeFireMode) {
            checkUseCustomCameraStateOnAim();
            playerCameraManager->activateAiming();
        }
    } else {
        playerCameraManager->deactivateAiming();
    }
    playerManager->enableOrDisableAiminig(state);

    if (ignoreUpperBodyRotationSystem) {
        if (headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(state);
        return;
    }
    if (!upperBodyRotationManager) return;
    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;
    if (!playerCameraManager->isFirstPersonActive()) handRotationPointsToUpperBody(upperBody);
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    upperBody.enableOrDisableIKUpperBody(state);
    upperBody.setCurrentBodyRotation(extraRotation);
    checkUpperBodyRotationSystemValues(state);
}

void playerWeaponsManager::handRotationPointsToUpperBody(upperBodyRotationSystem& upperBody) {
    if (usingDualWeapon) {
        for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
            if (!weapon) continue;
            const IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
            if (!view.useWeaponRotationPoint) continue;
            const bool right = weapon == currentRightIKWeapon;
            const dualWeaponInfo& hand = right ? view.rightHandDualWeaopnInfo : view.leftHandDualWeaponInfo;
            const Ref<Transform> point =
                hand.useDualRotationPoint ? hand.weaponRotationPoint : view.weaponRotationPoint;
            if (right)
                upperBody.setCurrentRightWeaponRotationPoint(point, view.rotationPointInfo, 1);
            else
                upperBody.setCurrentLeftWeaponRotationPoint(point, view.rotationPointInfo, 1);
        }
        upperBody.setUsingDualWeaponState(true);
    } else {
        if (currentIKWeaponLocated) {
            const IKWeaponInfo& view = *currentIKWeapon->thirdPersonWeaponInfo;
            if (view.useWeaponRotationPoint)
                upperBody.setCurrentWeaponRotationPoint(view.weaponRotationPoint, view.rotationPointInfo, 1);
        }
        upperBody.setUsingDualWeaponState(false);
    }
    upperBody.setUsingWeaponRotationPointState(true);
}

void playerWeaponsManager::setAimAssistInThirdPersonState() {
    if (!useAimAssistInThirdPerson) return;
    notBuilt();
}

void playerWeaponsManager::setAimAssistInFirstPersonState() {
    if (!useAimAssistInFirstPerson) return;
    notBuilt();
}

void playerWeaponsManager::changeCameraFov(bool) {
    notBuilt();
}

void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed) {
    restart(weaponsCameraFovCoroutine, moveWeaponsCameraFov(increaseFov ? targetFov : originalWeaponsCameraFov, speed));
}

Routine playerWeaponsManager::moveWeaponsCameraFov(float targetFov, float speed) {
    if (!weaponsCameraLocated || !weaponsCamera) co_return;
    while (weaponsCamera->fieldOfView != targetFov) {
        const float step = speed * Time::delta();
        const float difference = targetFov - weaponsCamera->fieldOfView;
        weaponsCamera->fieldOfView =
            std::abs(difference) <= step ? targetFov : weaponsCamera->fieldOfView + std::copysign(step, difference);
        co_await nextFrame();
    }
}

}  // namespace Velmora
