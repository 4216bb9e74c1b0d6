#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioSource;
class Light;
class Slider;
}  // namespace engine

namespace Velmora {

class playerWeaponSystem;
class playerWeaponsManager;

/// A light mounted on a fire weapon that runs on the magazine as a battery. It follows the camera's view while the
/// weapon is aimed, shows the battery on a HUD slider, has a high intensity, and comes back on after a reload.
class flashlight : public engine::Component {
public:
    // Settings.
    bool flashlightEnabled = true;  ///< The light may be used at all.
    bool infiniteEnergy = false;  ///< No battery use.
    float useEnergyRate = 0;  ///< Seconds between two drains.
    int amountEnergyUsed = 0;
    bool useHighIntentity = false;
    float highIntensityAmount = 0;
    float lightRotationSpeed = 10;  ///< Rate of the light's turn toward the view.
    bool usedThroughWeaponSystem = true;  ///< Belongs to a weapon and uses its magazine.
    bool useSound = false;
    Shared<engine::AudioClip> turnOnSound;
    Shared<engine::AudioClip> turnOffSound;
    Audio::AudioElement turnOnAudioElement;
    Audio::AudioElement turnOffAudioElement;
    Ref<engine::AudioSource> mainAudioSource;  ///< This object's when unset.
    bool useFlashlightIndicatorPanel = false;  ///< Shows the battery on the HUD.
    Ref<engine::Slider> mainSlider;
    Ref<SceneObject> flahslightIndicatorPanel;
    Ref<playerWeaponSystem> weaponManager;  ///< This object's weapon when unset.
    Ref<playerWeaponsManager> weaponsManager;  ///< The weapon's manager when unset.
    Ref<SceneObject> mainLight;  ///< Active while the light is on.
    Ref<engine::Light> mainFlashlight;  ///< That of `mainLight` when unset.
    Ref<SceneObject> flashlightMeshes;  ///< The model.

    // Run-time state.
    bool isActivated = false;
    bool reloading = false;
    bool usingFlashlight = false;  ///< The HUD panel is in use.
    bool flashLightInputPausedState = false;
    bool highIntensityActivated = false;
    float originalIntensity = 0;  ///< The light's intensity at start.
    float lastTimeUsed = 0;
    Ref<Transform> mainCameraTransform;
    Quat targetRotation;
    bool UIElementsLocated = false;
    bool componentsInitialized = false;

    /// The input's toggle.
    void changeFlashLightState();
    void setFlashlightState(bool state);
    /// Marks it on and plays the sound, without switching the light object.
    void turnOn();
    void turnOff();
    void changeLightIntensity(bool state);
    void setHighIntensity();
    void setOriginalIntensity();
    void setFlashLightInputPausedState(bool state);
    void enableOrDisableFlashlightIndicator(bool state);
    void enableOrDisableFlashlightMeshes(bool state);
    bool checkIfEnoughBattery();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playSound(Audio::AudioElement& sound);
    void turnTowardView();
};

}  // namespace Velmora
