#pragma once

#include "engine/Core/Geometry.h"
#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Devices/laser.h"
#include "framework/Devices/laserDevice.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Velmora {

class playerWeaponSystem;

/// The continuous beam of a laser weapon. While on it drains the magazine as energy, casts along the camera, draws the
/// beam from the gun to what it hits, straight or bouncing off surfaces, damages what it hits, and hands a puzzle
/// device's beam on to receivers and refraction cubes.
class weaponLaser : public laser {
public:
    // Settings.
    bool weaponLaserEnabled = false;  ///< The beam is on.
    float laserDamage = 0.3f;  ///< Per damage tick.
    LayerMask layer;  ///< What the beam hits.
    laserDevice::laserType lasertype = laserDevice::laserType::simple;  ///< Straight, or bouncing off surfaces.
    int reflactionLimit = 10;  ///< Bounces; one more is added at start.
    float useEnergyRate = 0;  ///< Seconds between two drains of the magazine.
    int amountEnergyUsed = 0;  ///< Rounds taken at each drain.
    bool useMinTimeToUseLaserDamageRate = false;  ///< Damage is rate-limited only after a start phase.
    float minTimeToUseLaserDamageRate = 0;  ///< Seconds of that start phase.
    float laserDamageRate = 0;  ///< Seconds between damage ticks after the start phase.
    Shared<engine::AudioClip> laserEffect;  ///< The beam's sound.
    Audio::AudioElement laserEffectAudioElement;
    Ref<engine::AudioSource> mainAudioSource;
    float playSoundRate = 0;  ///< Seconds between two plays of the sound.
    Ref<playerWeaponSystem> weaponManager;  ///< The weapon.
    Ref<SceneObject> hitSmoke;  ///< Left in the world at the hit point.
    Ref<SceneObject> hitSparks;  ///< Face along the hit surface's normal.
    Ref<SceneObject> laserLight;  ///< Shown while the beam is on.

    // Run-time state.
    bool reloading = false;  ///< Switched off by an empty magazine or a reload.
    Ref<SceneObject> currentLaser;  ///< The puzzle device whose beam this one continues.
    Ref<engine::Renderer> currentLaserRenderer;  ///< That device's beam.
    Vec3 laserHitPosition;  ///< Where the device's beam arrived.
    Ref<SceneObject> player;  ///< The character; never damaged by its own beam.
    Ref<Transform> mainCameraTransform;
    float lastTimeLaserActive = 0;
    bool laserActivePreviously = false;
    float lastTimeLaserDamage = 0;
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool canDamage = false;
    Vec3 inDirection;  ///< The last reflected direction.
    engine::Ray ray;  ///< The current ray of the bouncing beam.
    int nPoints = 0;
    std::string propertyNameID = "_TintColor";  ///< The beam material's tint property.
    bool componentsInitialized = false;

    void enableWeaponLaser();
    void disableWeaponLaser();
    void setWeaponLaserState(bool state);
    /// Continues a puzzle device's beam from where it arrived.
    void setLaserInfo(int type, Ref<SceneObject> laserObject, Vec3 position);
    void removeLaserInfo();
    /// Takes the device beam's tint, when it has one.
    void setColor();
    void damageTarget(Ref<SceneObject> objectToDamage, Vec3 laserDirection, Vec3 hitPoint);
    /// Hands the device's beam to a receiver of its colour or a free refraction cube.
    void connectLasers(Ref<SceneObject> hitObject);
    void playWeaponSoundEffect();
    void initializeComponents();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void castSimpleBeam();
    void castRefractedBeam();
    void showImpactEffects(const engine::RayHit& hit);
    void hideImpactEffects();
    void checkConnection(Ref<SceneObject> hitObject);
    Color beamTint();
};

}  // namespace Velmora
