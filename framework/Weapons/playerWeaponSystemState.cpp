/*
 * Keeps the carry, aim, dual and durability state of the weapon and lets other systems read or
 * override its settings. A carry or aim change stores the new flags and then fires events, sounds
 * and the trajectory preview according to them and to the view the manager reports. Many modifiers
 * write straight into weaponSettings, which the firing code reads at the next shot, and their
 * setOriginal counterparts copy the value back from an original field. Durability work goes to
 * mainDurabilityInfo and depends on useObjectDurability.
 */
#include "engine/Scene/Scene.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

// Carried, aimed and current; the events of a dual pair and of the secondary inputs; durability; what others read of
// the weapon, and the modifiers through which attachments and the manager change it.

namespace Velmora {

using namespace engine;

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    weaponInfo& settings = weaponSettings;
    // Must be read before the two flags are overwritten. It separates really putting the weapon
    // away from a call that finds it already put away, which should neither play the keep sound
    // nor reset the idle pose.
    carryingWeaponPreviously = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    const bool carried = thirdPersonCarry || firstPersonCarry;

    setTrajectoryPreview(firstPersonCarry && settings.activateLaunchParableFirstPerson && settings.launchProjectile);
    // An ability weapon gets its button-up action on every carry change, so an ability that was
    // being held ends when the weapon is drawn or put away.
    if (settings.weaponWithAbility) fireIf(settings.useUpButton, settings.upButtonAction);

    if (carried)
        fireIf(settings.useStartDrawAction, settings.startDrawAction);
    else
        fireIf(settings.useStopDrawAction, settings.stopDrawAction);
    // The general draw events above depend on either flag, but these follow the current view. In
    // first person a call with only thirdPersonCarry set fires the general start action and then
    // the first-person stop action.
    if (!weaponsManager->isFirstPersonActive()) {
        if (thirdPersonCarry)
            fireIf(settings.useStartDrawActionThirdPerson, settings.startDrawActionThirdPerson);
        else
            fireIf(settings.useStopDrawActionThirdPerson, settings.stopDrawActionThirdPerson);
    } else {
        if (firstPersonCarry)
            fireIf(settings.useStartDrawActionFirstPerson, settings.startDrawActionFirstPerson);
        else
            fireIf(settings.useStopDrawActionFirstPerson, settings.stopDrawActionFirstPerson);
    }

    if (!pauseDrawKeepWeaponSounds && settings.useSoundOnDrawKeepWeapon) {
        if (carried)
            playSound(settings.drawWeaponAudioElement);
        else if (carryingWeaponPreviously)
            playSound(settings.keepWeaponAudioElement);
    }
    // The pause lasts for one carry change and is used up even if no sound was due.
    pauseDrawKeepWeaponSounds = false;

    const IKWeaponSystem& handling = *IKWeaponManager;
    if (handling.thirdPersonWeaponInfo->useNewIdleID) {
        if (carried)
            weaponsManager->setPlayerControllerCurrentIdleIDValue(handling.thirdPersonWeaponInfo->newIdleID);
        else if (carryingWeaponPreviously)
            weaponsManager->setPlayerControllerCurrentIdleIDValue(0);
    }
}

// Without a parable component this does nothing. The start point is updated only when the preview
// is switched on; a weapon without muzzles leaves it as it was.
void playerWeaponSystem::setTrajectoryPreview(bool state) {
    if (!parable) return;
    if (state && !weaponSettings.projectilePosition.empty())
        parable->shootPosition = weaponSettings.projectilePosition[0];
    parable->changeParableState(state);
}

// Changes the two flags alone: no events, sounds, preview or idle pose, and
// carryingWeaponPreviously keeps its old value. Use setWeaponCarryState when those effects are
// wanted.
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {
    carryingWeaponInThirdPerson = state;
    carryingWeaponInFirstPerson = state;
}

