#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// The hooks that only hand a value on to the character's own parts answer for real: a weapon reads them as it starts
// and on every shot.

bool playerWeaponsManager::isUsingScreenSpaceCamera() {
    return playerCameraManager->isUsingScreenSpaceCamera();
}

Vec3 playerWeaponsManager::getCurrentNormal() {
    return playerManager->getCurrentNormal();
}

bool playerWeaponsManager::isPlayerOnZeroGravityMode() {
    return playerManager->zeroGravityModeOn;
}

void playerWeaponsManager::setVisibleToAIState(bool state) {
    playerManager->setVisibleToAIState(state);
}

void playerWeaponsManager::externalForce(Vec3 force) {
    playerManager->externalForce(force);
}

void playerWeaponsManager::setPlayerControllerCurrentIdleIDValue(int value) {
    playerManager->setCurrentIdleIDValue(value);
}

void playerWeaponsManager::checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue) {
    if (!ignoreUpperBodyRotationSystem)
        upperBodyRotationManager->checkShakeUpperBodyRotationCoroutine(extraAngleValue, speedValue);
}

void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue,
                                                                          bool isRightWeapon) {
    const float magnitude = std::abs(extraAngleValue);
    checkShakeUpperBodyRotationCoroutine(isRightWeapon ? magnitude : -magnitude, speedValue);
}

Ref<Camera> playerWeaponsManager::getMainCamera() {
    notBuilt();
    return mainCamera;
}

Ref<Transform> playerWeaponsManager::getMainCameraTransform() {
    notBuilt();
    return mainCameraTransform;
}

void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject>) {
    notBuilt();
}

void playerWeaponsManager::addElementToPlayerList(Ref<SceneObject>, bool, bool, bool, bool, bool, bool, float, float,
                                                  float, float, float, float, const std::string&, bool, bool, int,
                                                  bool) {
    notBuilt();
}

void playerWeaponsManager::removeLocatedEnemiesIcons(Ref<SceneObject>) {
    notBuilt();
}

bool playerWeaponsManager::isUsingFreeFireMode() {
    notBuilt();
    return false;
}

void playerWeaponsManager::useAmmoFromInventory(const std::string&, int) {
    notBuilt();
}

void playerWeaponsManager::changeToNextWeaponWithAmmo() {
    notBuilt();
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int) {
    notBuilt();
}

void playerWeaponsManager::checkEventOnEmptyDurability() {
    notBuilt();
}

}  // namespace Velmora
