/*
 * Burns a weapon's magazine at a steady rate while lit and repeats a sound alongside. Enabling and
 * disabling both go through `setWeaponState`, which drives the particles, the event callbacks and
 * the sound timers. `onUpdate` drains through `weaponManager` and, when the magazine runs dry or a
 * reload starts, calls that same method and then sets `reloading`. That flag blocks relighting
 * until the weapon is carried and loaded again.
 */
#include "framework/Weapons/flamethrowerWeapon.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void flamethrowerWeapon::onStart() {
    soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
    componentsInitialized = true;
}

void flamethrowerWeapon::enableWeapon() {
    setWeaponState(true);
}

void flamethrowerWeapon::disableWeapon() {
    setWeaponState(false);
}

void flamethrowerWeapon::setWeaponState(bool state) {
    if (reloading) {
        weaponEnabled = false;
        return;
    }
    // A repeated request ends here, so particles, events and sound timers react to changes alone.
    if (state == weaponEnabled) return;
    weaponEnabled = state;
    if (mainParticleSystem) {
        if (state)
            mainParticleSystem->play();
        else
            mainParticleSystem->stop();
    }
    checkEventsOnStateChange(state);
    initialSoundWaitChecked = false;
    lastTimeSoundPlayed = 0;
    if (!state) stopWeaponSoundEffect();
}

void flamethrowerWeapon::onUpdate() {
    if (configuredOnWeapon && weaponManager) {
        if (reloading && weaponManager->remainAmmoInClip() &&
            (weaponManager->carryingWeaponInFirstPerson || weaponManager->carryingWeaponInThirdPerson) &&
            !weaponManager->isWeaponReloading())
            reloading = false;

        // `lastTimeUsed` outlives a switch-off: with a rate of 0.5 and a drain at 10.0, a flame
        // relit at 10.2 next drains after 10.5.
        if (weaponEnabled && Time::now() > lastTimeUsed + useEnergyRate) {
            if (weaponManager->remainAmmoInClip() && !weaponManager->isWeaponReloading()) {
                lastTimeUsed = Time::now();
                weaponManager->useAmmo(amountEnergyUsed);
                if (weaponManager->weaponsManager)
                    weaponManager->weaponsManager->checkToUpdateInventoryWeaponAmmoText();
            }
            if (!weaponManager->remainAmmoInClip() || weaponManager->isWeaponReloading()) {
                // Switch off before setting `reloading`: with the flag already up,
                // `setWeaponState` would return early and leave the particles and sound running,
                // with no disabled event.
                setWeaponState(false);
                reloading = true;
            }
        }
    }

    // Also catches a flame put out just above, so its sound is not started again this frame.
    if (!weaponEnabled) return;
    const bool rateWaited = Time::now() > lastTimeSoundPlayed + playSoundRate;
    const bool firstWaited = initialSoundWaitChecked || Time::now() > lastTimeSoundPlayed + minDelayToPlaySound;
    if (rateWaited && firstWaited) {
        playWeaponSoundEffect();
        lastTimeSoundPlayed = Time::now();
        initialSoundWaitChecked = true;
    }
}

void flamethrowerWeapon::playWeaponSoundEffect() {
    Audio::AudioPlayer::PlayOneShot(&soundEffectAudioElement, Ref(object()), 1);
}

void flamethrowerWeapon::stopWeaponSoundEffect() {
    Audio::AudioPlayer::Stop(&soundEffectAudioElement, Ref(object()));
}

void flamethrowerWeapon::checkEventsOnStateChange(bool state) {
    if (!useEventsOnWeaponStateChange) return;
    if (state)
        eventOnWeaponEnabled();
    else
        eventOnWeaponDisabled();
}

}  // namespace Velmora
