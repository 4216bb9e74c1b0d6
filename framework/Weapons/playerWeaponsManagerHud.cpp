#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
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

void playerWeaponsManager::activateOrDeactivateAimMode(bool) {
    notBuilt();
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
