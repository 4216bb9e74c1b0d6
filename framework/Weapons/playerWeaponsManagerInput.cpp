#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::playerCanAIm() {
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
    if (canAimOnAirThirdPerson || isFirstPersonActive() || playerManager->isPlayerOnGround()) return true;
    return aimingInThirdPerson;
}

bool playerWeaponsManager::canUseWeaponsInput() {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return false;
    if (!usingDualWeapon && !(currentIKWeapon && currentIKWeapon->currentWeapon)) return false;
    return !playerManager->usingGenericModelActive && !playerManager->iscloseCombatAttackInProcess();
}

void playerWeaponsManager::lockOrUnlockCursor(bool) {
    notBuilt();
}

void playerWeaponsManager::separateDualWeapons() {
    notBuilt();
}

void playerWeaponsManager::drawCurrentDualWeaponSelected(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponsModeActive(bool) {
    notBuilt();
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    notBuilt();
}

void playerWeaponsManager::setHoldShootWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::setAimWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::selectWeaponByName(const std::string&, bool) {
    notBuilt();
}

}  // namespace Velmora
