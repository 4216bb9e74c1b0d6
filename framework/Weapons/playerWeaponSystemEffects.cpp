/*
 * Routes the weapon's sounds through a shared effects source or a growing pool of sources, and
 * hands noise and casing work to fireWeaponShots and fireWeaponSteps. playShotSound lets
 * chooseShotSoundSource pick currentWeaponEffectsSource first, and playDryFireSound later reuses
 * that source. Casings go from createShells to ejectShells, at once or through a delayed
 * coroutine, and removeShellsAfterTime clears them. lastShoot and destroyShellsTimer are shared
 * with the firing code, which sets them as it fires.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/fireWeaponSteps.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponShellSystem.h"

// What a shot sounds like, the noise it makes for the AI, and the casings it throws out and clears away.

namespace Velmora {

using namespace engine;

// An external element needs no clip: the name of its audio event is enough.
bool playerWeaponSystem::hasSound(const Audio::AudioElement& element) {
    return element.clip ||
           (element.audioPlayMethod == Audio::AudioPlayMethod::External && !element.audioEventName.empty());
}

// playSoundPaused silences what goes through here; playShotSound and playDryFireSound do not
// consult it.
void playerWeaponSystem::playSound(Audio::AudioElement& element) {
    if (playSoundPaused) return;
    if (weaponEffectsSource) element.audioSource = weaponEffectsSource;
    Audio::AudioPlayer::PlayOneShot(&element, Ref(object()), 1);
}

void playerWeaponSystem::playShotSound() {
    weaponInfo& settings = weaponSettings;
    if (settings.useSoundsPool) chooseShotSoundSource();
    if (!hasSound(settings.shootAudioElement)) return;

    Audio::AudioElement& element = silencerActive ? settings.silencerShootAudioElement : settings.shootAudioElement;
    // Without a source the element keeps whatever audioSource it already had. The pitch follows
    // weaponSpeed, so a slowed weapon also sounds lower.
    if (currentWeaponEffectsSource) {
        currentWeaponEffectsSource->clip = silencerActive ? settings.silencerShootEffect : settings.shootSoundEffect;
        currentWeaponEffectsSource->pitch = weaponSpeed;
        element.audioSource = currentWeaponEffectsSource;
    }
    Audio::AudioPlayer::Play(&element, Ref(object()));
}

// Fills the pool before reusing anything: with a maximum of 3, the first three calls each create a
// source, and the fourth looks for an idle one. If all three are playing, the maximum becomes 4
// and a fourth source is added.
void playerWeaponSystem::chooseShotSoundSource() {
    weaponInfo& settings = weaponSettings;
    createNewWeaponEffectSource = false;
    if (weaponEffectsSourceList.count() < settings.maxSoundsPoolAmount) {
        createNewWeaponEffectSource = true;
    } else {
        const Ref<AudioSource>* idle =
            weaponEffectsSourceList.find([](const Ref<AudioSource>& source) { return source && !source->isPlaying(); });
        if (idle) {
            currentWeaponEffectsSource = *idle;
            return;
        }
        settings.maxSoundsPoolAmount++;  // Every source is busy: the pool grows for good.
        createNewWeaponEffectSource = true;
    }

    const Ref<SceneObject> sourceObject = instantiate(settings.weaponEffectSourcePrefab, transform().position(), Quat{},
                                                      settings.weaponEffectSourceParent);
    currentAudioSource = sourceObject->getComponent<AudioSource>();
    weaponEffectsSourceList.add(currentAudioSource);
    currentWeaponEffectsSource = currentAudioSource;
}

// Shares lastShoot with real shots, so clicks are spaced by the fire interval and a click also
// delays the next shot.
void playerWeaponSystem::playDryFireSound() {
    if (!(Time::now() > lastShoot + getFireRate())) return;
    if (currentWeaponEffectsSource) {
        currentWeaponEffectsSource->pitch = weaponSpeed;
        outOfAmmoAudioElement.audioSource = currentWeaponEffectsSource;
    }
    Audio::AudioPlayer::PlayOneShot(&outOfAmmoAudioElement, Ref(object()), 1);
    lastShoot = Time::now();
}

void playerWeaponSystem::makeShotNoise() {
    if (silencerActive || !weaponSettings.useNoise) return;
    fireWeaponShots::makeNoise(fireWeaponShots::noiseOf(weaponSettings),
                               playerControllerGameObject->transform().position(), mainNoiseMeshManagerName,
                               noiseMeshManager, noiseMeshManagerFound);
}

void playerWeaponSystem::createShells() {
    // Set before any delay has passed, so it means that casings were requested, not that they are
    // already out.
    shellCreated = true;
    const weaponInfo& settings = weaponSettings;
    if (!settings.useShellDelay) {
        ejectShells();
        return;
    }
    const float delay =
        weaponsManager->isFirstPersonActive() ? settings.shellDelayFirsPerson : settings.shellDelayThirdPerson;
    restart(shellCoroutine, ejectShellsLater(delay));
}

Routine playerWeaponSystem::ejectShellsLater(float delay) {
    co_await seconds(delay);
    ejectShells();
}

// The ammunition test runs here, after the delay, so it sees the counts at ejection time. With the
// check on, clip 0 and reserve 5 still eject; clip 0 and reserve 0 do not.
void playerWeaponSystem::ejectShells() {
    weaponInfo& settings = weaponSettings;
    if (settings.checkToCreateShellsIfNoRemainAmmo && settings.weaponUsesAmmo && !settings.infiniteAmmo &&
        settings.remainAmmo <= 0 && settings.clipSize <= 0)
        return;
    if (!settings.shell) return;

    fireWeaponSteps::ejectShellsFromPorts(*this);
}

void playerWeaponSystem::removeShellsAfterTime() {
    if (!shellsOnSceneToRemove || !weaponSettings.removeDroppedShellsAfterTime) return;
    if (fireWeaponShots::shellsExpired(destroyShellsTimer, Time::physicsStep())) removeAllShells();
}

void playerWeaponSystem::removeAllShells() {
    fireWeaponShots::removeShells(shells, projectilesPoolEnabled, destroyShellsTimer, shellsActive,
                                  shellsOnSceneToRemove);
}

}  // namespace Velmora