void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    weaponInfo& settings = weaponSettings;
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;

    // An aim that starts well after the last one reloads an empty magazine; the first aim of a weapon never does.
    if ((thirdPersonAim || firstPersonAim) && settings.autoReloadWhenClipEmpty && settings.weaponUsesAmmo &&
        settings.clipSize == 0 && aimedLongEnoughAgo())
        manualReload();

    // The views are opposites here: in first person the preview shows while the weapon is not
    // aimed, in third person while it is. If both carry flags are set, the third-person call comes
    // second and decides.
    if (carryingWeaponInFirstPerson)
        setTrajectoryPreview(!firstPersonAim && settings.activateLaunchParableFirstPerson && settings.launchProjectile);
    if (carryingWeaponInThirdPerson) {
        setTrajectoryPreview(thirdPersonAim && settings.activateLaunchParableThirdPerson && settings.launchProjectile);
        if (settings.weaponWithAbility) fireIf(settings.useUpButton, settings.upButtonAction);
    }

    if (thirdPersonAim && !firstPersonAim) lastTimeAimWeapon = Time::now();
    // Lowering the aim in both views drops the homing targets, so they do not carry over into the
    // next aim.
    if (!thirdPersonAim && !firstPersonAim && !locatedEnemies.empty()) releaseHomingTargets();
    if (firstPersonAim) lastTimeAimWeapon = Time::now();

    // Events and sniper sight follow the current view and look at its aim flag only, so aiming in
    // the other view counts as a stop here.
    if (!weaponsManager->isFirstPersonActive()) {
        if (thirdPersonAim)
            fireIf(settings.useStartAimActionThirdPerson, settings.startAimActionThirdPerson);
        else
            fireIf(settings.useStopAimActionThirdPerson, settings.stopAimActionThirdPerson);
        if (settings.sniperSightThirdPersonEnabled) IKWeaponManager->checkSniperSightUsedOnWeapon(thirdPersonAim);
    } else {
        if (firstPersonAim)
            fireIf(settings.useStartAimActionFirstPerson, settings.startAimActionFirstPerson);
        else
            fireIf(settings.useStopAimActionFirstPerson, settings.stopAimActionFirstPerson);
        if (settings.sniperSightFirstPersonEnabled) IKWeaponManager->checkSniperSightUsedOnWeapon(firstPersonAim);
    }
}

// The two ability lists are independent: one is enabled when the weapon becomes current, the other
// disabled when it stops being so. An ability that should do both has to be in both lists, with
// both options on.
void playerWeaponSystem::setCurrentWeaponState(bool state) {
    currentWeapon = state;
    if (!state) lastTimeWeaponActive = Time::now();
    const Ref<Transform> character = Ref(playerControllerGameObject->transform());
    if (state && useAbilitiesListToEnableOnWeapon)
        VLM_Utils::enableOrDisableAbilityGroupByName(character, true, abilitiesListToEnableOnWeapon);
    if (!state && useAbilitiesListToDisableOnWeapon)
        VLM_Utils::enableOrDisableAbilityGroupByName(character, false, abilitiesListToDisableOnWeapon);
}

void playerWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    // Fired on every call with false, also when the weapon was not part of a pair before.
    if (!state) fireIf(useEventOnSetSingleWeapon, eventOnSetSingleWeapon);
}

// One option covers both hands: false means the left hand, so it fires the left event and does not
// count as switching off.
void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    if (!useEventOnSetDualWeapon) return;
    if (state)
        eventOnSetRightWeapon();
    else
        eventOnSetLeftWeapon();
}

void playerWeaponSystem::checkEventsOnWeaponActivatedOrDeactivated(bool state) {
    if (state)
        fireIf(weaponSettings.useEventOnWeaponActivated, weaponSettings.eventOnWeaponActivated);
    else
        fireIf(weaponSettings.useEventOnWeaponDeactivated, weaponSettings.eventOnWeaponDeactivated);
}

// Silences only the next setWeaponCarryState, which clears the flag again.
// pauseOrResumePlaySoundOnWeapon, in contrast, holds until it is called with false.
void playerWeaponSystem::setPauseDrawKeepWeaponSound() {
    pauseDrawKeepWeaponSounds = true;
}

void playerWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool state) {
    playSoundPaused = state;
}

// Multiplies the current speed, so calls add up: 0.5 twice takes a speed of 1 to 0.25. One call to
// setNormalVelocity undoes them all.
void playerWeaponSystem::setReducedVelocity(float multiplier) {
    weaponSpeed *= multiplier;
}

void playerWeaponSystem::setNormalVelocity() {
    weaponSpeed = originalWeaponSpeed;
}

// The aiming requirement applies to third person only; a weapon carried in first person may always
// use its secondary action.
bool playerWeaponSystem::canUseSecondaryAction() {
    if (carryingWeaponInFirstPerson || !weaponSettings.useSecondaryActionsOnlyAimingThirdPerson) return true;
    return aimingInThirdPerson;
}

void playerWeaponSystem::activateSecondaryAction() {
    if (canUseSecondaryAction()) fireIf(weaponSettings.useSecondaryAction, weaponSettings.secondaryAction);
}

void playerWeaponSystem::activateSecondaryActionOnDownPress() {
    if (canUseSecondaryAction())
        fireIf(weaponSettings.useSecondaryActionOnDownPress, weaponSettings.secondaryActionOnDownPress);
}

void playerWeaponSystem::activateSecondaryActionOnUpPress() {
    if (canUseSecondaryAction())
        fireIf(weaponSettings.useSecondaryActionOnUpPress, weaponSettings.secondaryActionOnUpPress);
}

// Fires the hold event, not the up-press event; the option and the action both belong to the hold.
void playerWeaponSystem::activateSecondaryActionOnUpHold() {
    if (canUseSecondaryAction())
        fireIf(weaponSettings.useSecondaryActionOnHoldPress, weaponSettings.secondaryActionOnHoldPress);
}

// The movement time is refreshed only when the event is in use, so an input without an action does
// not count as weapon movement.
void playerWeaponSystem::activateForwardAcion() {
    if (!weaponSettings.useForwardActionEvent) return;
    weaponSettings.forwardActionEvent();
    IKWeaponManager->setLastTimeMoved();
}

void playerWeaponSystem::activateBackwardAcion() {
    if (!weaponSettings.useBackwardActionEvent) return;
    weaponSettings.backwardActionEvent();
    IKWeaponManager->setLastTimeMoved();
}

// Reads the carry flags of the manager, not those of this weapon. The two views are tested
// separately, so if the manager reports both, both shakes are sent and the third-person one comes
// last.
void playerWeaponSystem::checkMeleeAttackShakeInfo() {
    const IKWeaponSystem& handling = *IKWeaponManager;
    if (weaponsManager->carryingWeaponInFirstPerson && handling.firstPersonWeaponInfo->useMeleeAttackShakeInfo)
        weaponsManager->setHeadBobShotShakeState(handling.firstPersonMeleeAttackShakeInfo);
    if (weaponsManager->carryingWeaponInThirdPerson && handling.thirdPersonWeaponInfo->useMeleeAttackShakeInfo)
        weaponsManager->setHeadBobShotShakeState(handling.thirdPersonMeleeAttackShakeInfo);
}

// Durability

void playerWeaponSystem::checkDurabilityOnAttack() {
    // Wear needs two switches: the weapon must use durability and the manager must have the check
    // enabled.
    if (!useObjectDurability || !weaponsManager->checkDurabilityOnObjectEnabled) return;
    // The amount is passed as a negative number: a cost of 5 goes in as -5. The empty test below
    // therefore sees the state after this attack.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnAttack, false);
    if (mainDurabilityInfo->isDurabilityEmpty()) weaponsManager->checkEventOnEmptyDurability();
}

// The pointer is used only behind useObjectDurability, here and in the other durability methods,
// so a weapon with that option on must have mainDurabilityInfo set.
void playerWeaponSystem::updateDurabilityAmountState() {
    if (useObjectDurability) mainDurabilityInfo->updateDurabilityAmountState();
}

void playerWeaponSystem::initializeDurabilityValue(float amount) {
    if (useObjectDurability) mainDurabilityInfo->initializeDurabilityValue(amount);
}

