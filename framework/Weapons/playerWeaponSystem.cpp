#include "framework/Weapons/playerWeaponSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponSystem::InitializeAudioElements() {
    notBuilt();
}

void playerWeaponSystem::initializeComponents() {
    notBuilt();
}

void playerWeaponSystem::getWeaponComponents() {
    notBuilt();
}

void playerWeaponSystem::setCharacter(Ref<SceneObject>, Ref<SceneObject>) {
    notBuilt();
}

void playerWeaponSystem::setWeaponParent(Ref<Transform>, Ref<engine::Animator>) {
    notBuilt();
}

void playerWeaponSystem::getImpactListInfo() {
    notBuilt();
}

void playerWeaponSystem::activateWeaponUpdate() {
    notBuilt();
}

void playerWeaponSystem::stopActivateWeaponUpdate() {
    notBuilt();
}

bool playerWeaponSystem::isWeaponUpdateActive() {
    notBuilt();
    return false;
}

void playerWeaponSystem::shootWeapon(bool, bool) {
    notBuilt();
}

float playerWeaponSystem::getFireRate() {
    notBuilt();
    return 0;
}

void playerWeaponSystem::checkWeaponAbilityHoldButton() {
    notBuilt();
}

bool playerWeaponSystem::isShootingBurst() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::isAimingWeapon() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::weaponIsMoving() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::isWeaponOnRecoil() {
    notBuilt();
    return false;
}

Ref<IKWeaponSystem> playerWeaponSystem::getIKWeaponSystem() {
    notBuilt();
    return {};
}

void playerWeaponSystem::setAmmoValues() {
    notBuilt();
}

void playerWeaponSystem::setInitialProjectilesInMagazine(int) {
    notBuilt();
}

int playerWeaponSystem::getProjectilesInMagazine() {
    notBuilt();
    return 0;
}

int playerWeaponSystem::getWeaponClipSize() {
    notBuilt();
    return 0;
}

int playerWeaponSystem::getMagazineSize() {
    notBuilt();
    return 0;
}

bool playerWeaponSystem::isCurrentMagazineEmpty() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::isRemainAmmoEmpty() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::remainAmmoInClip() {
    notBuilt();
    return false;
}

int playerWeaponSystem::getAmmoAmountToRefillMagazine() {
    notBuilt();
    return 0;
}

bool playerWeaponSystem::hasAnyAmmo() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::isUseRemainAmmoFromInventoryActive() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::hasAmmoLimit() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::hasMaximumAmmoAmount() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::canIncreaseRemainAmmo() {
    notBuilt();
    return false;
}

int playerWeaponSystem::ammoAmountToMaximumLimit() {
    notBuilt();
    return 0;
}

void playerWeaponSystem::addAuxRemainAmmo(int) {
    notBuilt();
}

void playerWeaponSystem::setMagazineSize(int) {
    notBuilt();
}

void playerWeaponSystem::setOriginalMagazineSize() {
    notBuilt();
}

void playerWeaponSystem::setCurrentProjectilesInMagazine(int) {
    notBuilt();
}

void playerWeaponSystem::setRemainAmmoAmount(int) {
    notBuilt();
}

void playerWeaponSystem::useAmmo(int) {
    notBuilt();
}

void playerWeaponSystem::useRemainAmmo(int) {
    notBuilt();
}

void playerWeaponSystem::getAmmo(int) {
    notBuilt();
}

void playerWeaponSystem::getAndUpdateAmmo(int) {
    notBuilt();
}

