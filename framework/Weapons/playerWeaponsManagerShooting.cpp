#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::shootWeapon(bool state) {
    if (playerIsBusy()) return;
    if (!state) {
        shootingSingleWeapon = false;
        if (currentWeaponSystem) currentWeaponSystem->shootWeapon(isThirdPersonView, false);
        return;
    }
    notBuilt();
}

void playerWeaponsManager::shootDualWeapon(bool, bool, bool) {
    if (playerIsBusy()) return;
    notBuilt();
}

void playerWeaponsManager::resetAutoShootValues() {
    if (!autoShootOnTagActive) return;
    if (usingDualWeapon)
        shootDualWeapon(false, false, true);
    else
        shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = {};
    currentTargetDetectedOnAutoShootOnTag = {};
    autoShootOnTagActive = false;
}

void playerWeaponsManager::checkAutoShootOnTag() {
    if (!currentWeaponCanAutoShootOnTag) {
        resetAutoShootValues();
        return;
    }
    notBuilt();
}

void playerWeaponsManager::checkAvoidShootOnTag() {
    if (!currentWeaponCanWeaponAvoidShootAtTag) {
        if (avoidShootCurrentlyActive) {
            avoidShootCurrentlyActive = false;
            shootWeaponEnabled = true;
        }
        return;
    }
    notBuilt();
}

void playerWeaponsManager::checkIfCanMarkTargets() {
    if (!canMarkTargets || !currentWeaponCanMarkTargets) return;
    notBuilt();
}

bool playerWeaponsManager::isCharacterShooting() {
    notBuilt();
    return false;
}

}  // namespace Velmora
