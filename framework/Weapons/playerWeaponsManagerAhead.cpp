#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// The weapon cursors, reticles and running field of view

void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool /*state*/) {
    if (!weaponCursorRegular) return;
    notBuilt();
}

void playerWeaponsManager::checkIfAnyReticleActive() {
    if (!weaponCursor) return;
    notBuilt();
}

void playerWeaponsManager::setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse) {
    IKWeaponToUse->playerRunning = state;
    playerRunningWithNewFov = state;
    notBuilt();
}

void playerWeaponsManager::resetPlayerRunningState() {
    playerRunningWithNewFov = false;
    notBuilt();
}

// Dual wielding and free fire

void playerWeaponsManager::stopFreeFireOnDrawWeaponWithAnimation() {
    if (!usingFreeFireMode) return;
    notBuilt();
}

// Hand-offs to the controller, camera and upper body

void playerWeaponsManager::setCameraPositionMouseWheelEnabledState(bool state) {
    playerCameraManager->setCameraPositionMouseWheelEnabledState(state);
}

void playerWeaponsManager::setPlayerControllerMovementValues(bool useNewSpeed, float newSpeed) {
    if (!useNewSpeed) return;
    if (isFirstPersonActive())
        playerManager->setNoAnimatorGeneralMovementSpeed(newSpeed, false);
    else
        playerManager->setAnimatorGeneralMovementSpeed(clamp01(newSpeed), false);
}

void playerWeaponsManager::setPlayerControllerCanRunValue(bool value) {
    if (isFirstPersonActive())
        playerManager->setNoAnimatorCanRunState(value, false);
    else
        playerManager->setAnimatorCanRunState(value, false);
}

void playerWeaponsManager::setPlayerControllerMovementOriginalValues() {
    if (isFirstPersonActive()) {
        playerManager->setNoAnimatorGeneralMovementSpeed(1, true);
        playerManager->setNoAnimatorCanRunState(true, true);
    } else {
        playerManager->setAnimatorGeneralMovementSpeed(1, true);
        playerManager->setAnimatorCanRunState(true, true);
    }
}

void playerWeaponsManager::setPlayerControllerCurrentIdleIDValue(int value) {
    playerManager->setCurrentIdleIDValue(value);
}

void playerWeaponsManager::setHorizontalMaxAngleDifference(float value) {
    upperBodyRotationManager->setHorizontalMaxAngleDifference(value);
}

void playerWeaponsManager::setVerticalMaxAngleDifference(float value) {
    upperBodyRotationManager->setVerticalMaxAngleDifference(value);
}

void playerWeaponsManager::setOriginalHorizontalMaxAngleDifference() {
    upperBodyRotationManager->setOriginalHorizontalMaxAngleDifference();
}

void playerWeaponsManager::setOriginalVerticalMaxAngleDifference() {
    upperBodyRotationManager->setOriginalVerticalMaxAngleDifference();
}

void playerWeaponsManager::enableOrDisableIKUpperBodyExternally(bool state) {
    if (ignoreUpperBodyRotationSystem) {
        headTrackManager->headTrackActiveWhileAiming = state;
        headTrackManager->useSmoothHeadTrackDisable = !state;
        return;
    }
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    upperBodyRotationManager->enableOrDisableIKUpperBody(state);
    checkUpperBodyRotationSystemValues(state);
    if (state) upperBodyRotationManager->setUsingWeaponRotationPointState(true);
}

Ref<Transform> playerWeaponsManager::getPlayerManagersParentGameObject() {
    return Ref(playerManager->getPlayerManagersParentObject()->transform());
}

}  // namespace Velmora