std::string playerWeaponSystem::getCurrentAmmoText() {
    notBuilt();
    return {};
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey() {
    notBuilt();
}

void playerWeaponSystem::setMagazineSizeFromEditor(float) {
    notBuilt();
}

void playerWeaponSystem::setRemainAmmoAmountFromEditor(int) {
    notBuilt();
}

void playerWeaponSystem::setInfiniteAmmoValueFromEditor(bool) {
    notBuilt();
}

void playerWeaponSystem::manualReload() {
    notBuilt();
}

void playerWeaponSystem::reloadWeapon() {
    notBuilt();
}

void playerWeaponSystem::checkRemainAmmo() {
    notBuilt();
}

void playerWeaponSystem::reloadSingleProjectile() {
    notBuilt();
}

void playerWeaponSystem::stopReloadCoroutine() {
    notBuilt();
}

void playerWeaponSystem::stopReloadAction() {
    notBuilt();
}

bool playerWeaponSystem::canUseReloadAnimation() {
    notBuilt();
    return false;
}

bool playerWeaponSystem::isWeaponReloading() {
    notBuilt();
    return false;
}

void playerWeaponSystem::setReloadingWithAnimationActiveState(bool) {
    notBuilt();
}

bool playerWeaponSystem::isReloadingWithAnimationActive() {
    notBuilt();
    return false;
}

void playerWeaponSystem::placeMagazineInPlayerHand(bool) {
    notBuilt();
}

void playerWeaponSystem::updateAmmoInfo() {
    notBuilt();
}

void playerWeaponSystem::enableHUD(bool) {
    notBuilt();
}

void playerWeaponSystem::enableHUDTemporarily(bool) {
    notBuilt();
}

void playerWeaponSystem::changeHUDPosition(bool) {
    notBuilt();
}

Ref<SceneObject> playerWeaponSystem::getWeaponHUDGameObject() {
    notBuilt();
    return {};
}

void playerWeaponSystem::setWeaponCarryState(bool, bool) {
    notBuilt();
}

void playerWeaponSystem::setWeaponCarryStateAtOnce(bool) {
    notBuilt();
}

void playerWeaponSystem::setWeaponAimState(bool, bool) {
    notBuilt();
}

void playerWeaponSystem::setCurrentWeaponState(bool) {
    notBuilt();
}

void playerWeaponSystem::setUsingDualWeaponState(bool) {
    notBuilt();
}

void playerWeaponSystem::setUsingRightHandDualWeaponState(bool) {
    notBuilt();
}

void playerWeaponSystem::checkEventsOnWeaponActivatedOrDeactivated(bool) {
    notBuilt();
}

void playerWeaponSystem::setPauseDrawKeepWeaponSound() {
    notBuilt();
}

void playerWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool) {
    notBuilt();
}

void playerWeaponSystem::setReducedVelocity(float) {
    notBuilt();
}

void playerWeaponSystem::setNormalVelocity() {
    notBuilt();
}

bool playerWeaponSystem::canUseSecondaryAction() {
    notBuilt();
    return false;
}

void playerWeaponSystem::activateSecondaryAction() {
    notBuilt();
}

void playerWeaponSystem::activateSecondaryActionOnDownPress() {
    notBuilt();
}

void playerWeaponSystem::activateSecondaryActionOnUpPress() {
    notBuilt();
}

void playerWeaponSystem::activateSecondaryActionOnUpHold() {
    notBuilt();
}

void playerWeaponSystem::activateForwardAcion() {
    notBuilt();
}

void playerWeaponSystem::activateBackwardAcion() {
    notBuilt();
}

void playerWeaponSystem::checkMeleeAttackShakeInfo() {
    notBuilt();
}

void playerWeaponSystem::playSound(Audio::AudioElement&) {
    notBuilt();
}

void playerWeaponSystem::checkDurabilityOnAttack() {
    notBuilt();
}

void playerWeaponSystem::updateDurabilityAmountState() {
    notBuilt();
}

void playerWeaponSystem::initializeDurabilityValue(float) {
    notBuilt();
}

float playerWeaponSystem::getDurabilityAmount() {
    notBuilt();
    return 0;
}

void playerWeaponSystem::repairObjectFully() {
    notBuilt();
}

void playerWeaponSystem::breakFullDurabilityOnCurrentWeapon() {
    notBuilt();
}

void playerWeaponSystem::setDurabilityUsedOnAttackValue(float) {
    notBuilt();
}

const std::string& playerWeaponSystem::getWeaponSystemName() {
    notBuilt();
    static const std::string none;
    return none;
}

void playerWeaponSystem::setWeaponSystemName(const std::string&) {
    notBuilt();
}