// Returns -1 for a weapon without durability, which callers must tell apart from a worn-out weapon
// at 0.
float playerWeaponSystem::getDurabilityAmount() {
    return useObjectDurability ? mainDurabilityInfo->getDurabilityAmount() : -1;
}

void playerWeaponSystem::repairObjectFully() {
    if (useObjectDurability) mainDurabilityInfo->repairObjectFully();
}

// Raises the empty event directly, without asking isDurabilityEmpty as checkDurabilityOnAttack
// does. Nothing happens while the manager's durability check is off.
void playerWeaponSystem::breakFullDurabilityOnCurrentWeapon() {
    if (!useObjectDurability || !weaponsManager->checkDurabilityOnObjectEnabled) return;
    mainDurabilityInfo->breakFullDurability();
    weaponsManager->checkEventOnEmptyDurability();
}

void playerWeaponSystem::setDurabilityUsedOnAttackValue(float value) {
    if (useObjectDurability) durabilityUsedOnAttack = value;
}

// What others read of the weapon

const std::string& playerWeaponSystem::getWeaponSystemName() {
    // The reference points into weaponSettings, so a caller that keeps it sees later changes made
    // by setWeaponSystemName. Copy the string if the old name is needed.
    return weaponSettings.Name;
}

void playerWeaponSystem::setWeaponSystemName(const std::string& name) {
    weaponSettings.Name = name;
}

const std::string& playerWeaponSystem::getWeaponSystemAmmoName() {
    return weaponSettings.ammoName;
}

void playerWeaponSystem::setWeaponSystemAmmoName(const std::string& name) {
    weaponSettings.ammoName = name;
}

int playerWeaponSystem::getWeaponNumberKey() {
    return weaponSettings.numberKey;
}

void playerWeaponSystem::setNumberKey(int numberKey) {
    // -1 marks that no original key has been stored yet, so only the first change records one.
    // Going from key 2 to 5 and then to 7 leaves the original at 2.
    if (originalNumberKey == -1) originalNumberKey = weaponSettings.numberKey;
    weaponSettings.numberKey = numberKey;
}

int playerWeaponSystem::getOriginalWeaponNumberKey() {
    return originalNumberKey;
}

// Returns originalParent, while the similarly named getWeaponsParent returns the parent from the
// settings. The two are separate fields and need not agree.
Ref<Transform> playerWeaponSystem::getWeaponParent() {
    return originalParent;
}

Ref<Transform> playerWeaponSystem::getWeaponsParent() {
    return weaponSettings.weaponParent;
}

Ref<Transform> playerWeaponSystem::getMainCameraTransform() {
    return mainCameraTransform;
}

Ref<playerWeaponsManager> playerWeaponSystem::getPlayerWeaponsManger() {
    return weaponsManager;
}

Shared<Texture> playerWeaponSystem::getWeaponIcon() {
    return weaponSettings.weaponIcon;
}

Shared<Texture> playerWeaponSystem::getWeaponInventorySlotIcon() {
    return weaponSettings.weaponInventorySlotIcon;
}

void playerWeaponSystem::setWeaponInventorySlotIcon(Shared<Texture> icon) {
    // An empty icon is ignored, so this method can replace the slot icon but not remove it.
    if (icon) weaponSettings.weaponInventorySlotIcon = icon;
}

bool playerWeaponSystem::useCustomReticleEnabled() {
    return weaponSettings.useCustomReticle;
}

Shared<Texture> playerWeaponSystem::getRegularCustomReticle() {
    return weaponSettings.regularCustomReticle;
}

bool playerWeaponSystem::useAimCustomReticleEnabled() {
    return weaponSettings.useAimCustomReticle;
}

Shared<Texture> playerWeaponSystem::getAimCustomReticle() {
    return weaponSettings.aimCustomReticle;
}

bool playerWeaponSystem::isUsingSight() {
    return usingSight;
}

void playerWeaponSystem::setUsingSightState(bool state) {
    usingSight = state;
}

