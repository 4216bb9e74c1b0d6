#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::checkSetExtraRotationCoroutine(bool) {
    notBuilt();
}

void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool) {
    notBuilt();
}

void playerWeaponsManager::setWeaponList() {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool) {
    notBuilt();
}

void playerWeaponsManager::updateCanMoveValue() {
    notBuilt();
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    notBuilt();
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() {
    notBuilt();
    return false;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() {
    notBuilt();
    return 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() {
    notBuilt();
    return {};
}

}  // namespace Velmora