const std::string& playerWeaponSystem::getWeaponSystemAmmoName() {
    notBuilt();
    static const std::string none;
    return none;
}

void playerWeaponSystem::setWeaponSystemAmmoName(const std::string&) {
    notBuilt();
}

int playerWeaponSystem::getWeaponNumberKey() {
    notBuilt();
    return 0;
}

void playerWeaponSystem::setNumberKey(int) {
    notBuilt();
}

int playerWeaponSystem::getOriginalWeaponNumberKey() {
    notBuilt();
    return 0;
}

Ref<Transform> playerWeaponSystem::getWeaponParent() {
    notBuilt();
    return {};
}

Ref<Transform> playerWeaponSystem::getWeaponsParent() {
    notBuilt();
    return {};
}

Ref<Transform> playerWeaponSystem::getMainCameraTransform() {
    notBuilt();
    return {};
}

Ref<playerWeaponsManager> playerWeaponSystem::getPlayerWeaponsManger() {
    notBuilt();
    return {};
}

Shared<engine::Texture> playerWeaponSystem::getWeaponIcon() {
    notBuilt();
    return {};
}

Shared<engine::Texture> playerWeaponSystem::getWeaponInventorySlotIcon() {
    notBuilt();
    return {};
}

void playerWeaponSystem::setWeaponInventorySlotIcon(Shared<engine::Texture>) {
    notBuilt();
}

bool playerWeaponSystem::useCustomReticleEnabled() {
    notBuilt();
    return false;
}

Shared<engine::Texture> playerWeaponSystem::getRegularCustomReticle() {
    notBuilt();
    return {};
}

bool playerWeaponSystem::useAimCustomReticleEnabled() {
    notBuilt();
    return false;
}

Shared<engine::Texture> playerWeaponSystem::getAimCustomReticle() {
    notBuilt();
    return {};
}

bool playerWeaponSystem::isUsingSight() {
    notBuilt();
    return false;
}

void playerWeaponSystem::setUsingSightState(bool) {
    notBuilt();
}

void playerWeaponSystem::resetWeaponMeshTransform() {
    notBuilt();
}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool) {
    notBuilt();
}

void playerWeaponSystem::setSilencerState(bool) {
    notBuilt();
}

