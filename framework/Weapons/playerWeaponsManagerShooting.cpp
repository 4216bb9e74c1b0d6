#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::shootWeapon(bool) {
    notBuilt();
}

void playerWeaponsManager::shootDualWeapon(bool, bool, bool) {
    notBuilt();
}

void playerWeaponsManager::resetAutoShootValues() {
    notBuilt();
}

void playerWeaponsManager::checkAutoShootOnTag() {
    notBuilt();
}

void playerWeaponsManager::checkAvoidShootOnTag() {
    notBuilt();
}

void playerWeaponsManager::checkIfCanMarkTargets() {
    notBuilt();
}

bool playerWeaponsManager::isCharacterShooting() {
    notBuilt();
    return false;
}

}  // namespace Velmora