// Puts the mesh back at the origin of its parent, unrotated; any local offset it had is lost. The
// scale is left alone. weaponMesh must be set.
void playerWeaponSystem::resetWeaponMeshTransform() {
    Transform& mesh = weaponSettings.weaponMesh->transform();
    mesh.setLocalPosition(Vec3::zero);
    mesh.setLocalRotation(Quat{});
}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    if (weaponSettings.weaponMesh->active() != state) weaponSettings.weaponMesh->setActive(state);
}

// Modifiers

void playerWeaponSystem::setSilencerState(bool state) {
    // playShotSound and makeShotNoise read this flag: the first picks the silenced sound, the
    // second makes no noise for the AI.
    silencerActive = state;
}

// Sets both views together. setWeaponAimState reads the flags on the next aim change, so an aim
// already in progress is not updated here.
void playerWeaponSystem::setSniperSightState(bool state) {
    weaponSettings.sniperSightThirdPersonEnabled = state;
    weaponSettings.sniperSightFirstPersonEnabled = state;
}

void playerWeaponSystem::setAutomaticFireMode(bool state) {
    weaponSettings.automatic = state;
}

void playerWeaponSystem::setOriginalAutomaticFireMode() {
    weaponSettings.automatic = originalAutomaticMode;
}

// Takes the seconds between shots before the manager's multiplier, so a higher value makes the
// weapon slower.
void playerWeaponSystem::setFireRate(float value) {
    weaponSettings.fireRate = value;
}

void playerWeaponSystem::setOriginalFireRate() {
    weaponSettings.fireRate = originalFireRate;
}

void playerWeaponSystem::setProjectileDamage(float value) {
    weaponSettings.projectileDamage = value;
}

void playerWeaponSystem::setOriginalProjectileDamage() {
    weaponSettings.projectileDamage = originalProjectileDamage;
}

// Starts from the original damage, not the current one, so repeated calls do not build up: with an
// original of 20, calling it twice with 1.5 gives 30 both times. A value given through
// setProjectileDamage is overwritten.
void playerWeaponSystem::setProjectileDamageMultiplier(float multiplier) {
    weaponSettings.projectileDamage = originalProjectileDamage * multiplier;
}

void playerWeaponSystem::setBurstModeState(bool state) {
    weaponSettings.useBurst = state;
    // Burst mode always turns automatic fire on. Leaving it restores the original mode, so a
    // choice made through setAutomaticFireMode is lost.
    weaponSettings.automatic = state ? true : originalAutomaticMode;
}

// Goes through setBurstModeState, so the automatic mode is set again as well.
void playerWeaponSystem::setOriginalBurstMode() {
    setBurstModeState(orignalUseBurst);
}

void playerWeaponSystem::setSpreadState(bool state) {
    weaponSettings.useProjectileSpread = state;
}

void playerWeaponSystem::setOriginalSpreadState() {
    weaponSettings.useProjectileSpread = originalSpreadState;
}

void playerWeaponSystem::setKillOneShotState(bool state) {
    weaponSettings.killInOneShot = state;
}

void playerWeaponSystem::setExplosiveAmmoState(bool state) {
    weaponSettings.isExplosive = state;
}

void playerWeaponSystem::setOriginalExplosiveAmmoState() {
    weaponSettings.isExplosive = originalIsExplosiveState;
}

void playerWeaponSystem::setDamageOverTimeAmmoState(bool state) {
    weaponSettings.damageTargetOverTime = state;
}

void playerWeaponSystem::setOriginalDamageOverTimeAmmoState() {
    weaponSettings.damageTargetOverTime = originalDamageTargetOverTimeState;
}

// Does more than set its own flag: switching it on also takes away damage, explosion and damage
// over time through resetAmmoState, and switching it off restores them.
void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool state) {
    weaponSettings.removeDamageOverTimeState = state;
    resetAmmoState(state);
}

// Uses the setter, so for a weapon that originally has this off, the call also restores damage,
// explosion and damage over time.
void playerWeaponSystem::setOriginalRemoveDamageOverTimeAmmoState() {
    setRemoveDamageOverTimeAmmoState(originalRemoveDamageTargetOverTimeState);
}