void playerWeaponSystem::setAutomaticFireMode(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalAutomaticFireMode() {
    notBuilt();
}

void playerWeaponSystem::setFireRate(float) {
    notBuilt();
}

void playerWeaponSystem::setOriginalFireRate() {
    notBuilt();
}

void playerWeaponSystem::setProjectileDamage(float) {
    notBuilt();
}

void playerWeaponSystem::setOriginalProjectileDamage() {
    notBuilt();
}

void playerWeaponSystem::setProjectileDamageMultiplier(float) {
    notBuilt();
}

void playerWeaponSystem::setBurstModeState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalBurstMode() {
    notBuilt();
}

void playerWeaponSystem::setSpreadState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalSpreadState() {
    notBuilt();
}

void playerWeaponSystem::setKillOneShotState(bool) {
    notBuilt();
}

void playerWeaponSystem::setExplosiveAmmoState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalExplosiveAmmoState() {
    notBuilt();
}

void playerWeaponSystem::setDamageOverTimeAmmoState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalDamageOverTimeAmmoState() {
    notBuilt();
}

void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalRemoveDamageOverTimeAmmoState() {
    notBuilt();
}

void playerWeaponSystem::setSedateAmmoState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalSedateAmmoState() {
    notBuilt();
}

void playerWeaponSystem::resetAmmoState(bool) {
    notBuilt();
}

void playerWeaponSystem::setPushCharacterState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalPushCharacterState() {
    notBuilt();
}

void playerWeaponSystem::setNewWeaponProjectile(Ref<SceneObject>) {
    notBuilt();
}

void playerWeaponSystem::setOriginalWeaponProjectile() {
    notBuilt();
}

void playerWeaponSystem::setProjectileWithAbilityState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalProjectileWithAbilityValue() {
    notBuilt();
}

void playerWeaponSystem::setSliceObjectsDetectedState(bool) {
    notBuilt();
}

void playerWeaponSystem::setOriginalSliceObjectsDetected() {
    notBuilt();
}

void playerWeaponSystem::setProjectileSpecialActionActiveState(bool) {
    notBuilt();
}

void playerWeaponSystem::setProjectileSpecialActionValue(bool) {
    notBuilt();
}

void playerWeaponSystem::setWeaponShootSoundEffect(Shared<engine::AudioClip>) {
    notBuilt();
}

void playerWeaponSystem::setWeaponImpactSoundEffect(Shared<engine::AudioClip>) {
    notBuilt();
}

void playerWeaponSystem::setWeaponUseRayCastShoot(bool) {
    notBuilt();
}

void playerWeaponSystem::setInfiniteAmmoValue(bool) {
    notBuilt();
}

void playerWeaponSystem::setNewReloadTimeFirstPerson(float) {
    notBuilt();
}

bool playerWeaponSystem::shotIsAllowed(bool) {
    notBuilt();
    return false;
}

void playerWeaponSystem::fireShot(bool, bool) {
    notBuilt();
}

void playerWeaponSystem::shakeCameraForShot() {
    notBuilt();
}

void playerWeaponSystem::spawnMuzzleParticles(bool) {
    notBuilt();
}

void playerWeaponSystem::checkWeaponCrossingSurface(bool) {
    notBuilt();
}

void playerWeaponSystem::fireProjectile(int, Vec3, Vec3) {
    notBuilt();
}

void playerWeaponSystem::aimProjectileAtCameraTarget() {
    notBuilt();
}

void playerWeaponSystem::launchProjectileBody(Vec3) {
    notBuilt();
}

void playerWeaponSystem::adjustProjectileGravity(Vec3) {
    notBuilt();
}

Vec3 playerWeaponSystem::getSpreadAmount() {
    notBuilt();
    return {};
}

Shared<projectileInfo> playerWeaponSystem::createProjectileInfo(Vec3) {
    notBuilt();
    return {};
}

void playerWeaponSystem::resolveRayCastShot(Vec3) {
    notBuilt();
}

void playerWeaponSystem::pushShooter() {
    notBuilt();
}

void playerWeaponSystem::releaseHomingTargets() {
    notBuilt();
}

void playerWeaponSystem::lockHomingTargets() {
    notBuilt();
}

void playerWeaponSystem::updateBurst() {
    notBuilt();
}

void playerWeaponSystem::playDryFireSound() {
    notBuilt();
}

Routine playerWeaponSystem::muzzleFlash() {
    notBuilt();
    co_return;
}

Routine playerWeaponSystem::updateWeapon() {
    notBuilt();
    co_return;
}

void playerWeaponSystem::updateWeaponState() {
    notBuilt();
}

void playerWeaponSystem::updateFireAnimation() {
    notBuilt();
}

void playerWeaponSystem::checkAutomaticReload() {
    notBuilt();
}

Routine playerWeaponSystem::reloadSequence() {
    notBuilt();
    co_return;
}

void playerWeaponSystem::dropMagazine() {
    notBuilt();
}

void playerWeaponSystem::createShells() {
    notBuilt();
}

void playerWeaponSystem::ejectShells() {
    notBuilt();
}

Routine playerWeaponSystem::ejectShellsLater(float) {
    notBuilt();
    co_return;
}

void playerWeaponSystem::removeShellsAfterTime() {
    notBuilt();
}

void playerWeaponSystem::removeAllShells() {
    notBuilt();
}

void playerWeaponSystem::makeShotNoise() {
    notBuilt();
}

void playerWeaponSystem::playShotSound() {
    notBuilt();
}

void playerWeaponSystem::chooseShotSoundSource() {
    notBuilt();
}

void playerWeaponSystem::refreshAmmoDisplays() {
    notBuilt();
}
void playerWeaponSystem::onStart() {
    notBuilt();
}

void playerWeaponSystem::onEnable() {
    notBuilt();
}

void playerWeaponSystem::onDisable() {
    notBuilt();
}

}  // namespace Velmora
