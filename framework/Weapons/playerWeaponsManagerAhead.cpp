/*
 * Passes requests from weapons on to the character's controller, camera, upper body rotation and
 * head tracking, so that a weapon needs to know only the weapons manager. The movement calls
 * choose between two sets of controller setters by asking isFirstPersonActive at the moment of the
 * call. When ignoreUpperBodyRotationSystem is set, turning the upper body on or off goes to the
 * head track instead, and shakes are dropped. The main camera is looked up on the first request
 * and kept for later ones.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Hand-offs to the controller, camera and upper body

void playerWeaponsManager::setCameraPositionMouseWheelEnabledState(bool state) {
    playerCameraManager->setCameraPositionMouseWheelEnabledState(state);
}

// With useNewSpeed false the speed set before stays. Only the animator path limits its input: a
// newSpeed of 1.5 reaches the first-person setter as 1.5, but the other one as 1.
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

// Restores speed 1 and permission to run, with true as last argument where the two setters above
// pass false. The pair of values restored is that of the view active at this call.
void playerWeaponsManager::setPlayerControllerMovementOriginalValues() {
    if (isFirstPersonActive()) {
        playerManager->setNoAnimatorGeneralMovementSpeed(1, true);
        playerManager->setNoAnimatorCanRunState(true, true);
    } else {
        playerManager->setAnimatorGeneralMovementSpeed(1, true);
        playerManager->setAnimatorCanRunState(true, true);
    }
}

// The hooks that only hand a value on to the character's own parts answer for real: a weapon reads them as it starts
// and on every shot.

void playerWeaponsManager::setShotCameraNoise(Vec2 noiseAmount) {
    playerCameraManager->setShotCameraNoise(noiseAmount);
}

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
        // The second flag is the inverse of the first, so that smooth disabling applies just when
        // aiming with the head track ends.
        headTrackManager->headTrackActiveWhileAiming = state;
        headTrackManager->useSmoothHeadTrackDisable = !state;
        return;
    }
    // Tested after the branch above, so this pause does not hold back the head track.
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    upperBodyRotationManager->enableOrDisableIKUpperBody(state);
    checkUpperBodyRotationSystemValues(state);
    // Set only on enabling; a call with false leaves the weapon rotation point as it was.
    if (state) upperBodyRotationManager->setUsingWeaponRotationPointState(true);
}

Ref<Transform> playerWeaponsManager::getPlayerManagersParentGameObject() {
    return Ref(playerManager->getPlayerManagersParentObject()->transform());
}

void playerWeaponsManager::checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue) {
    if (!ignoreUpperBodyRotationSystem)
        upperBodyRotationManager->checkShakeUpperBodyRotationCoroutine(extraAngleValue, speedValue);
}

// The hand alone decides the direction of the shake, whatever sign comes in: -3 becomes 3 for the
// right weapon and -3 for the left.
void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue,
                                                                          bool isRightWeapon) {
    const float magnitude = std::abs(extraAngleValue);
    checkShakeUpperBodyRotationCoroutine(isRightWeapon ? magnitude : -magnitude, speedValue);
}

Ref<Camera> playerWeaponsManager::getMainCamera() {
    resolveMainCamera();
    return mainCamera;
}

Ref<Transform> playerWeaponsManager::getMainCameraTransform() {
    resolveMainCamera();
    return mainCameraTransform;
}

// Both getters call this first, so either may be the first to be used. The flag is set after the
// first lookup whatever it returned, so an empty result is kept too and both getters then return
// empty references.
void playerWeaponsManager::resolveMainCamera() {
    if (mainCameraAssigned || mainCamera) return;
    mainCamera = playerCameraManager->getMainCamera();
    if (mainCamera) mainCameraTransform = mainCamera->object().transform();
    mainCameraAssigned = true;
}

}  // namespace Velmora
