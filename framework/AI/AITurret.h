#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioSource;
class ClipPlayer;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class manageAITarget;
class overrideInputManager;

/// A stationary defence turret: a base that turns about the turret's up, a head that aims, and three weapons that
/// deploy out of the body: a cannon of homing missiles, a laser beam and a machine gun with a spinning rotor. Its
/// eyes are the `manageAITarget` beside it, whose state it reads every frame and whose "setOnSpottedState" deploys
/// and folds the weapon in use. A flying-turret device can take it over by hand. Killed, it breaks apart, and its
/// pieces fade for 5 seconds before it goes.
class AITurret : public engine::Component {
public:
    enum class weaponType { cannon = 0, laser = 1, machineGun = 2 };

    // Layers.
    LayerMask layer;  ///< What the aim rays hit.
    LayerMask layerForGravity;  ///< The ground looked for after a drop.
    LayerMask layerToDamage;  ///< What its shots may damage.

    // The weapon.
    weaponType currentWeapon = weaponType::cannon;
    /// The cannon or the laser, drawn when it starts; the machine gun never comes out, as saved scenes expect.
    bool randomWeaponAtStart = false;

    // Shots.
    Ref<SceneObject> hommingMissile;  ///< Fired by the cannon. Content spells it so.
    Ref<SceneObject> regularProjectile;  ///< Fired by the machine gun.
    Ref<SceneObject> bulletShell;  ///< The casing thrown out at each shot.
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;  ///< The room that a template's pool is made with; not a limit.
    float missileFireRate = 0.7f;  ///< Seconds of aim on the target between two cannon shots.
    float machineGunFireRate = 0.1f;  ///< Seconds between two machine-gun shots.

    // Casings.
    bool removeDroppedShellsAfterTime = true;
    int maxAmountOfShellsBeforeRemoveThem = 30;  ///< The oldest casing goes when one more is thrown out.
    float shellEjectionForce = 100;
    List<Shared<engine::AudioClip>> shellDropSoundList;

    // Turning.
    float rotationSpeed = 10;  ///< The automatic aim's share of the way, per second.
    float inputRotationSpeed = 5;  ///< Degrees per unit of manual input.
    Vec2 rangeAngleX;  ///< Degrees: the lowest and highest manual pitch.
    float overrideRotationSpeed = 10;  ///< The aim's share of the way per second under manual control.
    float raycastPositionRotationSpeed = 10;  ///< The eyes' share of the way per second under manual control.

    // Sounds.
    Shared<engine::AudioClip> locatedEnemy;
    Shared<engine::AudioClip> machineGunSound;
    Shared<engine::AudioClip> laserSound;
    Shared<engine::AudioClip> cannonSound;
    Audio::AudioElement locatedEnemyAudioElement;
    Audio::AudioElement machineGunAudioElement;
    Audio::AudioElement laserAudioElement;
    Audio::AudioElement cannonAudioElement;
    Ref<engine::AudioSource> audioSource;  ///< All four play through it when set.

    // Deploying.
    std::string machineGunAnimationName = "activateMachineGun";
    Ref<engine::ClipPlayer> machineGunAnim;
    std::string cannonAnimationName = "activateCannon";
    Ref<engine::ClipPlayer> cannonAnim;

    /// The shader of the broken pieces, which lets them fade.
    std::string transparent = "Legacy Shaders/Transparent/Diffuse";

    // Manual control.
    Ref<Transform> overridePositionToLook;  ///< What base, head and weapons aim at while taken over.
    Ref<Transform> currentCameraTransformDirection;  ///< The controlling camera; set by the device.
    bool useCustomInputCameraDirection = false;  ///< Aim along that camera instead of by the movement input.
    Ref<overrideInputManager> overrideInput;

    // Parts.
    Ref<SceneObject> rotatingBase;
    Ref<SceneObject> head;
    Ref<SceneObject> rayCastPosition;  ///< Where the aim rays start, and along which they go.
    Ref<SceneObject> laserShootPosition;
    Ref<SceneObject> laserBeam;
    Ref<SceneObject> cannonShootPosition;
    Ref<SceneObject> cannonShellPosition;
    Ref<SceneObject> aimCannon;
    Ref<SceneObject> machineGunShootPosition;
    Ref<SceneObject> machineGunShellPosition;
    Ref<SceneObject> aimMachineGun;
    Ref<SceneObject> rotor;
    Ref<manageAITarget> targetManager;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<SceneObject> turretAttacker;  ///< The owner of every shot; the turret itself when empty.

