/*
 * Keeps the rounds of the secondary weapon and plays the sounds, noise and casings that go with a
 * shot. sharesAmmo() decides whether a shot, a pickup or a reload changes mainPlayerWeaponSystem
 * or weaponSettings. A reload runs as a coroutine: reloadSequence() waits, then checkRemainAmmo()
 * moves the rounds. auxRemainAmmo is a second count of the reserve, brought level after a reload
 * or a pickup and measured against ammoLimit. lastShoot, destroyShellsTimer and the animation
 * flags are shared with the firing code.
 */
#include <algorithm>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/fireWeaponSteps.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponShellSystem.h"
#include "framework/Weapons/weaponSystem.h"

// The secondary weapon's rounds and reload, and its sounds, noise and casings. With shared ammunition every count is
// the main weapon's: its magazine is what the reload fills and what received rounds join.

namespace Velmora {

using namespace engine;

int weaponSystem::magazineCapacity() {
    return sharesAmmo() ? mainPlayerWeaponSystem->getMagazineSize() : weaponSettings.ammoPerClip;
}

void weaponSystem::showMagazineOnPanel() {
    weaponsManager->setAttachmentPanelAmmoText(std::to_string(getClipSize()));
}

void weaponSystem::manualReload() {
    // A press during a running reload is dropped, so it cannot start the wait again. A full
    // magazine is refused too: 30 of 30 rounds returns here, 29 of 30 goes on.
    if (reloading || getClipSize() >= magazineCapacity()) return;
    reloadWeapon(weaponSettings.reloadTime);
}

void weaponSystem::reloadWeapon(float waitTime) {
    restart(reloadCoroutine, reloadSequence(waitTime));
}

Routine weaponSystem::reloadSequence(float waitTime) {
    weaponInfo& settings = weaponSettings;
    // Cleared before the reserve is looked at, so a burst ends even when there is nothing to load.
    shootingBurst = false;
    if (getRemainAmmo() <= 0 && !settings.infiniteAmmo) {
        playDryFireSound();
        co_return;
    }
    // From here until the wait is over, shotIsAllowed() and manualReload() both refuse. The reload
    // itself moves no rounds before then.
    reloading = true;
    if (settings.reloadAudioElement.clip) playSound(settings.reloadAudioElement);
    if (settings.dropClipWhenReload && settings.clipModel && settings.positionToDropClip)
        fireWeaponShots::dropMagazine(settings.clipModel, *settings.positionToDropClip, playerCollider);
    co_await seconds(waitTime);
    checkRemainAmmo();
    reloading = false;
}

void weaponSystem::checkRemainAmmo() {
    weaponInfo& settings = weaponSettings;
    if (sharesAmmo()) {
        // The main weapon's rounds come from its own reserve, as its own reload takes them.
        mainPlayerWeaponSystem->checkRemainAmmo();
        settings.auxRemainAmmo = getRemainAmmo();
        showMagazineOnPanel();
        return;
    }
    // The refill comes first, because the panel and auxRemainAmmo must show what is left after the
    // rounds have moved.
    fireWeaponShots::refillMagazine(settings.clipSize, settings.remainAmmo, settings.ammoPerClip, settings.infiniteAmmo,
                                    settings.removePreviousAmmoOnClip);
    showMagazineOnPanel();
    settings.auxRemainAmmo = settings.remainAmmo;
}

void weaponSystem::getAmmo(int amount) {
    weaponInfo& settings = weaponSettings;
    if (sharesAmmo()) {
        mainPlayerWeaponSystem->getAmmo(amount);
        settings.auxRemainAmmo = getRemainAmmo();
        return;
    }
    // Taken before the rounds are added, since afterwards the reserve is no longer zero. From 0
    // and 0, 20 rounds can start a reload; with 5 already in reserve they only raise it to 25.
    const bool wasEmpty = settings.remainAmmo == 0 && settings.clipSize == 0;
    settings.remainAmmo += amount;
    if (wasEmpty && (carryingWeaponInFirstPerson || aimingInThirdPerson) && settings.autoReloadWhenClipEmpty)
        manualReload();
    settings.auxRemainAmmo = settings.remainAmmo;
}

void weaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
    showMagazineOnPanel();
}

void weaponSystem::useAmmo() {
    useAmmo(1);
}

