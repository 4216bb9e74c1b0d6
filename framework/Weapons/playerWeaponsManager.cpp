#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::initializePlayerWeaponsValues() {
    notBuilt();
}

void playerWeaponsManager::getComponents() {
    notBuilt();
}

void playerWeaponsManager::instantiateWeaponInRunTime(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::checkInitialWeapon() {
    notBuilt();
}

bool playerWeaponsManager::checkIfWeaponsAvailable() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() {
    notBuilt();
}

bool playerWeaponsManager::checkAndSetWeaponsAvailable() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setWeaponByName(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::setWeaponToStartGame(const std::string&) {
    notBuilt();
}

void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem>) {
    notBuilt();
}

void playerWeaponsManager::setFirstWeaponAvailable() {
    notBuilt();
}

bool playerWeaponsManager::setNextWeaponAvailableToIndex(int) {
    notBuilt();
    return false;
}

void playerWeaponsManager::getCurrentWeapon() {
    notBuilt();
}

void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem>) {
    notBuilt();
}

void playerWeaponsManager::updateWeaponListCount() {
    notBuilt();
}

void playerWeaponsManager::checkIfCurrentIkWeaponNotNull() {
    notBuilt();
}

}  // namespace Velmora