    // Run-time state.
    weaponType typeWeaponChoosed = weaponType::cannon;  ///< Content spells it so.
    Ref<SceneObject> shootPosition;
    Ref<SceneObject> shellPosition;
    float shootTimerLimit = 0;  ///< Seconds between shots of the weapon in use.
    float timer = 0;  ///< Seconds of aim on the target toward the next shot.
    bool cannonDeployed = false;
    bool machineGunDeployed = false;
    Audio::AudioElement currentWeaponAudioElement;
    bool weaponsActive = false;
    bool shootingWeapons = false;
    bool controlOverriden = false;  ///< Content spells it so.
    float lastTimeWeaponsActivated = 0;  ///< Game seconds.
    Vec2 currentLookAngle;  ///< Degrees: the manual yaw and pitch.
    Vec2 axisValues;
    float horizontalInput = 0;
    float verticalInput = 0;
    Quat currentRaycastPositionRotation;
    Ref<SceneObject> currentEnemyToShoot;
    float orignalRotationSpeed = 0;  ///< Content spells it so.
    float currentRotationSpeed = 0;
    float speedMultiplier = 1;  ///< The slow-motion factor.
    bool dead = false;
    List<Ref<engine::Renderer>> rendererParts;  ///< The broken pieces that fade.
    bool kinematicActive = false;  ///< Dropped, and looking for ground.
    std::string untaggedName = "Untagged";  ///< The tag that a grab gives what it holds.
    List<Ref<SceneObject>> shells;
    bool shellsOnSceneToRemove = false;
    bool shellsActive = false;
    float destroyShellsTimer = 0;
    List<Audio::AudioElement> shellDropAudioElements;
    Audio::AudioElement newClipToShell;

    // From its eyes, by message.
    void setOnSpottedState(bool state);
    void cancelCheckSuspectTurret();

    // From the slow-motion power, by message.
    void setReducedVelocity(float speedMultiplierValue);
    void setNormalVelocity();

    // Manual control, from the flying-turret device.
    void overrideTurretControlState(bool state);
    /// Ends manual control after that many real seconds, whatever the time scale.
    void disableOverrideAfterDelay(float delayDuration);
    /// Only while the weapons are out, and not in the 0.6 s after they came out.
    void inputSetShootState(bool state);
    void inputSetWeaponsState();
    void enableOrDisableWeapons(bool state);

    // Bound in scenes.
    void setDeathState();
    void dropCharacter(bool state);
    void startOverride();
    void stopOverride();
    void stopDisableOverrideAfterDelay();
    void setWeapon(int weaponNumber);
    void setRandomWeapon();
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void inputSetNextOrPreviousWeapon(bool state);
    void setNewCurrentCameraTransformDirection(Ref<Transform> newTransform);
    void setNewTurretAttacker(Ref<SceneObject> newAttacker);

    // Steps.
    /// Takes the muzzle, casing port and interval of `currentWeapon`.
    void setWeapon();
    void activateWeapon();
    void deactivateWeapon();
    void lootAtTurretTarget(Ref<Transform> objective);  ///< Content spells it so.
    void shootWeapon(Ref<SceneObject> enemyToShoot, Ref<Transform> placeToShoot, bool checkTargetOnRaycast);
    void checkDroppedShellsRemoval();
    void InitializeAudioElements();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void fadeBrokenParts();
    void automaticStep();
    void grabStep();
    void lookForGroundStep();
    void manualStep();
    void fire(Ref<SceneObject> enemyToShoot);
    void aimShotAlongCamera(SceneObject& shot);
    void ejectShell();
    void removeShell(Ref<SceneObject> shell);
    void fold(Ref<engine::ClipPlayer> animation, const std::string& clip, bool& deployed);
    void deploy(Ref<engine::ClipPlayer> animation, const std::string& clip, bool& deployed);
    bool deployAnimationPlaying() const;
    void switchOffAimParts();
    void breakApart(Transform& part);
    void chooseWeapon(int candidate);
    Routine levelObject(Ref<SceneObject> target);
    Routine landOn(Vec3 point, Vec3 normal);
    Routine endOverrideLater(float delayDuration);

    RoutineHandle disableOverrideRoutine;
    RoutineHandle headLevelling;
    RoutineHandle selfLevelling;
    RoutineHandle landing;
};

}  // namespace Velmora
