#include "framework/Weapons/IKWeaponSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

void IKWeaponInfo::InitializeAudioElements() {
    if (meleeAttackSurfaceSound) meleeAttackSurfaceAudioElement.clip = meleeAttackSurfaceSound;
    if (meleeAttackAirSound) meleeAttackAirAudioElement.clip = meleeAttackAirSound;
}

void IKWeaponSystem::initializeComponents() {
    notBuilt();
}

void IKWeaponSystem::checkWeaponRotationPointHolderInitialized() {
    notBuilt();
}

void IKWeaponSystem::activateWeaponUpdate() {
    notBuilt();
}

void IKWeaponSystem::stopActivateWeaponUpdate() {
    notBuilt();
}

void IKWeaponSystem::setCurrentWeaponState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setWeaponSystemManager() {
    notBuilt();
}

void IKWeaponSystem::checkWeaponBuilder() {
    notBuilt();
}

void IKWeaponSystem::setInitialWeaponState() {
    notBuilt();
}

void IKWeaponSystem::updateWeaponState() {
    notBuilt();
}

void IKWeaponSystem::walkOrSurfaceCollision(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::walkOrRunWeaponPosition(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setJumpStatetWeaponPosition(bool /*isJumpStart*/, bool /*isJumpEnd*/) {
    notBuilt();
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::activateMoveWeaponToPositionCoroutine(float /*movementSpeed*/) {
    notBuilt();
}

void IKWeaponSystem::stopWeaponMovement() {
    notBuilt();
}

void IKWeaponSystem::setWeaponRegularCursorState(bool /*firstPersonActive*/) {
    notBuilt();
}

void IKWeaponSystem::checkCursorState(bool /*firstPersonActive*/) {
    notBuilt();
}

void IKWeaponSystem::setLastTimeMoved() {
    notBuilt();
}

void IKWeaponSystem::setActionActiveState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setReloadingWithAnimationActiveState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setWeaponEnabledState(bool /*state*/) {
    notBuilt();
}

bool IKWeaponSystem::weaponCanFire() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::weaponUseJumpPositions() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isUseReticleOnAimingEnabled() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isUseReticleEnabled() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isFirstPersonActive() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isPlayerCrouching() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::canWeaponMarkTargets() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::canWeaponAutoShootOnTag() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::canWeaponAvoidShootAtTag() {
    notBuilt();
    return false;
}

int IKWeaponSystem::getWeaponSystemKeyNumber() {
    notBuilt();
    return 0;
}

bool IKWeaponSystem::isUseRemainAmmoFromInventoryActive() {
    notBuilt();
    return false;
}

const std::string& IKWeaponSystem::getWeaponSystemName() {
    return weaponSystemManager->getWeaponSystemName();
}

const std::string& IKWeaponSystem::getWeaponSystemAmmoName() {
    notBuilt();
    return weaponName;
}

void IKWeaponSystem::setRemainAmmoAmount(int /*amount*/) {
    notBuilt();
}

void IKWeaponSystem::setInitialProjectilesInMagazine(int /*amount*/) {
    notBuilt();
}

int IKWeaponSystem::getProjectilesInMagazine() {
    notBuilt();
    return 0;
}

bool IKWeaponSystem::isCurrentMagazineEmpty() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isRemainAmmoEmpty() {
    notBuilt();
    return false;
}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::resetWeaponMeshTransform() {
    notBuilt();
}

void IKWeaponSystem::setCameraPositionMouseWheelEnabledState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues() {
    notBuilt();
}

void IKWeaponSystem::setPlayerControllerCurrentIdleIDValue(int /*value*/) {
    notBuilt();
}

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    notBuilt();
}

void IKWeaponSystem::quickDrawWeaponThirdPersonAction() {
    notBuilt();
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    notBuilt();
}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction() {
    notBuilt();
}

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    notBuilt();
}

void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    notBuilt();
}

void IKWeaponSystem::checkWeaponSidePosition() {
    notBuilt();
}

void IKWeaponSystem::checkIfSetNewAnimatorWeaponID() {
    notBuilt();
}

void IKWeaponSystem::setPlayerControllerMovementValues() {
    notBuilt();
}

void IKWeaponSystem::resetOtherWeaponsStates() {
    notBuilt();
}

void IKWeaponSystem::disableOtherWeaponsStates() {
    notBuilt();
}

bool IKWeaponSystem::isUseDrawKeepWeaponAnimationActive() {
    notBuilt();
    return false;
}

void IKWeaponSystem::setHandsIKTargetValue(float /*leftValue*/, float /*rightValue*/) {
    notBuilt();
}

void IKWeaponSystem::setElbowsIKTargetValue(float /*leftValue*/, float /*rightValue*/) {
    notBuilt();
}

void IKWeaponSystem::setIKWeight(float /*leftValue*/, float /*rightValue*/) {
    notBuilt();
}

void IKWeaponSystem::resetElbowIKPositions() {
    notBuilt();
}

void IKWeaponSystem::setHandDeactivateIKStateToDisable() {
    notBuilt();
}

bool IKWeaponSystem::isDeactivateIKIfNotAimingActive() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::checkIfDeactivateIKIfNotAimingActive() {
    notBuilt();
    return false;
}

void IKWeaponSystem::setDeactivateIKIfNotAimingState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::checkDeactivateIKIfNotAiming() {
    notBuilt();
}

void IKWeaponSystem::adjustWeaponPositionToDeactivateIKOnHands() {
    notBuilt();
}

bool IKWeaponSystem::checkIfIKHandsIsActive() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() {
    notBuilt();
    return false;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() {
    notBuilt();
    return false;
}

void IKWeaponSystem::enableOrDisableIKOnWeaponsDuringAction(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::stopEnableOrDisableIKOnWeaponsDuringActionCoroutine() {
    notBuilt();
}

void IKWeaponSystem::enableOrDisableIKOnHands(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setCurrentWeaponAsOneHandWield() {
    notBuilt();
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield() {
    notBuilt();
}

void IKWeaponSystem::setUsingDualWeaponState(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::setUsingRightHandDualWeaponState(bool /*state*/) {
    notBuilt();
}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() {
    notBuilt();
    return false;
}

void IKWeaponSystem::setWeaponConfiguredAsDualWeaponState(bool /*state*/, const std::string& /*newWeaponName*/) {
    notBuilt();
}

void IKWeaponSystem::setWeaponParent(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::stopSetWeaponParentCoroutine() {
    notBuilt();
}

void IKWeaponSystem::setCurrentSwayInfo(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::resetSwayValue() {
    notBuilt();
}

void IKWeaponSystem::enableOrDisableFirstPersonArms(bool /*state*/) {
    notBuilt();
}

void IKWeaponSystem::onEnable() {
    weaponObjectActive = true;
}

void IKWeaponSystem::onStart() {
    notBuilt();
}

void IKWeaponSystem::onDisable() {
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

}  // namespace Velmora
