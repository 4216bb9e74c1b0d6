/*
 * Switches a light on and off, drains a weapon's magazine while it is lit and mirrors the charge
 * on a slider. `changeFlashLightState` toggles through `setFlashlightState`, which refuses to
 * light without charge or when the light is disabled. `onUpdate` turns the lit beam, takes the
 * rounds and forces the light off when the magazine is empty or reloading. The `reloading` flag
 * records such a forced switch-off, so the same method can relight once the weapon is ready.
 */
#include "framework/Weapons/flashlight.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Order matters here: `weaponManager` must be found before `weaponsManager` is read from it, and
// `mainFlashlight` before its intensity is saved as the value that `changeLightIntensity(false)`
// restores.
void flashlight::onStart() {
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    turnOnAudioElement.clip = turnOnSound;
    turnOffAudioElement.clip = turnOffSound;
    if (mainAudioSource) {
        turnOnAudioElement.audioSource = mainAudioSource;
        turnOffAudioElement.audioSource = mainAudioSource;
    }
    if (!weaponManager) weaponManager = getComponent<playerWeaponSystem>();
    if (!weaponsManager && weaponManager) weaponsManager = weaponManager->weaponsManager;
    if (!mainFlashlight && mainLight) mainFlashlight = mainLight->getComponent<Light>();
    if (mainFlashlight) originalIntensity = mainFlashlight->intensity;
    if (!flashlightEnabled) enableOrDisableFlashlightMeshes(false);
    componentsInitialized = true;
}

// Switching.

void flashlight::changeFlashLightState() {
    if (flashLightInputPausedState) return;
    setFlashlightState(!isActivated);
}

void flashlight::setFlashlightState(bool state) {
    // Only lighting is conditional; a request to switch off goes through even with an empty
    // magazine, which the forced switch-off in `onUpdate` relies on.
    if (state && (!checkIfEnoughBattery() || !flashlightEnabled)) return;
    if (!weaponsManager && weaponManager) weaponsManager = weaponManager->weaponsManager;
    isActivated = state;
    playSound(state ? turnOnAudioElement : turnOffAudioElement);
    if (mainLight && mainLight->active() != state) mainLight->setActive(state);
}

void flashlight::turnOn() {
    if (!checkIfEnoughBattery() || !flashlightEnabled) return;
    isActivated = true;
    playSound(turnOnAudioElement);
}

void flashlight::turnOff() {
    isActivated = false;
    playSound(turnOffAudioElement);
}

void flashlight::playSound(Audio::AudioElement& sound) {
    if (!useSound) return;
    VLM_Utils::checkAudioSourcePitch(mainAudioSource);
    Audio::AudioPlayer::PlayOneShot(&sound, Ref(object()), 1);
}

void flashlight::changeLightIntensity(bool state) {
    if (!useHighIntentity) return;
    if (mainFlashlight) mainFlashlight->intensity = state ? highIntensityAmount : originalIntensity;
    highIntensityActivated = state;
}

void flashlight::setHighIntensity() {
    changeLightIntensity(true);
}

void flashlight::setOriginalIntensity() {
    changeLightIntensity(false);
}

void flashlight::setFlashLightInputPausedState(bool state) {
    flashLightInputPausedState = state;
}

// The battery on the HUD, and the model.

void flashlight::enableOrDisableFlashlightIndicator(bool state) {
    // Recorded before the early return, so the state is kept even when no panel is shown.
    usingFlashlight = state;
    if (!useFlashlightIndicatorPanel) return;
    if (flahslightIndicatorPanel && flahslightIndicatorPanel->active() != state)
        flahslightIndicatorPanel->setActive(state);
    if (mainSlider) {
        // The slider's range is the clip's capacity because `onUpdate` feeds it a plain count from
        // the weapon, not a fraction.
        if (usedThroughWeaponSystem && weaponManager)
            mainSlider->maxValue = static_cast<float>(weaponManager->weaponSettings.ammoPerClip);
        UIElementsLocated = true;
    }
}

void flashlight::enableOrDisableFlashlightMeshes(bool state) {
    if (flashlightMeshes) flashlightMeshes->setActive(state && flashlightEnabled);
}

bool flashlight::checkIfEnoughBattery() {
    // The magazine is consulted last: infinite energy, a light not run through a weapon, or no
    // weapon at all each count as charged.
    return infiniteEnergy || !usedThroughWeaponSystem || !weaponManager || weaponManager->remainAmmoInClip();
}

// Every frame.

void flashlight::onUpdate() {
    if (!usedThroughWeaponSystem || !weaponManager) return;

    if (isActivated) {
        // The camera is picked up on one frame and the beam starts turning on the next, so
        // `turnTowardView` can use it without a null check.
        if (!mainCameraTransform)
            mainCameraTransform = weaponManager->mainCameraTransform;
        else
            turnTowardView();
        // Skips the drain and also the slider update at the end.
        if (infiniteEnergy) return;

        if (Time::now() > lastTimeUsed + useEnergyRate) {
            if (weaponManager->remainAmmoInClip() && !weaponManager->isWeaponReloading()) {
                lastTimeUsed = Time::now();
                weaponManager->useAmmo(amountEnergyUsed);
                weaponManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();
            }
            // Tested again after the drain, so taking the last round puts the light out in the
            // same frame. A reload that starts while the light is on ends here too, once the drain
            // interval has passed.
            if (!weaponManager->remainAmmoInClip() || weaponManager->isWeaponReloading()) {
                setFlashlightState(false);
                reloading = true;
            }
        }
    } else if (reloading && weaponManager->remainAmmoInClip() &&
               (weaponManager->carryingWeaponInFirstPerson || weaponManager->carryingWeaponInThirdPerson) &&
               !weaponManager->isWeaponReloading()) {
        // Reached only with `reloading` set, so a light the player switched off under a full
        // magazine stays off.
        setFlashlightState(true);
        reloading = false;
    }

    if (usingFlashlight && useFlashlightIndicatorPanel && !infiniteEnergy && UIElementsLocated && mainSlider)
        mainSlider->setValue(static_cast<float>(weaponManager->getWeaponClipSize()));
}

void flashlight::turnTowardView() {
    Transform& light = mainLight ? mainLight->transform() : transform();
    // Used as a fraction of the remaining turn, so the beam eases in: at speed 10, a frame of 0.02
    // seconds covers 0.2 of what is left.
    const float step = Time::delta() * lightRotationSpeed;
    const bool aimed = weaponManager->aimingInThirdPerson || weaponManager->carryingWeaponInFirstPerson;
    const bool editing = weaponsManager && weaponsManager->editingWeaponAttachments;
    // At rest the beam returns to its mount's own direction, hence the local rotation here and the
    // world rotation toward the camera below.
    if (weaponManager->weaponIsMoving() || !aimed || editing) {
        light.setLocalRotation(slerp(light.localRotation(), Quat::identity, step));
        return;
    }
    targetRotation = Quat::lookRotation(mainCameraTransform->forward());
    light.setRotation(slerp(light.rotation(), targetRotation, step));
}

}  // namespace Velmora