void weaponSystem::useAmmo(int amount) {
    if (sharesAmmo()) {
        mainPlayerWeaponSystem->useAmmo(amount);
        return;
    }
    // Takes no more than the magazine holds: 5 from 3 takes 3 and leaves 0, and an empty magazine
    // stays at 0.
    weaponSettings.clipSize -= std::min(amount, std::max(weaponSettings.clipSize, 0));
    showMagazineOnPanel();
}

void weaponSystem::addAuxRemainAmmo(int amount) {
    // Moves only the second count; the next reload or pickup writes the real reserve over it.
    weaponSettings.auxRemainAmmo += amount;
}

bool weaponSystem::canIncreaseRemainAmmo() {
    return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit;
}

bool weaponSystem::hasMaximumAmmoAmount() {
    return weaponSettings.useAmmoLimit && getRemainAmmo() >= weaponSettings.ammoLimit;
}

bool weaponSystem::hasAmmoLimit() {
    return weaponSettings.useAmmoLimit;
}

int weaponSystem::ammoAmountToMaximumLimit() {
    // Negative once the count is past the limit: 90 against 100 gives -10. useAmmoLimit is not
    // looked at here; hasAmmoLimit() tells whether the limit applies.
    return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo;
}

bool weaponSystem::hasAnyAmmo() {
    return getRemainAmmo() > 0 || getClipSize() > 0 || weaponSettings.infiniteAmmo;
}

bool weaponSystem::remainAmmoInClip() {
    return getClipSize() > 0;
}

int weaponSystem::getWeaponClipSize() {
    return getClipSize();
}

bool weaponSystem::infiniteAmmoActive() {
    return weaponSettings.infiniteAmmo;
}

std::string weaponSystem::getCurrentAmmoText() {
    return fireWeaponShots::ammoText(getClipSize(), getRemainAmmo(), weaponSettings.infiniteAmmo);
}

// Sounds, noise and casings

void weaponSystem::playSound(Audio::AudioElement& element) {
    // playShotSound() leaves weaponSpeed as the pitch of this shared source, so the pitch is
    // checked before another sound goes through it.
    if (weaponsEffectsSource) {
        VLM_Utils::checkAudioSourcePitch(weaponsEffectsSource);
        element.audioSource = weaponsEffectsSource;
    }
    Audio::AudioPlayer::PlayOneShot(&element, Ref(object()), 1);
}

void weaponSystem::playShotSound() {
    Audio::AudioElement& element = weaponSettings.shootAudioElement;
    if (!element.clip) return;
    if (weaponsEffectsSource) {
        weaponsEffectsSource->pitch = weaponSpeed;
        element.audioSource = weaponsEffectsSource;
    }
    Audio::AudioPlayer::Play(&element, Ref(object()));
}

void weaponSystem::playDryFireSound() {
    // lastShoot is shared with real shots, so clicks come no faster than fireRate and a click also
    // holds off the next shot.
    if (!(Time::now() > lastShoot + weaponSettings.fireRate)) return;
    playSound(outOfAmmoAudioElement);
    lastShoot = Time::now();
}

void weaponSystem::makeShotNoise() {
    if (!weaponSettings.useNoise) return;
    fireWeaponShots::makeNoise(fireWeaponShots::noiseOf(weaponSettings),
                               playerControllerGameObject->transform().position(), mainNoiseMeshManagerName,
                               noiseMeshManager, noiseMeshManagerFound);
}

void weaponSystem::updateFireAnimation() {
    const weaponInfo& settings = weaponSettings;
    if (!weaponHasAnimation || !weaponAnimation) return;
    fireWeaponShots::stepFireClip(weaponAnimation, settings.animation, settings.animationSpeed,
                                  settings.playAnimationBackward, animationForwardPlayed, animationBackPlayed);
}

void weaponSystem::ejectShells() {
    // Set even for a weapon without a shell, so the shot counts as handled either way.
    shellCreated = true;
    weaponInfo& settings = weaponSettings;
    if (!settings.shell) return;
    fireWeaponSteps::ejectShellsFromPorts(*this);
}

void weaponSystem::removeShellsAfterTime() {
    // fireShot() sets the timer back to zero, so casings stay while shots keep coming.
    if (shellsOnSceneToRemove && fireWeaponShots::shellsExpired(destroyShellsTimer, Time::delta()))
        fireWeaponShots::removeShells(shells, projectilesPoolEnabled, destroyShellsTimer, shellsActive,
                                      shellsOnSceneToRemove);
}

}  // namespace Velmora
