#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::playerCanAIm() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::canUseWeaponsInput() {
    notBuilt();
    return false;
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