void playerWeaponSystem::setSedateAmmoState(bool state) {
    weaponSettings.sedateCharacters = state;
    resetAmmoState(state);
}

void playerWeaponSystem::setOriginalSedateAmmoState() {
    setSedateAmmoState(originalSedateCharactersState);
}

// Shared by the sedating and the damage-removing ammunition, whose projectiles should not hurt by
// themselves. The restore uses the original values, so a damage multiplier or explosive state set
// by an attachment has to be applied again afterwards.
void playerWeaponSystem::resetAmmoState(bool state) {
    weaponInfo& settings = weaponSettings;
    if (state) {
        settings.projectileDamage = 0;
        settings.isExplosive = false;
        settings.damageTargetOverTime = false;
        return;
    }
    settings.projectileDamage = originalProjectileDamage;
    settings.isExplosive = originalIsExplosiveState;
    settings.damageTargetOverTime = originalDamageTargetOverTimeState;
}

void playerWeaponSystem::setPushCharacterState(bool state) {
    weaponSettings.pushCharacter = state;
}

void playerWeaponSystem::setOriginalPushCharacterState() {
    weaponSettings.pushCharacter = originalPushCharacterState;
}

// Changes the template that fireProjectile spawns from, so it takes effect with the next
// projectile; those already in flight are not touched.
void playerWeaponSystem::setNewWeaponProjectile(Ref<SceneObject> projectileTemplate) {
    weaponProjectile = projectileTemplate;
}

void playerWeaponSystem::setOriginalWeaponProjectile() {
    weaponProjectile = originalWeaponProjectile;
}

void playerWeaponSystem::setProjectileWithAbilityState(bool state) {
    weaponSettings.projectileWithAbility = state;
}

void playerWeaponSystem::setOriginalProjectileWithAbilityValue() {
    weaponSettings.projectileWithAbility = originalProjectileWithAbilityState;
}

void playerWeaponSystem::setSliceObjectsDetectedState(bool state) {
    weaponSettings.sliceObjectsDetected = state;
}

void playerWeaponSystem::setOriginalSliceObjectsDetected() {
    weaponSettings.sliceObjectsDetected = originalSliceObjectsDetected;
}

// Decides whether fireProjectile passes a special-action state on at all;
// setProjectileSpecialActionValue sets the state it passes. Active with a value of false therefore
// still sends false to the projectile.
void playerWeaponSystem::setProjectileSpecialActionActiveState(bool state) {
    projectileSpecialActionActive = state;
}

void playerWeaponSystem::setProjectileSpecialActionValue(bool state) {
    projectileSpecialActionValue = state;
}

// The clip is stored twice because playShotSound uses both: it puts shootSoundEffect on the audio
// source and plays shootAudioElement. Changing only one would leave them out of step.
void playerWeaponSystem::setWeaponShootSoundEffect(Shared<AudioClip> clip) {
    weaponSettings.shootSoundEffect = clip;
    weaponSettings.shootAudioElement.clip = clip;
}

void playerWeaponSystem::setWeaponImpactSoundEffect(Shared<AudioClip> clip) {
    weaponSettings.impactSoundEffect = clip;
    weaponSettings.impactAudioElement.clip = clip;
}

// Switching this off does not rule out rays: a shot whose muzzle crosses a surface is still
// resolved as one.
void playerWeaponSystem::setWeaponUseRayCastShoot(bool state) {
    weaponSettings.useRayCastShoot = state;
}

// The magazine still counts down. The setting keeps an empty weapon from clicking or switching
// away on a press, and lets casings be ejected with no reserve left.
void playerWeaponSystem::setInfiniteAmmoValue(bool state) {
    weaponSettings.infiniteAmmo = state;
}

// Changes the first-person reload time only; the value for third person is not touched.
void playerWeaponSystem::setNewReloadTimeFirstPerson(float value) {
    weaponSettings.reloadTimeFirstPerson = value;
}

}  // namespace Velmora
