/*
 * Keeps the rounds in `weaponSettings`: `clipSize` counts those loaded, `remainAmmo` the reserve.
 * A reload runs as a coroutine that raises `reloading`, waits, and only then refills, so the
 * counts are not touched by it during the wait. `auxRemainAmmo` is a second reserve count that can
 * run ahead through `addAuxRemainAmmo()`; refills and `getAmmo()` set it back to `remainAmmo`.
 */
#include <algorithm>

#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/simpleWeaponSystem.h"

// The lightweight firing component's rounds, reserve and reload: one delay serves every view.

namespace Velmora {

using namespace engine;

void simpleWeaponSystem::manualReload() {
    if (reloading || weaponSettings.clipSize >= weaponSettings.ammoPerClip) return;
    reloadWeapon(weaponSettings.reloadDelayThirdPerson);
}

// A sequence replaced during its wait has not reached the refill yet, so starting over does not
// move rounds twice.
void simpleWeaponSystem::reloadWeapon(float delay) {
    restart(reloadCoroutine, reloadSequence(delay));
}

Routine simpleWeaponSystem::reloadSequence(float delay) {
    weaponInfo& settings = weaponSettings;
    // An empty reserve ends the sequence before `reloading` is raised: a click, no wait and no
    // dropped magazine.
    if (!(settings.remainAmmo > 0 || settings.infiniteAmmo)) {
        playDryFireSound();
        co_return;
    }
    reloading = true;
    if (settings.reloadAudioElement.clip) {
        if (weaponsEffectsSource) settings.reloadAudioElement.audioSource = weaponsEffectsSource;
        Audio::AudioPlayer::PlayOneShot(&settings.reloadAudioElement, Ref(object()), 1);
    }
    if (settings.dropClipWhenReload && settings.clipModel && settings.positionToDropClip)
        fireWeaponShots::dropMagazine(settings.clipModel, *settings.positionToDropClip, playerCollider);
    co_await seconds(delay);
    checkRemainAmmo();
    reloading = false;
}

void simpleWeaponSystem::checkRemainAmmo() {
    weaponInfo& settings = weaponSettings;
    fireWeaponShots::refillMagazine(settings.clipSize, settings.remainAmmo, settings.ammoPerClip, settings.infiniteAmmo,
                                    settings.removePreviousAmmoOnClip);
    settings.auxRemainAmmo = settings.remainAmmo;
}

// The reserve is written before `manualReload()`, because the reload gives up on an empty one.
// With reserve and magazine both at 0, picking up 10 sets the reserve to 10 and, if automatic
// reload is on, starts loading. The amount is not capped at `ammoLimit`.
void simpleWeaponSystem::getAmmo(int amount) {
    weaponInfo& settings = weaponSettings;
    if (settings.remainAmmo != 0) {
        settings.remainAmmo += amount;
    } else {
        settings.remainAmmo = amount;
        if (settings.clipSize <= 0 && settings.autoReloadWhenClipEmpty) manualReload();
    }
    settings.auxRemainAmmo = settings.remainAmmo;
}

void simpleWeaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
}

void simpleWeaponSystem::useAmmo() {
    useAmmo(1);
}

void simpleWeaponSystem::useAmmo(int amount) {
    // With 3 rounds loaded and 5 asked for, min(5, 3) takes 3 and leaves 0.
    weaponSettings.clipSize -= std::min(amount, std::max(weaponSettings.clipSize, 0));
}

void simpleWeaponSystem::addAuxRemainAmmo(int amount) {
    weaponSettings.auxRemainAmmo += amount;
}

bool simpleWeaponSystem::canIncreaseRemainAmmo() {
    return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit;
}

bool simpleWeaponSystem::hasMaximumAmmoAmount() {
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

bool simpleWeaponSystem::hasAmmoLimit() {
    return weaponSettings.useAmmoLimit;
}

// Room left by the running-ahead count: a limit of 90 with 75 counted gives 15. The result is
// negative once the count is over the limit.
int simpleWeaponSystem::ammoAmountToMaximumLimit() {
    return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo;
}

bool simpleWeaponSystem::hasAnyAmmo() {
    return weaponSettings.remainAmmo > 0 || weaponSettings.clipSize > 0 || weaponSettings.infiniteAmmo;
}

bool simpleWeaponSystem::remainAmmoInClip() {
    return weaponSettings.clipSize > 0;
}

int simpleWeaponSystem::getWeaponClipSize() {
    return weaponSettings.clipSize;
}

std::string simpleWeaponSystem::getCurrentAmmoText() {
    return fireWeaponShots::ammoText(weaponSettings.clipSize, weaponSettings.remainAmmo, weaponSettings.infiniteAmmo);
}

}  // namespace Velmora
