#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::chooseNextWeapon(bool, bool) {
    notBuilt();
}

void playerWeaponsManager::choosePreviousWeapon(bool, bool) {
    notBuilt();
}

void playerWeaponsManager::checkIfChangeWeapon(bool) {
    notBuilt();
}

bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem>, int, int, int) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkWeaponToSelectOnQuickAccessSlots(const std::string&, bool) {
    notBuilt();
    return false;
}

void playerWeaponsManager::weaponChanged() {
    notBuilt();
}

void playerWeaponsManager::quicChangeWeaponThirdPersonAction() {
    notBuilt();
}

void playerWeaponsManager::changeDualWeapons(const std::string&, const std::string&) {
    notBuilt();
}

void playerWeaponsManager::changeSingleWeapon(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::keepDualWeapons() {
    notBuilt();
}

void playerWeaponsManager::drawDualWeapons() {
    notBuilt();
}

void playerWeaponsManager::drawRightWeapon() {
    notBuilt();
}

void playerWeaponsManager::drawLeftWeapon() {
    notBuilt();
}

void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool) {
    notBuilt();
}

void playerWeaponsManager::updateWeaponSlotInfo() {
    notBuilt();
}

void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() {
    notBuilt();
}

void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int) {
    notBuilt();
}

void playerWeaponsManager::setTouchingMenuPanelState(bool) {
    notBuilt();
}

void playerWeaponsManager::selectWeaponByName(const std::string&, bool) {
    notBuilt();
}

}  // namespace Velmora
