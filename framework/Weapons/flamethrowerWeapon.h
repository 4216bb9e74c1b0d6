#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Velmora {

class playerWeaponSystem;

/// A flame that a fire weapon switches on and off in place of shots, burning its magazine as fuel; a dry magazine puts
/// it out until the weapon holds ammunition again and something lights it.
class flamethrowerWeapon : public engine::Component {
public:
    // Settings.
    bool weaponEnabled = false;  ///< The flame is on.
    float useEnergyRate = 0;  ///< Seconds between two drains.
    int amountEnergyUsed = 0;  ///< Rounds drained each time.
    Shared<engine::AudioClip> soundEffect;
    Audio::AudioElement soundEffectAudioElement;
    Ref<engine::AudioSource> mainAudioSource;
    float playSoundRate = 0;  ///< Seconds between two plays of the sound.
    float minDelayToPlaySound = 0;  ///< Extra wait before the first play after a switch.
    bool useEventsOnWeaponStateChange = false;
    CallbackList<> eventOnWeaponEnabled;
    CallbackList<> eventOnWeaponDisabled;
    bool configuredOnWeapon = true;  ///< Drains the weapon's magazine.
    Ref<playerWeaponSystem> weaponManager;  ///< The weapon.
    Ref<engine::ParticleSystem> mainParticleSystem;  ///< The flame.

    // Run-time state.
    bool reloading = false;  ///< Put out by a dry magazine or a reload.
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool initialSoundWaitChecked = false;
    bool componentsInitialized = false;

    void enableWeapon();
    void disableWeapon();
    void setWeaponState(bool state);
    void playWeaponSoundEffect();
    void stopWeaponSoundEffect();
    void checkEventsOnStateChange(bool state);

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Velmora
