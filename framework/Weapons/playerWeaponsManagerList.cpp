#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::checkIfWeaponEnabledByName(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfWeaponExists(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfWeaponIsAvailable(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfWeaponCanBePicked(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::hasAmmoLimit(const std::string&) {
    notBuilt();
    return false;
}

bool playerWeaponsManager::hasMaximumAmmoAmount(const std::string&) {
    notBuilt();
    return false;
}

int playerWeaponsManager::getAmmoAmountToMaximumLimit(const std::string&) {
    notBuilt();
    return 0;
}

std::string playerWeaponsManager::getWeaponNameByAmmoName(const std::string&) {
    notBuilt();
    return {};
}

bool playerWeaponsManager::moreThanOneWeaponAvailable() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::checkIfUsableWeaponsPrefabListActive() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::canStoreAnyNumberSameWeaponState() {
    notBuilt();
    return false;
}

std::string playerWeaponsManager::getCurrentWeaponName() {
    notBuilt();
    return {};
}

bool playerWeaponsManager::canUseWeapons() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::isFirstPersonActive() {
    notBuilt();
    return false;
}

bool playerWeaponsManager::canWeaponsBeStolenFromCharacter() {
    notBuilt();
    return false;
}

void playerWeaponsManager::setCanWeaponsBeStolenFromCharacter(bool) {
    notBuilt();
}

void playerWeaponsManager::checkEventOnWeaponStolen() {
    notBuilt();
}

void playerWeaponsManager::AddAmmo(int, const std::string&) {
    notBuilt();
}

void playerWeaponsManager::addAmmoToCurrentWeapon(float) {
    notBuilt();
}

void playerWeaponsManager::addAmmoForAllWeapons(float) {
    notBuilt();
}

void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool) {
    notBuilt();
}

void playerWeaponsManager::enableWeaponByName(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
